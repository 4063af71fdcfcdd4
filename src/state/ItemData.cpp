/*
 * Answers how many of an item may be held and where it stands in the market's order, from fixed
 * tables alone.
 */
#include "state/ItemData.h"

#include <algorithm>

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
        // A new item lands here unless it gets a case, so a stackable one must be listed above.
        default:
            return 1;
    }
}

RUzevivur::Completion ItemData::GetRankInList(ItemId id) {
    auto it = std::find(MarketList.begin(), MarketList.end(), id);
    int current = it == MarketList.end() ? 0 : static_cast<int>(it - MarketList.begin()) + 1;
    return {static_cast<float>(current), static_cast<float>(MarketList.size() - 1)};
}
