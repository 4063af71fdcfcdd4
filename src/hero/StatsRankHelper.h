#pragma once
// StatsRankHelper: the rank (0 to 5) of a main stat from its value, and the ranks of the hero.

#include <array>

#include "hero/MainStats.h"

class StatsRankHelper {
public:
    static constexpr int NbRank = 5;
    static constexpr std::array<float, 6> StatsRankSteps{0, 350, 3000, 10000, 20000, 50000};
    static constexpr int InfiniteRankNeededPoint = 20000;

    /// 0 for None; otherwise the highest rank whose step the value reaches.
    static int Rank(MainStats id, float statsValue);
    /// The hero's current rank in the stat (0 without a hero state).
    static int Rank(MainStats id);
    static int NeededPoint(int rank);
    /// How many main stats of the hero are at the highest rank.
    static int NbRankMax();
};
