/*
 * Derives the names of a piece: Body and Iron give the attachment "Iron", while Sword and Iron
 * give "SwordIron" and the slot "Weapon".
 */
#include "state/EquipmentIds.h"

#include "state/EquipmentHelper.h"

EquipmentIds::EquipmentIds(const std::string& part, SetId set) : Set(set), Part(part) {
    const std::string setName = engine::Str(set);
    Full = part + setName;
    Attachment = EquipmentHelper::IsArmorPart(part) ? setName : Full;
    if (!IsRing()) Slot = EquipmentHelper::GetSlotFromPart(part);
}

std::string EquipmentIds::ToString() const {
    return "Part:" + Part + ", Set:" + engine::Str(Set) + " (Slot " + Slot.value_or("") + ")";
}
