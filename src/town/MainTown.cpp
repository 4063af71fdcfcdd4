/*
 * Brings the town up to date at each arrival and keeps its building alerts current while the
 * player stays. Start works through a fixed order: gather the buildings, listen for unlocks, open
 * what progress has earned, play the arrival, settle the boat and the endless fight's popup, then
 * save. TownState announces each unlock by an event, and onBuildingUnlocked passes it on to the
 * matching buttons. From the end of Start, changes in money, items, pets, mercenaries or dialog
 * lines make the buildings refresh.
 */
#include "town/MainTown.h"

#include "scenes/EscapeMenu.h"
#include "state/GameStatsHelper.h"
#include "state/MuseumCompletion.h"
#include "engine/core/Reflect.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Injection.h"
#include "engine/render/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "ui/ScreenWhite.h"
#include "ui/UIAnimation.h"
#include "library/ZBExtCameraOrtho.h"
#include "state/StagesState.h"
#include "persistence/SaveManager.h"
#include "services/AdsManager.h"
#include "services/SteamAPI.h"
#include "presentation/Ambient.h"
#include "library/CameraShake.h"
#include "presentation/Music.h"
#include "presentation/ParalaxManager.h"
#include "scenes/Dialog.h"
#include "state/DialogState.h"
#include "state/EndlessFight.h"
#include "ids/NpcTownId.h"
#include "state/Tutorial.h"
#include "town/ButtonBuilding.h"
#include "scenes/MercHelper.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/TownData.h"
#include "state/TownState.h"
#include "state/ItemState.h"
#include "state/Money.h"
#include "state/MercState.h"
#include "ui/ButtonShowHide.h"
#include "ui/PopupEndless.h"

ENGINE_REGISTER(MainTown)
ENGINE_INJECT(MainTown)

void MainTown::Reflect(engine::TypeBuilder<MainTown>& t) {
    t.Field("boat", &MainTown::boat).Field("boatBroken", &MainTown::boatBroken);
}

void MainTown::Init(engine::Ref<Dialog> dialog, Town::TownState& townState, Map::StagesState& stagesState,
                    Pet::PetState& petState, Merc::MercState& mercState, DialogState& dialogState,
                    Museum::MuseumCompletion& completion, engine::Ref<RUzevivur::UI::PopupEndless> popupEndless,
                    resources::Money& money, ItemState& itemState) {
    money_ = &money;
    itemState_ = &itemState;
    dialog_ = dialog;
    townState_ = &townState;
    stagesState_ = &stagesState;
    petState_ = &petState;
    mercState_ = &mercState;
    dialogState_ = &dialogState;
    completion_ = &completion;
    popupEndless_ = popupEndless;
}

// Plays the wreck's landing: the sprite starts tilted by 20 degrees, shakes and swings back to
// rest. The sprite part is skipped if there is no wreck.
void MainTown::shipwreckArrival() {
    engine::SceneObject* wreck = boatBroken.Get();
    engine::Ref<engine::ParticleSystem> particles =
        wreck ? wreck->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    // The reference is captured instead of a raw pointer because the particle system may be gone
    // when the delay is over.
    engine::Tweens::DelayedCall(this, 0.25f, [particles] {
        if (engine::ParticleSystem* p = particles.Get()) p->Play();
    }).SetId(Tutorial::TweenDelayed);
    if (engine::SpriteRenderer* sprite = wreck ? wreck->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr) {
        engine::Transform& t = sprite->GetTransform();
        // The resting angles have to be read before the tilt below overwrites them, as the
        // rotation ends on them. With its delay of 0.2 seconds it is done after 1.5.
        const engine::Vector3 rest = t.LocalEulerAngles();
        t.SetLocalEulerAngles({0, 0, -20});
        engine::Tweens::LocalRotate(t, rest, 1.3f).SetDelay(0.2f).SetEase(RUzevivur::UI::UIAnimation::EaseStrong());
        engine::Tweens::ShakePosition(t, 1, 0.25f, 20, 90, false, true);
    }
    if (RUzevivur::ScreenWhite* white = RUzevivur::ScreenWhite::Instance())
        white->Fill(1, 0, 0.2f, engine::Ease::Linear);
}

void MainTown::OnDestroy() {
    subscribeAlerts(false);
    if (subscribed_ && townState_) townState_->BuildingUnlocked.Remove(this, &MainTown::onBuildingUnlocked);
    subscribed_ = false;
    MainBase::OnDestroy();
}

void MainTown::Start() {
    MainBase::Start();
    // While the boot chain runs the scene is left at once: the arrival runs when it comes back.
    if (bootedFrom() != ScenesId::None || !townState_ || !stagesState_) return;

    stagesState_->SetLocation("Town");
    // The three buildings are written straight into the state, without going through Unlock.
    if (devTownOpen_)
        for (ScenesId building : {ScenesId::Map, ScenesId::Training, ScenesId::Blacksmith})
            townState_->State().Set(std::string(engine::Str(building)), true);
    Music::Play(Music::Town, false);
    Music::Fade(1, 2);
    Ambient::Play(AmbientId::Town);

    // The controller's children hold the town: its layers and its buildings.
    paralax_ = Owner().GetComponentInChildren<RUzevivur::ParalaxManager>(true);
    buildings_.clear();
    for (Town::ButtonBuilding* b : Owner().GetComponentsInChildren<Town::ButtonBuilding>(true)) buildings_.emplace_back(b);
    // The listener is added after the buildings are gathered and before the first Unlock below; in
    // another order the unlocks of this arrival would find no button to play on. The flag keeps it
    // from being added twice.
    if (!subscribed_) {
        townState_->BuildingUnlocked.Add(this, &MainTown::onBuildingUnlocked);
        subscribed_ = true;
    }

    if (petState_ && petState_->OwnAPet() && !townState_->Get(ScenesId::PetsGarden))
        townState_->Unlock(ScenesId::PetsGarden);
    const int completed = stagesState_->TotalCombatCompleted();
    // A building with step 5 stays shut at 4 completed combats and opens at 5 or more. Open ones
    // are skipped, so they don't announce themselves again, and several can open in one arrival.
    for (const auto& [building, step] : TownData::BuildingUnlockStep())
        if (!townState_->Get(building) && completed >= step) townState_->Unlock(building);
    // The Historian's "Complete" line waits for a complete museum (asked again at every arrival).
    if (dialogState_) dialogState_->CheckNewInTown(completed, completion_ ? completion_->OveralAverage() : 0);

    if (Tutorial::Running() && RUzevivur::ScreenWhite::IsOn()) {
        shipwreckArrival();
    } else {
        // The camera settles on the town while the layers scroll back from one screen down.
        ZBExtCameraOrtho::Focus(engine::Camera::Main(),
                                {RUzevivur::CameraSetup::Default.x, RUzevivur::CameraSetup::Default.y}, 5.4f, 5, 5.1f,
                                engine::Ease::InOutCubic);
        if (RUzevivur::ParalaxManager* p = paralax_.Get()) p->ScrollAllToOrigin({0, -1}, 5, engine::Ease::InOutQuad);
    }

    if (EscapeMenu* menu = escapeMenu.Get())
        if (RUzevivur::ButtonShowHide* b = menu->BtnEscapeMenu()) b->Enable();

    // ScenesId::None is the key under which the town state keeps the boat. It opens once Zaze has
    // been killed and the Barman has nothing left to say. CheckNewInTown runs earlier, so a line
    // it gives the Barman at this arrival holds the boat back.
    if (GameStatsHelper::HasKilled(NpcId::Zaze) && dialogState_ && !dialogState_->HasAnyLineToSay(NpcTownId::Barman) &&
        !townState_->Get(ScenesId::None)) {
        townState_->Unlock(ScenesId::None);
        if (Dialog* d = dialog_.Get()) d->Begin("Zaze", "EndlessIntro", 1.9f, nullptr, 0.5f, true, true);
    }
    if (mercState_) Merc::MercHelper::CheckMercEnd(*mercState_, dialog_.Get());

    // Read after the unlock above, so a boat earned at this arrival is already shown. Whole boat
    // and wreck exclude each other.
    const bool boatOpen = townState_->Get(ScenesId::None);
    if (engine::SceneObject* o = boat.Get()) o->SetActive(boatOpen);
    if (engine::SceneObject* o = boatBroken.Get()) o->SetActive(!boatOpen);
    // Back from an endless fight: the popup shows what the fight earned.
    if (boatOpen && !Dialog::Running() && EndlessFight::Running()) {
        EndlessFight::SetRunning(false);
        if (auto* p = popupEndless_.Get()) p->Pop();
    }

    // Saving comes after the unlocks and the cleared flag, so the save contains them.
    if (saveManager) saveManager->Save();
    SteamAPI::SubmitAllAchievements();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterAds();
    // One refresh covers the changes made so far. Subscribing only now spares a refresh for each
    // change made during the arrival.
    refreshAlerts();
    subscribeAlerts(true);
}

// Updates all buildings, whatever changed, and tells each whether its target scene is open.
void MainTown::refreshAlerts() {
    if (!townState_) return;
    for (const auto& ref : buildings_)
        if (Town::ButtonBuilding* b = ref.Get())
            b->UpdateState(townState_->Get(b->TargetScene()));
}

// Adds or removes the same set of links, so both directions stay in step. The flag makes a
// repeated call harmless, such as the removal in OnDestroy when Start left early.
void MainTown::subscribeAlerts(bool add) {
    if (add == alertsSubscribed_) return;
    alertsSubscribed_ = add;
    auto link = [&](engine::Event<>& e) {
        if (add) e.Add(this, &MainTown::refreshAlerts);
        else e.Remove(this, &MainTown::refreshAlerts);
    };
    if (money_) link(money_->Changed);
    if (itemState_) link(itemState_->Changed);
    if (petState_) link(petState_->Change);
    if (dialogState_) link(dialogState_->LineAdded);
    // MercChanged passes a record along, so it doesn't fit the shared link and needs a handler of
    // its own.
    if (mercState_) {
        if (add) mercState_->MercChanged.Add(this, &MainTown::onMercChanged);
        else mercState_->MercChanged.Remove(this, &MainTown::onMercChanged);
    }
}

void MainTown::onBuildingUnlocked(ScenesId id) {
    const float delay = Tutorial::Running() ? 0.1f : 0.5f;
    for (const auto& ref : buildings_) {
        Town::ButtonBuilding* b = ref.Get();
        if (!b || b->TargetScene() != id) continue;
        // The button may be destroyed before the delay ends, so the call checks the reference
        // first.
        engine::Ref<Town::ButtonBuilding> weak(b);
        engine::Tweens::DelayedCall(b, delay, [weak] {
            if (Town::ButtonBuilding* building = weak.Get()) building->Unlock();
        });
    }
}
