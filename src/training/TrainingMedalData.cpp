/*
 * Holds the counts that each medal grade asks for and looks them up, by key for the combo medals
 * and from one shared row for missions. The pointer lookup answers null for a key it lacks, and
 * the lookup by grade turns that into a logged 0.
 */
#include "training/TrainingMedalData.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace Training {

const TrainingMedalData::Grades* TrainingMedalData::RequirementCombo(std::string_view key) {
    // Static, so the returned pointers stay valid for later calls.
    static const std::map<std::string, Grades, std::less<>> table{
        {"MeleeCombo", {0, 50, 100, 150, 200, 300, 400}},    {"RangeCombo", {0, 50, 100, 150, 250, 400, 600}},
        {"MagicCombo", {0, 50, 100, 150, 200, 300, 400}},    {"DefenseCombo", {0, 50, 100, 150, 250, 400, 600}},
        {"AgilityCombo", {0, 20, 40, 60, 120, 200, 300}},    {"MeleeComboStar", {0, 8, 15, 20, 30, 40, 50}},
        {"RangeComboStar", {0, 8, 15, 20, 30, 40, 50}},      {"MagicComboStar", {0, 5, 10, 20, 30, 40, 50}},
        {"DefenseComboStar", {0, 8, 15, 30, 50, 60, 70}},    {"AgilityComboStar", {0, 8, 15, 20, 30, 40, 50}},
    };
    auto it = table.find(key);
    return it != table.end() ? &it->second : nullptr;
}

int TrainingMedalData::GetRequirementCombos(std::string_view key, int grade) {
    const Grades* g = RequirementCombo(key);
    if (!g) {
        engine::Log::Error("Dictionary RequirementCombo do not have a key " + std::string(key));
        return 0;
    }
    // The clamp keeps the index inside the seven entries: for "MeleeCombo", grade -1 reads 0 and
    // grade 9 reads 400.
    return (*g)[static_cast<size_t>(std::clamp(grade, 0, NbMedalRank))];
}

const TrainingMedalData::Grades& TrainingMedalData::requirementMission() {
    static const Grades grades{0, 10, 25, 40, 60, 80, 125};
    return grades;
}

}  // namespace Training
