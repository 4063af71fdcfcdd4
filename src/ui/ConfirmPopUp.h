#pragma once
// ConfirmPopUp: an empty screen element bound once from "UI/ConfirmPopUp".

#include "ui/ZBUIElement.h"

namespace RUzevivur::UI {

class ConfirmPopUp : public ZBUIElement {
    ENGINE_TYPE(ConfirmPopUp, ZBUIElement)
public:
    static constexpr const char* TemplatePath = "UI/ConfirmPopUp";
};

}  // namespace RUzevivur::UI
