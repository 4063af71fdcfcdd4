/*
 * Steers a pointer around the hero from mouse motion and blocks projectiles that meet the shield.
 * Update feeds MovePointer, which keeps the pointer within its circle, stores shieldAngle_ and
 * scrubs the "block360" turn to match. CheckShield tests a projectile against that same angle
 * through ShieldDefense::Covers and passes a hit to Block, which plays the effects and starts the
 * recoil. The recoil is a tween plus a bone delegate sharing the off-hand's BoneToTween, and
 * stopRecoil ends both together.
 */
#include "training/HeroDefense.h"

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contexts.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "ids/ParticleId.h"
#include "library/GlobalManager.h"
#include "library/Maths.h"
#include "library/Projectile.h"
#include "library/ZBAnimation.h"
#include "library/ZBInput.h"
#include "presentation/BoneToTween.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "state/VizeSkin.h"
#include "training/ProjectileData.h"
#include "training/TrainingDefense.h"

ENGINE_REGISTER(Hero::HeroDefense)
ENGINE_REGISTER(Hero::DefensePointer)

namespace Hero {

using engine::Vector2;
using engine::Vector3;
using RUzevivur::Maths;

void DefensePointer::Reflect(engine::TypeBuilder<DefensePointer>& t) { t.Field("Sprite", &DefensePointer::Sprite); }

void DefensePointer::Awake() {
    ZBBehaviour::Awake();
    if (!Sprite) Sprite = Owner().GetComponent<engine::SpriteRenderer>();
}

// The distance test adds the projectile's radius, so its edge counts and not just its centre. The
// angle test uses the centre alone.
bool ShieldDefense::Covers(Vector3 center, float shieldAngle, Vector3 pos, float radius) {
    const Vector2 c{center.x, center.y};
    const Vector2 p{pos.x, pos.y};
    if ((p - c).Magnitude() > Reach + radius) return false;
    float diff = std::fabs(Maths::Angle360(c, p) - shieldAngle);
    // Takes the short way round the circle: a shield at 350 and a projectile at 10 differ by 340,
    // which becomes 20 and is covered.
    if (diff > 180) diff = 360 - diff;
    return diff <= HalfArc;
}

HeroDefense::HeroDefense() = default;
HeroDefense::~HeroDefense() = default;

void HeroDefense::Start() {
    HeroTraining::Start();
    if (RUzevivur::ZBAnimation* a = Anim(); a && !a->Skeleton())
        a->SetFromResources(Owner().Name(), "fighters", SkeletonPath, &GetTransform(), false);
    idle();
    engine::DiContainer* c = engine::DiContainer::Instantiating();
    engine::SceneObject* o = c ? c->Instantiate(PointerPath, &Owner())
                               : engine::ProjectContext::Get().SceneContainer().Instantiate(PointerPath, &Owner());
    if (o) {
        pointer = o->GetComponent<DefensePointer>();
        // The pointer keeps its own size whatever the figure's scale.
        const Vector3 own = o->GetTransform().LocalScale(), parent = GetTransform().LossyScale();
        if (parent.x > 0 && parent.y > 0) o->GetTransform().SetLocalScale({own.x / parent.x, own.y / parent.y, own.z});
        o->GetTransform().SetPosition(Center() + Vector3{DistanceMax, 0, 0});
    }
    if (RUzevivur::ZBAnimation* a = Anim(); a && a->Skeleton()) {
        offhand = std::make_unique<RUzevivur::BoneToTween>(a, "Hand2Content");
        // The rest position is read once here, before a recoil moves the bone; recoil measures its
        // knock from it and returns to it.
        if (engine::Bone* b = offhand->Bone()) offhand->XOrigin = b->x;
        // The figure's bone delegates get their room now (a delegate added and taken off keeps
        // it): the run's first parry adds the recoil's to a figure that has none yet.
        a->RemoveBoneDelegate(a->AddBoneDelegate([](engine::Skeleton&) {}));
    }
}

void HeroDefense::OnDestroy() {
    // The recoil's delegate and tween hold raw pointers to the off-hand, so they go before the
    // members are destroyed.
    stopRecoil();
    HeroTraining::OnDestroy();
}

// Callable with no recoil running: the token is then empty and there is no delegate to remove.
void HeroDefense::stopRecoil() {
    engine::Tweens::Kill(engine::ShortId("HeroDefenseRecoil", Owner().InstanceId()));
    if (recoilToken_)
        if (RUzevivur::ZBAnimation* a = offhand ? offhand->Anim() : nullptr) a->RemoveBoneDelegate(*recoilToken_);
    recoilToken_.reset();
}

void HeroDefense::recoil() {
    RUzevivur::BoneToTween* h = offhand.get();
    RUzevivur::ZBAnimation* a = h ? h->Anim() : nullptr;
    if (!a) return;
    // A second block within 0.2 s restarts the recoil. Without this the old tween would go on
    // writing X, and the old delegate's token would be overwritten and could no longer be removed.
    stopRecoil();
    // Jumps straight to 0.23 below the rest position; the tween below covers just the way back.
    h->X = h->XOrigin - RecoilDistance;
    // The offset travels in the tween itself: a block recoils at every parry, with no callable made.
    engine::TweenPlug plug;
    plug.read = [](const engine::TweenPlug& p, float* o) { o[0] = static_cast<RUzevivur::BoneToTween*>(p.target)->X; };
    plug.write = [](const engine::TweenPlug& p, const float* i) { static_cast<RUzevivur::BoneToTween*>(p.target)->X = i[0]; };
    engine::Tweens::Plugged<float>(h, std::move(plug), h->XOrigin, RecoilDuration)
        .SetEase(engine::Ease::InQuad)
        .SetId(engine::ShortId("HeroDefenseRecoil", Owner().InstanceId()))
        .SetLink(this)
        // Linked, so it never outlives the hero: a plain pointer, which fits the callable's own room.
        .OnComplete([this] { stopRecoil(); });
    // The tween changes h->X and nothing else; this delegate carries the value to the bone. Its
    // pointer h belongs to offhand, so the delegate must not outlive it.
    recoilToken_ = a->AddBoneDelegate([h](engine::Skeleton&) {
        if (engine::Bone* b = h->Bone()) b->x = h->X;
    });
}

void HeroDefense::idle() {
    RUzevivur::ZBAnimation* a = Anim();
    if (!a || !a->Skeleton()) return;
    a->Play("block360", false, {}, 1, true);
    a->SetFlipX(false);
}

// Time runs against the angle, with the seam at 90 degrees. For d = 2, angle 180 gives 1.5, while
// angle 0 gives 2.5 and wraps to 0.5. Just under 90 falls near 0 and just over it near d, which is
// why that angle is nudged by PreventValue first.
float HeroDefense::TimeOfAngle(float a, float d) {
    a = Maths::PreventValue(a, 90, 2);
    a = Maths::PreventValue(a, 270, 4);
    float t = (360 - a + 90) * d / 360;
    if (t > d) t -= d;
    return t;
}

void HeroDefense::MovePointer(Vector2 axes) {
    DefensePointer* p = pointer.Get();
    if (!p) return;
    engine::Transform& tr = p->GetTransform();
    Vector3 pos = tr.Position() + Vector3{axes.x, axes.y, 0} * PointerSpeed;
    if (engine::SpriteRenderer* s = p->Sprite.Get()) s->SetEnabled(!Training::TrainingDefense::HasJustMissed());
    const Vector3 c = Center();
    const float d = (Vector2{pos.x, pos.y} - Vector2{c.x, c.y}).Magnitude();
    // At the exact centre there is no direction to measure, so the shield keeps its last angle.
    const float a = d > 0 ? Maths::Angle360({c.x, c.y}, {pos.x, pos.y}) : shieldAngle_;
    tr.SetLocalEulerAngles({0, 0, a});
    // Beyond the circle the pointer slides along it: at distance 5 it is put back to 3.5 at the
    // same angle.
    if (d > DistanceMax) {
        const Vector2 on = Maths::PointOnCircle({c.x, c.y}, DistanceMax, a);
        pos = {on.x, on.y, pos.z};
    }
    tr.SetPosition(pos);
    // Stored ahead of the return below, so CheckShield follows the pointer even while the figure
    // plays something other than "block360".
    shieldAngle_ = a;
    RUzevivur::ZBAnimation* anim = Anim();
    if (RUzevivur::GlobalManager::GamePaused() || !anim || !anim->Skeleton() || !anim->IsPlaying("block360")) return;
    // The turn is drawn facing right; a flipped figure mirrors it, so it is given the mirrored angle.
    const bool flip = pos.x < c.x;
    anim->SetFlipX(flip);
    // Mirroring about the vertical turns 180 into 0 and 135 into 45. Using 540 instead of 180
    // keeps the value positive for angles over 180: 200 becomes 340.
    anim->GoToTime(TimeOfAngle(flip ? std::fmod(540 - a, 360.f) : a, anim->CurrDuration()), false);
}

void HeroDefense::Update() {
    MovePointer({engine::Input::GetAxis(RUzevivur::ZBInput::MouseX), engine::Input::GetAxis(RUzevivur::ZBInput::MouseY)});
}

void HeroDefense::CheckShield(RUzevivur::Projectile& p) {
    // Added to Reach, this lets the shield catch a star from 2.1 away and other projectiles from
    // 2.4.
    const float r = p.Id() == ProjId::Star ? 0.2f : 0.5f;
    if (!ShieldDefense::Covers(Center(), shieldAngle_, p.GetTransform().Position(), r)) return;
    // Block still reads the projectile's id, position and angle after this call, so Collide must
    // leave them usable.
    p.Collide(false, true);
    Block(p);
}

void HeroDefense::Block(RUzevivur::Projectile& p) {
    Sfx::Play(Sfx::Training::Block);
    if (p.Id() != ProjId::Apple && Training::ProjectileData::Has(p.Id())) Training::ProjectileData::PlaySounds(p.Id());
    const Vector3 pos = p.GetTransform().Position();
    if (p.Id() == ProjId::Star) {
        Sfx::Play(Sfx::Impact::Glass);
        RUzevivur::Particles::Play(ParticleId::HitStar, pos);
    } else if (engine::ParticleSystem* ps = RUzevivur::Particles::Play(ParticleId::Hit5Directional, pos)) {
        // Turned about half a circle from the projectile's own angle, so the burst points back
        // along it.
        ps->GetTransform().SetLocalEulerAngles(p.Angle() + Vector3{0, 0, 179});
    }
    recoil();
}

void HeroDefense::setSkin() {
    AnimationArmature::VizeSkin* skin = Skin();
    RUzevivur::ZBAnimation* a = Anim();
    if (!skin || !a || !a->Skeleton()) return;
    skin->HideMeleeWeapon(a);
    skin->Hide("Shield");
    skin->SetOverShow("ShieldFront", true);
    skin->SetAttachment("Shield", "Leather");
    skin->ApplyRaw(a, false);
}

// Undoes setSkin entry by entry; a slot changed there needs its counterpart here, or the drill's
// look stays on the hero.
void HeroDefense::setSkinBackToNormal() {
    AnimationArmature::VizeSkin* skin = Skin();
    RUzevivur::ZBAnimation* a = Anim();
    if (!skin || !a || !a->Skeleton()) return;
    skin->Show("Shield");
    skin->SetOverShow("ShieldFront", false);
    skin->RevertAttachment("Shield");
    skin->ShowMainWeapons(a);
}

}  // namespace Hero
