/*
 * Turns the price curves into actual prices for hiring, equipment and market items. Each method
 * picks a curve, gives it a position and the position's upper bound, and applies a factor where
 * one exists. The curves and the mercenary coefficient are reflected fields, while the fixed
 * tables are constants filled in by the constructor. Hire prices also depend on the mercenaries'
 * state, which the caller passes in and which is only read.
 */
#include "state/MoneySettings.h"

#include <algorithm>

#include "state/Currency.h"
#include "engine/core/Reflect.h"
#include "library/ZBExtCollection.h"
#include "state/EquipmentData.h"
#include "state/ItemData.h"
#include "state/MercData.h"
#include "state/MercState.h"

ENGINE_REGISTER(resources::MoneySettings)

void resources::MoneySettings::Reflect(engine::TypeBuilder<resources::MoneySettings>& t) {
    // The chest ratios, item factors and training unlocks are not listed: they are const members
    // set by the constructor.
    t.Field("battleWon", &MoneySettings::battleWon)
        .Field("enemyKill", &MoneySettings::enemyKill)
        .Field("museumIncome", &MoneySettings::museumIncome)
        .Field("hireMerc", &MoneySettings::hireMerc)
        .Field("mercCoef", &MoneySettings::mercCoef)
        .Field("homeUpgrade", &MoneySettings::homeUpgrade)
        .Field("museumUpgradeShare", &MoneySettings::museumUpgradeShare)
        .Field("trainingUpgrade", &MoneySettings::trainingUpgrade)
        .Field("equipmentUpgrade", &MoneySettings::equipmentUpgrade)
        .Field("equipmentMelee", &MoneySettings::equipmentMelee)
        .Field("equipmentRange", &MoneySettings::equipmentRange)
        .Field("marketItem", &MoneySettings::marketItem);
}

namespace resources {

namespace {
// Lets the tables below state a price in its own currency while storing copper.
float Worth(CurrencyId id) {
    return Currency::Values().At(id);
}
}  // namespace

// In copper the training unlocks come to 10, 50, 400, 2000 and 4000. Items missing from
// ItemsPriceCoef are priced with a factor of 1.
MoneySettings::MoneySettings()
    : LastChestRatio{{"Potion1", 0.15f}, {"Potion2", 0.15f}, {"Potion3", 0.15f}, {"PetFood", 0.1f},
                     {"Money1", 0.2f},   {"Money2", 0.4f},   {"Money3", 0.6f}},
      ItemsPriceCoef{{ItemId::Flute, 3},
                     {ItemId::Rod1, 2},
                     {ItemId::Rod2, 4},
                     {ItemId::Rod3, 10},
                     {ItemId::LuckyClover1, 1.5f},
                     {ItemId::LuckyClover2, 4},
                     {ItemId::LuckyClover3, 6},
                     {ItemId::BookDayCycle, 0.2f},
                     {ItemId::BookEconomy, 0.2f}},
      TrainingUnlock{Worth(CurrencyId::Copper) * 10, Worth(CurrencyId::Copper) * 50,
                     Worth(CurrencyId::Copper) * 400, Worth(CurrencyId::Silver) * 2,
                     Worth(CurrencyId::Silver) * 4} {}

float MoneySettings::GetHireMerc(NpcId mercId, const Merc::MercState& mercState) const {
    const Merc::MercStateStru* merc =
        RUzevivur::ZBExtCollection::FindKey(mercState.State(), engine::Str(mercId), "MercState");
    // A mercenary without a record is priced as one with no finished contracts, at level 1.
    int level = Merc::MercData::RelationLevel(merc ? merc->NbContractDone() : 0);
    // Levels 1 to 5 become ratios 0 to 0.8; level 3, for example, gives 2 / 5 = 0.4.
    float coef = mercCoef.ByRatio(static_cast<float>(level - 1) / 5.f, true);
    // The 20 is the cap that TotalContractDoneLimited applies, so the position can't pass the end
    // of the curve. Change both together. Contracts with any mercenary move this position, while
    // only this mercenary's own move the coefficient.
    return hireMerc.Get(static_cast<float>(mercState.TotalContractDoneLimited()), 20, coef);
}

// The set's index is measured against the number of sets, with a neutral factor of 1.
float MoneySettings::EquipmentPrice(EquipmentCategory category, int setIndex) const {
    const PriceDataStru& curve = category == EquipmentCategory::Melee ? equipmentMelee : equipmentRange;
    return curve.Get(static_cast<float>(setIndex), static_cast<float>(EquipmentData::NbSet()), 1);
}

float MoneySettings::MarketItemPrice(ItemId id) const {
    const auto& list = ItemData::MarketList;
    const auto it = std::find(list.begin(), list.end(), id);
    // An item that is not in the market list is priced as if it stood first.
    const float index = static_cast<float>(it == list.end() ? 0 : it - list.begin());
    const float* coef = ItemsPriceCoef.Find(id);
    // The bound is the last index, so the last item lands at the end of the curve: in a list of
    // five, the third item is at 2 of 4. The item's own factor is applied to the curve's result,
    // so it doesn't shift the position.
    return marketItem.Get(index, static_cast<float>(list.size() - 1), 1) * (coef ? *coef : 1.f);
}

}  // namespace resources
