#pragma once
// The endless mode's constants and its pool of enemies.

#include <vector>

#include "ids/NpcId.h"
#include "engine/core/Service.h"

class EndlessData : public engine::Service {
public:
    /// Stages per shell.
    static constexpr int Step = 5;
    /// Percentage threshold for a three-boss stage.
    static constexpr int TrioBossChance = 20;
    /// Every this many stages, the last wave is the final boss alone.
    static constexpr int ZazeStep = 30;
    /// Highest shell rank shown.
    static constexpr int NbShellRank = 6;

    /// Every NpcId in ascending order but None, both Zaze phases and the mercenaries (81 entries).
    static const std::vector<NpcId>& Enemies();
};
