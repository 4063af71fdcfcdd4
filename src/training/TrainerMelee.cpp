/*
 * Takes one trainer through a single attack: Attack makes it appear, places it beside its origin
 * and plays the strike, whose end fades it out. GetParried replaces the strike with a recoil that
 * has its own timed fade. Both ways end in deactivate, which frees the trainer for another attack.
 * Available is false from appear until then.
 */
#include "training/TrainerMelee.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/Maths.h"
#include "ids/ParticleId.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"

ENGINE_REGISTER(Training::TrainerMelee)

namespace Training {

void TrainerMelee::Start() {
    Trainer::Start();
    Available = true;
    Owner().SetActive(false);
}

bool TrainerMelee::CanGetBlocked() const {
    RUzevivur::ZBAnimation* a = Anim();
    // The bound is exclusive: a swing at exactly 0.45 can't be blocked yet, one at 0.46 can,
    // provided the hero hasn't been hit by it.
    return !HeroGotHit && a && a->IsPlayingType("attackMelee") && a->Progress() > AnimProgressBlockable;
}

void TrainerMelee::Attack(AtkDirection direction, float timeScale) {
    // Must be set before AttackAnim is read below, since that picks "Up" or "Side" from it.
    AttackDirection = direction;
    HeroGotHit = false;
    appear();
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    engine::Ref<TrainerMelee> self(this);
    a->Play(std::string("attackMelee") + AttackAnim(), false,
            [self] {
                if (self) self->disappear(0.2f);
            },
            timeScale, true);
    // Offsets start from the display's origin, not from the current position, so repeated attacks
    // don't drift. With the origin at x = 0, Back stands at -7, Front at 7, and Up at 5.15 or
    // -5.15 by a coin flip that also sets the facing.
    const engine::Vector3 origin = Display().PosOrigin();
    float x = origin.x;
    switch (direction) {
        case AtkDirection::Back:
            a->SetFlipX(false);
            x -= OffsetXSide;
            break;
        case AtkDirection::Front:
            a->SetFlipX(true);
            x += OffsetXSide;
            break;
        case AtkDirection::Up: {
            const bool flip = RUzevivur::Maths::FlipCoin();
            a->SetFlipX(flip);
            x += flip ? OffsetXUp : -OffsetXUp;
            break;
        }
    }
    GetTransform().SetLocalPosition({x, origin.y, origin.z});
}

void TrainerMelee::GetParried() {
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    const std::string id = std::string("getBlock") + AttackAnim();
    a->Play(id, false, {}, 1, true);
    // Read after Play, so it measures the recoil clip. A clip of 0.8 s waits 0.4 s and then fades
    // for 0.4 s, so fade and clip end together.
    const float half = a->CurrDuration() * 0.5f;
    engine::Ref<TrainerMelee> self(this);
    engine::Tweens::DelayedCall(this, half, [self, half] {
        if (self) self->disappear(half);
    });
    a->PulseSlot("Weapon", engine::Color::White(), 1, 0.4f);
    const engine::Vector3 point = a->BonePointPos();
    if (engine::ParticleSystem* p = RUzevivur::Particles::Play(ParticleId::SparksHitFast, point))
        p->GetTransform().SetLocalEulerAngles({-90, -270, 0});
    RUzevivur::Particles::Play(ParticleId::Hit3, point);
    Sfx::Play(Sfx::Training::HitMetal);
    Sfx::Play(std::string(Sfx::Training::HitMetal) + "2");
    Sfx::Play(Sfx::Impact::Neat);
}

void TrainerMelee::appear() {
    Available = false;
    Owner().SetActive(true);
    if (RUzevivur::ZBAnimation* a = Anim()) a->Fade(0, 1, 0.2f);
}

void TrainerMelee::disappear(float duration) {
    // Without an animation there is no fade to wait for, so the trainer is freed at once.
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) {
        deactivate();
        return;
    }
    engine::Ref<TrainerMelee> self(this);
    a->Fade(1, 0, duration, engine::Ease::Linear, [self] {
        if (self) self->deactivate();
    });
}

void TrainerMelee::deactivate() {
    Available = true;
    Owner().SetActive(false);
}

}  // namespace Training
