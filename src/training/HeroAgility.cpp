/*
 * Drives the hero of the agility drill: dodges from keys or direction handlers, strikes, and the
 * way back to its place. Keys are polled in Update and the OnDoge handlers act on calls, but both
 * wait until the current animation can be cut and both end in dodge. Dodging is true from the
 * start of a dodge until its "dodgeEnd" event, its completion, a hit or a strike. Attack moves the
 * hero forward, and Update brings it back once the strike animation is no longer playing.
 */
#include "training/HeroAgility.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "library/ZBAnimation.h"
#include "library/ZBInput.h"
#include "presentation/Sfx.h"

ENGINE_REGISTER(Hero::HeroAgility)

namespace Hero {

using RUzevivur::ZBInput;

void HeroAgility::Start() {
    HeroTraining::Start();
    if (RUzevivur::ZBAnimation* a = Anim()) {
        if (!a->Skeleton()) a->SetFromResources(Owner().Name(), "fighters", SkeletonPath, &GetTransform(), false);
        engine::Ref<HeroAgility> self(this);
        a->AddEventAction("dodgeEnd", [self] {
            if (self) self->Dodging = false;
        });
    }
    // This speed is passed to Play for dodges, while Attack plays its strike without it.
    timeScale = 1.3f;
}

float HeroAgility::AnimProgress() const {
    RUzevivur::ZBAnimation* a = Anim();
    return a ? a->Progress() : 0.f;
}

std::string HeroAgility::DodgeDirection() const {
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return {};
    const std::string& id = a->CurrAnimID();
    // Cuts the first five letters, so "dodgeFront" gives "Front". The prefix is not checked:
    // during a strike the result is "AttackMelee1", so it names a direction only while a dodge
    // plays.
    return id.size() > 5 ? id.substr(5) : std::string();
}

template <typename F>
void HeroAgility::whenCuttable(F f) {
    RUzevivur::ZBAnimation* a = Anim();
    if (a && a->CanBeCut()) f();
}

void HeroAgility::Update() {
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    // Back to its spot once the strike is over.
    const engine::Vector3 origin = Display().PosOrigin();
    const engine::Vector3 at = GetTransform().LocalPosition();
    // The returning_ flag keeps a new tween from starting on each frame of the way back, and the
    // small tolerance keeps rounding errors from starting one at all.
    if (!a->IsPlaying("trainAttackMelee1") && !returning_ &&
        (std::fabs(at.x - origin.x) > 1e-4f || std::fabs(at.y - origin.y) > 1e-4f)) {
        returning_ = true;
        engine::Ref<HeroAgility> self(this);
        engine::Tweens::LocalMove(GetTransform(), origin, 0.1f).SetLink(this).OnComplete([self] {
            if (self) self->returning_ = false;
        });
        // Undoes the raised sort order that Attack sets.
        a->SetSortOrder(0);
    }
    if (!a->CanBeCut()) return;
    // A front dodge needs Right while switched and Left while not; the other key does nothing. Up
    // plays "dodgeDown" and Down plays "dodgeUp", and the handlers below use the same mapping.
    if (ZBInput::GetDown(ZBInput::Right, true)) {
        if (switched) dodge("dodgeFront");
    } else if (ZBInput::GetDown(ZBInput::Left, true)) {
        if (!switched) dodge("dodgeFront");
    } else if (ZBInput::GetDown(ZBInput::Up, true)) {
        dodge("dodgeDown");
    } else if (ZBInput::GetDown(ZBInput::Down, true)) {
        dodge("dodgeUp");
    }
}

void HeroAgility::OnDogeUp() {
    whenCuttable([this] { dodge("dodgeDown"); });
}
void HeroAgility::OnDogeDown() {
    whenCuttable([this] { dodge("dodgeUp"); });
}
void HeroAgility::OnDogeLeft() {
    whenCuttable([this] {
        if (!switched) dodge("dodgeFront");
    });
}
void HeroAgility::OnDogeRight() {
    whenCuttable([this] {
        if (switched) dodge("dodgeFront");
    });
}

void HeroAgility::dodge(const std::string& name) {
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    Dodging = true;
    Sfx::Play(Sfx::Combat::Dodge);
    engine::Ref<HeroAgility> self(this);
    a->Play(name, false,
            [self] {
                if (!self) return;
                // Clears the flag even if the animation ends without a "dodgeEnd" event.
                self->Dodging = false;
                self->idle();
            },
            timeScale);
}

void HeroAgility::GetHit(bool rotate, bool readAnimation) {
    // The hit may cut the dodge before its "dodgeEnd": without this the next blow would find the
    // hero still "dodging" in its idle and count as dodged.
    Dodging = false;
    HeroTraining::GetHit(rotate, readAnimation);
}

void HeroAgility::Attack() {
    RUzevivur::ZBAnimation* a = Anim();
    if (!a) return;
    // A strike may cut a dodge before its end event, so the flag is cleared here too.
    Dodging = false;
    engine::Ref<HeroAgility> self(this);
    a->Play("trainAttackMelee1", false, [self] {
        if (self) self->idle();
    });
    a->SetSortOrder(15);
    const engine::Vector3 origin = Display().PosOrigin();
    engine::Tweens::KillTarget(GetTransform());
    // The kill above may have stopped the return tween before its completion could clear this
    // flag. Left true, it would keep Update from ever bringing the hero back.
    returning_ = false;
    // The target is measured from the origin, not from the present position, so repeated strikes
    // do not carry the hero further away.
    engine::Tweens::LocalMoveX(GetTransform(), origin.x + (switched ? -OffsetAttackX : OffsetAttackX), 0.1f)
        .SetLink(this);
}

void HeroAgility::Switch(bool switched_) {
    switched = switched_;
    if (RUzevivur::ZBAnimation* a = Anim()) a->SetFlipX(switched);
}

void HeroAgility::setSkin() { holdBestSword(); }
void HeroAgility::setSkinBackToNormal() { releaseSword(); }

}  // namespace Hero
