/*
 * Runs a visit to the blacksmith as a chain of events. Start collects the cards and the
 * Blacksmith, hands every card and the back button one shared gate, and subscribes to purchases,
 * refused payments and the popup's closing. A purchase plays the forge animation, whose own events
 * then trigger the sounds, the sparks and the card's forge, so the hammer's timing sets the pace.
 * When the popup closes, prices are shown again and the set collection is checked for completion.
 */
#include "town/MainBlacksmith.h"

#include "state/Money.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/ui/Canvas.h"
#include "state/EquipmentState.h"
#include "library/ZBExtWorldObject.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "presentation/Particles.h"
#include "presentation/Sfx.h"
#include "library/ZBAnimation.h"
#include "state/DialogState.h"
#include "ids/NpcTownId.h"
#include "town/ButtonBuyEquipment.h"
#include "ui/ForceClick.h"
#include "scenes/NpcTown.h"
#include "ui/ButtonNavigate.h"
#include "ui/PopupEquipment.h"
#include "ui/UIAnimation.h"

ENGINE_REGISTER(Town::MainBlacksmith)
ENGINE_INJECT(Town::MainBlacksmith)

namespace Town {

void MainBlacksmith::Init(resources::Money& money, EquipmentState& equipmentState,
                          engine::Ref<RUzevivur::UI::PopupEquipment> popupEquipment, DialogState& dialogState) {
    money_ = &money;
    equipmentState_ = &equipmentState;
    popupEquipment_ = popupEquipment;
    dialogState_ = &dialogState;
}

bool MainBlacksmith::canInteract() const {
    // Two separate conditions: the purchase may still be running when the animation is over, and
    // the animation may play without a purchase. Without a Blacksmith or his animation only the
    // first one counts.
    if (ButtonBuyEquipment::IsBuying()) return false;
    const NpcTown* npc = npc_.Get();
    const RUzevivur::ZBAnimation* anim = npc ? npc->Anim() : nullptr;
    return !(anim && anim->IsPlayingType(AnimForge));
}

void MainBlacksmith::Start() {
    MainBase::Start();
    // While the boot chain runs the scene is left at once: the visit starts when it comes back.
    if (bootedFrom() != ScenesId::None || !equipmentState_) return;

    Music::FadeInside(0.4f);
    Ambient::Play(AmbientId::Blacksmith1);
    Ambient::Play(AmbientId::Blacksmith2);

    // The interface is shown first: the cards it holds wake with it.
    ui_ = Owner().FindChild("UI", true);
    if (engine::SceneObject* ui = ui_.Get()) ui->SetActive(true);
    buttonBack_ = RUzevivur::ZBExtWorldObject::GetComponentNamed<RUzevivur::UI::ButtonNavigate>(Owner(), "ButtonBack", true);
    buttonsBuy_.clear();
    for (ButtonBuyEquipment* card : Owner().GetComponentsInChildren<ButtonBuyEquipment>(false))
        buttonsBuy_.emplace_back(card);
    npc_ = Owner().GetComponentInChildren<NpcTown>(true);

    // The gate and the animation callbacks are kept by other objects, so they capture a Ref. Once
    // this controller is gone the gate answers false and the callbacks do nothing.
    engine::Ref<MainBlacksmith> self(this);
    auto gate = [self] { return self && self->canInteract(); };
    if (RUzevivur::UI::ButtonNavigate* back = buttonBack_.Get()) back->SetInteractable(gate);
    for (const auto& ref : buttonsBuy_)
        if (ButtonBuyEquipment* card = ref.Get()) card->SetInteractable(gate);
    // Has to follow the gathering of the cards, since subscribe walks buttonsBuy_ and would miss
    // any card added later.
    subscribe(true);
    if (NpcTown* npc = npc_.Get())
        if (RUzevivur::ZBAnimation* anim = npc->Anim()) {
            anim->AddEventAction(EventForgeInit, [self] {
                if (self) self->onForgeInit();
            });
            anim->AddEventAction(EventForge, [self] {
                if (self) self->onForge();
            });
        }

    RUzevivur::ButtonBuy::ShowPricesAsList(buttonsBuy_);
    for (size_t i = 0; i < buttonsBuy_.size(); ++i) {
        ButtonBuyEquipment* card = buttonsBuy_[i].Get();
        if (!card || card->SoldOut()) continue;
        // A card fades in as it flies in; a sold-out one stays where it stands.
        if (engine::CanvasGroup* group = card->CanvasGroup()) group->SetAlpha(0);
        // The order passed is the card's index plus 2, so the first card gets 2 and the fourth
        // gets 5. A sold-out card is skipped but still uses up its index, which leaves a gap in
        // the sequence.
        RUzevivur::UI::UIAnimation::CardIn(static_cast<int>(i) + 2, *card, 0.7f, true, true);
    }
}

void MainBlacksmith::OnDestroy() {
    // Also runs when Start returned early; subscribed_ is then still false and the call has no
    // effect.
    subscribe(false);
    MainBase::OnDestroy();
}

void MainBlacksmith::subscribe(bool add) {
    // Keeps additions and removals paired: the same request twice in a row is ignored, so no
    // handler is attached twice.
    if (add == subscribed_) return;
    subscribed_ = add;
    for (const auto& ref : buttonsBuy_) {
        ButtonBuyEquipment* card = ref.Get();
        if (!card) continue;
        if (add) card->Bought.Add(this, &MainBlacksmith::onBuy);
        else card->Bought.Remove(this, &MainBlacksmith::onBuy);
    }
    if (money_) {
        if (add) money_->Denied.Add(this, &MainBlacksmith::onDenied);
        else money_->Denied.Remove(this, &MainBlacksmith::onDenied);
    }
    if (RUzevivur::UI::PopupEquipment* popup = popupEquipment_.Get()) {
        if (add) popup->Closed.Add(this, &MainBlacksmith::onPopUpClosed);
        else popup->Closed.Remove(this, &MainBlacksmith::onPopUpClosed);
    }
}

void MainBlacksmith::playOnce(const char* animId) {
    NpcTown* npc = npc_.Get();
    RUzevivur::ZBAnimation* anim = npc ? npc->Anim() : nullptr;
    if (!anim) return;
    // The end callback may come after the Blacksmith has been destroyed, hence the Ref. Without
    // Idle he would not be sent back to his resting loop from here.
    engine::Ref<NpcTown> back(npc);
    anim->Play(animId, false, [back] {
        if (NpcTown* n = back.Get()) n->Idle();
    });
}

void MainBlacksmith::onBuy(RUzevivur::ButtonBuy*) {
    if (RUzevivur::UI::ForceClick* pointer = RUzevivur::UI::ForceClick::Instance()) pointer->Close();
    // Only the swing starts here. The card's own forge waits for the "Forge" event, which arrives
    // through onForge.
    playOnce(AnimForge);
}

void MainBlacksmith::onDenied() {
    NpcTown* npc = npc_.Get();
    RUzevivur::ZBAnimation* anim = npc ? npc->Anim() : nullptr;
    // A refusal must not break off an animation that cannot be cut, so in that case the head shake
    // is dropped, not queued.
    if (anim && anim->CanBeCut()) playOnce(AnimDeny);
}

void MainBlacksmith::onForgeInit() {
    Sfx::Play("Swing", 0.8f);
}

void MainBlacksmith::onForge() {
    // A hammer blow with no purchase running forges nothing.
    ButtonBuyEquipment* card = ButtonBuyEquipment::IsBuying();
    if (!card) return;
    NpcTown* npc = npc_.Get();
    // The sparks and the anvil's flash need the animation, but the sound and StartForge lie
    // outside this block, so the purchase goes on even without a Blacksmith to show.
    if (RUzevivur::ZBAnimation* anim = npc ? npc->Anim() : nullptr) {
        RUzevivur::Particles::Play(ParticleId::Forge, anim->BonePointPos());
        anim->PulseSlot(SlotAnvil, engine::Color::White(), 0.8f, 1);
    }
    Sfx::Play("ImpactForge");
    card->StartForge();
}

void MainBlacksmith::onPopUpClosed() {
    // The card just bought shows its next price.
    RUzevivur::ButtonBuy::ShowPricesAsList(buttonsBuy_);
    if (!equipmentState_ || !dialogState_) return;
    // Both categories must be complete; owning every melee set with one range set missing queues
    // nothing.
    if (equipmentState_->HasBoughtAll(EquipmentCategory::Melee) && equipmentState_->HasBoughtAll(EquipmentCategory::Range))
        dialogState_->AddLine(NpcTownId::Blacksmith, LineComplete);
}

}  // namespace Town
