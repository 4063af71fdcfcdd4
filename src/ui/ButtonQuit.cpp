/*
 * Runs the base click handling, then asks the engine's input state to quit.
 */
#include "ui/ButtonQuit.h"

#include "engine/core/Input.h"

ENGINE_REGISTER(RUzevivur::UI::ButtonQuit)

namespace RUzevivur::UI {

void ButtonQuit::Click() {
    ZBButton::Click();
    engine::Input::State().OnQuitRequest();
}

}  // namespace RUzevivur::UI
