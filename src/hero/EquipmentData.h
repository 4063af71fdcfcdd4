#pragma once
// The static equipment tables the interface reads: the sets in order and the effect of every ring
// ("RingA" or "RingB" followed by the set's name).

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "hero/RingEffect.h"
#include "hero/SetId.h"

struct RingDataStru {
    explicit RingDataStru(RingEffect e = RingEffect::None) : effect(e) {}
    RingEffect effect;
};

class EquipmentData {
public:
    static const std::vector<SetId>& SetList();
    static int NbSet() { return static_cast<int>(SetList().size()); }
    static const engine::OrderedMap<std::string, RingDataStru>& RingData();
    /// The ring's row; a ring the table lacks carries no effect.
    static RingDataStru GetRing(const std::string& ringFullId);
};
