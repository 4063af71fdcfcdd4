#pragma once
// Frame time of the world: scaled and unscaled deltas, a smoothed (unscaled) delta, the time
// scale, the fixed step and the target frame rate.

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime();          // scaled by the time scale
    static float UnscaledDeltaTime();  // real time of the last frame
    /// Real frame time smoothed over recent frames (not scaled).
    static float SmoothDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    /// Scaled seconds since the world started; inside FixedUpdate, the time of the fixed step.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    static double RealtimeSinceStartup() { return UnscaledTimeSinceStart(); }
    static uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// Inside a fixed step.
    static bool InFixedStep();
};

/// The clock a world advances; the static Time reads the current world's clock.
struct Clock {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 1.f / 60.f;
    float maximumDeltaTime = 1.f / 3.f;  // longest frame the simulation accepts
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    uint64_t frameCount = 0;
    int targetFrameRate = 120;
    bool inFixedStep = false;

    void Advance(float realDelta);
};

}  // namespace engine
