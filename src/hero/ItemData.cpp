/*
 * Caps how many of an item count as its maximum, with 1 for any id not listed.
 */
#include "hero/ItemData.h"

int ItemData::GetMaxQuantity(ItemId id) {
    switch (id) {
        case ItemId::Clover:
        case ItemId::Coupon:
        case ItemId::PetFood:
            return 99;
        case ItemId::Potion1:
        case ItemId::Potion2:
        case ItemId::Potion3:
            return 3;
        default:
            return 1;
    }
}
