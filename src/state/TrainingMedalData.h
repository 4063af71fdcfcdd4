#pragma once
// TrainingMedalData: the thresholds of the three medals of each discipline (grades 0 to 6) and the
// grade a value reaches. The combo medals are keyed by the stat's name followed by "Combo" or
// "ComboStar", the keys of the stored bests in the game statistics.

#include <array>
#include <string>
#include <string_view>

#include "ids/MainStats.h"
#include "ids/MedalId.h"

namespace Training {

class TrainingMedalData {
public:
    static constexpr int NbMedalRank = 6;
    using Grades = std::array<int, NbMedalRank + 1>;

    /// The thresholds of grades 0 to 6 of a combo key, or nullptr for a key outside the table.
    static const Grades* RequirementCombo(std::string_view key);
    /// Completed missions for grades 0 to 6, the same for every stat.
    static const Grades& requirementMission();

    /// The stat's name followed by the medal's ("MeleeCombo", "RangeComboStar"). The keys are
    /// made once: the drills ask for them at every score.
    static const std::string& Key(MainStats stats, MedalId id);
    /// The stored best of a combo key, truncated toward zero; 0 when none is stored.
    static int StoredBest(std::string_view key);

    /// The highest grade whose threshold the value reaches; 0 for none.
    static int getGrade(const Grades& thresholds, int value);
    /// The grade of a combo value (-1: the stored best); an unknown key logs and gives 0.
    static int GetMedalComboGrade(std::string_view key, int forComboValue = -1);
    static int GetMedalMissionGrade(int missionNum);
    /// The threshold of a grade (-1: the current one); a grade outside 0..6 gives 0, as does an
    /// unknown key (logged).
    static int GetRequirementCombos(std::string_view key, int grade = -1);
    /// The threshold of the grade after the current one; 0 when every medal is won.
    static int GetNextRequirementCombos(std::string_view key);
    static int GetRequirementMission(int grade);
};

}  // namespace Training
