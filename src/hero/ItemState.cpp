/*
 * Builds the starting table with an entry per ItemId, so lookups by name find their key.
 */
#include "hero/ItemState.h"

engine::OrderedMap<std::string, int> ItemState::DefaultState() {
    engine::OrderedMap<std::string, int> table;
    for (ItemId id : engine::EnumValues<ItemId>()) table.Set(engine::Str(id), 0);
    table.At(engine::Str(ItemId::BookCombat1)) = 1;
    return table;
}
