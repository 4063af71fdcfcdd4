/*
 * Plays the mushroom's animations and switches its button between the two pointer areas. Awake
 * prepares the button and Start the animation, which begins hidden. The active collider doubles as
 * the record of whether the figure should be up: Rise and Hide set it, and checkPose reads it when
 * a rise or a feed ends.
 */
#include "museum/MushyView.h"

#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "ids/ParticleId.h"
#include "library/ZBAnimation.h"
#include "museum/BookOpen.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "ui/UISettings.h"
#include "ui/ZBButtonLite.h"

ENGINE_REGISTER(Museum::MushyView)

void Museum::MushyView::Reflect(engine::TypeBuilder<Museum::MushyView>& t) {
    t.Field("colliderOff", &MushyView::colliderOff).Field("colliderOn", &MushyView::colliderOn);
}

namespace Museum {

void MushyView::Awake() {
    ZBBehaviour::Awake();
    button_ = Owner().GetComponent<RUzevivur::UI::ZBButtonLite>();
    if (RUzevivur::UI::ZBButtonLite* b = button_.Get()) {
        // The test holds a reference instead of a bare pointer, so a call after the view is gone
        // answers false.
        b->SetInteractable([self = engine::Ref<MushyView>(this)] { return self && self->canInteract(); });
        b->SetMouseCollider(colliderOff.Get());
    }
}

void MushyView::Start() {
    ZBBehaviour::Start();
    anim_ = Owner().GetComponentInChildren<RUzevivur::ZBAnimation>(true);
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (!a) return;
    a->SetSortOrderOrigin(SortingOrder);
    a->SetFromComponent("", "");
    const std::vector<std::string> all{AnimId::Feed, AnimId::Hide, AnimId::Idle, AnimId::IdleHidden, AnimId::Rise};
    a->SetMixGroup(MixDuration, all);
    a->AddMultipleCutRestriction(CutRatio, {AnimId::Feed, AnimId::Rise, AnimId::Hide});
    engine::Ref<MushyView> self(this);
    a->AddEventAction("Eat", [self] {
        if (self) self->eat();
    });
    a->AddEventAction("Pop", [self] {
        if (self) self->pop();
    });
    a->Play(AnimId::IdleHidden, true);
}

bool MushyView::canInteract() const {
    return RUzevivur::UI::UISettings::UIClearAndUnpaused() && !BookOpen::IsOpen();
}

void MushyView::Rise() {
    RUzevivur::ZBAnimation* a = anim_.Get();
    // A refused rise leaves the small collider on, so checkPose will later choose hiding over
    // idling.
    if (!a || !a->CanBeCut()) return;
    Sfx::Play(Sfx::Town::MushyRise, 1);
    if (RUzevivur::UI::ZBButtonLite* b = button_.Get()) b->SetMouseCollider(colliderOn.Get());
    engine::Ref<MushyView> self(this);
    a->Play(AnimId::Rise, false, [self] {
        if (self) self->checkPose();
    });
}

void MushyView::Hide() {
    // The collider changes before the animation is tested. When a rise or feed cannot be cut yet,
    // the hide is not played now, but checkPose finds this collider at the end and hides then.
    if (RUzevivur::UI::ZBButtonLite* b = button_.Get()) b->SetMouseCollider(colliderOff.Get());
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (!a || !a->CanBeCut()) return;
    a->Play(AnimId::Hide, false);
    a->Queue(AnimId::IdleHidden, true);
}

// Unlike Rise and Hide, this does not ask CanBeCut; MushyManager::onHeld refuses a hold during an
// uncuttable feed before it spends the clover.
void MushyView::Feed() {
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (!a) return;
    Sfx::Play(Sfx::Town::MushyEat, 1, std::nullopt, 0.12f);
    Sfx::Play(Sfx::UI::Swing, 0.2f);
    engine::Ref<MushyView> self(this);
    a->Play(AnimId::Feed, false, [self] {
        if (self) self->checkPose();
    }, 1, true);
}

void MushyView::checkPose() {
    RUzevivur::UI::ZBButtonLite* b = button_.Get();
    if (b && b->MouseCollider() == colliderOff.Get()) {
        Hide();
        return;
    }
    if (RUzevivur::ZBAnimation* a = anim_.Get()) a->Play(AnimId::Idle, true);
}

void MushyView::eat() {
    if (RUzevivur::ZBAnimation* a = anim_.Get()) RUzevivur::Particles::Play(ParticleId::MushyEat, a->BonePointPos());
}

}  // namespace Museum
