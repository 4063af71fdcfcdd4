#include "library/ZBTime.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "library/GlobalManager.h"

namespace RUzevivur {

float ZBTime::DeltaTime() { return GlobalManager::GamePaused() ? 0.f : engine::Time::DeltaTime(); }

float ZBTime::DeltaTimeDortmel() {
    if (GlobalManager::GamePaused()) return 0.f;
    return std::max(1.f / MaxFps, std::min(1.f / MinFps, engine::Time::DeltaTime()));
}

void ZBTime::KillSmoothing() {
    engine::Tweens::Kill(std::string(TweenId) + "1");
    engine::Tweens::Kill(std::string(TweenId) + "2");
}

void ZBTime::SlowMotion(float timeScale, float duration, float smoothOnDuration, float smoothOffDuration, engine::Ease,
                        engine::Ease) {
    if (duration <= smoothOnDuration + smoothOffDuration)
        engine::Log::Info("SlowMotion:: smooth duration should not be inferior or equal to slow motion duration");
    if (smoothOnDuration == 0) {
        // One shared restore, in real time. A restore falling due while the game is paused leaves
        // the paused time scale alone: unpausing sets it back to 1.
        static const std::function<void()> restore = [] {
            if (!GlobalManager::GamePaused()) SetScale(1);
        };
        SetScale(timeScale);
        engine::Tweens::DelayedCall(duration, restore, true);
        return;
    }
    KillSmoothing();
    SetScale(1);
}

void ZBTime::SlowIn(float, float, engine::Ease, std::function<void()>) { KillSmoothing(); }

void ZBTime::SlowOut(float, engine::Ease, std::function<void()>) { KillSmoothing(); }

float ZBTime::SmoothScaled() { return engine::Time::TimeScale() * engine::Time::SmoothDeltaTime(); }

}  // namespace RUzevivur
