/*
 * Runs a target that stays inactive until Spawn gives it a number of hits. A counted hit sends it
 * elsewhere through dodge; the last one plays the fall, raises OnGetScored and ends in a fade that
 * deactivates it again.
 */
#include "training/TrainerMagic.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/tween/Tweens.h"
#include "library/ZBAnimation.h"
#include "library/ZBExtCameraOrtho.h"

ENGINE_REGISTER(Training::TrainerMagic)

namespace Training {

void TrainerMagic::Start() {
    Trainer::Start();
    Owner().SetTag(Tag);
    engine::CapsuleCollider2D* c = Owner().AddComponent<engine::CapsuleCollider2D>();
    c->SetOffset({-0.4f, 5});
    c->SetSize({2.4f, 4.4f});
    c->SetIsTrigger(true);
    coll = c;
    Owner().SetActive(false);
}

void TrainerMagic::Spawn(int hp_) {
    hp = hp_;
    beaten_ = false;
    Owner().SetActive(true);
    dodge();
}

// The old tween is killed first, or it would keep pulling toward the former height. The trainer
// starts 3 below the drawn point and rises to it: for y = 2 it goes from -1 to 2.
void TrainerMagic::dodge() {
    engine::Tweens::KillTarget(GetTransform());
    const engine::Vector2 p = ZBExtCameraOrtho::RandomPos(nullptr, 2, 3);
    GetTransform().SetPosition({p.x, p.y - 3, 0});
    if (RUzevivur::ZBAnimation* a = anim.Get()) {
        a->Fade(0, 1, 0.2f);
        a->Play("dodge", false, {}, 1, true);
        a->SetFlipX(p.x > 0);
    }
    engine::Tweens::MoveY(GetTransform(), p.y, 2).SetEase(engine::Ease::OutExpo).SetLink(this);
}

void TrainerMagic::GetHit() {
    RUzevivur::ZBAnimation* a = anim.Get();
    // A hit outside the dodge check costs nothing, and beaten_ keeps a falling trainer from
    // scoring twice. After Spawn(3) two hits make it blink away and the third beats it.
    if (beaten_ || !a || !a->IsPlaying("dodge", 0.05f)) return;
    --hp;
    if (hp != 0) {
        dodge();
        return;
    }
    beaten_ = true;
    engine::Ref<TrainerMagic> self(this);
    a->Play("getHitAir", false, [self] {
        if (self) self->despawn();
    });
    OnGetScored.Invoke();
}

void TrainerMagic::despawn() {
    engine::Ref<TrainerMagic> self(this);
    if (RUzevivur::ZBAnimation* a = anim.Get())
        a->Fade(1, 0, 0.5f, engine::Ease::Linear, [self] {
            if (self) self->Owner().SetActive(false);
        });
    else
        Owner().SetActive(false);
}

}  // namespace Training
