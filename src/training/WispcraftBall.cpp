/*
 * Runs a physics ball that is pulled toward the mouse pointer, ages, and acts on the targets it
 * touches. Fire wakes it and resets its age; from then on FixedUpdate pushes it, Update shrinks or
 * grows its particles, ends it when its time is up and caps its speed, and the trigger callbacks
 * sort contacts by tag. Die goes through Stop and can then tell listeners. The bumpers at the end
 * only scale in and out with tweens and switch themselves off.
 */
#include "training/WispcraftBall.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "library/GlobalManager.h"
#include "library/Maths.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBTime.h"
#include "presentation/Sfx.h"
#include "training/MainTraining.h"
#include "training/TargetChaser.h"
#include "training/TargetMagicFill.h"
#include "training/TargetRing.h"
#include "training/TrainerMagic.h"
#include "training/TrainingUI.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Training::WispcraftBall)
ENGINE_REGISTER(Training::Bumper)

namespace Training {

using engine::Vector2;
using engine::Vector3;

void WispcraftBall::Reflect(engine::TypeBuilder<WispcraftBall>& t) {
    t.Field("sizeOverLifespan", &WispcraftBall::sizeOverLifespan)
        .Field("particleRenew", &WispcraftBall::particleRenew)
        .Field("updateForceCoef", &WispcraftBall::updateForceCoef)
        .Field("lifeSpanMax", &WispcraftBall::lifeSpanMax)
        .Field("velocityMax", &WispcraftBall::velocityMax);
}

void WispcraftBall::Awake() {
    ZBBehaviour::Awake();
    instance_ = this;
    for (engine::CircleCollider2D* c : Owner().GetComponents<engine::CircleCollider2D>()) colliders_.emplace_back(c);
    rigid_ = Owner().GetComponent<engine::Rigidbody2D>();
    particles_ = Owner().GetComponentInChildren<engine::ParticleSystem>(true);
    // The child search can return the renewal effect itself; it is dropped here so that Fire, Stop
    // and the scaling in Update do not act on it.
    if (engine::ParticleSystem* p = particles_.Get(); p && p == particleRenew.Get()) particles_ = nullptr;
    // Taken from the ball's own transform, yet Update applies it to the particles' transform.
    scaleOrigin = GetTransform().LocalScale().x;
    Stop();
}

// Cleared only if it still points here, so a ball created later keeps its place as the instance.
void WispcraftBall::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
    ZBBehaviour::OnDestroy();
}

void WispcraftBall::setCursor(bool visible) {
    if (engine::Input::State().CursorVisible() != visible) engine::Input::SetCursorVisible(visible);
}

void WispcraftBall::setColliders(bool enable) {
    for (auto& c : colliders_)
        if (c) c->SetEnabled(enable);
}

// Also restarts a ball that has died: Renew clears the old age, and the body, put to sleep by
// Stop, loses its leftover velocity before it is woken.
void WispcraftBall::Fire() {
    setCursor(false);
    if (engine::ParticleSystem* p = particles_.Get()) p->Play();
    setColliders(true);
    SetEnabled(true);
    Renew();
    if (engine::Rigidbody2D* r = rigid_.Get()) {
        r->SetVelocity({});
        r->WakeUp();
    }
}

// The sound depends on how much life was used, so the ratio is taken before the age is cleared.
// Renewed at half its life, the ball passes 0.5 and 1.2; at the very end, 1 and 0.7. A life span
// of 0 gives a ratio of 0 instead of a division by zero.
void WispcraftBall::Renew() {
    const float r = lifeSpanMax > 0 ? timeAlive / lifeSpanMax : 0;
    Sfx::Play(Sfx::Training::WispcraftBallRenew, r, 1.7f - r);
    timeAlive = 0;
    if (engine::ParticleSystem* p = particleRenew.Get()) p->Play();
}

// Does not raise OnDie; that is left to Die.
void WispcraftBall::Stop() {
    setCursor(true);
    if (engine::ParticleSystem* p = particles_.Get()) p->Stop();
    setColliders(false);
    SetEnabled(false);
    if (engine::Rigidbody2D* r = rigid_.Get()) r->Sleep();
}

void WispcraftBall::Die(bool triggerEvent) {
    setCursor(true);
    Stop();
    // Raised after Stop, so a listener that fires the ball again is not undone by it.
    if (triggerEvent) OnDie.Invoke();
}

void WispcraftBall::FixedUpdate() {
    engine::Rigidbody2D* r = rigid_.Get();
    if (!r) return;
    const Vector3 p = ZBExtCameraOrtho::MousePos2D(), b = GetTransform().Position();
    // Normalized, so the push is equally strong at any distance from the pointer. The impulses add
    // up from step to step, and Update caps the resulting speed.
    const Vector2 to = Vector2{p.x - b.x, p.y - b.y}.Normalized();
    r->AddForce(to * updateForceCoef, engine::ForceMode2D::Impulse);
}

void WispcraftBall::Update() {
    // The cursor is shown while the game is paused or the pointer is near the back button, so that
    // the player can see what to click.
    bool visible = RUzevivur::GlobalManager::GamePaused();
    if (!visible)
        if (TrainingUI* ui = MainTraining::UI())
            if (RUzevivur::UI::ZBButton* back = ui->ButtonBack()) {
                const Vector3 m = ZBExtCameraOrtho::MousePos2D(), k = back->GetTransform().Position();
                visible = (Vector2{m.x, m.y} - Vector2{k.x, k.y}).Magnitude() < BackButtonReach;
            }
    setCursor(visible);
    // With a life span of 0 or less this block is skipped, and the ball does not die of age.
    if (timeAlive < lifeSpanMax) {
        if (engine::ParticleSystem* p = particles_.Get()) {
            // A curve value of 0 gives ScaleMin, 1 gives scaleOrigin, and 0.5 the size halfway
            // between.
            const float s = ScaleMin + (scaleOrigin - ScaleMin) * sizeOverLifespan.Evaluate(timeAlive / lifeSpanMax);
            p->GetTransform().SetLocalScale({s, s, s});
        }
        timeAlive += RUzevivur::ZBTime::DeltaTime();
        if (timeAlive >= lifeSpanMax) {
            Die(true);
            return;
        }
    }
    if (engine::Rigidbody2D* r = rigid_.Get()) {
        const Vector2 v = r->Velocity();
        // x and y are limited separately, so a diagonal flight can be faster than a straight one.
        r->SetVelocity({RUzevivur::Maths::Limit(v.x, velocityMax), RUzevivur::Maths::Limit(v.y, velocityMax)});
    }
}

// Only a chaser ends the ball; after the other contacts it flies on.
void WispcraftBall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!Alive()) return;
    engine::SceneObject& o = other.Owner();
    if (o.CompareTag("TargetChaser")) {
        if (TargetChaser* c = o.GetComponentInParent<TargetChaser>()) c->GetHit(o.GetTransform().Position(), &other);
        Die(true);
    } else if (o.CompareTag("TrainerMagic")) {
        if (TrainerMagic* t = o.GetComponent<TrainerMagic>()) t->GetHit();
    } else if (o.CompareTag("Target")) {
        if (TargetBase* t = o.GetComponent<TargetBase>()) {
            t->GetHit(GetTransform().Position(), &other);
            t->GetScored(false);
        }
    } else if (o.CompareTag("TargetFill")) {
        if (TargetMagicFill* f = o.GetComponentInParent<TargetMagicFill>()) f->Bounce();
    }
    ringTest(other);
}

// A ring is tested again for as long as the ball overlaps it, because the ball may enter at a
// wrong angle and turn to a right one inside.
void WispcraftBall::OnTriggerStay2D(engine::Collider2D& other) {
    if (Alive()) ringTest(other);
}

// True when the ball crosses the ring from either side, not when it moves nearly along the ring's
// angle. With a cone of 20, travel at -90 against a ring at 0 becomes 270, which lies between 200
// and 340 and passes; travel at 10 fails. The bounds themselves fail too.
bool WispcraftBall::PassesRing(float travelAngle, float ringAngle) {
    float a = std::fmod(travelAngle, 360.f);
    if (a < 0) a += 360;
    float d = a - ringAngle;
    while (d < 0) d += 360;
    while (d >= 360) d -= 360;
    const float c = RingConeAngle;
    return (c < d && d < 180 - c) || (180 + c < d && d < 360 - c);
}

void WispcraftBall::ringTest(engine::Collider2D& other) {
    if (!other.Owner().CompareTag("TargetRing")) return;
    TargetRing* ring = other.Owner().GetComponentInParent<TargetRing>();
    engine::Rigidbody2D* r = rigid_.Get();
    // A ring already scored or missed is skipped; otherwise the repeated stay calls could score it
    // again.
    if (!ring || !r || ring->Scored() || ring->Missed()) return;
    if (!PassesRing(RUzevivur::Maths::GetAngleFromVector(r->Velocity()), ring->GetTransform().EulerAngles().z)) return;
    ring->GetHit(GetTransform().Position(), &other);
    ring->GetScored(false);
}

// ---- Bumper ----

void Bumper::Sleep() { Owner().SetActive(false); }

// Starts almost invisible and grows to full size, always at z 0. The object is not switched on
// here, so one put to sleep must be activated separately.
void Bumper::Spawn(Vector3 pos) {
    GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    engine::Tweens::Scale(GetTransform(), 1, 0.4f).SetEase(engine::Ease::OutBack).SetLink(this);
    GetTransform().SetPosition({pos.x, pos.y, 0});
}

void Bumper::Disappear() {
    if (!Owner().ActiveSelf()) return;
    // The callback runs 0.4 seconds later, so it holds a reference it can test instead of a bare
    // pointer.
    engine::Ref<Bumper> self(this);
    engine::Tweens::Scale(GetTransform(), 0.01f, 0.4f).SetEase(engine::Ease::InBack).SetLink(this).OnComplete([self] {
        if (self) self->Sleep();
    });
}

}  // namespace Training
