#pragma once
// StatsGain: how many main-stat points an activity grants (training missions and progress bars,
// the museum's Mushy rewards). Whole numbers of points.

#include "engine/core/Service.h"
#include "state/TrainingState.h"

class StatsGain : public engine::Service {
public:
    void Init(Training::TrainingState& trainingState) { trainingState_ = &trainingState; }

    /// The whole part of num^1.5, plus 5 (1 -> 6, 3 -> 10, 5 -> 16).
    static int FromMission(int num);
    /// The training camp's level + 1.
    int FromProgressBar() const;
    /// The whole part of (rarity / 3) x (FromProgressBar() x 15), in single precision.
    int FromMushy(int rarity) const;

private:
    engine::ServiceRef<Training::TrainingState> trainingState_;
};
