#pragma once
// TargetDummy: the straw dummy of the range drill, a skeleton that pops up facing either way. A
// hit on its head (its circle collider) is a star; it bursts in hay when hit.

#include "training/TargetRange.h"

namespace Training {

class TargetDummy : public TargetRange {
    ENGINE_TYPE(TargetDummy, TargetRange)
public:
    class Factory : public engine::Factory<TargetDummy> {};
public:
    static constexpr const char* Template = "Training/Elements/TargetDummy";
    static constexpr float StarHeight = 6.5f;

    IPoolable* Reset() override;
    engine::Vector3 GetStarPos() override;
    int Facing() const { return facing_; }

protected:
    void Awake() override;
    void displayHitFx(engine::Vector3 pos) override;
    void displayMiss() override;
    void displaySpawn() override;
    void displayWarning() override;
    bool getStarHit(engine::Vector3 pos, engine::Collider2D* coll) override;

private:
    int facing_ = 1;
};

}  // namespace Training
