#pragma once
// The town's building table: the number of completed story combats that opens each building, in
// the order the town opens them. The market opens with the first fishing spot (after the third
// fight), so that the first rod is on sale when the lake can be reached.

#include "ids/ScenesId.h"
#include "engine/core/OrderedMap.h"

class TownData {
public:
    static const engine::OrderedMap<ScenesId, int>& BuildingUnlockStep() {
        static const engine::OrderedMap<ScenesId, int> table{
            {ScenesId::Tavern, 1}, {ScenesId::Market, 3}, {ScenesId::Museum, 5}, {ScenesId::Home, 12}};
        return table;
    }
};
