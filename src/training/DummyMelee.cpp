/*
 * Moves a practice dummy up and down and decides whether a swing hits it. Set places it on one
 * side at the low position, Spawn activates it and starts the rise, and TryHit accepts one hit per
 * spawn and sends it down early. Both ways end by deactivating the object, and they share one
 * tween id so that either can cancel the other.
 */
#include "training/DummyMelee.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Training::DummyMelee)

namespace Training {

void DummyMelee::Awake() {
    ZBBehaviour::Awake();
    anim_ = Owner().GetComponent<RUzevivur::ZBAnimation>();
    if (RUzevivur::ZBAnimation* a = anim_.Get(); a && a->Skeleton()) {
        for (const char* id : {"getHitMeleeHead", "getHitMeleeBody", "spawn"}) a->SetMixAllTo(0, id, -1);
    }
    Owner().SetActive(false);
}

// With left true the dummy stands at x 2.66 and Spawn flips it; otherwise it stands at -2.66.
void DummyMelee::Set(engine::Transform* parent, bool left) {
    left_ = left;
    Display().Set(parent, {left ? 2.66f : -2.66f, Pos.min, 0}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
}

void DummyMelee::Spawn(float difficulty) {
    hasBeenHit_ = false;
    Owner().SetActive(true);
    // The last result is static and so shared by all dummies: after a trainer the next spawn is a
    // plain one, whichever dummy it is.
    isTrainer_ = !lastWasTrainer_ && engine::Random::Value() < TrainerChance;
    lastWasTrainer_ = isTrainer_;
    if (RUzevivur::ZBAnimation* a = anim_.Get()) {
        // Effects from the previous spawn are cleared first, or a plain dummy could keep the red
        // tint.
        a->CancelFill();
        a->CancelPulse();
        a->SetFlipX(left_);
        if (isTrainer_) a->FillAllSlots(engine::Color{1, 0, 0, 1}, 0.75f);
    }
    engine::Tweens::Kill(TweenId());
    engine::Ref<DummyMelee> self(this);
    // The duration covers one way: difficulty 0 takes 0.5 s up and 0.5 s down, difficulty 1 takes
    // 0.3 s each.
    engine::Tweens::LocalMoveY(GetTransform(), Pos.max, 0.5f - 0.2f * difficulty)
        .SetEase(engine::Ease::OutCubic)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetId(TweenId())
        .SetLink(this)
        .OnComplete([self] {
            if (self) self->Owner().SetActive(false);
        });
}

bool DummyMelee::StarHit() const { return LimitStarY.Include(GetTransform().Position().y); }

bool DummyMelee::TryHit() {
    if (hasBeenHit_ || !LimitHitY.Include(GetTransform().Position().y)) return false;
    // The rise is stopped here, or it would go on moving the dummy during the hit reaction.
    engine::Tweens::Kill(TweenId());
    hasBeenHit_ = true;
    // The star band is the lower part of the hit band: a world height of -7.5 is a head hit, -6.5
    // a body hit.
    const bool head = StarHit();
    if (head) {
        engine::Vector3 p = GetTransform().Position();
        GetTransform().SetPosition({p.x, LimitStarY.Middle(), p.z});
    }
    const std::string slot = head ? "Head" : "Body";
    if (RUzevivur::ZBAnimation* a = anim_.Get()) {
        a->PulseSlot(slot, engine::Color::White(), head ? 1.f : 0.7f, 0.4f);
        // The joined name must match the ids given a mix in Awake, such as "getHitMeleeHead".
        a->Play("getHitMelee" + slot, false);
    }
    engine::Ref<DummyMelee> self(this);
    engine::Tweens::LocalMoveY(GetTransform(), Pos.min, 0.2f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::InExpo)
        .SetId(TweenId())
        .SetLink(this)
        .OnComplete([self] {
            if (self) self->Owner().SetActive(false);
        });
    return true;
}

}  // namespace Training
