#include "ui/ZBButtonLanguage.h"

#include "persistence/UserSettings.h"

ENGINE_REGISTER(RUzevivur::UI::ZBButtonLanguage)

namespace RUzevivur::UI {

void ZBButtonLanguage::Awake() {
    if (Awaken()) return;
    ZBButton::Awake();
    Owner().SetName(language);
}

void ZBButtonLanguage::OnDestroy() {
    ZBButton::OnDestroy();
}

void ZBButtonLanguage::Click() {
    ZBButton::Click();
    UserSettings::SetLanguage(language);
}

}  // namespace RUzevivur::UI
