#pragma once
// TextPopAlert: a short alert text on a screen ("Not hungry!") that pops, shakes and fades out,
// then hides itself. A running alert is not restarted unless asked.

#include <string>

#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class TextPopAlert : public ZBUIElement {
    ENGINE_TYPE(TextPopAlert, ZBUIElement)
public:
    /// An empty text replays the text already set.
    void Pop(const std::string& text, bool forceRepeat);

protected:
    void Awake() override;
};

}  // namespace RUzevivur::UI
