#pragma once
// An experience total turned into a level by a curve from a base cost to a maximum cost over a
// number of levels. Levels are never stored: they follow from the total on every change.

#include <string>

#include "engine/core/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Resource.h"

namespace RUzevivur {

class XpSystem : public IResource {
public:
    static constexpr int LevelBase = 1;

    XpSystem();
    virtual ~XpSystem() = default;
    XpSystem(const XpSystem&) = delete;
    XpSystem& operator=(const XpSystem&) = delete;

    virtual std::string ToString() const;

    float Value() const override { return value; }
    /// Stores the total, recomputes the level and raises Increased (never LevelUp).
    void SetValue(float total);
    float DefaultValue() const { return 0; }
    /// Experience cannot be spent.
    void Decrease(float) override {}
    bool TryUse(float) override { return false; }
    /// Adds increaseCoef x value; raises Increased, then levelUp once when the level rose. An
    /// amount that is not finite is refused (logged; nothing added, no event).
    void Increase(float value) override;

    int Level() const { return level_; }
    float Curr() const { return curr_; }
    float Needed() const { return needed_; }
    float ProgressRatio() const { return needed_ > 0 ? curr_ / needed_ : 0; }

    float XpTemp() const { return xpTemp_; }
    void SetXpTemp(float v) { xpTemp_ = v; }
    void IncreaseTemp(float v) { xpTemp_ += v; }
    void StartCount() { StartedCount.Invoke(); }
    void StopCount() {
        xpTemp_ = 0;
        StoppedCount.Invoke();
    }

    /// The cost of a level (-1: the current one) on the level curve, truncated toward zero (a
    /// cost beyond the range of an int is clamped first).
    int GetNeededForLevel(int level = -1) const;
    /// 1 + the costs of levels 0 to level - 1 (1 for a level below 1).
    float GetTotalXpFromLevel(int level) const;
    /// The level curve is a shape from 0 to 1 over ratios 0 to 1 (level / lvlMax).
    void SetEvolution(int lvlMax, int xpNeedBase, int xpNeedMax, const engine::AnimationCurve& curve);

    engine::Event<> Increased;
    engine::Event<> LevelUp;
    engine::Event<> StoppedCount;
    engine::Event<> StartedCount;

protected:
    virtual float increaseCoef() const { return 1; }
    virtual void levelUp() { LevelUp.Invoke(); }

    float value = 0;
    int levelMax = 0;
    int xpNeededMax = 0;
    int xpNeededBase = 0;
    engine::AnimationCurve xpNeededCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

private:
    void Compute();

    int level_ = LevelBase;
    float curr_ = 0;
    float needed_ = 0;
    float xpTemp_ = 0;
};

}  // namespace RUzevivur
