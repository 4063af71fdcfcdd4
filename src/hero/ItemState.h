#pragma once
// The count of every item by name and the unique items not yet looked at; saved as "itemState"
// and "itemNew".

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "hero/ItemId.h"

class ItemState {
public:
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

    int Get(ItemId id) const { return state_.At(engine::Str(id)); }
    bool Has(ItemId id) const { return Get(id) > 0; }

    engine::Event<> Changed;
    engine::Event<> Acquired;
    engine::Event<> Decreased;

private:
    engine::OrderedMap<std::string, int> state_;
    std::vector<ItemId> new_;
};
