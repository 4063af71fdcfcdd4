#pragma once
// HeroMenuAlert: the alert markers of the hero menu: on the header tabs (stats, inventory,
// skills), beside the point counters and on the inventory's category tabs. Each lights exactly
// while its question of AlertHeroState holds; a level-up refreshes the stats and skill markers.

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "library/ZBBehaviour.h"

class AlertHeroState;
namespace engine {
class SceneObject;
}
namespace resources {
class XpHero;
}

class HeroMenuAlert : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(HeroMenuAlert, RUzevivur::ZBBehaviour)
public:
    engine::Ref<engine::SceneObject> statsPoint, statsTab, inventoryTab, skillsTab, skillPoint;
    engine::Ref<engine::SceneObject> meleeTab, armorTab, rangeTab, ringTab, itemsTab;

    static void Reflect(engine::TypeBuilder<HeroMenuAlert>& t);

    void Init(AlertHeroState& state, resources::XpHero& xpHero);

    void UpdateTabStats();
    void UpdateTabSkill();
    void UpdateTabInventory();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onLevelUp();
    engine::ServiceRef<AlertHeroState> state;
    engine::ServiceRef<resources::XpHero> xpHero;
    bool subscribed_ = false;
};
