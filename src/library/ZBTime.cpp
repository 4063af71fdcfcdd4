#include "library/ZBTime.h"

#include <algorithm>

#include "library/GlobalManager.h"

namespace RUzevivur {

float ZBTime::DeltaTime() { return GlobalManager::GamePaused() ? 0.f : engine::Time::DeltaTime(); }

float ZBTime::DeltaTimeDortmel() {
    if (GlobalManager::GamePaused()) return 0.f;
    return std::max(1.f / MaxFps, std::min(1.f / MinFps, engine::Time::DeltaTime()));
}

float ZBTime::SmoothScaled() { return engine::Time::TimeScale() * engine::Time::SmoothDeltaTime(); }

}  // namespace RUzevivur
