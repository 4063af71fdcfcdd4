#pragma once
// TargetMagic: the still target of the magic drill and the base of its moving ones; it grows in
// from nothing and bursts out in fire when the ball hits it. TargetStar: a magic target whose hit
// is always a star.

#include "engine/di/DiContainer.h"
#include "training/TargetBase.h"

namespace Training {

class TargetMagic : public TargetBase {
    ENGINE_TYPE(TargetMagic, TargetBase)
public:
    class Factory : public engine::Factory<TargetMagic> {};
    static constexpr const char* Template = "Training/Elements/TargetMagic";

protected:
    /// A template without a chosen sprite uses its child "Sprite".
    void Awake() override;
    void displayHitFx(engine::Vector3 pos) override;
    void displaySpawn() override;
    bool getStarHit(engine::Vector3, engine::Collider2D*) override { return IsStar(); }
};

class TargetStar : public TargetMagic {
    ENGINE_TYPE(TargetStar, TargetMagic)
public:
    class FactoryStar : public engine::Factory<TargetStar> {};
    static constexpr const char* Template = "Training/Elements/TargetStar";

protected:
    void displayMiss() override;
    void displaySpawn() override;
};

}  // namespace Training
