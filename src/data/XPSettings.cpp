/*
 * Works out experience gains from a curve between two limits, and the bonus coefficients earned by
 * home completion and endless rank, each 0 while its state is not set.
 */
#include "data/XPSettings.h"

#include "library/ZBExtAnimationCurve.h"
#include "map/EndlessState.h"
#include "town/HomeState.h"

ENGINE_REGISTER(resources::XPSettings)

namespace resources {

float XpGainDataStru::Get(float step, float steptotal) const {
    return RUzevivur::ZBExtAnimationCurve::Get(gainEvolution, step, steptotal, gainLimits.max,
                                               gainLimits.min);
}

float XpCoef::home() const {
    if (!homeState_) return 0;
    auto completion = homeState_->Completion();
    // With nothing to complete the bonus is 0, and no ratio is asked for.
    return completion.Total() > 0 ? completion.Ratio() * XPSettings::HomeFinalGainCoef : 0;
}

float XpCoef::endless() const {
    if (!endlessState_) return 0;
    return static_cast<float>(endlessState_->GetRank(ShellType::A, false)) * XPSettings::EndlessCoefStep;
}

}  // namespace resources
