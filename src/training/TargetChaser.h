#pragma once
// TargetChaser: a magic target that drifts toward the far side of the screen; the ball must not
// touch it. Once at the far edge it reports itself scored (with a star).

#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "library/Couple.h"
#include "training/TargetMagic.h"

namespace engine {
class ParticleSystem;
}

namespace Training {

class TargetChaser : public TargetMagic {
    ENGINE_TYPE(TargetChaser, TargetMagic)
public:
    static constexpr const char* Template = "Training/Elements/TargetChaser";
    class FactoryChaser : public engine::Factory<TargetChaser> {};

    engine::Ref<engine::ParticleSystem> particles;
    /// Drift speed at difficulty 0 and 1, in units per second.
    RUzevivur::Couple speedLimit{1.5f, 4};
    static void Reflect(engine::TypeBuilder<TargetChaser>& t);

    RUzevivur::IPoolable* Reset() override;
    void SetMove(float difficulty);
    void GetHit(engine::Vector3 pos, engine::Collider2D* coll) override;
    engine::Vector3 ForceCurr() const { return forceCurr; }

protected:
    void Update() override;
    void displayHitFx(engine::Vector3 pos) override;
    void displayMiss() override;
    void displaySpawn() override;

private:
    void stopParticles();
    engine::Vector3 forceMax{};
    engine::Vector3 forceCurr{};
};

}  // namespace Training
