/*
 * Turns a reward into loot pieces: a source method works out a worth from the price and experience
 * curves, and the bundle helpers spread it over a number of pieces. Each piece comes from make,
 * which prefers a free one of the manager to a new one and lists it there for collection. The
 * returned lists hold plain pointers, and the manager takes the pieces back once they are
 * collected, so a list is good for throwing pieces but not for keeping them. Before a fight,
 * PrepareEnemyDrops stocks the free pieces that EnemyDrop and EnemyPickpocket then draw on.
 */
#include "ui/LootFactory.h"

#include <algorithm>

#include "state/Currency.h"
#include "presentation/Loot.h"
#include "state/LootData.h"
#include "ui/LootManager.h"
#include "state/MoneyHelper.h"
#include "state/MoneySettings.h"
#include "state/XPSettings.h"
#include "state/XpHero.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "state/FishingData.h"
#include "state/EquipmentData.h"
#include "state/EquipmentState.h"
#include "state/ItemState.h"
#include "state/SetPart.h"
#include "library/Maths.h"
#include "library/ZBExtCollection.h"
#include "state/StageData.h"
#include "state/StageDataStru.h"
#include "state/StagesState.h"
#include "state/TownState.h"
#include "state/TrainingState.h"

namespace resources {

namespace {

// Copies the pointers only. `from` must be another list than `to`, since a vector's insert may not
// take a range of its own elements.
void append(LootFactory::Pieces& to, const LootFactory::Pieces& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void LootFactory::Init(engine::Ref<LootManager> lootManager, LootData& lootData,
                       engine::Ref<MoneySettings> moneySettings, engine::Ref<XPSettings> xpGain, XpHero& xpHero,
                       EquipmentState& equipmentState, Map::StageData& stageData, Map::StagesState& stageState,
                       ItemState& itemState, ItemStats& itemStats, XpCoef& xpCoef, Town::TownState& townState) {
    lootManager_ = lootManager;
    lootData_ = &lootData;
    prices_ = moneySettings;
    xpGain_ = xpGain;
    xpHero_ = &xpHero;
    equipmentState_ = &equipmentState;
    stageData_ = &stageData;
    stageState_ = &stageState;
    itemState_ = &itemState;
    itemStats_ = &itemStats;
    xpCoef_ = &xpCoef;
    townState_ = &townState;
    engine::Resources::LoadTemplate(Loot::TemplatePath);  // logs when it is missing
}

Loot* LootFactory::instantiate() {
    engine::SceneObject* o = engine::Instantiate(std::string_view(Loot::TemplatePath));
    Loot* loot = o ? o->GetComponent<Loot>() : nullptr;
    if (!loot) engine::Log::Error(std::string("LootFactory: no Loot in ") + Loot::TemplatePath);
    return loot;
}

// A reused piece may have served as another kind, so callers run Set on it before handing it out.
// Without a manager a piece is still made, but it is registered nowhere.
Loot* LootFactory::make(LootType kind, bool registerNow) {
    LootManager* m = lootManager_.Get();
    Loot* loot = m ? m->TakeFree(kind) : nullptr;
    if (!loot) loot = instantiate();
    if (!loot) return nullptr;
    if (registerNow && m) m->AddLoot(loot);
    return loot;
}

// Tops up rather than adds: with 3 free pieces and a count of 5 it makes 2, and with 5 or more
// free it makes none. A negative count is raised to 0 before the cast to size_t, which would turn
// it into a huge number.
void LootFactory::Prepare(LootType kind, int count) {
    LootManager* m = lootManager_.Get();
    if (!m) return;
    // The free pieces are counted once: each made piece adds one (a count per piece would sweep
    // the whole free list each time, quadratic in the wave).
    for (size_t n = m->FreeCount(kind); n < static_cast<size_t>(std::max(count, 0)); ++n) {
        Loot* loot = instantiate();
        if (!loot) return;
        // Woken now (its components' first activation makes their parts), put away at once.
        loot->Owner().SetActive(true);
        // Release files the piece under its Kind, so the kind has to be set first for FreeCount
        // and TakeFree to find it in the right list.
        loot->Kind = kind;
        if (!m->Release(*loot)) return;  // no scene to keep it in
    }
}

// For 5 enemies, with at most 3 coins and 2 experience pieces a kill, this stocks (5 + 1) * 3 = 18
// coins and 5 * 2 = 10 experience pieces. Only the coins get the extra share, because a pickpocket
// yields money alone.
void LootFactory::PrepareEnemyDrops(int maxEnemies) {
    if (!lootData_ || maxEnemies <= 0) return;
    const auto most = [this](LootType type) {
        return static_cast<int>(lootData_->Has(LootSource::Enemy, type) ? lootData_->Get(LootSource::Enemy, type).max : 1);
    };
    // Every enemy of a wave killed at once, and a pickpocket on top.
    Prepare(LootType::Money, (maxEnemies + 1) * most(LootType::Money));
    for (const auto& [tier, worth] : Currency::Values()) MoneyHelper::GetCurrencyIcon(worth, false);
    Prepare(LootType::Xp, maxEnemies * most(LootType::Xp));
    // EnemyDrop gives at most one clover a kill, under this same museum test, so one piece per
    // enemy is enough.
    if (townState_ && townState_->Get(ScenesId::Museum)) Prepare(LootType::Item, maxEnemies);
}

float LootFactory::referenceValue() const {
    const MoneySettings* prices = prices_.Get();
    if (!prices || !stageState_ || !stageData_) return 0;
    return prices->battleWon.Get(static_cast<float>(stageState_->TotalCombatCompleted()),
                                 static_cast<float>(stageData_->TotalNbCombat()), 1);
}

LootFactory::Pieces LootFactory::createResourceBundle(LootType type, float value, LootSource src,
                                                      float autoCollectDelay, int overrideNb,
                                                      const std::string& layer) {
    Pieces list;
    appendResourceBundle(list, type, value, src, autoCollectDelay, overrideNb, layer);
    return list;
}

// The count is settled first because each piece's value depends on it. Pieces are added behind
// what `out` already holds, so one list can gather several bundles.
void LootFactory::appendResourceBundle(Pieces& out, LootType type, float value, LootSource src,
                                       float autoCollectDelay, int overrideNb, const std::string& layer) {
    if (!lootData_) return;
    const int n = LootCount::NbPieces(*lootData_, type, value, src, overrideNb);
    const float pieceValue = LootCount::PieceValue(value, n);
    for (int i = 0; i < n; ++i) {
        Loot* loot = make(type);
        if (!loot) break;
        // Set takes an item for every kind; Clover only fills that place here, since collection
        // applies money and experience by kind and value.
        loot->Set(type, pieceValue, autoCollectDelay, layer, ItemId::Clover);
        out.push_back(loot);
    }
}

LootFactory::Pieces LootFactory::createItemBundle(ItemId item, int nb, float autoCollectDelay) {
    Pieces list;
    for (int i = 0; i < nb; ++i) {
        Loot* loot = make(LootType::Item);
        if (!loot) break;
        // Collecting an item piece calls Acquire once and does not read its value, so the nb
        // carried here does not multiply the reward: an nb of 3 means three pieces and three
        // Acquire calls.
        loot->Set(LootType::Item, static_cast<float>(nb), autoCollectDelay, "", item);
        list.push_back(loot);
    }
    return list;
}

LootFactory::Pieces LootFactory::Item(ItemId id, int nb, float autoCollectDelay) {
    Pieces list;
    appendItem(list, id, nb, autoCollectDelay);
    return list;
}

void LootFactory::appendItem(Pieces& out, ItemId id, int nb, float autoCollectDelay) {
    for (int i = 0; i < nb; ++i) {
        // Registration waits until Set is done, so the piece enters the manager's list with its
        // item and delay already in place.
        Loot* loot = make(LootType::Item, false);
        if (!loot) break;
        loot->Set(LootType::Item, 0, autoCollectDelay, "", id);
        out.push_back(loot);
        if (LootManager* m = lootManager_.Get()) m->AddLoot(loot);
    }
}

LootFactory::Pieces LootFactory::Equipment(const std::vector<EquipmentIds>& equipmentIds) {
    Pieces list;
    for (const EquipmentIds& ids : equipmentIds) {
        if (ids.Attachment.empty()) continue;
        Loot* loot = make(LootType::Equipment);
        if (!loot) break;
        // Set has no parameter for the equipment id, so it is stored beforehand; collection later
        // unlocks by it.
        loot->EquipId = ids;
        loot->Set(LootType::Equipment, 0, -1, "", ItemId::Clover);
        list.push_back(loot);
    }
    return list;
}

LootFactory::Pieces LootFactory::BattleChest(const Map::StageDataStru& data) {
    Pieces list;
    const MoneySettings* prices = prices_.Get();
    if (!prices || !stageData_) return list;
    float a = prices->battleWon.Get(static_cast<float>(data.CombatNum()),
                                    static_cast<float>(stageData_->TotalNbCombat()), 1);
    if (data.StoryBoss()) a *= MoneySettings::StoryBossGainCoef;

    list = createResourceBundle(LootType::Money, a, LootSource::Chest, -1, -1, "");
    for (const auto& [tier, v] : Currency::Values()) {
        // A tier counts only when the chest is worth more than it. For a = 250, a tier of 100 adds
        // a bundle worth 250 / 100 = 2.5 on top of the main one, while a tier of 250 adds none.
        if (a <= v) continue;
        const int k = engine::Random::Range(0, 5);
        append(list, createResourceBundle(LootType::Money, a / v, LootSource::Chest, -1, k, ""));
    }
    // Shuffled before equipment and clovers are added, so the coins mix among themselves and the
    // prizes stay at the end of the list.
    RUzevivur::ZBExtCollection::Randomize(list);

    // Armour needs the equipment state to pick parts that are still locked; a ring is named by the
    // stage alone and comes without a check of what is owned.
    if (data.LootType() == EquipmentLoot::Armor && equipmentState_)
        append(list, Equipment(equipmentState_->GetRandomLocked(data.LootNb(), data.LootId(), SetPart::ArmorParts)));
    else if (data.LootType() == EquipmentLoot::Ring)
        append(list, Equipment({EquipmentIds(SetPart::RingA, data.LootId())}));

    // Combat 6 gives 3 clovers (6 % 3 is 0), combat 7 gives 2.
    if (townState_ && townState_->Get(ScenesId::Museum))
        append(list, Item(ItemId::Clover, data.CombatNum() % 3 == 0 ? 3 : 2, -1));
    return list;
}

LootFactory::Pieces LootFactory::EnemyDrop(int enemyLevel) {
    Pieces list;
    EnemyDrop(enemyLevel, list);
    return list;
}

// Does not clear `out`, so a caller that reuses the list has to empty it between kills. The
// manager is required here, unlike in the other sources, because the range of the delays comes
// from it.
void LootFactory::EnemyDrop(int enemyLevel, Pieces& out) {
    const MoneySettings* prices = prices_.Get();
    const XPSettings* xp = xpGain_.Get();
    LootManager* manager = lootManager_.Get();
    if (!prices || !xp || !stageData_ || !manager) return;
    const RUzevivur::Couple delays = manager->AutoCollectDelayDefault();
    const float level = static_cast<float>(enemyLevel);
    const float waves = static_cast<float>(stageData_->TotalNbWave());

    const float d1 = delays.Rand();
    appendResourceBundle(out, LootType::Money, prices->enemyKill.Get(level, waves, 1), LootSource::Enemy, d1, -1, "");
    const float d2 = delays.Rand();
    appendResourceBundle(out, LootType::Xp, xp->enemyKilled.Get(level, waves), LootSource::Enemy, d2, -1, "");
    const float d3 = delays.Rand();
    // The chance is in percent: at 5, a draw of 0.03 becomes 3 and gives a clover, while 0.2
    // becomes 20 and gives none. The museum test stands first, so nothing is drawn while it is
    // closed.
    if (townState_ && townState_->Get(ScenesId::Museum) && itemStats_ &&
        itemStats_->CloverChanceKill() > RUzevivur::Maths::Rand() * 100)
        appendItem(out, ItemId::Clover, 1, d3);
}

LootFactory::Pieces LootFactory::EnemyPickpocket(int enemyLevel) {
    Pieces list;
    EnemyPickpocket(enemyLevel, list);
    return list;
}

void LootFactory::EnemyPickpocket(int enemyLevel, Pieces& out) {
    const MoneySettings* prices = prices_.Get();
    if (!prices || !stageData_) return;
    // A victim of level 4 is priced at level 6 of the kill curve, but the number of coins still
    // follows the range for enemies.
    const float value = prices->enemyKill.Get(static_cast<float>(enemyLevel + 2),
                                              static_cast<float>(stageData_->TotalNbWave()), 1);
    appendResourceBundle(out, LootType::Money, value, LootSource::Enemy, 0.3f, -1, "");
}

LootFactory::Pieces LootFactory::CatchSold(Fishing::CatchId catchId) {
    const float rarity = static_cast<float>(Fishing::FishingData::GetCatch(catchId).Rarity);
    // Rarity is already a float, so the division keeps its fraction: a reference value of 400 and
    // a rarity of 3 pay 400 * 3 / 12 = 100.
    return createResourceBundle(LootType::Money, referenceValue() * rarity / 12, LootSource::Catch, 0.1f, -1, "");
}

LootFactory::Pieces LootFactory::MuseumIncome(float stashValue, int nbCoins) {
    return createResourceBundle(LootType::Money, stashValue, LootSource::Purse, 0.2f, nbCoins, "");
}

// Does not ask which parts are already owned. A category without parts gives an empty list. Unlike
// the pieces of Equipment, these carry a delay of 0.2 seconds instead of -1.
LootFactory::Pieces LootFactory::EquipmentSet(SetId setId, EquipmentCategory category) {
    Pieces list;
    const std::vector<std::string>* parts = SetPart::Category().Find(category);
    if (!parts) return list;
    for (const std::string& part : *parts) {
        Loot* loot = make(LootType::Equipment);
        if (!loot) break;
        loot->EquipId = EquipmentIds(part, setId);
        loot->Set(LootType::Equipment, 0, 0.2f, "UI top", ItemId::Clover);
        list.push_back(loot);
    }
    return list;
}

LootFactory::Pieces LootFactory::Mushy(MushyReward reward, int rarity) {
    if (!lootData_) return {};
    // Has to come before the switch: rarity indexes MushyLevelUpRatio, ends the "Money" key and
    // sets the number of consumables.
    LootCount::ClampRarity(rarity);
    switch (reward) {
        case MushyReward::Xp: {
            if (!xpHero_ || !xpCoef_) return {};
            const int count = LootCount::MushyCount(*lootData_, LootType::Xp, rarity);
            // With 1000 experience needed, a ratio of 0.3 and coefficients of 0.5 and 0, the
            // bundle is worth 1000 * 0.3 / (0.5 + 1 + 0) = 200. The 1 keeps the divisor from being
            // zero when both coefficients are 0.
            const float value = XPSettings::MushyLevelUpRatio[static_cast<size_t>(rarity)] *
                                static_cast<float>(xpHero_->GetNeededForLevel(-1)) /
                                (xpCoef_->home() + 1 + xpCoef_->endless());
            return createResourceBundle(LootType::Xp, value, LootSource::Mushy, -1, count, "");
        }
        case MushyReward::Money: {
            const MoneySettings* prices = prices_.Get();
            if (!prices) return {};
            const int count = LootCount::MushyCount(*lootData_, LootType::Money, rarity);
            const float value = prices->LastChestRatio.At("Money" + std::to_string(rarity)) * referenceValue();
            return createResourceBundle(LootType::Money, value, LootSource::Mushy, -1, count, "");
        }
        case MushyReward::Consumable: {
            const std::vector<ItemId> open = itemState_ ? itemState_->GetConsumableNotMaxed(rarity) : std::vector<ItemId>{};
            // With no consumable left to fill, or no item state, the reward becomes money of the
            // same rarity. The money case never calls back, so the recursion is one level deep.
            if (open.empty()) return Mushy(MushyReward::Money, rarity);
            return createItemBundle(RUzevivur::ZBExtCollection::GetRandom(open), rarity, -1);
        }
        default:
            return {};
    }
}

LootFactory::Pieces LootFactory::tutorial(float value) {
    return createResourceBundle(LootType::Money, value, LootSource::Dialog, -1, -1, "particles4");
}

LootFactory::Pieces LootFactory::TutoriallMoney() {
    Pieces list;
    const MoneySettings* prices = prices_.Get();
    if (!prices) return list;
    append(list, tutorial(prices->TrainingUnlock[0]));
    append(list, tutorial(prices->TrainingUnlock[1]));
    const float campMax = static_cast<float>(Training::TrainingState::CampLevelMax());
    // The extra 1 goes on each upgrade, not on their sum: prices of 10, 20 and 30 become bundles
    // of 11, 21 and 31.
    for (int s = 0; s < 3; ++s) append(list, tutorial(prices->trainingUpgrade.Get(static_cast<float>(s), campMax, 1) + 1));
    append(list, tutorial(prices->equipmentMelee.Get(0, static_cast<float>(EquipmentData::NbSet()), 1)));
    return list;
}

}  // namespace resources
