#pragma once
// TargetGravity: a magic target thrown up from the bottom of the screen that falls back under
// gravity, spinning; one that falls out of view unhit is a miss.

#include "engine/di/DiContainer.h"
#include "training/TargetMagic.h"

namespace Training {

class TargetGravity : public TargetMagic {
    ENGINE_TYPE(TargetGravity, TargetMagic)
public:
    static constexpr const char* Template = "Training/Elements/TargetGravity";
    class FactoryGravity : public engine::Factory<TargetGravity> {};

    /// The launch impulse, written by the magic drill after the target is drawn.
    engine::Vector2 force{};

    RUzevivur::IPoolable* Reset() override;
    float RotateSpeed() const { return rotateSpeed; }

protected:
    void Update() override;
    void displayHitFx(engine::Vector3 pos) override;
    void spawn() override;

private:
    void still();
    float rotateSpeed = 0;
};

}  // namespace Training
