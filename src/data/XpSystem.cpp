/*
 * Derives level, progress and next cost from one number, the total experience. SetValue and
 * Increase change that total, then Compute walks up again from LevelBase, so the derived fields
 * must never be set alone. Listeners of Increased see the new level already.
 */
#include "data/XpSystem.h"

#include <cmath>

namespace RUzevivur {

XpSystem::XpSystem() : xpNeededCurve([](float ratio) { return ratio; }) {
    Compute();
}

void XpSystem::SetEvolution(int lvlMax, int xpNeedBase, int xpNeedMax, Curve curve) {
    levelMax = lvlMax;
    xpNeededBase = xpNeedBase;
    xpNeededMax = xpNeedMax;
    if (curve) xpNeededCurve = std::move(curve);
    Compute();
}

int XpSystem::GetNeededForLevel(int lvl) const {
    if (lvl == -1) lvl = level_;
    float ratio = levelMax > 0 ? static_cast<float>(lvl) / static_cast<float>(levelMax) : 0.f;
    // With a straight curve, base 10, maximum 110 and levelMax 100, level 50 costs 100 * 0.5 + 10
    // = 60. Past levelMax the ratio exceeds 1; nothing here caps it.
    float cost = static_cast<float>(xpNeededMax - xpNeededBase) * xpNeededCurve(ratio) +
                 static_cast<float>(xpNeededBase);
    if (!std::isfinite(cost)) return 0;
    return static_cast<int>(cost);
}

void XpSystem::Compute() {
    level_ = LevelBase;
    float remainder = std::isfinite(value) ? value : 0.f;
    for (;;) {
        needed_ = static_cast<float>(GetNeededForLevel(level_));
        // A level that costs nothing, or a total so large that paying a level no longer changes
        // it, would never end the walk.
        if (needed_ <= 0 || remainder < needed_ || remainder - needed_ == remainder) break;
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
    int before = level_;
    value += increaseCoef() * gain;
    Compute();
    Increased.Invoke();
    // Called once even when a gain crosses several levels; SetValue never calls it.
    if (level_ > before) levelUp();
}

std::string XpSystem::ToString() const {
    return "Total xp = " + std::to_string(static_cast<long long>(value)) +
           ", Level = " + std::to_string(level_) + " (" + std::to_string(static_cast<long long>(curr_)) +
           "/" + std::to_string(static_cast<long long>(needed_)) + ")";
}

}  // namespace RUzevivur
