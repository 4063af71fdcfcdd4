#pragma once
// CombatLoot: the fight's rewards on the field: each killed enemy's drop, the money the hero's
// pickpocket steals and the battle chest of a first victory. The pieces come from the loot factory
// and are collected by the loot manager; this throws them from the right spot, opens the chest,
// and holds every way out back until every piece on the field is collected.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "library/WorldSingle.h"
#include "library/ZBBehaviour.h"

class Tutorial;
namespace Map {
class StageDataStru;
}
namespace RUzevivur {
class ObjectSpawner;
}
namespace resources {
class Chest;
class Loot;
class LootFactory;
class LootManager;
}  // namespace resources

namespace Combat {

class CombatUI;
class Fighter;
class FighterEnemy;

class CombatLoot : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(CombatLoot, RUzevivur::ZBBehaviour)
public:
    static void Reflect(engine::TypeBuilder<CombatLoot>& t);

    /// Injection; the first one injected is the Instance.
    void Init(std::shared_ptr<resources::LootFactory> lootFactory, engine::Ref<resources::LootManager> lootManager,
              std::shared_ptr<::Tutorial> tutorial);
    static CombatLoot* Instance();

    resources::Chest* Chest() const { return chest.Get(); }
    /// The stage whose chest falls (the fight sets it).
    std::shared_ptr<Map::StageDataStru> CurrStageData;

    /// An enemy's drop, thrown from one unit above it.
    void LootEnemy(FighterEnemy& enemy);
    /// The money the hero stole from the fighter, thrown beside the hero.
    void LootPickpocket(Fighter* fighter, Fighter* hero);
    /// Has the loot factory make, now, the pieces the stage's enemies can drop at once (the
    /// fight calls it when it starts, with CurrStageData set).
    void PrepareDrops();
    /// Whether a way out may navigate: true with nothing left on the field; otherwise every piece
    /// starts flying to its counter and the click does nothing.
    bool checkLootBeforeNavigate();
    /// A click on the chest: open, throw its loot, show the victory buttons.
    void openChest();

    /// Raised for every thrown drop (the enemy and how many pieces).
    engine::Event<FighterEnemy&, int> Dropped;
    bool ChestOpened() const { return chestOpened_; }

    // ---- scene data ----
    engine::Ref<CombatUI> ui;
    engine::Ref<RUzevivur::ObjectSpawner> lootChestSpawner;
    std::vector<engine::Ref<RUzevivur::ObjectSpawner>> lootEnemySpawners;
    engine::Ref<resources::Chest> chest;

    /// Drops waiting for a free enemy spawner (thrown as soon as one is).
    size_t Waiting() const { return waiting_.size(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct WaitingDrop {
        /// Each piece with its life when it began to wait (a piece collected meanwhile may be
        /// back in use elsewhere).
        std::vector<std::pair<engine::Ref<resources::Loot>, unsigned>> pieces;
        engine::Vector3 from;
    };
    RUzevivur::ObjectSpawner* freeSpawner() const;
    /// Throws the pieces from a free enemy spawner, or keeps them hidden until one is free.
    void throwDrop(const std::vector<resources::Loot*>& pieces, engine::Vector3 from);
    void throwWaiting();

    std::shared_ptr<resources::LootFactory> lootFactory_;
    engine::Ref<resources::LootManager> lootManager_;
    std::shared_ptr<::Tutorial> tutorial_;
    std::vector<WaitingDrop> waiting_;
    std::vector<resources::Loot*> drop_;  // reused by every drop
    bool chestOpened_ = false;
    engine::EventToken chestClick_;
};

}  // namespace Combat
