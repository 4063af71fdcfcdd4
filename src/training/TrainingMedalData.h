#pragma once
// TrainingMedalData: the thresholds of the three medals of each discipline (grades 0 to 6). The
// combo medals are keyed by the stat's name followed by "Combo" or "ComboStar", the keys of the
// stored bests. So far only the tables and their lookup; the medal views come with the medals.

#include <array>
#include <string>
#include <string_view>

namespace Training {

class TrainingMedalData {
public:
    static constexpr int NbMedalRank = 6;
    using Grades = std::array<int, NbMedalRank + 1>;

    /// The thresholds of grades 0 to 6 of a combo key, or nullptr for a key outside the table.
    static const Grades* RequirementCombo(std::string_view key);
    /// The threshold of a grade (clamped to 0..6) of a combo key; an unknown key logs and gives 0.
    static int GetRequirementCombos(std::string_view key, int grade);
    /// Completed missions for grades 0 to 6, the same for every stat.
    static const Grades& requirementMission();
};

}  // namespace Training
