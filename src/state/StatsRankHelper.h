#pragma once
// StatsRankHelper: the rank (0 to 5) of a main stat from its value, the points inside a rank and
// to the next, and the ranks of the hero. The rank steps are the hub's (HeroStats::StatsRankSteps).

#include "ids/MainStats.h"

class StatsRankHelper {
public:
    /// 0 for None; otherwise the highest rank whose step the value reaches (0 when none).
    static int Rank(MainStats id, float statsValue);
    /// The hero's current rank in the stat (0 without a hero state).
    static int Rank(MainStats id);
    /// The points from the rank's step to the next one; 20000 from rank 5 on.
    static int NeededPoint(int rank);
    static int NeededPoint(MainStats id, float statsValue) { return NeededPoint(Rank(id, statsValue)); }
    /// The points made inside the current rank, rounded (halves to even); 0 at rank 5.
    static float CurrPoint(MainStats id, float statsValue);
    static bool WouldRankUp(MainStats stats, float statsValue, float statsIncrease);
    /// How many main stats of the hero are at the highest rank.
    static int NbRankMax();
    /// The sum of the hero's ranks (0 to 25).
    static int TotalRankLevel();
    /// At least one main stat at rank 4 or 5.
    static bool HasOnePlatinum();
};
