/*
 * Drives a pooled projectile from placement to its return to sleep. Set places it and picks its
 * sprite, the other setters choose look, hit test and impact, and a Fire overload picks the path
 * and enables Update. Update then moves, turns and tests it until Collide or the out-of-screen
 * branch disables it. Collide leaves tweens and a delayed Sleep running, so Reset, ContinueCourse
 * and OnDestroy cancel them before the object is reused or gone. The kinematic flag follows the
 * flight: on while Update moves the transform, off when physics takes over.
 */
#include "library/Projectile.h"

#include <cfloat>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "library/Maths.h"
#include "library/ZBColors.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBExtObject.h"
#include "library/ZBTime.h"

ENGINE_REGISTER(RUzevivur::Projectile)

void RUzevivur::Projectile::Reflect(engine::TypeBuilder<RUzevivur::Projectile>& t) {
    t.Field("externalSprites", &Projectile::externalSprites);
}

namespace RUzevivur {

using engine::Vector2;
using engine::Vector3;

const Projectile::Impact Projectile::Impact::None{0, {0, 0}, 0, 0, 0, false};
const Projectile::Impact Projectile::Impact::Magic{0, {0, 0}, 1, 0, 0, false};
// With Duration 0.1 and FadeDelay 0.1 the fade time is 0, so the sprite vanishes at 0.1 s and the
// object sleeps at 0.2 s.
const Projectile::Impact Projectile::Impact::Arrow{3, {0, 0}, 0.1f, 0.1f, -150, false};
const Projectile::Impact Projectile::Impact::Throw{1, {0, 0}, 0.15f, 0.2f, -150, false};
const Projectile::Animation Projectile::Animation::None{};

void Projectile::Awake() {
    ZBBehaviour::Awake();
    collider_ = GetComponent<engine::CircleCollider2D>();
    rigidBody_ = GetComponent<engine::Rigidbody2D>();
    engine::SpriteRenderer* own = GetComponent<engine::SpriteRenderer>();
    sprite_ = own ? own : Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
    for (auto* p : Owner().GetComponentsInChildren<engine::ParticleSystem>(true)) particles_.emplace_back(p);
    for (auto* s : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprites_.emplace_back(s->Owner().Name(), s);
    // The kinds' names (Set finds the kind's sprite by them) are built on their first use: here,
    // as a pool fills, not at the run's first launch.
    (void)engine::EnumTableOf<ProjId>();
    SetEnabled(false);  // the per-frame work waits for a firing
    Display().Set(nullptr, {0, 0, 0}, {0, 0, 0}, ZBDisplay::KeepAngle, true);
}

// Covers the three places where Collide starts tweens: the transform (turn, shrink), the sprite
// (colour) and the delayed Sleep, which is found by its id.
void Projectile::KillTweens() {
    engine::Tweens::KillTarget(GetTransform());
    engine::Tweens::Kill(TweenFadeThenSleep());
    if (auto* s = sprite_.Get()) engine::Tweens::KillTarget(s);
}

// The delayed Sleep captures this, so it must not outlive the object.
void Projectile::OnDestroy() {
    KillTweens();
    ZBBehaviour::OnDestroy();
}

Projectile& Projectile::Set(Vector3 pos, ProjId id) {
    id_ = id;
    if (id != ProjId::None) {
        // The child whose object name equals the id's text is shown and becomes the sprite that
        // Collide fades; the others are hidden. ProjId::None skips this and leaves the sprites as
        // they were.
        const std::string name = ZBExtObject::Str(id);
        for (auto& [spriteName, ref] : sprites_) {
            engine::SpriteRenderer* s = ref.Get();
            if (!s) continue;
            bool match = spriteName == name;
            s->Owner().SetActive(match);
            if (match) sprite_ = s;
        }
    }
    GetTransform().SetPosition(pos);
    // Without this, the jump from the old place to the new one would count as movement in
    // deltaPos() and could pass the Coordinate test on the first frame.
    posPreviousFrame_ = pos;
    startParticles();
    return *this;
}

Projectile& Projectile::SetScale(float scale) {
    GetTransform().SetLocalScale(scale);
    return *this;
}

// The growth ends at the scale found at this call, so SetScale has to come before it.
Projectile& Projectile::SetAnimation(const Animation& anim) {
    anim_ = anim;
    if (anim.appearFromScale)
        engine::Tweens::Scale(GetTransform(), GetTransform().LocalScale(), 0.35f).From(Vector3{0.25f, 0.25f, 0.25f});
    return *this;
}

// The distance limit matters to RisingDistance only: with 3, a rising distance is ignored until
// the target is nearer than 3 units; -1 removes the limit.
Projectile& Projectile::SetCollision(Collision collision, float dontCheckDistanceBefore) {
    collision_ = collision;
    dontCheckDistanceBefore_ = dontCheckDistanceBefore;
    return *this;
}

Projectile& Projectile::SetImpact(const Impact& impact) {
    impact_ = impact;
    return *this;
}

// A duration of -1 means no limit; 0 ends the flight on the first Update.
Projectile& Projectile::SetLifeSpan(float duration) {
    durationMax_ = duration;
    duration_ = 0;  // a new life span counts from its own start
    return *this;
}

Projectile& Projectile::SetOutOfScreen(bool activate, float margin) {
    outOfScreenCheck_ = activate;
    outOfScreenMargin_ = margin;
    return *this;
}

void Projectile::StartFlight() {
    // No previous frame yet: the rising-distance test waits for one, and a life span restarts.
    prevDistanceTarget_ = FLT_MAX;
    duration_ = 0;
    SetEnabled(true);
}

Projectile& Projectile::Fire(float angle, float speed) {
    movement_ = Movement::Angular;
    speed_ = speed;
    angle_ = {0, 0, angle};
    StartFlight();
    return *this;
}

// The angle is measured once, from the current position, so Set must come first. It does not steer
// this path, but it turns the sprite, aims the recoil and gives ContinueCourse its direction.
Projectile& Projectile::Fire(Vector3 target, float speed, engine::Transform* trackTargetWithTransform) {
    movement_ = Movement::ToTarget;
    target_ = target;
    speed_ = speed;
    targetTransform_ = trackTargetWithTransform ? &trackTargetWithTransform->Owner() : nullptr;
    angle_ = {0, 0, Maths::Angle360(GetTransform().Position().XY(), target.XY())};
    StartFlight();
    return *this;
}

Projectile& Projectile::Fire(Vector3 target, Vector2 force, Vector2 forceCounter) {
    movement_ = Movement::Elipse;
    target_ = target;
    force_ = force;
    forceCounter_ = forceCounter;
    StartFlight();
    return *this;
}

// A tracked object's live position wins; once its reference is empty, the flight goes on to the
// point given to Fire.
Vector3 Projectile::TargetPoint() const {
    if (engine::SceneObject* t = targetTransform_.Get()) return t->GetTransform().Position();
    return target_;
}

// Meaningful inside Update, between the move and the store of the new position; after that store
// it is 0 until something moves the transform.
float Projectile::deltaPos() const { return Vector3::Distance(posPreviousFrame_, GetTransform().Position()); }

void Projectile::Update() {
    const float dt = ZBTime::SmoothScaled();
    engine::Transform& t = GetTransform();
    const Vector3 targetPoint = TargetPoint();

    switch (movement_) {
        // Here force_ acts as a velocity and forceCounter_ as an acceleration: force (4, 3) with
        // counter (0, -6) climbs for 0.5 s, then falls while x keeps its pace.
        case Movement::Elipse: {
            Vector3 p = t.Position();
            p.x += force_.x * dt;
            t.SetPosition(p);
            p = t.Position();
            p.y += force_.y * dt;
            t.SetPosition(p);
            force_ += forceCounter_ * dt;
            break;
        }
        case Movement::Angular: {
            float a = angle_.z * Maths::Deg2Rad;
            t.SetPosition(t.Position() + Vector3{std::cos(a), std::sin(a), 0} * (speed_ * dt));
            break;
        }
        case Movement::ToTarget: {
            Vector3 p = t.Position();
            Vector3 to = targetPoint - p;
            float step = speed_ * dt;
            float left = to.Magnitude();
            // The last step lands exactly on the target instead of passing it, and the zero test
            // keeps the division from running on a zero distance.
            t.SetPosition(left <= step || left == 0 ? targetPoint : p + to / left * step);
            break;
        }
    }

    // A fixed angle takes precedence over spin: rotationSpeed, in degrees per second, has no
    // effect while applyAngleToSprite is set.
    if (anim_.applyAngleToSprite)
        t.SetRotation(engine::Quaternion::Euler(angle_ + anim_.angleMod));
    else if (anim_.rotationSpeed != 0)
        t.Rotate({0, 0, anim_.rotationSpeed * dt}, true);

    const float d = Vector2::Distance(targetPoint.XY(), t.Position().XY());
    bool hit = false;
    // Coordinate hits when the target is closer than this frame's step: at speed 10 and dt 0.02
    // the step is 0.2, so 0.1 away is a hit. RisingDistance hits once the target has been passed:
    // distances 2, 1, 1.5 hit at 1.5.
    if (collision_ == Collision::Coordinate)
        hit = d < deltaPos();
    else
        hit = (dontCheckDistanceBefore_ == -1 || d < dontCheckDistanceBefore_) && d > prevDistanceTarget_;
    if (hit) Collide(true, true);

    if (outOfScreenCheck_ && !ZBExtCameraOrtho::Include(nullptr, t, outOfScreenMargin_)) {
        OnOutOfScreen.Invoke(*this);
        setEnable(false);
        Sleep();
    }

    if (durationMax_ != -1) {
        duration_ += dt;
        // Running out of time ends like a collision but without a target, so OnHitSmthgElse is
        // raised rather than OnHitTarget.
        if (duration_ >= durationMax_) Collide(false, true);
    }

    // Both values must be stored last, since the hit tests above compare this frame with the
    // previous one.
    posPreviousFrame_ = t.Position();
    prevDistanceTarget_ = d;
}

void Projectile::Collide(bool withTarget, bool fireEvents) {
    // This makes the body non-kinematic, which lets the impulse below move it; the branch without
    // Power makes it kinematic again to freeze it.
    setEnable(false);
    stopParticles();
    if (engine::Rigidbody2D* body = rigidBody_.Get()) {
        if (impact_.Power != 0) {
            float a = (angle_.z + Maths::RandSplit(angle_.z * 0.5f)) * Maths::Deg2Rad;
            // The push points against the flight: at angle 0, before the random spread, the
            // direction is (-1, 0), then Bump is added and Power scales the sum.
            Vector2 push = (Vector2{-std::cos(a), -std::sin(a)} + impact_.Bump) * impact_.Power;
            body->AddForce(push, engine::ForceMode2D::Impulse);
        } else {
            body->SetIsKinematic(true);
            body->SetVelocity({0, 0});
        }
    }
    if (impact_.Rotation != 0)
        engine::Tweens::Rotate(GetTransform(), {0, 0, impact_.Rotation}, impact_.Duration, engine::RotateMode::Fast)
            .SetEase(engine::Ease::OutCubic);
    if (engine::SpriteRenderer* s = sprite_.Get()) {
        // Clamped because FadeDelay may exceed Duration, as in Throw: 0.15 - 0.2 gives 0, not a
        // negative time.
        float fade = std::max(0.f, impact_.Duration - impact_.FadeDelay);
        if (impact_.FadeByScale)
            engine::Tweens::Scale(GetTransform(), 0.01f, fade).SetDelay(impact_.FadeDelay);
        else
            engine::Tweens::ColorTo(*s, ZBColors::Alpha0, fade).SetDelay(impact_.FadeDelay);
    }
    engine::Tweens::DelayedCall(this, impact_.FadeDelay + impact_.Duration, [this] { Sleep(); })
        .SetId(TweenFadeThenSleep());
    // Raised after the tweens and the delayed Sleep exist, so a handler that calls ContinueCourse
    // can cancel them.
    if (fireEvents) {
        OnCollide.Invoke(*this);
        if (withTarget)
            OnHitTarget.Invoke(*this);
        else
            OnHitSmthgElse.Invoke(*this);
    }
}

Projectile& Projectile::ContinueCourse() {
    KillTweens();
    target_ = target_ * 3;
    // The flight goes on along the angle, whatever path it had before, and StartFlight restarts
    // the life span.
    Fire(angle_.z, speed_);
    setEnable(true);
    startParticles();
    if (engine::Rigidbody2D* body = rigidBody_.Get()) body->SetVelocity({0, 0});
    return *this;
}

// Copies place, scale and flight settings but does not start the flight; a Fire call is still
// needed for Update to run.
void Projectile::Clone(const Projectile& proj) {
    GetTransform().SetPosition(proj.GetTransform().Position());
    GetTransform().SetLocalScale(proj.GetTransform().LocalScale());
    movement_ = proj.movement_;
    speed_ = proj.speed_;
    angle_ = proj.angle_;
    target_ = proj.target_;
    targetTransform_ = proj.targetTransform_;
    collision_ = proj.collision_;
    impact_ = proj.impact_;
    anim_ = proj.anim_;
}

IPoolable* Projectile::Reset() {
    engine::Tweens::KillTarget(GetTransform());
    // A Sleep left over from the last collision would otherwise switch the object off in the
    // middle of its next flight.
    engine::Tweens::Kill(TweenFadeThenSleep());
    if (engine::SpriteRenderer* s = sprite_.Get()) {
        s->SetColor(engine::Color::White());
        engine::Tweens::KillTarget(s);
    }
    targetTransform_.Reset();
    // Clears the life span, so SetLifeSpan has to be called after Reset.
    durationMax_ = -1;
    stopParticles();
    if (auto* c = collider_.Get()) c->SetEnabled(true);
    if (auto* b = rigidBody_.Get()) b->SetIsKinematic(true);
    Display().ResetScale();
    Display().ResetRotation();
    return this;
}

void Projectile::SetSprite(engine::SpriteRenderer* sprite) { sprite_ = sprite; }

void Projectile::Sleep() { Owner().SetActive(false); }

void Projectile::setEnable(bool enable) {
    SetEnabled(enable);
    if (auto* c = collider_.Get()) c->SetEnabled(enable);
    if (auto* b = rigidBody_.Get()) b->SetIsKinematic(enable);
}

void Projectile::startParticles() {
    for (auto& p : particles_)
        if (p) p->Play();
}

void Projectile::stopParticles() {
    for (auto& p : particles_)
        if (p) p->Stop();
}

}  // namespace RUzevivur
