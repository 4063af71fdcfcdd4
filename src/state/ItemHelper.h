#pragma once
// ItemHelper: classifies items (consumable, book, music, quest, ring, potion), builds the term
// paths of their names and descriptions and finds their sprites.

#include <string>
#include <string_view>
#include <vector>

#include "ids/ItemCategory.h"
#include "ids/ItemId.h"

namespace engine {
class Sprite;
}

class ItemHelper {
public:
    static constexpr const char* SpritesPath = "Animation/Character/Vize/Skin/Items/";

    static bool IsConsumable(ItemId id) { return GetCategory(id) == ItemCategory::Consumable; }
    /// Consumables are counted; every other item is unique.
    static ItemCategory GetCategory(ItemId id);
    static bool IsBook(ItemId id) { return engine::Str(id).starts_with("Book"); }
    static bool IsMusic(ItemId id) { return engine::Str(id).starts_with("BookMusic"); }
    static bool IsQuest(ItemId id) { return engine::Str(id).starts_with("Quest"); }
    static bool IsRing(ItemId id) { return engine::Str(id).starts_with("Ring"); }
    static bool IsPotion(ItemId id) {
        return id == ItemId::Potion1 || id == ItemId::Potion2 || id == ItemId::Potion3;
    }
    /// The eighteen books, in item order.
    static const std::vector<ItemId>& Books();
    /// The text is the name of an item.
    static bool IsItem(std::string_view id);

    /// "Items/Name/<category>/<item>" ("Equipment/Name/<item>" for a ring).
    static std::string GetNameTerm(ItemId id);
    /// "Items/Description/<category>/<item>" ("Equipment/DeDescriptionscri/<item>" for a ring).
    static std::string GetDescTerm(ItemId id);
    /// The item's sprite: "Book" for every book, the set's ring sprite for a ring item, else the
    /// sprite of the item's name; nullptr when it did not load.
    static engine::Sprite* GetSprite(ItemId id);
};
