#pragma once
// ItemHelper: what the interface asks of an item id: whether it is a quest item, and the term
// paths of its name and description.

#include <string>

#include "hero/ItemCategory.h"
#include "hero/ItemId.h"

class ItemHelper {
public:
    static bool IsQuest(ItemId id) { return engine::Str(id).rfind("Quest", 0) == 0; }
    static bool IsRing(ItemId id) { return engine::Str(id).rfind("Ring", 0) == 0; }
    /// Consumables are counted; every other item is unique.
    static ItemCategory GetCategory(ItemId id);
    /// "Items/Name/<category>/<item>" ("Equipment/Name/<item>" for a ring).
    static std::string GetNameTerm(ItemId id);
    /// "Items/Description/<category>/<item>" ("Equipment/Description/<set>" for a ring).
    static std::string GetDescTerm(ItemId id);
};
