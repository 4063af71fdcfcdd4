#pragma once
// NpcTownData: the idle animations of the town's characters and their weights. A name is a stem
// ("idle" or "special") followed directly by a number; the Trainer has the bare stem. A weight of
// 0 keeps the animation in the table but it is never drawn. The Sailor has no table.

#include <string>

#include "engine/core/OrderedMap.h"
#include "ids/NpcTownId.h"

namespace Town {

class NpcTownData {
public:
    static constexpr const char* idle = "idle";
    static constexpr const char* spe = "special";

    using Chances = engine::OrderedMap<std::string, int>;
    static const engine::OrderedMap<NpcTownId, Chances>& AnimChances();
    /// The character's table, or nullptr when it has none.
    static const Chances* Get(NpcTownId id);
    /// The first animation of the character's table; "" when it has none.
    static std::string GetDefault(NpcTownId id);
};

}  // namespace Town
