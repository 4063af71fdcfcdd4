/*
 * Runs the shared life of the hero figure in the drills and sets up the trainer figure that faces
 * it. Init hands over the hero and hangs its model under this component, and the other hero
 * methods reach animation and skin through that hero, doing less when it is absent. SetActive is
 * the switch of a drill: it dresses the figure, starts the idle and later undoes both through the
 * virtual skin hooks. A hit plays over the idle and returns to it by a callback. The trainer is
 * ready after its own Start, which loads the skeleton before it sets mixes and idles.
 */
#include "training/HeroTraining.h"

#include "ids/NpcId.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "presentation/HeroBase.h"
#include "presentation/AnimHelper.h"
#include "presentation/AnimId.h"
#include "ids/ParticleId.h"
#include "presentation/Particles.h"
#include "presentation/ResourcePath.h"
#include "presentation/Sfx.h"
#include "state/EquipmentIds.h"
#include "state/EquipmentState.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "training/TrainingSettings.h"

ENGINE_REGISTER(Hero::HeroTraining)
ENGINE_INJECT(Hero::HeroTraining)
ENGINE_REGISTER(Training::Trainer)
ENGINE_INJECT(Training::Trainer)

namespace Hero {

void HeroTraining::Init(engine::Ref<HeroBase> hero_, engine::Ref<TrainingSettings> settings_) {
    hero = hero_;
    settings = settings_;
    if (HeroBase* h = hero.Get()) {
        h->Display().Set(&GetTransform(), {}, {}, RUzevivur::ZBDisplay::KeepAngle, true);
        h->debugID = "HeroTraining";
    }
}

RUzevivur::ZBAnimation* HeroTraining::Anim() const { return hero ? hero->Anim() : nullptr; }
AnimationArmature::VizeSkin* HeroTraining::Skin() const { return hero ? hero->Skin() : nullptr; }

// The offset follows the local scale, so effects stay on the same spot of the body: at a scale of
// 0.5 they appear 1.17 above the position, at 1 they appear 2.34 above it.
engine::Vector3 HeroTraining::Center() const {
    const engine::Vector3 p = GetTransform().Position();
    return {p.x, p.y + 2.34f * GetTransform().LocalScale().y, p.z};
}

// The suffix comes from the melee part the skin shows now, so the name has to be asked again after
// a weapon change. Without a skin the suffix is empty, and without an animation the plain name is
// returned.
std::string HeroTraining::idleAnimId() const {
    RUzevivur::ZBAnimation* anim = Anim();
    AnimationArmature::VizeSkin* skin = Skin();
    if (!anim) return "idleFight";
    return RUzevivur::AnimHelper::TrySuffix(*anim, "idleFight", skin ? skin->CurrMeleePart() : std::string());
}

void HeroTraining::idle() {
    if (RUzevivur::ZBAnimation* anim = Anim()) anim->Play(idleAnimId(), true, {}, 1);
}

// Sound and particles play even when the hero has no animation; the tilt, the hit animation and
// the red flash need one.
void HeroTraining::GetHit(bool rotate, bool readAnimation) {
    Sfx::Play(Sfx::Training::HitVize);
    RUzevivur::ZBAnimation* anim = Anim();
    if (anim) {
        engine::Transform& t = anim->GetTransform();
        // A hit can land while the punch of the last one still swings. The old tween is killed and
        // the angle put back first, otherwise the new punch would start from a tilted pose and the
        // figure would stay crooked.
        engine::Tweens::KillTarget(&t);
        RUzevivur::ZBDisplay& d = anim->Display();
        t.SetLocalEulerAngles({0, 0, d.HasBeenSet() ? d.RotationZOrigin() : 0.f});
        if (rotate)
            engine::Tweens::PunchRotation(t, {0, 0, anim->FlipX() ? -8.f : 8.f}, 0.32f, 10, 0.5f);
        if (readAnimation) {
            // The callback may run after this component is gone, so it holds a Ref and tests it.
            // The call to idle() is virtual and lands in the derived figure's version.
            engine::Ref<HeroTraining> self(this);
            anim->Play("getHit", false, [self] {
                if (self) self->idle();
            });
        }
        anim->PulseAllSlot(engine::Color{1, 0, 0, 1}, 0.8f, 0.3f, engine::Ease::Flash);
    }
    RUzevivur::Particles::Play(ParticleId::RaceVizeParticle, Center());
    RUzevivur::Particles::Play(ParticleId::Hit2, Center());
}

void HeroTraining::holdBestSword() {
    HeroBase* h = GetHero();
    AnimationArmature::VizeSkin* skin = Skin();
    if (!h || !skin || !h->EquipState()) return;
    const EquipmentIds best = h->EquipState()->GetBest("Sword");
    if (!best.Attachment.empty()) skin->SetAttachment("Weapon", best.Attachment);
    // Remembers whether the weapon slot was really changed, so that releaseSword reverts only what
    // was set here.
    swordSet_ = !best.Attachment.empty();
    if (RUzevivur::ZBAnimation* a = Anim(); a && a->Skeleton()) skin->Apply(a, false);
}

void HeroTraining::releaseSword() {
    AnimationArmature::VizeSkin* skin = Skin();
    if (!skin) return;
    if (swordSet_) skin->RevertAttachment("Weapon");
    swordSet_ = false;
    if (RUzevivur::ZBAnimation* a = Anim(); a && a->Skeleton()) skin->Apply(a, false);
}

void HeroTraining::SetActive(bool active, bool onlyHideFix) {
    if (active) {
        // The skin comes before the idle, because the idle's name depends on the weapon the skin
        // shows.
        setSkin();
        idle();
        activated = true;
        // Its slots flash red when hit: their materials are made now, not at the first blow.
        if (RUzevivur::ZBAnimation* a = Anim()) a->PrepareFills();
    } else if (activated) {
        // The flag lets the skin be restored once per activation: a second SetActive(false), or
        // one before the first activation, skips this branch.
        activated = false;
        setSkinBackToNormal();
    }
    // Two ways to hide: the whole object is switched off, or, with onlyHideFix, the object stays
    // active while this component is disabled and the figure moved to ParkedPos. Activating in
    // that second mode brings it back to its original position.
    if (!onlyHideFix) {
        Owner().SetActive(active);
        return;
    }
    SetEnabled(active);
    RUzevivur::ZBDisplay& d = Display();
    GetTransform().SetLocalPosition(active ? d.PosOrigin() : ParkedPos);
}

}  // namespace Hero

namespace Training {

void Trainer::Init(engine::Ref<RUzevivur::ZBAnimation> anim_) { anim = anim_; }

void Trainer::Start() {
    ZBBehaviour::Start();
    RUzevivur::ZBAnimation* a = anim.Get();
    if (!a) return;
    a->SetFromResources(Owner().Name(), "fighters", ResourcePath::GetSkeleton(NpcId::Trainer), &GetTransform(), false);
    a->SetSortOrder(10);
    a->SetMixAllTo(0, "attackMeleeUp", 0);
    a->SetMixAllTo(0, "attackMeleeSide", 0);
    a->SetMixAllTo(0, "getHit", 0.2f);
    a->SetMixAllTo(0.1f, "roll", 0.1f);
    const std::vector<std::string> atk = AnimId::AllAtkAgility();
    const std::vector<std::string> load = AnimId::AllLoadAgility();
    a->SetMixGroup(0.15f, atk);
    a->SetMixGroup(0.15f, load);
    a->SetMixManyToMany(0.15f, atk, load, 0.15f);
    a->SetMixOneToMany(0.15f, "idleFight", load, -1);
    a->SetMixAllTo(0, "getBlockUp", -1);
    a->SetMixAllTo(0, "getBlockSide", -1);
    // The charged attack and the blows flash every slot: their materials are made with the figure.
    a->PrepareFills();
    Idle();
}

void Trainer::Idle() {
    if (RUzevivur::ZBAnimation* a = anim.Get()) a->Play("idleFight", true, {}, 1);
}

}  // namespace Training
