#pragma once
// CanvasCameraSetter: before its first frame, points its canvas at the main camera.

#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class CanvasCameraSetter : public ZBUIElement {
    ENGINE_TYPE(CanvasCameraSetter, ZBUIElement)
protected:
    void Start() override;
};

}  // namespace RUzevivur::UI
