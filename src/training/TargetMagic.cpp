/*
 * Gives magic targets their entrance, fiery burst and return to sleep, and star targets an extra
 * sparkle and a quick fade when missed. Spawning grows the transform to the scale already chosen;
 * a hit shrinks it again, and the end of that shrink puts the target to sleep.
 */
#include "training/TargetMagic.h"

#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "library/ZBColors.h"
#include "presentation/Particles.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Training::TargetMagic)
ENGINE_REGISTER(Training::TargetStar)

namespace Training {

void TargetMagic::Awake() {
    // A sprite set beforehand wins. The child is looked up before the base wakes, so the base
    // already finds the sprite in place; a missing child or renderer leaves it unset.
    if (!targetSprite_)
        if (engine::SceneObject* o = Owner().FindChild("Sprite"))
            if (auto* s = o->GetComponent<engine::SpriteRenderer>()) SetTargetSprite(s);
    TargetBase::Awake();
}

void TargetMagic::displaySpawn() {
    GetTransform().SetLocalScale({0.02f, 0.02f, 0.02f});
    engine::Tweens::Scale(GetTransform(), scale_, 0.75f)
        .SetEase(RUzevivur::UI::UIAnimation::EaseDiscreet())
        .SetLink(this);
}

void TargetMagic::displayHitFx(engine::Vector3 pos) {
    displayHitFxBase(pos);
    GetTransform().SetLocalScale({scale_, scale_, scale_});
    engine::Ref<TargetMagic> self(this);
    engine::Tweens::Scale(GetTransform(), 0.05f, 0.19f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::InQuad)
        .SetLink(this)
        .OnComplete([self] {
            if (self) self->Sleep();
        });
    RUzevivur::Particles::Play(ParticleId::ExplosionFireSpiky, pos);
    // The spiky burst marks the point of impact, while the nova is centred on the sprite, or on
    // the target when it has none.
    const engine::Vector3 at = targetSprite_ ? targetSprite_->GetTransform().Position() : GetTransform().Position();
    if (engine::ParticleSystem* p = RUzevivur::Particles::Play(ParticleId::ExplosionFireNova, at))
        p->GetTransform().SetLocalScale({0.55f, 0.55f, 0.55f});
}

void TargetStar::displaySpawn() {
    TargetMagic::displaySpawn();
    RUzevivur::Particles::Play(ParticleId::CollectStar, GetTransform().Position());
}

void TargetStar::displayMiss() {
    if (engine::SpriteRenderer* s = targetSprite_.Get())
        engine::Tweens::ColorTo(*s, RUzevivur::ZBColors::Alpha0, 0.3f).SetLink(this);
}

}  // namespace Training
