/*
 * Throws a coin up from the bottom edge and throws it again on each hit, counting the hits of the
 * juggle in nbHit_. spawn and GetHit both launch it through bounce, which sets the spin and flip
 * speeds that Update then lets die down. Update also puts the coin to sleep once it has fallen out
 * of view, without calling Miss, so no miss is reported.
 */
#include "training/TargetCoin.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "library/GameStats.h"
#include "library/GlobalManager.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBTime.h"
#include "presentation/Sfx.h"
#include "state/Trophy.h"

ENGINE_REGISTER(Training::TargetCoin)

namespace Training {

namespace {
engine::Vector2 viewExtents() {
    engine::Camera* cam = engine::Camera::Main();
    return cam ? ZBExtCameraOrtho::Extents(*cam) : engine::Vector2{9.6f, 5.4f};
}
}  // namespace

void TargetCoin::Awake() {
    TargetRange::Awake();
    // Taken before any flip has squeezed the width, since Reset and Update rebuild the sprite's
    // scale from it.
    if (engine::SpriteRenderer* s = targetSprite_.Get()) scaleOrigin_ = s->GetTransform().LocalScale().x;
}

RUzevivur::IPoolable* TargetCoin::Reset() {
    TargetRange::Reset();
    nbHit_ = 0;
    rotateSpeed_ = 0;
    scalingSpeed_ = 0;
    if (engine::SpriteRenderer* s = targetSprite_.Get()) {
        const engine::Vector3 sc = s->GetTransform().LocalScale();
        s->GetTransform().SetLocalScale({scaleOrigin_, sc.y, sc.z});
    }
    // The last life ended with the body kinematic, and a kinematic body would ignore the throw.
    if (engine::Rigidbody2D* r = rigid_.Get()) r->SetBodyType(engine::RigidbodyType2D::Dynamic);
    return this;
}

void TargetCoin::spawn() {
    TargetRange::spawn();
    const engine::Vector2 ext = viewExtents();
    // Keeps to the middle half of the view: with a half-width of 9.6, x lies between -4.8 and 4.8.
    const float x = engine::Random::Range(-ext.x / 2, ext.x / 2);
    GetTransform().SetPosition({x, -ext.y, 0});
    if (engine::SpriteRenderer* s = targetSprite_.Get()) s->SetSortingOrder(2000);
    const int k = engine::Random::Range(1, 3);
    // Throws toward the centre: a coin at x = -3 gets side 1, so it flies right.
    const int side = x < 0 ? 1 : -1;
    bounce(static_cast<float>(k * side), 1.56f, -side, false);
}

void TargetCoin::bounce(float forceX, float forceCoefY, int rotateDirection, bool withScale) {
    if (engine::Rigidbody2D* r = rigid_.Get()) {
        // Clears the fall speed first; otherwise a fast-falling coin would rise less from the same
        // impulse.
        r->SetVelocity({0, 0});
        r->AddForce({forceX, static_cast<float>(engine::Random::Range(10, 12)) * forceCoefY}, engine::ForceMode2D::Impulse);
    }
    rotateSpeed_ = static_cast<float>(rotateDirection * engine::Random::Range(3, 8));
    scalingSpeed_ = withScale ? static_cast<float>(engine::Random::Range(20, 30)) : 0.f;
}

// Does not call the base version, so hit_ stays false, the colliders stay on and no sleep is
// scheduled: the coin can be hit again.
void TargetCoin::GetHit(engine::Vector3 pos, engine::Collider2D*) {
    starHit_ = true;
    scored_ = false;  // every hit of a juggle scores once
    // Counted before the effect, because displayHitFx uses the count for its sound.
    ++nbHit_;
    displayHitFx(pos);
    const float x = GetTransform().Position().x;
    // A hit 0.2 to the right of the centre gives -0.2 * 6 = -1.2, pushing the coin left.
    bounce(-(pos.x - x) * BounceXCoef, 1.15f, pos.x < x ? -1 : 1, true);
    Trophy::SubmitCoin(nbHit_);
    RUzevivur::GameStats::StoreMax(GameStatsId::LongestJuggle, static_cast<float>(nbHit_));
}

void TargetCoin::displayHitFx(engine::Vector3 pos) {
    displayHitFxBase(pos);
    // The last value climbs with the juggle: 0.985 on the first hit, 1.11 on the second.
    Sfx::Play(Sfx::Training::HitCoin, 1, 0.86f + 0.125f * static_cast<float>(nbHit_));
}

engine::Vector3 TargetCoin::GetStarPos() {
    if (engine::SpriteRenderer* s = targetSprite_.Get()) return s->GetTransform().Position();
    return GetTransform().Position();
}

void TargetCoin::Update() {
    TargetRange::Update();
    // The rotation below is added per update without dt, so without this return the coin would
    // keep turning while paused.
    if (RUzevivur::GlobalManager::GamePaused()) return;
    const float dt = RUzevivur::ZBTime::SmoothScaled();
    rotateSpeed_ -= rotateSpeed_ * dt * 5;
    engine::Transform& t = GetTransform();
    const engine::Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, e.z + rotateSpeed_});
    if (scalingSpeed_ != 0) {
        scalingSpeed_ -= scalingSpeed_ * dt * 5;
        if (engine::SpriteRenderer* s = targetSprite_.Get()) {
            const float half = std::numbers::pi_v<float> / 2;
            // The width follows the sine as the speed decays: a speed of 2 gives -1 (mirrored), 1
            // gives 0 (edge-on) and 0 gives 1, so the flip settles at full width.
            s->GetTransform().SetLocalScale({std::sin(half - scalingSpeed_ * half) * scaleOrigin_, scaleOrigin_, 1});
        }
    }
    engine::Rigidbody2D* r = rigid_.Get();
    // The velocity test spares a coin on its way up. With a half-height of 5.4, a falling coin is
    // retired below -5.85, when it is fully out of view.
    if (r && r->Velocity().y < 0 && t.Position().y < -viewExtents().y - Height) {
        r->SetBodyType(engine::RigidbodyType2D::Kinematic);
        SetEnabled(false);
        Sleep();
    }
}

}  // namespace Training
