#pragma once
// TrainingData: the fixed layout of each drill (where the hero stands, how large, how the camera
// frames it) and the training constants.

#include "engine/core/Math.h"
#include "ids/MainStats.h"
#include "library/Couple.h"
#include "library/CameraShake.h"

namespace Training {

struct PositionDataStru {
    RUzevivur::CameraSetup CameraSetup;
    engine::Vector2 HeroPos{};
    float HeroScale = 1;
};

class TrainingData {
public:
    /// The combo at which the difficulty ramps reach their top.
    static constexpr int HardestPeak = 400;
    /// The stat rank from which new bests are announced.
    static constexpr int HighscoreFromRank = 4;
    /// Days added to the calendar per full progress bar.
    static constexpr float DayPerStatsUp = 0.1f;
    /// The pause range after a miss.
    static constexpr RUzevivur::Couple WaveResetDelay{0.6f, 2.f};

    static const PositionDataStru& Position(MainStats stat);
    static engine::Vector2 HeroPos(MainStats stat) { return Position(stat).HeroPos; }
    static float HeroScale(MainStats stat) { return Position(stat).HeroScale; }
    static RUzevivur::CameraSetup CamSetup(MainStats stat) { return Position(stat).CameraSetup; }
    /// The number of camp parts.
    static int CampLevelMax();
};

}  // namespace Training
