/*
 * Derives an item's category, text paths and sprite from its enum name and the consumables list in
 * ItemData. The header's prefix tests drive most choices here, so renaming an item can change how
 * it is treated: rings use the equipment names and folders, and all books share one sprite.
 */
#include "state/ItemHelper.h"

#include <algorithm>

#include "state/EquipmentHelper.h"
#include "state/ItemData.h"
#include "library/SpritePool.h"

ItemCategory ItemHelper::GetCategory(ItemId id) {
    const auto& c = ItemData::Consumables;
    return std::find(c.begin(), c.end(), id) != c.end() ? ItemCategory::Consumable : ItemCategory::Unique;
}

const std::vector<ItemId>& ItemHelper::Books() {
    static const std::vector<ItemId> books = [] {
        std::vector<ItemId> list;
        // The filter is a name prefix, so the BookMusic items are in the list as well.
        for (ItemId id : engine::EnumValues<ItemId>())
            if (IsBook(id)) list.push_back(id);
        return list;
    }();
    return books;
}

bool ItemHelper::IsItem(std::string_view id) {
    return engine::TryToEnum<ItemId>(id).has_value();
}

std::string ItemHelper::GetNameTerm(ItemId id) {
    // Rings are tested first because GetCategory would class them as Unique. Potion1 falls through
    // and gives "Items/Name/Consumable/Potion1".
    if (IsRing(id)) return EquipmentHelper::GetNameTerm(engine::Str(id));
    return "Items/Name/" + engine::Str(GetCategory(id)) + "/" + engine::Str(id);
}

std::string ItemHelper::GetDescTerm(ItemId id) {
    if (IsRing(id)) return "Equipment/DeDescriptionscri/" + engine::Str(id);
    return "Items/Description/" + engine::Str(GetCategory(id)) + "/" + engine::Str(id);
}

engine::Sprite* ItemHelper::GetSprite(ItemId id) {
    // The pool holds resource paths, so it may outlive the world whose cache it reads.
    static const RUzevivur::SpritePool pool = [] {
        RUzevivur::SpritePool p(SpritesPath);
        for (ItemId item : engine::EnumValues<ItemId>()) {
            const std::string name = engine::Str(item);
            if (IsBook(item)) {
                p.Add({"Book"});
            } else if (IsRing(item)) {
                const std::string set = engine::Str(EquipmentHelper::GetSet(name));
                p.Add(true, std::string(EquipmentHelper::SpritesPath) + set + "/", {name});
            } else {
                p.Add({name});
            }
        }
        return p;
    }();
    // The name asked for must match the one added to the pool, hence the same book test.
    return pool.Get(IsBook(id) ? std::string("Book") : engine::Str(id));
}
