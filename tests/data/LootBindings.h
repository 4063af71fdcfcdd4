#pragma once
// The project container of the loot tests: the loot factory and everything it reads, over the real
// stage table, with the stages, the town, the equipment and the home at their defaults. Call after
// GameTest::BindShared.

#include "state/LootData.h"
#include "ui/LootFactory.h"
#include "ui/LootManager.h"
#include "state/MoneySettings.h"
#include "state/XPSettings.h"
#include "state/XpHero.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/StageDataBehaviour.h"
#include "state/StagesState.h"
#include "state/HomeState.h"
#include "state/TownState.h"

namespace gametest {

/// Binds and fills them; returns the stage definitions' root (it lives with the scene).
inline engine::SceneObject* BindLootFactory(engine::DiContainer& c) {
    c.Bind<Map::StageData>().AsSingle();
    c.Bind<Map::StagesState>().AsSingle();
    c.Bind<Town::TownState>().AsSingle();
    c.Bind<Home::HomeState>().AsSingle();
    c.Bind<EndlessState>().AsSingle();
    c.Bind<ItemStats>().AsSingle();
    c.Bind<resources::XpHero>().AsSingle();
    c.Bind<resources::XpCoef>().AsSingle();
    c.Bind<resources::LootData>().AsSingle();
    c.Bind<resources::LootFactory>().AsSingle();
    c.Bind<resources::LootManager>().FromTemplate(resources::LootManager::TemplatePath).AsSingle();
    c.Bind<resources::MoneySettings>().FromTemplate(resources::MoneySettings::TemplatePath).AsSingle();
    c.Bind<resources::XPSettings>().FromTemplate(resources::XPSettings::TemplatePath).AsSingle();
    engine::SceneObject* stages = engine::Instantiate("Map/Stages");
    if (stages)
        c.Resolve<Map::StageData*>()->StoreBehaviourData(stages->GetComponentsInChildren<Map::StageDataBehaviour>(true));
    c.Resolve<Map::StagesState*>()->SetState(Map::StagesState::DefaultStateClean());
    c.Resolve<Town::TownState*>()->SetState(Town::TownState::DefaultState());
    c.Resolve<EquipmentState*>()->SetState(EquipmentState::DefaultState());
    c.Resolve<Home::HomeState*>()->SetState(Home::HomeState::DefaultState());
    return stages;
}

}  // namespace gametest
