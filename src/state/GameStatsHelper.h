#pragma once
// GameStatsHelper: queries on the game statistics.

#include "ids/NpcId.h"
#include "library/GameStats.h"

class GameStatsHelper {
public:
    /// The enemy was killed at least once ("<npc>Killed" is 1 or more).
    static bool HasKilled(NpcId npc) {
        return RUzevivur::GameStats::Has(engine::Str(npc) + engine::Str(GameStatsId::Killed));
    }
};
