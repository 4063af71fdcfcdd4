/*
 * Ties the shared experience rules to the hero: Init swaps in the designers' curve, increaseCoef
 * scales gains, and levelUp passes a new level on. Loading goes through SetValue, so a restored
 * total never counts as a level-up.
 */
#include "state/XpHero.h"

#include "state/XPSettings.h"
#include "state/SkillState.h"
#include "state/StorefrontHook.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

namespace resources {

void XpHero::Init(engine::Ref<XPSettings> xpSettings, XpCoef& xpCoef, SkillState& skillState) {
    xpSettings_ = xpSettings;
    xpCoef_ = &xpCoef;
    skillState_ = &skillState;
    // Without settings the straight curve set by the constructor stays.
    if (xpSettings) SetEvolution(LevelMax, XpNeededBase, XpNeededMax, xpSettings->XpNeededCurve());
}

float XpHero::increaseCoef() const {
    return xpCoef_ ? xpCoef_->GlobalCoef() : 1;
}

void XpHero::levelUp() {
    LevelUp.Invoke();
    // Runs once per gain, even one worth several levels, and passes the level reached.
    if (skillState_) skillState_->CheckNewPointsFromLevelUp(Level());
    StorefrontHook::SubmitStat(StorefrontStat::PlayerLevel);
}

}  // namespace resources

void resources::XpHero::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    section.Add(SaveEntry<float>(SaveId::xpValue, [this] { return Value(); }, [] { return 0.f; },
                                 [this](float v) { SetValue(v); }))
        .NonNegative();
}
