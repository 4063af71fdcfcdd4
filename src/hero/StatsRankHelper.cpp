/*
 * Converts stat values to ranks through the ascending table of steps, and reads the hero's own
 * values through HeroState::Instance.
 */
#include "hero/StatsRankHelper.h"

#include "hero/HeroState.h"

int StatsRankHelper::Rank(MainStats id, float statsValue) {
    if (id == MainStats::None) return 0;
    int rank = 0;
    // The last step reached wins: 3500 passes 0, 350 and 3000, giving rank 2.
    for (int r = 0; r <= NbRank; ++r)
        if (statsValue >= StatsRankSteps[static_cast<size_t>(r)]) rank = r;
    return rank;
}

int StatsRankHelper::Rank(MainStats id) {
    HeroState* hero = HeroState::Instance();
    return hero ? Rank(id, hero->GetStats(id)) : 0;
}

int StatsRankHelper::NeededPoint(int rank) {
    // The highest rank has no next step to subtract; rank 1 needs 3000 - 350 = 2650.
    if (rank + 1 > NbRank) return InfiniteRankNeededPoint;
    if (rank < 0) rank = 0;
    return static_cast<int>(StatsRankSteps[static_cast<size_t>(rank + 1)] -
                            StatsRankSteps[static_cast<size_t>(rank)]);
}

int StatsRankHelper::NbRankMax() {
    int n = 0;
    for (MainStats id : engine::EnumValues<MainStats>())
        if (Rank(id) >= NbRank) ++n;
    return n;
}
