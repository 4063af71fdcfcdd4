#pragma once
// MissionData: the goals of every discipline's mission chain. Each stat cycles through five
// mission types; each pass through the cycle asks for `step` more, up to `max` (-1: no cap).

#include <map>
#include <vector>

#include "engine/core/Service.h"
#include "ids/MainStats.h"
#include "ids/MissionType.h"

namespace Training {

class MissionDataStru {
public:
    MissionDataStru() = default;
    /// Note the order: start, step, max.
    MissionDataStru(int start, int step, int max) : start(start), max(max), step(step) {}

    int start = 0;
    int max = -1;
    int step = 0;
};

class MissionData : public engine::Service {
public:
    MissionData();

    MissionType GetType(MainStats stat, int num) const;
    int GetGoal(MainStats stat, int num) const;
    static bool HasSavableProgess(MissionType type) { return type == MissionType::Star || type == MissionType::StatsUp; }
    /// The grade-6 thresholds of the stat's combo and star-combo medals.
    static int maxCombo(MainStats stat);
    static int maxComboStar(MainStats stat);

    std::map<MainStats, std::vector<MissionType>> order;
    std::map<MainStats, std::map<MissionType, MissionDataStru>> goal;
};

}  // namespace Training
