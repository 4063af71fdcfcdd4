/*
 * Builds the mission tables of five disciplines once, then answers from them which mission type a
 * number stands for and how high its goal is. The number's remainder by the cycle length picks the
 * type, and its quotient says how many times the goal has been raised. Each type in a stat's cycle
 * therefore needs an entry in that stat's goals.
 */
#include "state/MissionData.h"

#include <algorithm>

#include "state/TrainingMedalData.h"

namespace Training {

namespace {
/// A non-negative index into a cycle of n, also for a negative mission number.
int cycleIndex(int num, int n) { return ((num % n) + n) % n; }
}  // namespace

MissionData::MissionData() {
    using T = MissionType;
    const std::vector<MissionType> cycle{T::Combo, T::Star, T::NoMistake, T::ComboStar, T::StatsUp};
    // Pairs hold start and step, and their cap comes from the medal table. Triples hold start,
    // step and their own cap.
    struct Row {
        MainStats stat;
        int combo[2], star[2], comboStar[3], noMistake[3], statsUp[3];
    };
    const Row rows[] = {
        {MainStats::Melee, {25, 7}, {10, 4}, {5, 2, 40}, {15, 2, 60}, {3, 1, 50}},
        {MainStats::Range, {25, 7}, {10, 4}, {5, 2, 40}, {15, 2, 60}, {3, 1, 50}},
        {MainStats::Magic, {18, 5}, {4, 2}, {3, 1, 25}, {10, 1, 60}, {3, 1, 50}},
        {MainStats::Defense, {25, 7}, {8, 4}, {5, 2, 40}, {15, 2, 60}, {3, 1, 50}},
        {MainStats::Agility, {10, 4}, {5, 3}, {4, 1, 40}, {15, 2, 60}, {3, 1, 50}},
    };
    for (const Row& r : rows) {
        order[r.stat] = cycle;
        auto& g = goal[r.stat];
        g[T::Combo] = MissionDataStru(r.combo[0], r.combo[1], maxCombo(r.stat));
        g[T::Star] = MissionDataStru(r.star[0], r.star[1], maxComboStar(r.stat));
        g[T::ComboStar] = MissionDataStru(r.comboStar[0], r.comboStar[1], r.comboStar[2]);
        g[T::NoMistake] = MissionDataStru(r.noMistake[0], r.noMistake[1], r.noMistake[2]);
        g[T::StatsUp] = MissionDataStru(r.statsUp[0], r.statsUp[1], r.statsUp[2]);
    }
}

// Number 7 gives index 2, NoMistake; number -1 wraps round to index 4, StatsUp. A stat without a
// row makes at() throw.
MissionType MissionData::GetType(MainStats stat, int num) const {
    const auto& cycle = order.at(stat);
    return cycle[static_cast<size_t>(cycleIndex(num, static_cast<int>(cycle.size())))];
}

int MissionData::GetGoal(MainStats stat, int num) const {
    const MissionDataStru& e = goal.at(stat).at(GetType(stat, num));
    // Whole passes through the cycle, with negative numbers held at pass 0 so the goal can't fall
    // below its start. For Magic, number 12 is NoMistake on pass 2: 10 + 2 * 1 = 12, under its cap
    // of 60.
    const int q = std::max(num, 0) / static_cast<int>(order.at(stat).size());
    const int g = e.start + q * e.step;
    return e.max == -1 ? g : std::min(g, e.max);
}

// Read from the medal requirements, so a change to those moves the mission cap with it.
int MissionData::maxCombo(MainStats stat) {
    return TrainingMedalData::GetRequirementCombos(TrainingMedalData::Key(stat, MedalId::Combo), TrainingMedalData::NbMedalRank);
}

int MissionData::maxComboStar(MainStats stat) {
    return TrainingMedalData::GetRequirementCombos(TrainingMedalData::Key(stat, MedalId::ComboStar),
                                                   TrainingMedalData::NbMedalRank);
}

}  // namespace Training
