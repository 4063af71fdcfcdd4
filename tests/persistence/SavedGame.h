#pragma once
// Every saved state object, as the injection container holds them for a run, and the save
// manager over them (tests, fuzzing).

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
#include "state/VizeSkin.h"
#include "state/DialogState.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/TownState.h"
#include "state/MissionState.h"
#include "state/TrainingState.h"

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
