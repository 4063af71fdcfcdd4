#pragma once
// WispcraftBall: the magic drill's ball of light. While alive it is pulled toward the pointer on
// every physics step, its speed held within a limit, and it shrinks as it ages; whatever target it
// touches it hits, a ring only when crossed, a chaser kills it. A cleared wave renews its life.
// Bumper: a pooled obstacle of the magic drill that pops in and out.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/AnimationCurve.h"
#include "library/Pool.h"
#include "library/ZBBehaviour.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace Training {

class TrainerMagic;

class WispcraftBall : public RUzevivur::ZBBehaviour, public engine::ContactListener2D {
    ENGINE_TYPE(WispcraftBall, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* Template = "Training/Elements/WispcraftBall";
    /// A ring crossed within this many degrees of its own direction is slid through, not passed.
    static constexpr float RingConeAngle = 15;
    /// The smallest particle scale, reached at the end of the ball's life.
    static constexpr float ScaleMin = 0.06f;
    /// Within this distance of the back button the cursor shows while the ball lives.
    static constexpr float BackButtonReach = 3;

    engine::AnimationCurve sizeOverLifespan = engine::AnimationCurve::Linear(0, 1, 1, 0);
    engine::Ref<engine::ParticleSystem> particleRenew;
    float updateForceCoef = 0.6f;
    float lifeSpanMax = 12;
    float velocityMax = 14;
    static void Reflect(engine::TypeBuilder<WispcraftBall>& t);

    /// The ball of the running scene; empty once it is destroyed.
    static WispcraftBall* Instance() { return instance_.Get(); }

    void Fire();
    void Renew();
    void Stop();
    void Die(bool triggerEvent);
    void ExtendLife(float time) { timeAlive -= time; }
    bool Alive() const { return Enabled(); }
    float TimeAlive() const { return timeAlive; }
    engine::Rigidbody2D* Rigid() const { return rigid_.Get(); }
    engine::ParticleSystem* Particles() const { return particles_.Get(); }
    /// Whether a ball travelling at `travelAngle` degrees crosses a ring turned by `ringAngle`.
    static bool PassesRing(float travelAngle, float ringAngle);

    engine::Event<> OnDie;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void ringTest(engine::Collider2D& other);
    void setColliders(bool enable);
    void setCursor(bool visible);

    static inline engine::Ref<WispcraftBall> instance_;
    float timeAlive = 0;
    float scaleOrigin = 1;
    engine::Ref<engine::ParticleSystem> particles_;
    std::vector<engine::Ref<engine::CircleCollider2D>> colliders_;
    engine::Ref<engine::Rigidbody2D> rigid_;
};

class Bumper : public RUzevivur::ZBBehaviour, public RUzevivur::IPoolable {
    ENGINE_TYPE(Bumper, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* Template = "Training/Elements/Bumper";
    class Factory : public engine::Factory<Bumper> {};

    engine::Transform& transform() override { return GetTransform(); }
    engine::SceneObject& worldObject() override { return Owner(); }
    IPoolable* Reset() override { return this; }
    void Sleep() override;
    void Spawn(engine::Vector3 pos);
    void Disappear();
};

}  // namespace Training
