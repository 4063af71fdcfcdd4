/*
 * Grades training results against fixed threshold rows. A combo key selects its row, a given value
 * or the stored best is compared with it, and the grade found then serves as an index into the
 * same row to read the current or next requirement. Missions share a single row for all stats.
 */
#include "state/TrainingMedalData.h"

#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "library/GameStats.h"

namespace Training {

const TrainingMedalData::Grades* TrainingMedalData::RequirementCombo(std::string_view key) {
    // The transparent std::less<> lets find compare a string_view directly, without building a
    // string for each lookup.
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

const TrainingMedalData::Grades& TrainingMedalData::requirementMission() {
    static const Grades grades{0, 10, 25, 40, 60, 80, 125};
    return grades;
}

const std::string& TrainingMedalData::Key(MainStats stats, MedalId id) {
    // Adding to a std::map does not move its existing entries, so references returned earlier stay
    // valid while new keys are made.
    static std::map<std::pair<MainStats, MedalId>, std::string> keys;
    auto it = keys.find({stats, id});
    if (it == keys.end())
        it = keys.emplace(std::pair{stats, id}, std::string(engine::Str(stats)) + std::string(engine::Str(id))).first;
    return it->second;
}

int TrainingMedalData::StoredBest(std::string_view key) {
    using RUzevivur::GameStats;
    // State() is tested first, so neither Has nor Get is called while there are no game
    // statistics.
    return GameStats::State() && GameStats::Has(key) ? static_cast<int>(GameStats::Get(key)) : 0;
}

int TrainingMedalData::getGrade(const Grades& thresholds, int value) {
    // Searching from the top makes the first threshold met the highest grade, which relies on rows
    // that rise from grade to grade. For MeleeCombo, 120 misses 400, 300, 200 and 150, then meets
    // 100 at index 2.
    for (int i = NbMedalRank; i >= 0; --i)
        if (value >= thresholds[static_cast<size_t>(i)]) return i;
    return 0;
}

namespace {
const TrainingMedalData::Grades* comboTable(std::string_view key) {
    const TrainingMedalData::Grades* g = TrainingMedalData::RequirementCombo(key);
    if (!g) engine::Log::Error("Dictionary RequirementCombo do not have a key " + std::string(key));
    return g;
}
}  // namespace

int TrainingMedalData::GetMedalComboGrade(std::string_view key, int forComboValue) {
    const Grades* g = comboTable(key);
    if (!g) return 0;
    return getGrade(*g, forComboValue == -1 ? StoredBest(key) : forComboValue);
}

int TrainingMedalData::GetMedalMissionGrade(int missionNum) { return getGrade(requirementMission(), missionNum); }

int TrainingMedalData::GetRequirementCombos(std::string_view key, int grade) {
    const Grades* g = comboTable(key);
    if (!g) return 0;
    // An unknown key has already returned above, so this second lookup cannot log the error twice.
    if (grade == -1) grade = GetMedalComboGrade(key, -1);
    return grade >= 0 && grade <= NbMedalRank ? (*g)[static_cast<size_t>(grade)] : 0;
}

int TrainingMedalData::GetNextRequirementCombos(std::string_view key) {
    const Grades* g = comboTable(key);
    if (!g) return 0;
    // A stored MeleeCombo of 120 is grade 2, so next is 3 and the result 150. From grade 6, next
    // is 7, which has no threshold.
    const int next = GetMedalComboGrade(key, -1) + 1;
    return next <= NbMedalRank ? (*g)[static_cast<size_t>(next)] : 0;
}

int TrainingMedalData::GetRequirementMission(int grade) {
    return grade >= 0 && grade <= NbMedalRank ? requirementMission()[static_cast<size_t>(grade)] : 0;
}

}  // namespace Training
