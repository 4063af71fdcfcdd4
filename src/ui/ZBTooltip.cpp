/*
 * Starts the label invisible but active and gives access to its text, where a missing Text reads
 * as "" and ignores writes.
 */
#include "ui/ZBTooltip.h"

#include "engine/core/Reflect.h"

ENGINE_REGISTER(RUzevivur::UI::ZBTooltip)

void RUzevivur::UI::ZBTooltip::Reflect(engine::TypeBuilder<RUzevivur::UI::ZBTooltip>& t) {
    t.Field("offset", &ZBTooltip::offset)
        .Field("free", &ZBTooltip::free)
        .Field("marginX", &ZBTooltip::marginX)
        .Field("marginY", &ZBTooltip::marginY);
}

namespace RUzevivur::UI {

void ZBTooltip::Awake() {
    if (Awaken()) return;
    ZBUIElement::Awake();
    // Comes after the base Awake, which fills the lists Hide walks through. The object itself
    // stays active because Show enables components and does not activate objects.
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
