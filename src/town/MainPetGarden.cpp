/*
 * Builds a garden of the owned pets and lets the player equip, feed or release them. Awake wires
 * the panel's buttons, buildPets puts one figure per owned pet in place of a placeholder, and the
 * equipped pet is selected again. Each figure's button reports to onEnter, onExit and onClick,
 * which find the pet through displayerOf. PetState holds who is equipped, while petSelected_ only
 * says which figure a feeding acts on. Init has to run before Awake, since without petState_ no
 * pet is built.
 */
#include "town/MainPetGarden.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Injection.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ids/AmbientId.h"
#include "ids/ItemId.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "presentation/Sfx.h"
#include "presentation/TargetSelect.h"
#include "state/PetData.h"
#include "state/PetState.h"
#include "town/PetDisplayer.h"
#include "town/PetInfoDisplayer.h"
#include "ui/ItemView.h"
#include "ui/PopupConfirmation.h"
#include "ui/ZBButton.h"

ENGINE_REGISTER(Town::MainPetGarden)
ENGINE_INJECT(Town::MainPetGarden)

namespace Town {

using Pet::PetDisplayer;
using RUzevivur::UI::ZBButton;

void MainPetGarden::Reflect(engine::TypeBuilder<MainPetGarden>& t) {
    t.Field("petBlueprint", &MainPetGarden::petBlueprint)
        .Field("panel", &MainPetGarden::panel)
        .Field("popupLite", &MainPetGarden::popupLite)
        .Field("petFood", &MainPetGarden::petFood)
        .Field("petContainer", &MainPetGarden::petContainer);
}

void MainPetGarden::Init(Pet::PetState& petState, engine::Ref<Combat::TargetSelect> targetSelect,
                         engine::Ref<RUzevivur::UI::PopupConfirmation> popupConfirmation) {
    petState_ = &petState;
    targetSelect_ = targetSelect;
    popupConfirmation_ = popupConfirmation;
}

// Returns nullptr for a pet without a figure: one not owned, or one that found no free spot.
// NpcId::None matches nothing either, because buildPets skips it, so Awake can pass Equipped()
// unchecked.
PetDisplayer* MainPetGarden::PetOf(NpcId id) const {
    for (const auto& ref : pets_)
        if (PetDisplayer* p = ref.Get(); p && p->Id == id) return p;
    return nullptr;
}

// The button events carry only the button, so the pet is found by comparing it with each figure's
// own. A figure already taken out of pets_ by release is no longer found.
PetDisplayer* MainPetGarden::displayerOf(ZBButton* button) const {
    for (const auto& ref : pets_)
        if (PetDisplayer* p = ref.Get(); p && p->Button() == button) return p;
    return nullptr;
}

void MainPetGarden::Awake() {
    MainRoom::Awake();
    if (engine::SceneObject* ui = Ui()) ui->SetActive(true);
    levelUpSfxPitch_ = 1;
    if (Combat::TargetSelect* marker = targetSelect_.Get()) marker->Hide(false);
    if (ItemView* food = petFood.Get()) {
        food->SetId(ItemId::PetFood);
        food->UpdateView();
    }
    // The panel is switched on only to be awakened and wired, then hidden again until a pet is
    // shown in it.
    if (Pet::PetInfoDisplayer* p = panel.Get()) {
        p->Owner().SetActive(true);
        p->ForceAwake();
        if (ZBButton* b = p->ButtonFeed()) b->Clicked.Add(this, &MainPetGarden::onFeed);
        if (ZBButton* b = p->ButtonRelease()) b->Clicked.Add(this, &MainPetGarden::onRelease);
        p->Owner().SetActive(false);
    }
    if (Pet::PetPopupLite* card = popupLite.Get()) card->ForceAwake();
    buildPets();
    subscribed_ = true;

    if (!petState_) return;
    // If the equipped pet has no figure, nothing is selected, and the panel stays hidden although
    // PetState still holds the pet as equipped.
    if (PetDisplayer* equipped = PetOf(petState_->Equipped())) {
        petSelected_ = equipped;
        if (Pet::PetInfoDisplayer* p = panel.Get()) p->ShowInfo(equipped->Id);
        refreshFeedButton();
        mark(*equipped);
    }
}

// The marker is moved before it is shown, so it doesn't appear at its former place first. It takes
// the pet's position at the time of the call.
void MainPetGarden::mark(const PetDisplayer& pet) {
    Combat::TargetSelect* marker = targetSelect_.Get();
    if (!marker) return;
    marker->GetTransform().SetPosition(pet.GetTransform().Position());
    marker->Show();
}

void MainPetGarden::Start() {
    MainRoom::Start();
    if (bootedFrom() != ScenesId::None) return;
    Music::FadeInside(0.4f);
    Ambient::Play(AmbientId::Town);
}

// Starts by destroying the figures of an earlier build, so a second call doesn't double them.
// Without a container or a pet state the garden stays empty.
void MainPetGarden::buildPets() {
    for (const auto& ref : pets_)
        if (PetDisplayer* p = ref.Get()) engine::World::Current().Destroy(&p->Owner());
    pets_.clear();
    engine::RectTransform* container = petContainer.Get();
    if (!container || !petState_) return;

    // The spots are placeholders: each pet takes the place of one, in scene order.
    std::vector<engine::SceneObject*> spots;
    // The spots have to be collected before the first pet is instantiated: pets go under the same
    // container, and their own images would otherwise count as spots. The images are disabled so
    // that unused spots stay invisible.
    for (engine::Image* spot : container->Owner().GetComponentsInChildren<engine::Image>(true)) {
        spot->SetEnabled(false);
        spots.push_back(&spot->Owner());
    }
    // The count is kept now because a spot is destroyed when a pet takes it.
    spots_ = spots.size();

    size_t i = 0;
    bool warned = false;
    // i counts the pets placed, not the list entries, so a pet not owned leaves no gap. If only
    // the first and third of the list are owned, they take spots 0 and 1.
    for (NpcId id : Pet::PetData::PetList) {
        if (id == NpcId::None || !petState_->Get(id).Owned()) continue;
        // With 8 spots and 10 owned pets, the last two get no figure but stay owned, and the
        // warning is logged once, not twice.
        if (i >= spots.size()) {
            if (!warned) engine::Log::Warning("The pet garden has " + std::to_string(spots.size()) +
                                              " spots: the pets beyond them stay away");
            warned = true;
            continue;
        }
        engine::SceneObject* o = engine::Instantiate(petBlueprint, &container->Owner());
        PetDisplayer* pet = o ? o->GetComponent<PetDisplayer>() : nullptr;
        // All pets share one template, so the build ends here instead of failing again for each
        // one. Figures already placed remain.
        if (!pet) {
            engine::Log::Error("The pet template " + petBlueprint + " has no PetDisplayer");
            return;
        }
        engine::SceneObject* spot = spots[i];
        const engine::RectTransform* spotRect = spot->GetComponent<engine::RectTransform>();
        // The position has to be copied before the spot is destroyed, and the facing below is
        // worked out from the pet's new place.
        if (engine::RectTransform* r = pet->Rect(); r && spotRect) r->SetAnchoredPosition(spotRect->AnchoredPosition());
        engine::World::Current().Destroy(spot);
        pet->ForceAwake();
        // The figures face the middle of the garden.
        const bool right = pet->GetTransform().Position().x > 0;
        // A pet at x = 3 is mirrored with a scale of -1; one at x = -3, or exactly at 0, keeps 1.
        pet->GetTransform().SetLocalScale({right ? -1.f : 1.f, 1, 1});
        pet->Set(id);
        if (engine::SceneObject* alert = pet->Alert()) {
            alert->SetActive(petState_->Get(id).IsNew());
            // The marker reads the right way round on a mirrored pet.
            alert->GetTransform().SetLocalScale({right ? -1.f : 1.f, 1, 1});
        }
        // These three links are undone in two places, release and OnDestroy, so a handler added
        // here has to be removed in both.
        if (ZBButton* b = pet->Button()) {
            b->Entered.Add(this, &MainPetGarden::onEnter);
            b->Exited.Add(this, &MainPetGarden::onExit);
            b->Released.Add(this, &MainPetGarden::onClick);
        }
        pets_.emplace_back(pet);
        ++i;
    }
}

// The button depends on the food left alone, not on the pet's level; onFeed asks about the level
// when clicked. It has to be called again whenever the food or the shown pet changes.
void MainPetGarden::refreshFeedButton() {
    const ItemView* food = petFood.Get();
    if (Pet::PetInfoDisplayer* p = panel.Get())
        if (ZBButton* b = p->ButtonFeed()) b->UpdateStateOnOff(food && food->Value() > 0);
}

void MainPetGarden::onEnter(ZBButton* button) {
    PetDisplayer* pet = displayerOf(button);
    if (!pet) return;
    pet->SetFill(0.15f);
    if (Pet::PetPopupLite* card = popupLite.Get()) card->ShowInfo(*pet);
}

void MainPetGarden::onExit(ZBButton* button) {
    if (PetDisplayer* pet = displayerOf(button)) pet->SetFill(0);
    if (Pet::PetPopupLite* card = popupLite.Get(); card && card->Owner().ActiveSelf()) card->HideInfo();
}

// A click toggles: on the equipped pet it clears the equipped slot, on another it replaces the one
// equipped before. petSelected_ is set in both cases, so it also stays on a pet just unequipped.
// The new mark goes away at the first click either way.
void MainPetGarden::onClick(ZBButton* button) {
    PetDisplayer* pet = displayerOf(button);
    if (!pet || !petState_) return;
    levelUpSfxPitch_ = 1;
    petSelected_ = pet;
    Pet::PetStateStru& record = petState_->Get(pet->Id);
    if (record.IsNew()) {
        if (engine::SceneObject* alert = pet->Alert()) alert->SetActive(false);
        record.SetIsNew(false);
    }
    Pet::PetInfoDisplayer* p = panel.Get();
    if (petState_->Equipped() == pet->Id) {
        petState_->SetEquipped(NpcId::None);
        if (p) p->HideInfo();
        if (Combat::TargetSelect* marker = targetSelect_.Get()) marker->Hide(true);
        Sfx::Play("ButtonSmallDown");
    } else {
        petState_->SetEquipped(pet->Id);
        if (p) p->ShowInfo(pet->Id);
        refreshFeedButton();
        mark(*pet);
        Sfx::Play("ButtonSmallUp");
    }
}

// The order of the conditions matters: TryUse is reached only once TryLevelUp has agreed, so no
// food is spent on a refused level.
void MainPetGarden::onFeed(ZBButton*) {
    Pet::PetInfoDisplayer* p = panel.Get();
    PetDisplayer* pet = petSelected_.Get();
    ItemView* food = petFood.Get();
    if (p && pet && food && p->TryLevelUp() && food->TryUse(pet->GetTransform())) {
        p->Feed(*pet);
        Sfx::Play("LevelUp", 1, levelUpSfxPitch_);
        // Feedings in a row sound at pitch 1, 1.1, 1.2 and so on, until a click on a pet sets it
        // back to 1.
        levelUpSfxPitch_ += 0.1f;
    }
    refreshFeedButton();
}

// The id is captured when the popup opens, so the confirmation releases the pet the panel showed
// then, whatever is selected later.
void MainPetGarden::onRelease(ZBButton*) {
    Pet::PetInfoDisplayer* p = panel.Get();
    RUzevivur::UI::PopupConfirmation* popup = popupConfirmation_.Get();
    if (!p || !popup) return;
    const NpcId id = p->CurrId();
    popup->Pop(RUzevivur::UI::PopupConfirmation::PopupType::ReleasePet, [this, id] { release(id); }, this);
}

void MainPetGarden::release(NpcId id) {
    if (!petState_ || id == NpcId::None) return;
    petState_->Remove(id);
    if (petState_->Equipped() == id) {
        petState_->SetEquipped(NpcId::None);
        if (Combat::TargetSelect* marker = targetSelect_.Get()) marker->Hide(false);
    }
    // The handlers are unlinked before the figure is released, so hovering or clicking it as it
    // leaves does nothing. The loop has to stop after erase, which invalidates the iterator.
    for (auto it = pets_.begin(); it != pets_.end(); ++it)
        if (PetDisplayer* pet = it->Get(); pet && pet->Id == id) {
            if (ZBButton* b = pet->Button()) {
                b->Entered.Remove(this, &MainPetGarden::onEnter);
                b->Exited.Remove(this, &MainPetGarden::onExit);
                b->Released.Remove(this, &MainPetGarden::onClick);
            }
            pet->Release();
            pets_.erase(it);
            break;
        }
    if (petSelected_ && petSelected_->Id == id) petSelected_ = nullptr;
    if (Pet::PetInfoDisplayer* p = panel.Get()) p->HideInfo();
    // The released pet's button no longer reports to onExit, so a card still open for it has to be
    // closed here.
    if (Pet::PetPopupLite* card = popupLite.Get(); card && card->Owner().ActiveSelf()) card->HideInfo();
}

// Only figures still in pets_ need unlinking, as release has already unlinked the others. The base
// class comes last, the reverse of Awake.
void MainPetGarden::OnDestroy() {
    if (subscribed_) {
        if (Pet::PetInfoDisplayer* p = panel.Get()) {
            if (ZBButton* b = p->ButtonFeed()) b->Clicked.Remove(this, &MainPetGarden::onFeed);
            if (ZBButton* b = p->ButtonRelease()) b->Clicked.Remove(this, &MainPetGarden::onRelease);
        }
        for (const auto& ref : pets_)
            if (PetDisplayer* pet = ref.Get())
                if (ZBButton* b = pet->Button()) {
                    b->Entered.Remove(this, &MainPetGarden::onEnter);
                    b->Exited.Remove(this, &MainPetGarden::onExit);
                    b->Released.Remove(this, &MainPetGarden::onClick);
                }
        subscribed_ = false;
    }
    MainRoom::OnDestroy();
}

}  // namespace Town
