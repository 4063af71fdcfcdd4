/*
 * Animates the range drill's dummy through a skeleton: a random facing at spawn, a red fill as
 * warning, then either a hit reaction or a shaken fade-out. The facing picked at spawn also steers
 * the tilt and the hit's recoil. Colour, fill, pulse and fade are state of the skeleton that
 * outlasts one use, so Reset clears them before a pooled dummy appears again.
 */
#include "training/TargetDummy.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "ids/ParticleId.h"
#include "library/ZBAnimation.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(Training::TargetDummy)

namespace Training {

void TargetDummy::Awake() {
    TargetRange::Awake();
    // Zero mix into these clips lets a hit or a spawn cut in at once instead of blending from the
    // clip before it.
    if (RUzevivur::ZBAnimation* a = anim_.Get())
        for (const char* to : {"getHitHead", "getHitBody", "spawn"}) a->SetMixAllTo(0, to);
}

RUzevivur::IPoolable* TargetDummy::Reset() {
    // The base resets first, then the look: a missed dummy ends red and faded out, and would come
    // back that way without this.
    TargetRange::Reset();
    if (RUzevivur::ZBAnimation* a = anim_.Get()) {
        a->SetAllSlotsColor(engine::Color::White());
        a->CancelFill();
        a->CancelPulse();
        a->CancelFade();
    }
    return this;
}

// The collider's shape alone decides. A null collider casts to null and so counts as a body hit.
bool TargetDummy::getStarHit(engine::Vector3, engine::Collider2D* coll) {
    return dynamic_cast<engine::CircleCollider2D*>(coll) != nullptr;
}

engine::Vector3 TargetDummy::GetStarPos() {
    // Uses the chosen scale, not the transform's current one, so the pop-up tween doesn't move the
    // point: at scale 0.5 it lies 3.25 above the base.
    return GetTransform().Position() + engine::Vector3{0, StarHeight * scale_, 0};
}

void TargetDummy::displaySpawn() {
    facing_ = engine::Random::Value() < 0.5f ? -1 : 1;
    if (RUzevivur::ZBAnimation* a = anim_.Get()) {
        a->SetFlipX(facing_ < 0);
        a->Play("spawn");
    }
    // The facing is the skeleton's flip, so the pop-up grows both axes from 85 % without turning.
    engine::Transform& t = GetTransform();
    t.SetLocalScale({scale_ * 0.85f, scale_ * 0.85f, scale_});
    engine::Tweens::Scale(t, scale_, 0.5f).SetEase(engine::Ease::OutBack).SetLink(this);
    // Tilts 20 degrees to the side given by the facing, then springs upright over a second,
    // outlasting the half-second growth.
    t.SetLocalEulerAngles({0, 0, facing_ * 20.f});
    engine::Tweens::LocalRotate(t, {0, 0, 0}, 1).SetEase(engine::Ease::OutElastic).SetLink(this);
}

void TargetDummy::displayWarning() {
    // The red deepens slowly at first and reaches 0.75 as the warning time ends; a hit or Reset
    // cancels it earlier.
    if (RUzevivur::ZBAnimation* a = anim_.Get())
        a->FillSmoothAllSlots({1, 0, 0, 1}, 0.75f, TargetData::WarningDuration, engine::Ease::InSine);
}

// Reads starHit_, so the kind of hit must be settled before this runs. The recoil takes 0.3 s; at
// 0.45 s shrinking and fading start together, and both end at 0.65 s, just as the pulse does.
void TargetDummy::displayHitFx(engine::Vector3 pos) {
    if (engine::ParticleSystem* p = RUzevivur::Particles::Play(ParticleId::BurstHay, pos)) {
        const float s = scale_ * (starHit_ ? 1.4f : 1.f);
        p->GetTransform().SetLocalScale({s, s, s});
    }
    Sfx::Play(currData_.SfxHit);
    engine::Transform& t = GetTransform();
    t.SetLocalScale({scale_, scale_, scale_});
    if (RUzevivur::ZBAnimation* a = anim_.Get()) {
        // Old effects are cancelled before the new pulse starts; in the other order CancelPulse
        // would end the hit's own flash, and a running warning would leave the figure red.
        a->CancelFade();
        a->CancelFill();
        a->CancelPulse();
        a->SetAlpha(1);
        a->PulseSlot(starHit_ ? "Head" : "Body", engine::Color::White(),
                     starHit_ ? TargetData::PulseIntensity.max : TargetData::PulseIntensity.min, TargetData::PulseDuration);
        a->Play(starHit_ ? "getHitHead" : "getHitBody");
    }
    engine::Tweens::PunchRotation(t, {0, 0, 4.f * facing_}, 0.3f, 10, 1).SetLink(this);
    engine::Tweens::Scale(t, 0.005f, 0.2f).SetDelay(0.45f).SetEase(engine::Ease::InQuad).SetLink(this);
    if (RUzevivur::ZBAnimation* a = anim_.Get()) {
        // The call comes 0.45 s later, when the figure may be gone, so it holds a Ref and tests it
        // instead of keeping the raw pointer.
        engine::Ref<RUzevivur::ZBAnimation> anim(a);
        engine::Tweens::DelayedCall(this, 0.45f, [anim] {
            if (anim) anim->Fade(1, 0, 0.2f, engine::Ease::InCubic);
        });
    }
}

void TargetDummy::displayMiss() {
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (!a) {
        TargetRange::displayMiss();
        return;
    }
    // Shakes the figure's own transform, leaving the target's position as it is. The shake runs in
    // real time, so slowed game time doesn't stretch it.
    if (engine::Transform* figure = a->FigureTransform())
        engine::Tweens::ShakePosition(*figure, 0.45f, 0.42f, 85, 90, false, true).SetRealtime().SetLink(this);
    a->SetAllSlotsColor({1, 0, 0, 0.5f});
    a->Fade(1, 0, TargetData::MissFadeDuration);
}

}  // namespace Training
