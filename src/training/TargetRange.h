#pragma once
// TargetRange: a range target placed and scaled in the depth field seen in perspective: a far
// target is smaller, stands higher and keeps closer to the middle than a near one.
// TargetGround: the plain target on a stand, the base of the range's moving targets; a hit near
// its centre is a star.

#include "engine/core/ShortId.h"
#include "library/Couple.h"
#include "training/TargetBase.h"

namespace Training {

class TargetRange : public TargetBase {
    ENGINE_TYPE(TargetRange, TargetBase)
public:
    RUzevivur::Couple XSpawnArea() const { return xSpawnArea_; }
    RUzevivur::Couple YSpawnArea() const { return ySpawnArea_; }

protected:
    void setScale() override;
    void setPosition() override;

    RUzevivur::Couple xSpawnArea_;
    RUzevivur::Couple ySpawnArea_;
};

class TargetGround : public TargetRange {
    ENGINE_TYPE(TargetGround, TargetRange)
public:
    static constexpr const char* Template = "Training/Elements/TargetGround";
    /// The world position of the target's sprite (its own position without one).
    engine::Vector3 Center() const;
    engine::Vector3 GetStarPos() override { return Center(); }
    /// The radius of its star circle at its scale.
    float StarRadius() const;

protected:
    void displayHitFx(engine::Vector3 pos) override;
    void displaySpawn() override;
    bool getStarHit(engine::Vector3 pos, engine::Collider2D* coll) override;
    /// Grows from a quarter of its scale to its scale (out-back).
    void growIn();
};

/// A disc on a pole: it rises and sinks on its pole (Extent) or swings about its axis (Oscilate).
class TargetExtent : public TargetGround {
    ENGINE_TYPE(TargetExtent, TargetGround)
public:
    static constexpr const char* Template = "Training/Elements/TargetExtent";
    static constexpr float ExtentDuration = 1;
    static constexpr float OscilationDuration = 2;
    static constexpr float ExtentOscilateMin = 0.4f;
    static constexpr float ExtentMoveMin = 0.6f;

    RUzevivur::Couple OscilationMinMax{60, 85};
    RUzevivur::Couple TargetPosY{2.3f, 6.43f};
    RUzevivur::Couple BarScaleLimit{0.05f, 1.2f};
    engine::AnimationCurve* easeExtent = nullptr;  // the template's; linear without one
    engine::AnimationCurve* easeOscilate = nullptr;

    TargetExtent* SetMove(TargetType type, float randAngleValue, float difficulty);
    void setExtent(float ratio);
    IPoolable* Reset() override;

protected:
    void Awake() override;
    void displaySpawn() override;
    void killMoveTween() override;

private:
    engine::ShortId moveId() const { return {"TargetExtentMove", InstanceId()}; }
    engine::Transform* bar_ = nullptr;  // children: live as long as the target
    engine::Transform* disc_ = nullptr;
    engine::Transform* axis_ = nullptr;
};

}  // namespace Training
