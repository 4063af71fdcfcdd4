/*
 * Derives ranks, and the points inside them, by comparing stat values with the hub's step table.
 * Nothing is stored here: the methods about the hero go through the one-argument Rank, which looks
 * the hero state up on each call, so their results follow its current stats.
 */
#include "state/StatsRankHelper.h"

#include "engine/core/NumberFormat.h"
#include "library/ProjectService.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"

namespace {
constexpr auto& Steps = HeroStats::StatsRankSteps;
}

int StatsRankHelper::Rank(MainStats id, float statsValue) {
    if (id == MainStats::None) return 0;
    int rank = 0;
    // The loop does not stop at the first match, so the last step reached wins. It reads index
    // NbRank too, so the table needs NbRank + 1 entries.
    for (int r = 0; r <= HeroStats::NbRank; ++r)
        if (statsValue >= static_cast<float>(Steps[static_cast<size_t>(r)])) rank = r;
    return rank;
}

int StatsRankHelper::Rank(MainStats id) {
    HeroState* hero = RUzevivur::ProjectService<HeroState>();
    return hero ? Rank(id, hero->GetStats(id)) : 0;
}

int StatsRankHelper::NeededPoint(int rank) {
    // Tested before the table is read, since at the top rank the index rank + 1 would lie past the
    // last step.
    if (rank + 1 > HeroStats::NbRank) return HeroStats::InfiniteRankNeededPoint;
    if (rank < 0) rank = 0;
    return Steps[static_cast<size_t>(rank + 1)] - Steps[static_cast<size_t>(rank)];
}

float StatsRankHelper::CurrPoint(MainStats id, float statsValue) {
    const int rank = Rank(id, statsValue);
    if (rank >= HeroStats::NbRank) return 0;
    float points = statsValue;
    // The widths removed add up to Steps[rank] - Steps[0]. With steps of, say, 0, 100 and 250, a
    // value of 130 is at rank 1 and leaves 30.
    for (int k = 0; k < rank; ++k) points -= static_cast<float>(NeededPoint(k));
    return engine::format::RoundHalfEven(points);
}

bool StatsRankHelper::WouldRankUp(MainStats stats, float statsValue, float statsIncrease) {
    return Rank(stats, statsValue + statsIncrease) != Rank(stats, statsValue);
}

int StatsRankHelper::NbRankMax() {
    int n = 0;
    for (MainStats id : engine::EnumValues<MainStats>())
        if (Rank(id) >= HeroStats::NbRank) ++n;
    return n;
}

int StatsRankHelper::TotalRankLevel() {
    int total = 0;
    // The values include None, whose rank is 0, so it adds nothing to the sum.
    for (MainStats id : engine::EnumValues<MainStats>()) total += Rank(id);
    return total;
}

bool StatsRankHelper::HasOnePlatinum() {
    for (MainStats id : engine::EnumValues<MainStats>())
        if (Rank(id) >= 4) return true;
    return false;
}
