#pragma once
// FishAIData: how each fish of the aquarium swims: its size (drag, pauses, bubbles), the ranges of
// one stroke's push on each axis, whether it tilts along its path and whether it keeps one
// heading. One table for the run, built on first use.

#include <map>

#include "engine/core/Service.h"
#include "ids/CatchId.h"
#include "library/Couple.h"

namespace Museum {

class FishAIDataStru {
public:
    float size = 1;
    RUzevivur::Couple speedX;
    RUzevivur::Couple speedY;
    bool lookAtAngle = false;
    bool oneWay = false;

    FishAIDataStru() = default;
    FishAIDataStru(float size_, RUzevivur::Couple speedX_, RUzevivur::Couple speedY_, bool lookAtAngle_, bool oneWay_)
        : size(size_), speedX(speedX_), speedY(speedY_), lookAtAngle(lookAtAngle_), oneWay(oneWay_) {}
};

class FishAIData : public engine::Service {
public:
    /// The row of a catch (a default row, logged, for a catch the table lacks).
    const FishAIDataStru& Get(Fishing::CatchId id);

private:
    std::map<Fishing::CatchId, FishAIDataStru> fishMoveData_;
};

}  // namespace Museum
