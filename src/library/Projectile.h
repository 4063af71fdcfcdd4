#pragma once
// Projectile: the base of every thrown or shot object: a pooled 2D body that is placed, given a
// look, a hit test and an impact, and fired along one of three paths (free flight under a
// changing velocity, straight at a target, straight along an angle). Each frame it moves itself
// and tests its target; on collision it stops, recoils (physics takes over) or freezes, turns,
// fades and goes back to its pool.
//
// Flight state (the previous distance to the target and the flight time of a life span) starts
// afresh with every firing and every new life span, so a reused projectile never judges its new
// flight by its last one.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ShortId.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Sprite.h"
#include "library/Pool.h"
#include "library/ZBBehaviour.h"
#include "ids/ProjId.h"

namespace engine {
class Rigidbody2D;
class CircleCollider2D;
class SpriteRenderer;
class ParticleSystem;
}  // namespace engine

namespace RUzevivur {

class Projectile : public ZBBehaviour, public IPoolable {
    ENGINE_TYPE(Projectile, ZBBehaviour)
public:
    enum class Movement { Elipse = 0, ToTarget = 1, Angular = 2 };
    ENGINE_ENUM_NAMES_IN_CLASS(Movement, Elipse, ToTarget, Angular)
    enum class Collision { Coordinate = 0, RisingDistance = 1 };
    ENGINE_ENUM_NAMES_IN_CLASS(Collision, Coordinate, RisingDistance)

    /// What happens on collision.
    struct Impact {
        float Power = 0;  // 0: no recoil, the body freezes
        engine::Vector2 Bump{};
        float Duration = 0;
        float FadeDelay = 0;
        float Rotation = 0;  // 0: no turn
        bool FadeByScale = false;
        constexpr Impact() = default;
        constexpr Impact(float power, engine::Vector2 addBump, float duration, float fadeDelay, float rotation,
                         bool fadeByScale)
            : Power(power), Bump(addBump), Duration(duration), FadeDelay(fadeDelay), Rotation(rotation),
              FadeByScale(fadeByScale) {}
        static const Impact None;
        static const Impact Magic;
        static const Impact Arrow;
        static const Impact Throw;
    };

    /// How the projectile turns and grows in.
    struct Animation {
        bool applyAngleToSprite = false;
        engine::Vector3 angleMod{};
        float rotationSpeed = 0;
        bool appearFromScale = false;
        constexpr Animation() = default;
        constexpr Animation(bool applyFireAngleToSprite, float rotationSpeed_, bool appearFromScale_,
                            engine::Vector3 angleMod_)
            : applyAngleToSprite(applyFireAngleToSprite), angleMod(angleMod_), rotationSpeed(rotationSpeed_),
              appearFromScale(appearFromScale_) {}
        static const Animation None;
    };

    using CollHandler = void(Projectile&);
    class Factory : public engine::Factory<Projectile> {};

    /// Set by the designers on the projectile's template; nothing here reads them.
    std::vector<engine::Sprite*> externalSprites;
    static void Reflect(engine::TypeBuilder<Projectile>& t);

    engine::Event<Projectile&> OnCollide;
    engine::Event<Projectile&> OnHitTarget;
    engine::Event<Projectile&> OnHitSmthgElse;
    engine::Event<Projectile&> OnOutOfScreen;

    // Set-up (each returns the projectile).
    Projectile& Set(engine::Vector3 pos, ProjId id);
    Projectile& SetScale(float scale);
    Projectile& SetAnimation(const Animation& anim);
    Projectile& SetCollision(Collision collision, float dontCheckDistanceBefore = -1);
    Projectile& SetImpact(const Impact& impact);
    Projectile& SetLifeSpan(float duration);
    Projectile& SetOutOfScreen(bool activate, float margin);

    // Firing (each returns the projectile and turns its per-frame work on).
    Projectile& Fire(float angle, float speed);
    Projectile& Fire(engine::Vector3 target, float speed, engine::Transform* trackTargetWithTransform);
    Projectile& Fire(engine::Vector3 target, engine::Vector2 force, engine::Vector2 forceCounter);

    /// Ends the flight: recoil or freeze, turn, fade, sleep after FadeDelay + Duration.
    void Collide(bool withTarget, bool fireEvents);
    /// Undoes a collision and flies on at the same angle and speed.
    Projectile& ContinueCourse();
    void Clone(const Projectile& proj);

    // IPoolable
    engine::Transform& transform() override { return GetTransform(); }
    engine::SceneObject& worldObject() override { return Owner(); }
    IPoolable* Reset() override;
    void Sleep() override;

    ProjId Id() const { return id_; }
    void SetId(ProjId id) { id_ = id; }
    engine::Rigidbody2D* RigidBody() const { return rigidBody_.Get(); }
    engine::CircleCollider2D* Collider() const { return collider_.Get(); }
    engine::SpriteRenderer* Sprite() const { return sprite_.Get(); }
    void SetSprite(engine::SpriteRenderer* sprite);
    float Speed() const { return speed_; }
    void SetSpeed(float v) { speed_ = v; }
    engine::Vector3 Angle() const { return angle_; }
    void SetAngle(engine::Vector3 v) { angle_ = v; }
    /// The id of the delayed Sleep after a collision.
    engine::ShortId TweenFadeThenSleep() const { return {"TweenFadeThenSleep", InstanceId()}; }
    /// The distance moved since the previous frame.
    float deltaPos() const;

    Movement GetMovement() const { return movement_; }
    Collision GetCollision() const { return collision_; }
    const Impact& GetImpact() const { return impact_; }
    const Animation& GetAnimation() const { return anim_; }
    engine::Vector3 Target() const { return target_; }
    float OutOfScreenMargin() const { return outOfScreenMargin_; }
    bool OutOfScreenCheck() const { return outOfScreenCheck_; }
    float LifeSpan() const { return durationMax_; }
    float FlightTime() const { return duration_; }
    float PrevDistanceTarget() const { return prevDistanceTarget_; }
    engine::Vector2 Force() const { return force_; }

protected:
    void Awake() override;
    void Start() override {}
    void Update() override;
    void OnDestroy() override;

private:
    void setEnable(bool enable);
    void startParticles();
    void stopParticles();
    void StartFlight();
    void KillTweens();
    engine::Vector3 TargetPoint() const;

    std::vector<engine::Ref<engine::ParticleSystem>> particles_;
    std::vector<std::pair<std::string, engine::Ref<engine::SpriteRenderer>>> sprites_;
    Movement movement_ = Movement::Elipse;
    engine::Vector3 posPreviousFrame_{};
    Collision collision_ = Collision::Coordinate;
    float prevDistanceTarget_ = 0;
    float dontCheckDistanceBefore_ = 0;
    engine::Vector2 forceCounter_{};
    engine::Vector2 force_{};
    engine::Vector3 target_{};
    engine::Ref<engine::SceneObject> targetTransform_;
    bool outOfScreenCheck_ = false;
    float outOfScreenMargin_ = 2;
    float duration_ = 0;
    float durationMax_ = 0;
    Impact impact_;
    Animation anim_;
    ProjId id_ = ProjId::None;
    engine::Ref<engine::Rigidbody2D> rigidBody_;
    engine::Ref<engine::CircleCollider2D> collider_;
    engine::Ref<engine::SpriteRenderer> sprite_;
    float speed_ = 0;
    engine::Vector3 angle_{};
};

}  // namespace RUzevivur
