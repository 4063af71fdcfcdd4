#pragma once
// One row of the skill table: the level maximum and, for an active skill, its three statistics.

#include <string>
#include <vector>

class SkillDataStru {
public:
    explicit SkillDataStru(int upgradeMax = 5) : LevelMax(upgradeMax) {}

    void AssignStats(std::vector<std::string> stats) { Stats = std::move(stats); }
    std::string ToString() const { return std::to_string(LevelMax); }

    int LevelMax;
    /// Empty for a passive skill.
    std::vector<std::string> Stats;
};
