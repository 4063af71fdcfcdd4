/*
 * Hands the loaded settings over to static storage and answers whether the interface may take
 * input. Awake copies the font and fan curve into this class's statics and the four eases into
 * UIAnimation, so code that needs them does not have to hold the settings object. The gate part
 * keeps no state of its own: each question asks the readers in UIGateFlags again.
 */
#include "ui/UISettings.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "library/GlobalManager.h"
#include "ui/UIAnimation.h"
#include "ui/UIGateFlags.h"

ENGINE_REGISTER(RUzevivur::UI::UISettings)

void RUzevivur::UI::UISettings::Reflect(engine::TypeBuilder<RUzevivur::UI::UISettings>& t) {
    t.Field("cardFanLayoutY", &UISettings::cardFanLayoutY)
        .Field("russianFont", &UISettings::russianFont)
        .Field("discreet", &UISettings::discreet)
        .Field("inDiscreet", &UISettings::inDiscreet)
        .Field("smooth", &UISettings::smooth)
        .Field("strong", &UISettings::strong);
}

namespace RUzevivur::UI {

// Each new settings object overwrites the shared values, so the last one to awake wins. Changing a
// field afterwards has no effect on the statics, which are copies.
void UISettings::Awake() {
    ZBBehaviour::Awake();
    russianFont_ = russianFont;
    cardFanLayoutY_ = cardFanLayoutY;
    UIAnimation::SetEaseDiscreet(discreet);
    UIAnimation::SetEaseInDiscreet(inDiscreet);
    UIAnimation::SetEaseSmooth(smooth);
    UIAnimation::SetEaseStrong(strong);
}

bool UISettings::UIClear() {
    // The cast relies on the enum running from 0 to Count - 1 without gaps; a flag added beyond
    // Count would not be asked. A flag without a reader counts as down and does not hold the gate.
    for (int i = 0; i < UIGateFlags::Count; ++i)
        if (UIGateFlags::Read(static_cast<UIGateFlag>(i))) return false;
    return true;
}

bool UISettings::UIClearAndUnpaused() {
    return UIClear() && !GlobalManager::GamePaused();
}

std::string UISettings::UILockText() {
    using F = UIGateFlag;
    // The labels are the developers' own, spacing and stray parenthesis included.
    std::string text = "ScreenWhite.Instance.isActiveAndEnabled) = " + UIGateFlags::Text(F::ScreenWhiteOn);
    // The list is written by hand, so a new flag needs its own line here besides its enum entry.
    // When only a dialog runs and its owner gave no describer, its line ends in "True" and the
    // other plain flags show "False".
    text += "\nButtonBuilding.IsUnlocking = " + UIGateFlags::Text(F::ButtonBuildingIsUnlocking);
    text += "\nSkillSuperMegaView.IsUnlocking = " + UIGateFlags::Text(F::SkillSuperMegaViewIsUnlocking);
    text += "\nChapterManager.ObjectiveTraveling = " + UIGateFlags::Text(F::ChapterManagerObjectiveTraveling);
    text += "\nHeroMenu.Instance.isActiveAndEnabled  = " + UIGateFlags::Text(F::HeroMenuOpen);
    text += "\nLeaderboard.Instance.isActiveAndEnabled  = " + UIGateFlags::Text(F::LeaderboardOpen);
    text += "\nDialog.Running  = " + UIGateFlags::Text(F::DialogRunning);
    text += "\nScenesManager.Transitioning  = " + UIGateFlags::Text(F::ScenesManagerTransitioning);
    text += "\nTopMenu.Upgrading = " + UIGateFlags::Text(F::TopMenuUpgrading);
    text += "\nTrainingResult.Running = " + UIGateFlags::Text(F::TrainingResultRunning);
    text += "\nStatsMainView.RankingUp = " + UIGateFlags::Text(F::StatsMainViewRankingUp);
    text += "\nPopup.Running = " + UIGateFlags::Text(F::PopupRunning);
    text += "\nPopupChapter.Running = " + UIGateFlags::Text(F::PopupChapterRunning);
    // The buying button's text form, nothing when no purchase runs.
    std::string buying = UIGateFlags::IsProvided(F::ButtonBuyEquipmentIsBuying) &&
                                 UIGateFlags::Read(F::ButtonBuyEquipmentIsBuying)
                             ? UIGateFlags::Text(F::ButtonBuyEquipmentIsBuying)
                             : std::string();
    text += "\nButtonBuyEquipment.IsBuying = " + buying;
    return text;
}

void UISettings::UILockLog() {
    engine::Log::Error(UILockText());
}

}  // namespace RUzevivur::UI
