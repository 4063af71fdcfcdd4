#pragma once
// TargetRing: a ring of the magic drill that the ball must cross, not just touch (the ball decides
// the crossing). Its particles burn around it while it waits and flare when it is passed.

#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "training/TargetMagic.h"

namespace engine {
class ParticleSystem;
}

namespace Training {

class TargetRing : public TargetMagic {
    ENGINE_TYPE(TargetRing, TargetMagic)
public:
    static constexpr const char* Template = "Training/Elements/TargetRing";
    class FactoryRing : public engine::Factory<TargetRing> {};

    engine::Ref<engine::ParticleSystem> particleFront;
    engine::Ref<engine::ParticleSystem> particleBack;
    engine::Ref<engine::ParticleSystem> particleHit;
    static void Reflect(engine::TypeBuilder<TargetRing>& t);

    RUzevivur::IPoolable* Reset() override;

protected:
    void displayHitFx(engine::Vector3 pos) override;
    void displayMiss() override;
    void displaySpawn() override;

private:
    void setBurning(float speed, bool play);
};

}  // namespace Training
