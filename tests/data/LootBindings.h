#pragma once
// The project container of the loot tests: the loot factory and everything it reads, over the real
// stage table, with the stages, the town, the equipment and the home at their defaults. Call after
// GameTest::BindShared.

#include "data/LootData.h"
#include "data/LootFactory.h"
#include "data/LootManager.h"
#include "data/MoneySettings.h"
#include "data/XPSettings.h"
#include "data/XpHero.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/di/DiContainer.h"
#include "hero/EquipmentState.h"
#include "hero/ItemState.h"
#include "map/EndlessState.h"
#include "map/StageData.h"
#include "map/StageDataBehaviour.h"
#include "map/StagesState.h"
#include "town/HomeState.h"
#include "town/TownState.h"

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
