/*
 * Runs one pooled target through its life with delayed calls. Reset clears the last life, Spawn
 * hides the target and waits, and spawn loads the kind's data, shows it and, for a kind with a
 * duration, arms the warning that leads to Miss. GetHit, Miss and ForceDisappear each cancel the
 * pending calls, close the colliders and schedule Sleep. The flags hit_, missed_ and scored_
 * decide which of these still count, and GetScored is a separate call that reports the result of a
 * hit.
 */
#include "training/TargetBase.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "library/ZBAnimation.h"
#include "library/ZBColors.h"
#include "presentation/EffectHelper.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(Training::TargetBase)

namespace Training {

using RUzevivur::ZBColors;

void TargetBase::Reflect(engine::TypeBuilder<TargetBase>& t) { t.Field("targetSprite", &TargetBase::targetSprite_); }

void TargetBase::Awake() {
    ZBBehaviour::Awake();
    // Its drill listens to both for each life: the room is made while the pool fills, not at the
    // wave that first draws this target.
    OnGetScored.Reserve(1);
    OnMiss.Reserve(1);
    rigid_ = Owner().GetComponent<engine::Rigidbody2D>();
    for (engine::Collider2D* c : Owner().GetComponentsInChildren<engine::Collider2D>(true)) colliders_.emplace_back(c);
    anim_ = Owner().GetComponentInChildren<RUzevivur::ZBAnimation>(true);
    if (engine::SceneObject* pivot = Owner().FindChild("SpritePivot")) spritePivot_ = &pivot->GetTransform();
    if (RUzevivur::ZBAnimation* a = anim_.Get()) a->SetFromComponent("", "", &a->Owner());
    // Children of a template are woken after their root, so "active" is read from each object's
    // own switch up to the target rather than from the hierarchy's state.
    auto switchedOn = [this](const engine::SceneObject* o) {
        for (; o && o != &Owner(); o = o->Parent())
            if (!o->ActiveSelf()) return false;
        return true;
    };
    // Colours are recorded here, before any tint or fade, so that SetActive can restore them in
    // each life. Sprites switched off in the template are left out, and so are never shown by it.
    for (engine::SpriteRenderer* s : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (switchedOn(&s->Owner())) sprites_.emplace(s, RUzevivur::SpriteData(s->GetColor(), s->SortingOrder()));
    if (engine::SpriteRenderer* s = targetSprite_.Get()) targetSpriteOrigin_ = s->GetTransform().LocalPosition();
    Display().SetPos(GetTransform().LocalPosition(), true);
}

void TargetBase::OnDestroy() { killAllTween(); }

void TargetBase::SetTargetSprite(engine::SpriteRenderer* s) {
    targetSprite_ = s;
    if (s) targetSpriteOrigin_ = s->GetTransform().LocalPosition();
}

RUzevivur::IPoolable* TargetBase::Reset() {
    missed_ = false;
    scored_ = false;
    hit_ = false;
    SetEnabled(true);
    // The colliders stay off until spawn, so a target waiting for its delay cannot be hit.
    setColliders(false);
    killAllTween();
    killMoveTween();
    GetTransform().SetRotation(engine::Quaternion::Identity());
    // Takes away what is left of the white flash that displayPulseHit put on the material.
    if (engine::SpriteRenderer* s = targetSprite_.Get())
        RUzevivur::EffectHelper::SetMaterialColor(s->GetMaterial(), engine::Color::White(), 0);
    return this;
}

void TargetBase::Sleep() { Owner().SetActive(false); }

void TargetBase::SetActive(bool active) {
    SetEnabled(active);
    // Hiding works through colour, not by deactivating the object. Showing writes the recorded
    // colour back, which also undoes the fade of the previous life.
    for (auto& [sprite, data] : sprites_) sprite->SetColor(active ? data.ColorOrigin : ZBColors::Alpha0);
    if (RUzevivur::ZBAnimation* a = anim_.Get()) a->SetAlpha(active ? 1.f : 0.f);
}

void TargetBase::setColliders(bool enable) {
    for (auto& c : colliders_)
        if (c) c->SetEnabled(enable);
}

void TargetBase::delayedSleep(float delay) {
    // The weak reference keeps the call from touching a target destroyed during the delay.
    engine::Ref<TargetBase> self(this);
    engine::Tweens::DelayedCall(delay, [self] {
        if (self) self->Sleep();
    })
        .SetId(TweenCallSleep())
        .SetLink(this);
}

void TargetBase::Spawn(TargetType type, float delay) {
    type_ = type;
    SetActive(false);
    engine::Ref<TargetBase> self(this);
    engine::Tweens::DelayedCall(delay, [self] {
        if (self) self->spawn();
    })
        .SetId(TweenDelayedCallSpawn)
        .SetLink(this);
}

void TargetBase::spawn() {
    // Must come first: scale, duration and pop sound below are all read from currData_.
    currData_ = TargetData::Get(type_);
    SetActive(true);
    setColliders(true);
    setScale();
    setPosition();
    // A duration of 0 arms no warning, so such a target never expires by itself.
    if (currData_.Duration > 0) {
        engine::Ref<TargetBase> self(this);
        engine::Tweens::DelayedCall(currData_.Duration, [self] {
            if (self) self->startWarning();
        })
            .SetId(TweenCallWarning())
            .SetLink(this);
    }
    Sfx::Play(currData_.SfxPop, PopVolume());
    displaySpawn();
}

// A depth ratio of 0 gives 1.3 and a ratio of 1 gives 0.3.
float TargetBase::PopVolume() const { return depth_ ? 1.3f - depth_->Ratio() : 1.f; }

void TargetBase::setScale() {
    // scale_ is kept because it also sizes the hit particles and is passed to OnGetScored.
    scale_ = currData_.ScaleLimits.max;
    GetTransform().SetLocalScale({scale_, scale_, scale_});
}

void TargetBase::startWarning() {
    displayWarning();
    engine::Ref<TargetBase> self(this);
    // The target can still be hit during the warning: GetHit kills this call through killAllTween
    // before it can miss.
    engine::Tweens::DelayedCall(TargetData::WarningDuration, [self] {
        if (self) self->Miss(true);
    })
        .SetId(TweenCallMiss())
        .SetLink(this);
}

void TargetBase::Miss(bool triggerEvent) {
    // A target already hit in this step keeps its score: it never misses as well.
    if (hit_ || missed_) return;
    // Has to precede displayMiss and delayedSleep, since it would kill the shake, the fade and the
    // sleep call they start.
    killAllTween();
    SetEnabled(false);
    setColliders(false);
    missed_ = true;
    displayMiss();
    delayedSleep(2);
    // Raised last, with missed_ already set, so a handler that calls Miss again returns at once.
    // With triggerEvent false the target leaves without the drill being told.
    if (triggerEvent) OnMiss.Invoke();
}

void TargetBase::GetHit(engine::Vector3 pos, engine::Collider2D* coll) {
    if (hit_ || missed_) return;
    // Set before anything else, so a second collider touched in the same step finds the target
    // already hit. The score is not raised here; GetScored does that.
    hit_ = true;
    killAllTween();
    killMoveTween();
    SetEnabled(false);
    setColliders(false);
    // Decided before displayHitFx, which picks the particles and the flash strength from starHit_.
    starHit_ = getStarHit(pos, coll);
    delayedSleep(1);
    engine::Tweens::KillTarget(GetTransform());
    if (engine::SpriteRenderer* s = targetSprite_.Get()) {
        engine::Tweens::KillTarget(s);
        engine::Tweens::KillTarget(s->GetTransform());
        // Clears the tint of a warning that was stopped partway.
        s->SetColor(engine::Color::White());
    }
    displayHitFx(pos);
}

void TargetBase::GetScored(bool forceStar) {
    if (scored_ || missed_) return;
    // Set before the event, so a handler calling back in cannot score twice. A star is reported
    // when the caller forces it or the hit earned it.
    scored_ = true;
    OnGetScored.Invoke(this, forceStar || starHit_, scale_);
}

void TargetBase::ForceDisappear() {
    // A missed target is already fading and has its own sleep call. A target that was hit does go
    // on: its 1 second sleep is replaced by the 0.3 second one below. No event is raised either
    // way.
    if (missed_) return;
    killAllTween();
    SetEnabled(false);
    setColliders(false);
    for (auto& [sprite, data] : sprites_)
        engine::Tweens::ColorTo(*sprite, ZBColors::Alpha0, TargetData::ForcedFadeDuration)
            .SetEase(engine::Ease::OutCirc)
            .SetLink(this);
    if (RUzevivur::ZBAnimation* a = anim_.Get()) a->Fade(-1, 0, TargetData::ForcedFadeDuration, engine::Ease::OutCirc);
    delayedSleep(0.3f);
}

void TargetBase::killAllTween() {
    if (engine::SpriteRenderer* s = targetSprite_.Get()) {
        engine::Tweens::KillTarget(s);
        engine::Tweens::KillTarget(s->GetTransform());
    }
    engine::Tweens::KillTarget(GetTransform());
    // Delayed calls are found by id, while the sprite and transform tweens above are found by the
    // object they act on.
    engine::Tweens::Kill(TweenCallWarning());
    engine::Tweens::Kill(TweenCallMiss());
    engine::Tweens::Kill(TweenCallSleep());
}

void TargetBase::displayHitFxBase(engine::Vector3 pos) {
    Sfx::Play(Sfx::Training::HitTarget);
    if (!currData_.SfxHit.empty()) Sfx::Play(currData_.SfxHit);
    // A scale tween killed midway may have left another size, so the full one is set again.
    GetTransform().SetLocalScale({scale_, scale_, scale_});
    if (engine::ParticleSystem* p = RUzevivur::Particles::Play(
            starHit_ ? ParticleId::ExplosionWhiteBig : ParticleId::ExplosionWhite, pos))
        p->GetTransform().SetLocalScale({scale_, scale_, scale_});
    displayPulseHit(targetSprite_.Get());
}

void TargetBase::displayPulseHit(engine::SpriteRenderer* sprite) {
    if (!sprite) return;
    RUzevivur::EffectHelper::Flash(sprite->GetMaterial(), engine::Color::White(),
                                   starHit_ ? TargetData::PulseIntensity.max : TargetData::PulseIntensity.min, 0,
                                   TargetData::PulseDuration, engine::Ease::Unset, {}, this);
}

void TargetBase::displayMiss() {
    killMoveTween();
    engine::SpriteRenderer* s = targetSprite_.Get();
    if (s) {
        engine::Tweens::ShakePosition(s->GetTransform(), 0.45f, 0.42f, 85, 90, false, true).SetRealtime().SetLink(this);
        s->SetColor(TargetData::MissColor);
        // The end colour keeps the miss tint and drops only alpha, so the sprite fades out without
        // changing hue.
        engine::Color end = TargetData::MissColor;
        end.a = 0;
        engine::Tweens::ColorTo(*s, end, TargetData::MissFadeDuration).SetEase(engine::Ease::InExpo).SetLink(this);
    }
    for (auto& [sprite, data] : sprites_) {
        // The target sprite already has its tint and fade from above; going on would overwrite
        // them.
        if (sprite == s) continue;
        sprite->SetColor(ZBColors::Alpha50);
        engine::Tweens::ColorTo(*sprite, ZBColors::Alpha0, TargetData::MissFadeDuration)
            .SetEase(engine::Ease::InExpo)
            .SetLink(this);
    }
}

void TargetBase::displayWarning() {
    if (engine::SpriteRenderer* s = targetSprite_.Get())
        engine::Tweens::ColorTo(*s, TargetData::WarningColor, TargetData::WarningDuration)
            .SetEase(engine::Ease::InSine)
            .SetLink(this);
}

}  // namespace Training
