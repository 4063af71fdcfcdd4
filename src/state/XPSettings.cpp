/*
 * Turns settings and game state into experience numbers: a gain read off a designer curve, and two
 * bonuses that XpCoef::GlobalCoef adds to 1. Both bonuses are worked out from live state on each
 * call, so nothing here needs refreshing.
 */
#include "state/XPSettings.h"

#include "engine/core/Reflect.h"
#include "library/ZBExtAnimationCurve.h"
#include "state/EndlessState.h"
#include "state/HomeState.h"

ENGINE_REGISTER(resources::XPSettings)

void resources::XPSettings::Reflect(engine::TypeBuilder<resources::XPSettings>& t) {
    t.Field("xpNeededCurve", &XPSettings::xpNeededCurve)
        .Field("enemyKilled", &XPSettings::enemyKilled)
        .Field("training", &XPSettings::training);
}

void resources::XpGainDataStru::Reflect(engine::StructFields<resources::XpGainDataStru>& f) {
    f.Field("gainLimits", &XpGainDataStru::gainLimits)
        .Field("gainEvolution", &XpGainDataStru::gainEvolution);
}

namespace resources {

float XpGainDataStru::Get(float step, float steptotal) const {
    // The maximum goes in before the minimum; swapping them would turn the gain upside down.
    return RUzevivur::ZBExtAnimationCurve::Get(gainEvolution, step, steptotal, gainLimits.max,
                                               gainLimits.min);
}

float XpCoef::home() const {
    if (!homeState_) return 0;
    auto completion = homeState_->Completion();
    // An empty total gives no bonus. A ratio of 0.5 gives 2.5.
    return completion.Total() > 0 ? completion.Ratio() * XPSettings::HomeFinalGainCoef : 0;
}

float XpCoef::endless() const {
    if (!endlessState_) return 0;
    // Rank 3 gives 0.75.
    return static_cast<float>(endlessState_->GetRank(ShellType::A, false)) * XPSettings::EndlessCoefStep;
}

}  // namespace resources
