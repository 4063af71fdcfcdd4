/*
 * Keeps a portrait in step with the equipped pet. Start finds the child views, draws the current
 * pet, hides the whole object when there is none, and subscribes to PetSwitch. From then on
 * onPetSwitch either pops the portrait in and redraws it through UpdateSkin, or pops it out. Init
 * has to run before Start: without a pet state the portrait stays hidden and nothing is
 * subscribed.
 */
#include "ui/PetAvatar.h"

#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/tween/Tweens.h"
#include "library/ZBAnimation.h"
#include "library/ZBSkin.h"
#include "presentation/ResourcePath.h"
#include "state/NpcSkinData.h"
#include "state/PetData.h"
#include "state/PetState.h"
#include "ui/XpPetView.h"

ENGINE_REGISTER(Pet::PetAvatar)
ENGINE_INJECT(Pet::PetAvatar)

namespace Pet {

void PetAvatar::Init(PetData& petData, PetState& petState) {
    petData_ = &petData;
    petState_ = &petState;
}

void PetAvatar::Start() {
    AllyAvatar::Start();
    xpPetView_ = Owner().GetComponentInChildren<resources::XpPetView>(true);
    anim_ = Owner().GetComponentInChildren<RUzevivur::ZBAnimation>(true);
    const NpcId equipped = petState_ ? petState_->Equipped() : NpcId::None;
    UpdateSkin(equipped);
    Owner().SetActive(equipped != NpcId::None);
    if (!subscribed_ && petState_) {
        petState_->PetSwitch.Add(this, &PetAvatar::onPetSwitch);
        subscribed_ = true;
    }
}

// The handler is removed only if Start added it, and the tweens are killed by id before the base
// class cleans up.
void PetAvatar::OnDestroy() {
    if (subscribed_ && petState_) petState_->PetSwitch.Remove(this, &PetAvatar::onPetSwitch);
    subscribed_ = false;
    engine::Tweens::Kill(TweenPopId());
    engine::Tweens::Kill(TweenExpandId());
    AllyAvatar::OnDestroy();
}

void PetAvatar::UpdateSkin(NpcId id) {
    RUzevivur::ZBAnimation* a = anim_.Get();
    // With None the last pet stays drawn, so it is still visible while the portrait pops out.
    if (id == NpcId::None || !a) return;
    a->Owner().SetActive(true);
    a->SetFromResources("PetAvatar", "UI top", ResourcePath::GetSkeleton(id), nullptr, true);
    if (NpcSkinData::IsSkinnable(id))
        if (RUzevivur::Animation::ZBSkin* skin = NpcSkinData::Get(id)) skin->Apply(a, false);
    if (a->HasAnim("idleFight")) a->Play("idleFight", true);
    // Each kind's own place frames it in the portrait.
    if (const PetDataStru* data = petData_ ? petData_->Get(id) : nullptr)
        a->GetTransform().SetLocalPosition(data->AvatarPos);
}

void PetAvatar::onPetSwitch() {
    const NpcId equipped = petState_ ? petState_->Equipped() : NpcId::None;
    if (equipped == NpcId::None) {
        // A switch to None while the object is already inactive starts no second pop-out.
        if (Owner().ActiveSelf()) popOut();
        return;
    }
    popIn();
    UpdateSkin(equipped);
    if (resources::XpPetView* xp = xpPetView_.Get()) xp->UpdateView(true);
}

}  // namespace Pet
