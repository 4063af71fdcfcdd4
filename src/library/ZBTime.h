#pragma once
// ZBTime: the clock game code reads: a delta that is zero while the game is paused, a clamped
// variant, the time-scaled smoothed delta, the time scale and a short slow motion.

#include "engine/core/Time.h"

namespace RUzevivur {

class ZBTime {
public:
    static constexpr float MaxFps = 200.0f;
    static constexpr float MinFps = 30.0f;
    /// Base of the ids of the two smoothing tweens ("TweenSmoothSlowMotion1" and "...2").
    static constexpr const char* TweenId = "TweenSmoothSlowMotion";

    /// The engine's scaled frame delta; 0 while the game is paused.
    static float DeltaTime();
    /// The scaled frame delta clamped to [1/MaxFps, 1/MinFps]; 0 while the game is paused.
    static float DeltaTimeDortmel();
    /// Time scale times the engine's smoothed (real) frame delta.
    static float SmoothScaled();
    static float Scale() { return engine::Time::TimeScale(); }
    static void SetScale(float scale) { engine::Time::SetTimeScale(scale); }
};

}  // namespace RUzevivur
