/*
 * Works out a frame's times in Clock::Advance and answers the static Time calls from the current
 * world's clock, so they need a world to exist.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void Clock::Advance(float realDelta) {
    // With the default limit a 2 s stall counts as 1/3 s, which bounds the fixed steps World::Tick
    // must catch up on.
    realDelta = std::clamp(realDelta, 0.f, maximumDeltaTime);
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    // The first frame seeds the average; later ones move it a fifth of the way: from 0.010, a
    // frame of 0.020 gives 0.012.
    smoothDeltaTime = frameCount == 0 ? realDelta : smoothDeltaTime + (realDelta - smoothDeltaTime) * 0.2f;
    time += deltaTime;
    unscaledTime += realDelta;
}

namespace {
Clock& C() { return World::Current().GetClock(); }
}  // namespace

float Time::DeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::SmoothDeltaTime() { return C().smoothDeltaTime; }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.f, scale); }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
// The floor keeps the step above zero: World::Tick subtracts it in a loop that would never end at
// 0.
void Time::SetFixedDeltaTime(float step) { C().fixedDeltaTime = std::max(1e-4f, step); }
double Time::TimeSinceStart() { return C().inFixedStep ? C().fixedTime : C().time; }
double Time::UnscaledTimeSinceStart() { return C().unscaledTime; }
uint64_t Time::FrameCount() { return C().frameCount; }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }
bool Time::InFixedStep() { return C().inFixedStep; }

}  // namespace engine
