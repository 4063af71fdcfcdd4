#pragma once
// LootFactory: the one place that decides what every reward source gives: the amount, the number
// of pieces and their auto-collect delays. It makes the pieces from "Resources/Loot" and registers
// each with the loot manager; the caller throws the returned list with its own object spawner.

#include <string>
#include <vector>

#include "ids/LootType.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "ids/CatchId.h"
#include "ids/EquipmentCategory.h"
#include "state/EquipmentIds.h"
#include "ids/ItemId.h"
#include "ids/SetId.h"
#include "state/Trophy.h"

class EquipmentState;
class ItemState;
class ItemStats;
namespace Map {
class StageData;
class StageDataStru;
class StagesState;
}  // namespace Map
namespace Town {
class TownState;
}

namespace resources {

class Loot;
class LootData;
class LootManager;
class MoneySettings;
class XPSettings;
class XpHero;
class XpCoef;

class LootFactory : public engine::Service {
public:
    using Pieces = std::vector<Loot*>;
    /// The object spawner that reward sources throw their pieces with.
    static constexpr const char* SpawnerTemplatePath = "Resources/LootSpawner";

    /// Injection method; checks that the piece template exists.
    void Init(engine::Ref<LootManager> lootManager, LootData& lootData, engine::Ref<MoneySettings> moneySettings,
              engine::Ref<XPSettings> xpGain, XpHero& xpHero, EquipmentState& equipmentState, Map::StageData& stageData,
              Map::StagesState& stageState, ItemState& itemState, ItemStats& itemStats, XpCoef& xpCoef,
              Town::TownState& townState);

    /// The main bundle of the stage's chest money (doubled for a story boss), a few extra pieces per
    /// currency tier, shuffled; then the stage's armour parts not yet owned or its ring, and the
    /// clovers while the museum is open. Nothing of it collects itself.
    Pieces BattleChest(const Map::StageDataStru& data);
    /// The money and experience of a kill, each with its own delay, and a clover by chance while
    /// the museum is open.
    Pieces EnemyDrop(int enemyLevel);
    /// The same, added to `out` (a fight reuses its list from kill to kill).
    void EnemyDrop(int enemyLevel, Pieces& out);
    /// The money of a kill two levels higher, collected almost at once.
    Pieces EnemyPickpocket(int enemyLevel);
    void EnemyPickpocket(int enemyLevel, Pieces& out);
    /// Makes free pieces of the kinds a fight of `maxEnemies` at once drops (money, experience,
    /// the clover while the museum is open) until the loot manager holds as many of each as
    /// those enemies can drop together, so that the fight's drops make none.
    void PrepareEnemyDrops(int maxEnemies);
    /// Makes free pieces of a kind until the loot manager holds `count` of them.
    void Prepare(LootType kind, int count);
    /// The money of a sold fish: the reference value x its rarity / 12.
    Pieces CatchSold(Fishing::CatchId catchId);
    /// Exactly nbCoins pieces sharing the stash.
    Pieces MuseumIncome(float stashValue, int nbCoins);
    /// The mushroom's experience, money or consumables for a rarity of 1 to 3 (another is clamped
    /// and logged); a stat-point reward makes nothing.
    Pieces Mushy(MushyReward reward, int rarity);
    /// Every part of a category of the set, drawn on the top UI layer.
    Pieces EquipmentSet(SetId setId, EquipmentCategory category);
    /// nb pieces of one item, each counted once.
    Pieces Item(ItemId id, int nb, float autoCollectDelay);
    /// One piece per id, skipping ids without an attachment; never collected by time.
    Pieces Equipment(const std::vector<EquipmentIds>& equipmentIds);
    /// The six coins the tutorial hands out: the first two discipline unlocks, the first three camp
    /// upgrades (plus one copper each) and the first melee weapon.
    Pieces TutoriallMoney();

    /// A money or experience bundle: overrideNb pieces, or the count of the source's range
    /// (1 for a source without one).
    Pieces createResourceBundle(LootType type, float value, LootSource src, float autoCollectDelay, int overrideNb,
                                const std::string& layer);
    /// nb pieces of an item, each carrying nb.
    Pieces createItemBundle(ItemId item, int nb, float autoCollectDelay);
    /// The chest money of the stage the player's progress has reached.
    float referenceValue() const;

private:
    /// A piece for the kind, free in the manager or new from the template, registered with the
    /// manager; nullptr (logged) without a template.
    Loot* make(LootType kind, bool registerNow = true);
    /// A new piece from the template; nullptr (logged) without one.
    Loot* instantiate();
    void appendResourceBundle(Pieces& out, LootType type, float value, LootSource src, float autoCollectDelay,
                              int overrideNb, const std::string& layer);
    void appendItem(Pieces& out, ItemId id, int nb, float autoCollectDelay);
    Pieces tutorial(float value);

    engine::Ref<LootManager> lootManager_;
    engine::ServiceRef<LootData> lootData_;
    engine::Ref<MoneySettings> prices_;
    engine::Ref<XPSettings> xpGain_;
    engine::ServiceRef<XpHero> xpHero_;
    engine::ServiceRef<EquipmentState> equipmentState_;
    engine::ServiceRef<Map::StageData> stageData_;
    engine::ServiceRef<Map::StagesState> stageState_;
    engine::ServiceRef<ItemState> itemState_;
    engine::ServiceRef<ItemStats> itemStats_;
    engine::ServiceRef<XpCoef> xpCoef_;
    engine::ServiceRef<Town::TownState> townState_;
};

}  // namespace resources
