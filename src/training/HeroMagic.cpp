/*
 * Conjures the ball at the pointer and plays the hero's cast flourishes. TryCast is the entry for
 * a new ball, while Update independently turns vertical mouse motion into an animation that falls
 * back to idle when it ends. The skin methods work as a pair through weaponSet_, which remembers
 * whether a staff was put in hand.
 */
#include "training/HeroMagic.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "library/ZBAnimation.h"
#include "library/ZBExtCameraOrtho.h"
#include "library/ZBInput.h"
#include "presentation/HeroBase.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentState.h"
#include "state/VizeSkin.h"
#include "training/WispcraftBall.h"

ENGINE_REGISTER(Hero::HeroMagic)
ENGINE_INJECT(Hero::HeroMagic)

namespace Hero {

void HeroMagic::Init(engine::Ref<Training::WispcraftBall> ball_) { ball = ball_; }

void HeroMagic::Start() {
    HeroTraining::Start();
    // The ball moves in the hero's space, not with the hero.
    if (Training::WispcraftBall* b = ball.Get())
        b->Owner().SetParent(GetTransform().Parent() ? &GetTransform().Parent()->Owner() : nullptr, true);
    if (RUzevivur::ZBAnimation* a = Anim(); a && !a->Skeleton())
        a->SetFromResources(Owner().Name(), "fighters", SkeletonPath, &GetTransform(), false);
}

void HeroMagic::TryCast() {
    Training::WispcraftBall* b = ball.Get();
    // A live ball is left alone: it is neither moved nor fired again.
    if (!b || b->Alive()) return;
    idle();
    // Placed before Fire, so the ball starts from the pointer and not from where the last one
    // ended.
    b->GetTransform().SetPosition(ZBExtCameraOrtho::MousePos2D());
    b->Fire();
}

void HeroMagic::idle() {
    if (RUzevivur::ZBAnimation* a = Anim(); a && a->Skeleton()) a->Play("trainCastIdle", true, {}, 1);
}

// A swing of 0.3 gives null, 0.5 already gives "trainCastUp" and -0.7 gives "trainCastDown".
const char* HeroMagic::CastFor(float axis) {
    if (std::fabs(axis) < SwingMin) return nullptr;
    return axis > 0 ? "trainCastUp" : "trainCastDown";
}

void HeroMagic::Update() {
    // The figure flourishes only while its drill runs.
    if (!activated) return;
    RUzevivur::ZBAnimation* a = Anim();
    // CanBeCut keeps a continuing swing from restarting a flourish that may not be interrupted
    // yet.
    if (!a || !a->Skeleton() || !a->CanBeCut()) return;
    if (const char* cast = CastFor(engine::Input::GetAxis(RUzevivur::ZBInput::MouseY))) {
        // The callback may fire after the hero is gone, so it holds a Ref and tests it instead of
        // capturing this.
        engine::Ref<HeroMagic> self(this);
        a->Play(cast, false, [self] {
            if (self) self->idle();
        });
    }
}

void HeroMagic::setSkin() {
    HeroBase* h = GetHero();
    AnimationArmature::VizeSkin* skin = Skin();
    if (!h || !skin || !h->EquipState()) return;
    const EquipmentIds best = h->EquipState()->GetBest("Staff");
    // A hero without a staff keeps the weapon in hand.
    if (!best.Attachment.empty()) skin->SetAttachment("Weapon", best.Attachment);
    // Recorded so that setSkinBackToNormal reverts "Weapon" just when it was replaced here.
    weaponSet_ = !best.Attachment.empty();
    if (RUzevivur::ZBAnimation* a = Anim(); a && a->Skeleton()) skin->Apply(a, false);
}

void HeroMagic::setSkinBackToNormal() {
    AnimationArmature::VizeSkin* skin = Skin();
    if (!skin) return;
    if (weaponSet_) skin->RevertAttachment("Weapon");
    weaponSet_ = false;
    if (RUzevivur::ZBAnimation* a = Anim(); a && a->Skeleton()) skin->Apply(a, false);
}

}  // namespace Hero
