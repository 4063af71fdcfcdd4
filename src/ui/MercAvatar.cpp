/*
 * Keeps the portrait in step with two services: the mercenary state decides whether it stands and
 * which skin it wears, the pet state decides where it stands. Init must store both services before
 * Start, which subscribes to their events and sets the first state directly, without a pop
 * animation. After that the event handlers drive the changes, and OnDestroy undoes the
 * subscriptions.
 */
#include "ui/MercAvatar.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "library/ZBAnimation.h"
#include "library/ZBSkin.h"
#include "presentation/ResourcePath.h"
#include "state/MercState.h"
#include "state/NpcSkinData.h"
#include "state/PetState.h"
#include "state/VizeSkin.h"

ENGINE_REGISTER(Merc::MercAvatar)
ENGINE_INJECT(Merc::MercAvatar)

namespace Merc {

void MercAvatar::Init(MercState& mercState, Pet::PetState& petState) {
    mercState_ = &mercState;
    petState_ = &petState;
}

void MercAvatar::Start() {
    AllyAvatar::Start();
    anim_ = Owner().GetComponentInChildren<RUzevivur::ZBAnimation>(true);
    // Both services are needed before any subscription is made, so the single flag stands for all
    // three handlers.
    if (!subscribed_ && mercState_ && petState_) {
        mercState_->MercChanged.Add(this, &MercAvatar::onMercChanged);
        mercState_->MercHired.Add(this, &MercAvatar::onMercHired);
        petState_->PetSwitch.Add(this, &MercAvatar::onPetSwitch);
        subscribed_ = true;
    }
    const bool hired = mercState_ && mercState_->Hired() != NpcId::None;
    if (engine::RectTransform* r = Rect()) {
        const bool pet = petState_ && petState_->Equipped() != NpcId::None;
        // A pet equipped before Start raises no PetSwitch here, so the shifted position is set at
        // once.
        r->SetAnchoredPosition({pet ? PosX2 : PosX1, PosY});
    }
    if (hired) applySkin();
    Owner().SetActive(hired);
}

void MercAvatar::OnDestroy() {
    if (subscribed_) {
        if (mercState_) {
            mercState_->MercChanged.Remove(this, &MercAvatar::onMercChanged);
            mercState_->MercHired.Remove(this, &MercAvatar::onMercHired);
        }
        if (petState_) petState_->PetSwitch.Remove(this, &MercAvatar::onPetSwitch);
        subscribed_ = false;
    }
    // Tweens still running would otherwise go on acting on a portrait that is being destroyed.
    engine::Tweens::Kill(TweenPopId());
    engine::Tweens::Kill(TweenExpandId());
    AllyAvatar::OnDestroy();
}

void MercAvatar::applySkin() {
    if (!mercState_) return;
    const NpcId hired = mercState_->Hired();
    RUzevivur::ZBAnimation* a = anim_.Get();
    if (!a || hired == NpcId::None) return;
    a->Owner().SetActive(true);
    a->SetFromResources("MercAvatar", "UI top", ResourcePath::GetSkeleton(hired), nullptr, true);
    if (RUzevivur::Animation::ZBSkin* skin = NpcSkinData::Get(hired)) {
        // A VizeSkin is not applied like the others: it shows its main weapons instead.
        if (auto* vize = dynamic_cast<AnimationArmature::VizeSkin*>(skin)) vize->ShowMainWeapons(a);
        else skin->Apply(a, false);
    }
    // The order is the preference: the first animation this skeleton has is played, and with none
    // of the three nothing is started.
    for (const char* id : {"idleFight", "idleFight_Default", "idle"})
        if (a->HasAnim(id)) {
            a->Play(id, true);
            break;
        }
}

void MercAvatar::onMercHired() {
    popIn();
    applySkin();
}

void MercAvatar::onMercChanged(MercStateStru&) {
    // Changes during a contract are ignored; only the one that leaves nobody hired closes the
    // portrait.
    if (mercState_ && mercState_->Hired() == NpcId::None && Enabled()) popOut();
}

void MercAvatar::onPetSwitch() {
    if (petState_ && petState_->Equipped() != NpcId::None) expand();
    else collapse();
}

}  // namespace Merc
