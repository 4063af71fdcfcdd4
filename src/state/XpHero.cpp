#include "state/XpHero.h"

#include "state/XPSettings.h"
#include "state/SkillState.h"

namespace resources {

void XpHero::Init(engine::Ref<XPSettings> xpSettings, XpCoef& xpCoef, SkillState& skillState) {
    xpSettings_ = xpSettings;
    xpCoef_ = &xpCoef;
    skillState_ = &skillState;
    if (xpSettings) SetEvolution(LevelMax, XpNeededBase, XpNeededMax, xpSettings->XpNeededCurve());
}

float XpHero::increaseCoef() const {
    return xpCoef_ ? xpCoef_->GlobalCoef() : 1;
}

void XpHero::levelUp() {
    LevelUp.Invoke();
    if (skillState_) skillState_->CheckNewPointsFromLevelUp(Level());
}

}  // namespace resources
