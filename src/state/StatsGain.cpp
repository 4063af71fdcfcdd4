/*
 * Computes stat points from a mission number, the camp level or a rarity; without a training state
 * the camp counts as level 0, so a progress bar still grants 1.
 */
#include "state/StatsGain.h"

#include <cmath>

#include "state/TrainingState.h"

int StatsGain::FromMission(int num) {
    return static_cast<int>(std::pow(static_cast<float>(num), 1.5f)) + 5;
}

int StatsGain::FromProgressBar() const {
    return (trainingState_ ? trainingState_->CampLevel() : 0) + 1;
}

int StatsGain::FromMushy(int rarity) const {
    return static_cast<int>(static_cast<float>(rarity) / 3.f * static_cast<float>(FromProgressBar() * 15));
}
