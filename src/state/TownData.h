#pragma once
// The town's building table: the number of completed story combats that opens each building, in
// the order the town opens them.

#include "ids/ScenesId.h"
#include "engine/core/OrderedMap.h"

class TownData {
public:
    static const engine::OrderedMap<ScenesId, int>& BuildingUnlockStep() {
        static const engine::OrderedMap<ScenesId, int> table{
            {ScenesId::Tavern, 1}, {ScenesId::Museum, 5}, {ScenesId::Home, 12}, {ScenesId::Market, 18}};
        return table;
    }
};
