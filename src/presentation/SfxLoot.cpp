/*
 * Turns what the hero obtains into a sound group name without playing it. LootSound chooses by
 * loot type and leaves items to ItemSound and equipment to EquipSound.
 */
#include "state/EquipmentHelper.h"
#include "state/ItemHelper.h"
#include "presentation/Sfx.h"

std::string Sfx::ItemSound(ItemId itemId) {
    if (ItemHelper::IsRing(itemId)) return "Equip" + engine::Str(EquipmentCategory::Ring);
    if (ItemHelper::IsPotion(itemId)) return "ObtainPotion";
    if (ItemHelper::IsBook(itemId)) return "ObtainBook";
    return "ObtainConsumable";
}

std::string Sfx::EquipSound(const EquipmentIds& ids) {
    const EquipmentCategory category = EquipmentHelper::GetCategory(ids.Attachment);
    // The Range category alone is too coarse to name a sound, so the part completes it, and a part
    // "Bow" gives "EquipBow".
    if (category == EquipmentCategory::Range) return "Equip" + ids.Part;
    return "Equip" + engine::Str(category);
}

std::string Sfx::LootSound(resources::LootType type, ItemId itemId, const EquipmentIds& ids) {
    switch (type) {
        case resources::LootType::Money:
            return "ObtainMoney";
        case resources::LootType::Xp:
            return "ObtainXp";
        case resources::LootType::Item:
            return ItemSound(itemId);
        case resources::LootType::Equipment:
            return EquipSound(ids);
    }
    // A type outside the four cases gives the empty name, which plays nothing.
    return "";
}
