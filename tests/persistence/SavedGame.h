/*
 * Building a SavedGame is the whole set-up a test needs: the manager and each section receive the
 * same shared section list, and every section is initialized as soon as it is made. Tests then
 * read or change the public state members directly and load through the manager. The struct owns
 * both the states and the sections, so they live exactly as long as it does.
 */
#pragma once
// Every saved state object, as the injection container holds them for a run, their save
// sections, and the save manager over them (tests, fuzzing).

#include <memory>
#include <vector>

#include "state/Money.h"
#include "state/XpHero.h"
#include "state/EquipmentState.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/SkillState.h"
#include "state/EndlessState.h"
#include "state/StagesState.h"
#include "state/MuseumStashState.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSection.h"
#include "persistence/SaveSections.h"
#include "state/GameStatsSection.h"
#include "state/HeroSkinSection.h"
#include "state/TutorialSaveHold.h"
#include "state/VizeSkin.h"
#include "state/DialogState.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/TownState.h"
#include "state/MissionState.h"
#include "state/TrainingState.h"

struct SavedGame {
    // Declared first because members are built in declaration order and the manager's initializer
    // already needs this pointer.
    std::shared_ptr<System::SaveSections> sections = std::make_shared<System::SaveSections>();
    resources::XpHero xpHero;
    resources::Money money;
    ItemState itemState;
    Town::TownState townState;
    Merc::MercState mercState;
    DialogState dialogState;
    HeroState heroState;
    SkillState skillState;
    EquipmentState equipmentState;
    AnimationArmature::VizeSkin heroSkin;
    EndlessState endlessState;
    Pet::PetState petState;
    Map::StagesState stagesState;
    Home::HomeState homeState;
    Museum::MuseumStashState museumStash;
    Training::MissionState missionState;
    Training::TrainingState trainingState;
    // Placed after the states, so on destruction the sections go before the objects they were
    // constructed with. The unique pointers also make a SavedGame impossible to copy.
    std::vector<std::unique_ptr<System::SaveSection>> stateSections;
    System::SaveManager manager;

    explicit SavedGame(engine::Ref<ISavePopup> popup = {}) : manager(sections, popup) {
        Own<System::StateSection<resources::XpHero>>(xpHero);
        Own<System::StateSection<resources::Money>>(money);
        Own<System::StateSection<ItemState>>(itemState);
        Own<System::StateSection<Town::TownState>>(townState);
        Own<System::StateSection<Merc::MercState>>(mercState);
        Own<System::StateSection<DialogState>>(dialogState);
        Own<System::StateSection<HeroState>>(heroState);
        Own<System::StateSection<SkillState>>(skillState);
        Own<System::StateSection<EquipmentState>>(equipmentState);
        Own<Hero::HeroSkinSection>(heroSkin);
        Own<System::StateSection<EndlessState>>(endlessState);
        Own<System::StateSection<Pet::PetState>>(petState);
        Own<System::StateSection<Map::StagesState>>(stagesState);
        Own<System::StateSection<Home::HomeState>>(homeState);
        Own<System::StateSection<Museum::MuseumStashState>>(museumStash);
        Own<System::StateSection<Training::MissionState>>(missionState);
        Own<System::StateSection<Training::TrainingState>>(trainingState);
        // The last two sections are given no state object from here; with an empty argument pack
        // they are constructed from the section list alone.
        Own<GameStatsSection>();
        Own<TutorialSaveHold>();
    }

private:
    /// Made and registered as the container does at start-up.
    template <typename Section, typename... State>
    void Own(State&... state) {
        // Section is named by the caller while State is deduced, and the state is passed on as an
        // lvalue, so the section's constructor receives the member itself and not a temporary.
        stateSections.push_back(std::make_unique<Section>(sections, state...));
        stateSections.back()->Initialize();
    }
};
