#pragma once
// The count of every item by name and the unique items not yet looked at; saved as "itemState"
// and "itemNew". An operation naming an item the table lacks logs an error and changes nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Service.h"
#include "ids/ItemId.h"

namespace System {
class EntrySection;
}

class ItemState : public engine::Service {
public:
    /// Declares the entries it owns in the save record (see its .cpp).
    void DeclareSaveEntries(System::EntrySection& section);
    ItemState() = default;
    ItemState(const ItemState&) = delete;
    ItemState& operator=(const ItemState&) = delete;

    /// Keyed by item name, in item order.
    engine::OrderedMap<std::string, int>& State() { return state_; }
    const engine::OrderedMap<std::string, int>& State() const { return state_; }
    void SetState(engine::OrderedMap<std::string, int> state) { state_ = std::move(state); }
    /// Every item at 0, but the first combat book at 1.
    static engine::OrderedMap<std::string, int> DefaultState();

    std::vector<ItemId>& New() { return new_; }
    const std::vector<ItemId>& New() const { return new_; }
    void SetNew(std::vector<ItemId> items) { new_ = std::move(items); }
    static std::vector<ItemId> DefaultNew() { return {}; }

    int Get(ItemId id) const;
    bool Has(ItemId id) const { return Get(id) > 0; }
    bool IsMaxed(ItemId id) const;
    /// The highest lucky clover owned (1 to 3), 0 without one.
    int LuckyCloverLevel() const;
    /// The highest rod owned (1 to 3), 0 without one.
    int RodLevel() const;

    /// A consumable counts one more (no cap here); a unique item becomes owned and new. Then
    /// Changed, then Acquired.
    void Acquire(ItemId id);
    /// One less (no floor here); then Changed, then Decreased.
    void Decrease(ItemId id);
    void Decrease(std::string_view id);
    /// Gives the quest item of a chapter (1 to 5) when it is not owned yet; no event.
    bool CheckNewQuestItem(int chapter);
    /// The consumables that can take nbToAdd more without passing their maximum.
    std::vector<ItemId> GetConsumableNotMaxed(int nbToAdd) const;
    /// The next (at most four) market items not owned, in selling order.
    std::vector<ItemId> GetForSales() const;

    void DebugReset();
    void DebugUnlockAll();

    engine::Event<> Changed;
    engine::Event<> Acquired;
    engine::Event<> Decreased;

private:
    int* Require(std::string_view id);
    const int* Require(std::string_view id) const;

    engine::OrderedMap<std::string, int> state_;
    std::vector<ItemId> new_;
};

/// The lucky clovers as drop chances, in percent.
class ItemStats : public engine::Service {
public:
    void Init(ItemState& state) { state_ = &state; }
    float CloverChanceKill() const;
    float CloverChanceTraining() const;

private:
    engine::ServiceRef<ItemState> state_;
};
