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
    // The pause owns the time scale until Resume (which sets it back to 1): a slow motion asked
    // for meanwhile, or a restore falling due meanwhile, leaves it stopped.
    const auto setUnlessPaused = [](float scale) {
        if (!GlobalManager::GamePaused()) SetScale(scale);
    };
    if (smoothOnDuration == 0) {
        // One shared restore, in real time.
        static const std::function<void()> restore = [setUnlessPaused] { setUnlessPaused(1); };
        setUnlessPaused(timeScale);
        engine::Tweens::DelayedCall(duration, restore, true);
        return;
    }
    KillSmoothing();
    setUnlessPaused(1);
}

void ZBTime::SlowIn(float, float, engine::Ease, std::function<void()>) { KillSmoothing(); }

void ZBTime::SlowOut(float, engine::Ease, std::function<void()>) { KillSmoothing(); }

float ZBTime::SmoothScaled() { return engine::Time::TimeScale() * engine::Time::SmoothDeltaTime(); }

}  // namespace RUzevivur
