#pragma once
// TargetRange: a range target placed and scaled in the depth field seen in perspective: a far
// target is smaller, stands higher and keeps closer to the middle than a near one.
// TargetGround: the plain target on a stand, the base of the range's moving targets; a hit near
// its centre is a star.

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
};

}  // namespace Training
