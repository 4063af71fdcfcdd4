#pragma once
// ButtonQuit: a press asks the application to quit.

#include "ui/ZBButton.h"

namespace RUzevivur::UI {

class ButtonQuit : public ZBButton {
    ENGINE_TYPE(ButtonQuit, ZBButton)
protected:
    void Click() override;
};

}  // namespace RUzevivur::UI
