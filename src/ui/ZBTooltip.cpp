#include "ui/ZBTooltip.h"

ENGINE_REGISTER(RUzevivur::UI::ZBTooltip)

namespace RUzevivur::UI {

void ZBTooltip::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    Hide();
    Owner().SetActive(true);
}

std::string ZBTooltip::Message() const {
    engine::Text* t = Text();
    return t ? t->GetText() : std::string();
}

void ZBTooltip::SetMessage(std::string message) {
    if (engine::Text* t = Text()) t->SetText(std::move(message));
}

}  // namespace RUzevivur::UI
