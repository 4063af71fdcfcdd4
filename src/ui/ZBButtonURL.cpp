#include "ui/ZBButtonURL.h"

#include "engine/core/Input.h"

ENGINE_REGISTER(RUzevivur::UI::ZBButtonURL)

namespace RUzevivur::UI {

void ZBButtonURL::Click() {
    ZBButton::Click();
    engine::Input::OpenUrl(url);
}

}  // namespace RUzevivur::UI
