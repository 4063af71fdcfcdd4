/*
 * Counts the items held, by name, and lists the unique ones newly gained. Get, Acquire and
 * Decrease go through Require, which yields null for a name outside the table, so they check it
 * before touching the count. Acquire and Decrease raise their events once the data is updated; the
 * quest and debug changes raise none. ItemStats turns the clover level into chances after Init has
 * linked it to the state.
 */
#include "state/ItemState.h"

#include <algorithm>

#include "state/ItemData.h"
#include "state/ItemHelper.h"
#include "library/ZBExtCollection.h"
#include "engine/core/Enum.h"
#include "persistence/SaveId.h"
#include "persistence/SaveSection.h"

engine::OrderedMap<std::string, int> ItemState::DefaultState() {
    engine::OrderedMap<std::string, int> table;
    for (ItemId id : engine::EnumValues<ItemId>()) table.Set(engine::Str(id), 0);
    table.At(engine::Str(ItemId::BookCombat1)) = 1;
    return table;
}

int* ItemState::Require(std::string_view id) {
    // The pointer leads into state_, so it must not be kept once SetState replaces the table.
    return RUzevivur::ZBExtCollection::FindKey(state_, std::string(id), "ItemState");
}

const int* ItemState::Require(std::string_view id) const {
    return const_cast<ItemState*>(this)->Require(id);
}

int ItemState::Get(ItemId id) const {
    const int* count = Require(engine::Str(id));
    return count ? *count : 0;
}

bool ItemState::IsMaxed(ItemId id) const {
    return Get(id) >= ItemData::GetMaxQuantity(id);
}

int ItemState::LuckyCloverLevel() const {
    // Tested from the top down: LuckyClover3 alone gives 3, whether or not the lower ones are
    // held.
    return Has(ItemId::LuckyClover3) ? 3 : Has(ItemId::LuckyClover2) ? 2 : Has(ItemId::LuckyClover1) ? 1 : 0;
}

int ItemState::RodLevel() const {
    return Has(ItemId::Rod3) ? 3 : Has(ItemId::Rod2) ? 2 : Has(ItemId::Rod1) ? 1 : 0;
}

void ItemState::Acquire(ItemId id) {
    int* count = Require(engine::Str(id));
    if (!count) return;
    if (ItemHelper::IsConsumable(id)) {
        ++*count;
    } else {
        *count = 1;
        // A unique item gained again stays at 1 and is not listed twice.
        if (std::find(new_.begin(), new_.end(), id) == new_.end()) new_.push_back(id);
    }
    Changed.Invoke();
    Acquired.Invoke();
}

void ItemState::Decrease(ItemId id) {
    Decrease(engine::Str(id));
}

void ItemState::Decrease(std::string_view id) {
    int* count = Require(id);
    if (!count || *count <= 0) return;  // nothing left to take: the bag never holds less than none
    --*count;
    Changed.Invoke();
    Decreased.Invoke();
}

bool ItemState::CheckNewQuestItem(int chapter) {
    // Chapter 2 looks up "QuestItem2". An unknown name and an item already owned both answer
    // false; on success New() is left unchanged.
    int* count = state_.Find("QuestItem" + std::to_string(chapter));
    if (!count || *count != 0) return false;
    *count = 1;
    return true;
}

std::vector<ItemId> ItemState::GetConsumableNotMaxed(int nbToAdd) const {
    std::vector<ItemId> out;
    // With nbToAdd at 2, a potion held once fits (1 + 2 = 3), one held twice does not.
    for (ItemId id : ItemData::Consumables)
        if (Get(id) + nbToAdd <= ItemData::GetMaxQuantity(id)) out.push_back(id);
    return out;
}

std::vector<ItemId> ItemState::GetForSales() const {
    std::vector<ItemId> out;
    for (ItemId id : ItemData::MarketList) {
        if (Get(id) == 0) out.push_back(id);
        if (out.size() == 4) break;
    }
    return out;
}

void ItemState::DebugReset() {
    // Zeroes BookCombat1 too, which DefaultState sets to 1.
    for (auto& [name, count] : state_) count = 0;
}

void ItemState::DebugUnlockAll() {
    for (auto& [name, count] : state_) ++count;
}

float ItemStats::CloverChanceKill() const {
    return state_ ? static_cast<float>(state_->LuckyCloverLevel() * 2) : 0;
}

float ItemStats::CloverChanceTraining() const {
    // Level 3 gives 3 * 3 + 2 = 11. Without a clover the chance is still 2; 0 means no state is
    // linked.
    return state_ ? static_cast<float>(state_->LuckyCloverLevel() * 3 + 2) : 0;
}

void ItemState::DeclareSaveEntries(System::EntrySection& section) {
    using System::SaveEntry, System::SaveId;
    using Table = engine::OrderedMap<std::string, int>;
    section.Add(SaveEntry<Table>(SaveId::itemState, [this]() -> const Table& { return State(); }, &DefaultState,
                                 [this](Table&& v) { SetState(std::move(v)); }))
        .ValuesWhere([](auto&, int v) { return v >= 0; });
    section.Add(SaveEntry<std::vector<ItemId>>(SaveId::itemNew, [this]() -> const std::vector<ItemId>& { return New(); },
                                               &DefaultNew, [this](std::vector<ItemId>&& v) { SetNew(std::move(v)); }))
        .Checked([](const System::SaveChecker& c, const char* key, std::vector<ItemId>& items) {
            // Numbers that no ItemId defines are dropped with a warning, and the rest keep their
            // saved order.
            std::vector<ItemId> known;
            for (ItemId id : items) {
                if (engine::IsDefined(id))
                    known.push_back(id);
                else
                    c.Warn(key, "the item number " + std::to_string(static_cast<int>(id)) + " names no item");
            }
            items = std::move(known);
        });
}
