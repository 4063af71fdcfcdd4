#pragma once
// ZBTime: the clock game code reads: a delta that is zero while the game is paused, a clamped
// variant, the time-scaled smoothed delta, the time scale and a short slow motion.

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

#include <functional>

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

    /// With smoothOnDuration 0: the time scale at once, back to 1 after `duration` seconds of real
    /// time (unless the game is paused by then: Resume restores it). Otherwise it only cancels the
    /// two smoothing tweens and sets the time scale to 1. While the game is paused the time scale
    /// stays 0 whatever is asked.
    static void SlowMotion(float timeScale, float duration, float smoothOnDuration, float smoothOffDuration,
                           engine::Ease easeOn = engine::Ease::Unset, engine::Ease easeOff = engine::Ease::Unset);
    /// Both cancel the two smoothing tweens and do nothing else.
    static void SlowIn(float timeScale, float duration, engine::Ease ease, std::function<void()> onComplete = {});
    static void SlowOut(float duration, engine::Ease ease, std::function<void()> onComplete = {});

private:
    static void KillSmoothing();
};

}  // namespace RUzevivur
