#pragma once
// MoneySettings ("Resources/MoneySettings"): the game's eleven price curves, the mercenary price
// coefficient and the fixed money tables (chest ratios, market item factors, training unlocks).

#include <array>
#include <string>

#include "ids/NpcId.h"
#include "state/PriceDataStru.h"
#include "engine/core/OrderedMap.h"
#include "ids/EquipmentCategory.h"
#include "ids/ItemId.h"
#include "library/Couple.h"
#include "library/ZBBehaviour.h"

namespace Merc {
class MercState;
}

namespace resources {

class MoneySettings : public RUzevivur::ZBBehaviour {
    ENGINE_TYPE(MoneySettings, RUzevivur::ZBBehaviour)
public:
    static constexpr const char* TemplatePath = "Resources/MoneySettings";
    /// The chest money factor of a story-boss stage.
    static constexpr float StoryBossGainCoef = 2.0f;

    PriceDataStru battleWon;
    PriceDataStru enemyKill;
    PriceDataStru museumIncome;
    PriceDataStru hireMerc;
    RUzevivur::Couple mercCoef{1, 20};
    PriceDataStru homeUpgrade;
    PriceDataStru museumUpgradeShare;
    PriceDataStru trainingUpgrade;
    PriceDataStru equipmentUpgrade;
    PriceDataStru equipmentMelee;
    PriceDataStru equipmentRange;
    PriceDataStru marketItem;

    /// Fractions of a chest's money: the consumables' prices and the mushroom's money rewards.
    const engine::OrderedMap<std::string, float> LastChestRatio;
    /// Price factors of unique market items (1 for the others).
    const engine::OrderedMap<ItemId, float> ItemsPriceCoef;
    /// The price of unlocking a discipline with n disciplines unlocked, in copper.
    const std::array<float, 5> TrainingUnlock;

    MoneySettings();

    const PriceDataStru& BattleWon() const { return battleWon; }
    const PriceDataStru& EnemyKill() const { return enemyKill; }
    const PriceDataStru& MuseumIncome() const { return museumIncome; }
    const PriceDataStru& HomeUpgrade() const { return homeUpgrade; }
    const PriceDataStru& MuseumUpgradeShare() const { return museumUpgradeShare; }
    const PriceDataStru& TrainingUpgrade() const { return trainingUpgrade; }
    const PriceDataStru& EquipmentUpgrade() const { return equipmentUpgrade; }
    const PriceDataStru& EquipmentMelee() const { return equipmentMelee; }
    const PriceDataStru& EquipmentRange() const { return equipmentRange; }
    const PriceDataStru& MarketItem() const { return marketItem; }

    /// The hire price of a mercenary: the hire curve at the contracts all mercenaries finished
    /// (at most 20) out of 20, times the coefficient of this mercenary's relation level.
    float GetHireMerc(NpcId mercId, const Merc::MercState& mercState) const;
    /// The blacksmith's price of the set of index `setIndex` of a category: the melee curve for
    /// melee, the range curve for every other (armour has no curve of its own).
    float EquipmentPrice(EquipmentCategory category, int setIndex) const;
    /// The market's price of a unique item: the curve at the item's place in the market list,
    /// times the item's coefficient (the product is not rounded again).
    float MarketItemPrice(ItemId id) const;

    static void Reflect(engine::TypeBuilder<MoneySettings>& t);
};

}  // namespace resources
