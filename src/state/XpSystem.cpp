#include "state/XpSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "library/ZBExtAnimationCurve.h"

namespace RUzevivur {

XpSystem::XpSystem() {
    Compute();
}

void XpSystem::SetEvolution(int lvlMax, int xpNeedBase, int xpNeedMax, const engine::AnimationCurve& curve) {
    levelMax = lvlMax;
    xpNeededBase = xpNeedBase;
    xpNeededMax = xpNeedMax;
    xpNeededCurve = curve;
    Compute();
}

int XpSystem::GetNeededForLevel(int lvl) const {
    if (lvl == -1) lvl = level_;
    if (levelMax <= 0) return xpNeededBase;
    float cost =
        ZBExtAnimationCurve::Get(xpNeededCurve, static_cast<float>(lvl), static_cast<float>(levelMax),
                                 static_cast<float>(xpNeededMax), static_cast<float>(xpNeededBase));
    if (std::isnan(cost)) return 0;
    // A designer curve may run far past its end; an int cannot hold what it gives there.
    constexpr float intMax = 2147483520.f;  // the largest float below 2^31
    return static_cast<int>(std::clamp(cost, -intMax, intMax));
}

float XpSystem::GetTotalXpFromLevel(int lvl) const {
    float total = 1;
    for (int l = 0; l < lvl; ++l) total += static_cast<float>(GetNeededForLevel(l));
    return total;
}

void XpSystem::Compute() {
    level_ = LevelBase;
    float remainder = std::isfinite(value) ? value : 0.f;
    for (;;) {
        // A level costs at least 1, so the walk always ends; a total so large that paying a level
        // no longer changes it stops there.
        needed_ = static_cast<float>(std::max(GetNeededForLevel(level_), 1));
        if (remainder < needed_ || remainder - needed_ == remainder) break;
        remainder -= needed_;
        ++level_;
    }
    curr_ = remainder;
}

void XpSystem::SetValue(float total) {
    value = total;
    Compute();
    Increased.Invoke();
}

void XpSystem::Increase(float gain) {
    const float added = increaseCoef() * gain;
    if (!std::isfinite(added) || !std::isfinite(value + added)) {
        engine::Log::Error("XpSystem.Increase refused an amount that is not finite");
        return;
    }
    int before = level_;
    value += added;
    Compute();
    Increased.Invoke();
    if (level_ > before) levelUp();
}

std::string XpSystem::ToString() const {
    return "Total xp = " + std::to_string(static_cast<long long>(value)) +
           ", Level = " + std::to_string(level_) + " (" + std::to_string(static_cast<long long>(curr_)) +
           "/" + std::to_string(static_cast<long long>(needed_)) + ")";
}

}  // namespace RUzevivur
