#pragma once
// Every saved state object, as the injection container holds them for a run, and the save
// manager over them (tests, fuzzing).

#include "data/Money.h"
#include "data/XpHero.h"
#include "hero/EquipmentState.h"
#include "hero/HeroState.h"
#include "hero/ItemState.h"
#include "hero/SkillState.h"
#include "map/EndlessState.h"
#include "map/StagesState.h"
#include "museum/MuseumStashState.h"
#include "persistence/SaveManager.h"
#include "presentation/VizeSkin.h"
#include "story/DialogState.h"
#include "town/HomeState.h"
#include "town/MercState.h"
#include "town/PetState.h"
#include "town/TownState.h"
#include "training/MissionState.h"
#include "training/TrainingState.h"

struct SavedGame {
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
    System::SaveManager manager;

    explicit SavedGame(engine::Ref<ISavePopup> popup = {})
        : manager(xpHero, money, itemState, townState, mercState, dialogState, popup, heroState, skillState,
                  equipmentState, heroSkin, endlessState, petState, stagesState, homeState, museumStash,
                  missionState, trainingState) {}
};
