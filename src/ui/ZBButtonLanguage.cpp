#include "ui/ZBButtonLanguage.h"

#include "engine/core/Reflect.h"
#include "library/UserSettings.h"

ENGINE_REGISTER(RUzevivur::UI::ZBButtonLanguage)

void RUzevivur::UI::ZBButtonLanguage::Reflect(engine::TypeBuilder<RUzevivur::UI::ZBButtonLanguage>& t) {
    t.Field("language", &ZBButtonLanguage::language);
}

namespace RUzevivur::UI {

void ZBButtonLanguage::Awake() {
    if (Awaken()) return;
    ZBButton::Awake();
    Owner().SetName(language);
    // The current language is shown as chosen and takes no pointer: a press on it would change
    // nothing (with a single language offered, the button is the label of the one in use).
    SetInteractable([this, guard = Interactable()] { return language != UserSettings::Language() && guard(); });
}

void ZBButtonLanguage::OnDestroy() {
    ZBButton::OnDestroy();
}

void ZBButtonLanguage::Click() {
    ZBButton::Click();
    UserSettings::SetLanguage(language);
}

}  // namespace RUzevivur::UI
