/*
 * Sorts item ids into categories and builds their text paths, sending rings to EquipmentHelper
 * before a category is looked up.
 */
#include "hero/ItemHelper.h"

#include <algorithm>

#include "hero/EquipmentHelper.h"
#include "hero/ItemData.h"

ItemCategory ItemHelper::GetCategory(ItemId id) {
    const auto& c = ItemData::Consumables;
    return std::find(c.begin(), c.end(), id) != c.end() ? ItemCategory::Consumable : ItemCategory::Unique;
}

std::string ItemHelper::GetNameTerm(ItemId id) {
    if (IsRing(id)) return EquipmentHelper::GetNameTerm(engine::Str(id));
    return "Items/Name/" + engine::Str(GetCategory(id)) + "/" + engine::Str(id);
}

std::string ItemHelper::GetDescTerm(ItemId id) {
    // Rings of one set share a description, so the set is derived from the ring's name first.
    if (IsRing(id)) return EquipmentHelper::GetDescTerm(EquipmentHelper::GetSet(engine::Str(id)));
    return "Items/Description/" + engine::Str(GetCategory(id)) + "/" + engine::Str(id);
}
