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
    /// The highest endless index the generator gives: up to it a stage's seed, its id and the
    /// levels of its waves (and of a hired mercenary) stay within an int. A saved index beyond it
    /// is brought back to it on load.
    static constexpr int MaxStageIndex = 400'000'000;

    /// Every NpcId in ascending order but None, both Zaze phases and the mercenaries (81 entries).
    static const std::vector<NpcId>& Enemies();
};
