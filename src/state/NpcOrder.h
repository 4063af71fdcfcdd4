#pragma once
// The order in which the museum gallery shows the defeated NPCs and counts its completion: every
// id but None, the mercenaries and the final boss's second phase.

#include <vector>

#include "ids/NpcId.h"

class NpcOrder {
public:
    NpcOrder() = delete;
    static const std::vector<NpcId>& List();
};
