// The mission chains (their types, goals and caps, progress and its saved part, completion,
// failure, the rank lock) and the medals (grades at their thresholds, what the stat's rank lets the
// player reach, the texts of the next medal), read without a scene.

#include "TrainingFixture.h"
#include "state/MedalHelper.h"
#include "state/MissionData.h"
#include "state/TrainingMedalData.h"
#include "training/ButtonTraining.h"
#include "training/MissionUI.h"
#include "training/ObjectiveUI.h"
#include "state/Tutorial.h"

namespace trainingtest {
namespace {

using Training::MissionData;
using Training::MissionType;
using Training::TrainingMedalData;

// Indexed by rank: each entry is a stat value that gives that rank, so tests can ask for a rank;
// RankStat[3] is 10000, for example.
constexpr float RankStat[] = {0, 350, 3000, 10000, 20000, 50000};

// The manager takes the mission number and saved progress from MissionState, so a test writes
// there first and then starts the manager, as StartAt does. Reports go in through Send and Fail,
// and results are read back from both objects. The medal tests use the same fixture under the name
// Medals.
class Missions : public TrainingTest {
protected:
    Missions() {
        // No drill runs here to set these, so the running flag and the current stat are set by
        // hand.
        Training::MainTraining::SetRunning(true);
        Training::MainTraining::SetCurrent(MainStats::Melee);
    }
    Training::MissionManager& M() { return *C().Resolve<Training::MissionManager*>(); }
    Training::MissionState& S() { return *C().Resolve<Training::MissionState*>(); }
    const MissionData& D() { return *C().Resolve<MissionData*>(); }
    /// Starts the stat's mission num (saved progress curr) as a run start does.
    void StartAt(MainStats stat, int num, int curr = 0) {
        Training::MainTraining::SetCurrent(stat);
        // Number and progress must be in place before Start, which reads them. The true marks the
        // start of a run; the next mission within the same run is started with false.
        S().SetNum(stat, num);
        S().SetCurrentProgress(stat, curr);
        M().Start(true);
    }
};

TEST_F(Missions, TypesAndGoalsFollowTheCycleAndStopAtTheirCaps) {
    struct Case {
        MainStats stat;
        int num;
        MissionType type;
        int goal;
    };
    // The type is the number's place in a cycle of five, and the goal grows with each full cycle:
    // melee combo goals go 25, 32, 39 for missions 0, 5 and 10. Far along the chain the goal stays
    // at its cap, as magic's 25 does at both 113 and 203. In C++ -1 % 5 is -1, so a negative
    // number has to be wrapped to place 4, which gives StatsUp with goal 3.
    const Case cases[] = {
        {MainStats::Melee, 0, MissionType::Combo, 25},      {MainStats::Melee, 1, MissionType::Star, 10},
        {MainStats::Melee, 2, MissionType::NoMistake, 15},  {MainStats::Melee, 3, MissionType::ComboStar, 5},
        {MainStats::Melee, 4, MissionType::StatsUp, 3},     {MainStats::Melee, 5, MissionType::Combo, 32},
        {MainStats::Melee, 10, MissionType::Combo, 39},     {MainStats::Agility, 3, MissionType::ComboStar, 4},
        {MainStats::Agility, 8, MissionType::ComboStar, 5}, {MainStats::Magic, 113, MissionType::ComboStar, 25},
        {MainStats::Magic, 5 * 40 + 3, MissionType::ComboStar, 25},
        {MainStats::Melee, 5 * 200, MissionType::Combo, 400},   // the top combo medal caps it
        {MainStats::Defense, 5 * 200 + 1, MissionType::Star, 70},  // the top star-combo medal
        {MainStats::Range, 5 * 200 + 2, MissionType::NoMistake, 60},
        {MainStats::Range, 5 * 200 + 4, MissionType::StatsUp, 50},
        {MainStats::Melee, -1, MissionType::StatsUp, 3},  // a negative number still finds its place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::Str(c.stat)) + " " + std::to_string(c.num));
        EXPECT_EQ(D().GetType(c.stat, c.num), c.type);
        EXPECT_EQ(D().GetGoal(c.stat, c.num), c.goal);
    }
    // Caps depend on the stat: the combo goal ends at 300 for agility but at 400 for melee.
    EXPECT_EQ(MissionData::maxCombo(MainStats::Agility), 300);
    EXPECT_EQ(MissionData::maxComboStar(MainStats::Defense), 70);
}

TEST_F(Missions, EachTypeCompletesOnItsOwnReportsAndTheNumberAdvances) {
    struct Case {
        int num;
        MissionType type;
        std::vector<std::pair<MissionType, int>> reports;  // the last one completes
    };
    // Star, NoMistake and StatsUp add their reports up: 9 + 1 reaches 10, 14 + 1 reaches 15 and
    // three single ones reach 3. The first two cases open with a 99 of another type, which must
    // not count.
    const Case cases[] = {
        {0, MissionType::Combo, {{MissionType::Star, 99}, {MissionType::Combo, 24}, {MissionType::Combo, 25}}},
        {1, MissionType::Star, {{MissionType::Combo, 99}, {MissionType::Star, 9}, {MissionType::Star, 1}}},
        {2, MissionType::NoMistake, {{MissionType::NoMistake, 14}, {MissionType::NoMistake, 1}}},
        {3, MissionType::ComboStar, {{MissionType::ComboStar, 4}, {MissionType::ComboStar, 6}}},
        {4, MissionType::StatsUp, {{MissionType::StatsUp, 1}, {MissionType::StatsUp, 1}, {MissionType::StatsUp, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        StartAt(MainStats::Melee, c.num);
        ASSERT_TRUE(M().Running());
        ASSERT_EQ(M().Type(), c.type);
        std::vector<int> completed;
        // Collecting the numbers shows both that completion is reported exactly once and that it
        // carries the finished mission's number, not the next one.
        M().OnComplete.Add([&](int n) { completed.push_back(n); });
        for (size_t i = 0; i + 1 < c.reports.size(); ++i) M().Send(c.reports[i].first, c.reports[i].second);
        EXPECT_TRUE(completed.empty());
        EXPECT_EQ(S().GetNum(MainStats::Melee), c.num);
        M().Send(c.reports.back().first, c.reports.back().second);
        EXPECT_EQ(completed, std::vector<int>{c.num});
        EXPECT_EQ(S().GetNum(MainStats::Melee), c.num + 1);
        // Progress stops at the goal even when a report overshoots it: the star combo case sends 6
        // for a goal of 5 and must read 5. The saved number has already moved on, while the
        // manager keeps the finished mission until Start is called.
        EXPECT_EQ(M().Curr(), M().Goal());
        EXPECT_TRUE(M().Completing());
        M().Send(c.type, 1000);  // ignored until the next mission starts
        EXPECT_EQ(completed.size(), 1u);
        // The handler holds a reference to completed, which dies at the end of this loop turn.
        // Left in place, it would write to a destroyed vector when the next case completes.
        M().OnComplete.Clear();
        M().Start(false);
        EXPECT_EQ(M().Num(), c.num + 1);
        EXPECT_EQ(M().Curr(), 0);
        EXPECT_EQ(S().GetCurrentProgress(MainStats::Melee), 0);
    }
}

TEST_F(Missions, StarsAndFullBarsKeepTheirProgressAcrossRunsTheOthersStartAtZero) {
    StartAt(MainStats::Melee, 1);  // Star, 10
    M().Send(MissionType::Star, 1);
    M().Send(MissionType::Star, 1);
    // Star progress is saved with each report and not at the end of the run, so the Start(true)
    // below picks up the 2 again.
    EXPECT_EQ(S().GetCurrentProgress(MainStats::Melee), 2);
    M().Fail(MissionType::Combo);  // a miss fails no star mission
    EXPECT_EQ(M().Curr(), 2);
    M().Start(true);  // the next run
    EXPECT_EQ(M().Curr(), 2);
    // The 7 is written to the saved state on purpose: this type has to be done within one run, so
    // it starts at 0 all the same.
    StartAt(MainStats::Melee, 2, 7);  // NoMistake ignores a saved progress
    EXPECT_EQ(M().Curr(), 0);
}

TEST_F(Missions, OneMissFailsNoMistakeAndACombo) {
    StartAt(MainStats::Melee, 2);
    // One second short of the goal of 15, so the failure has the most to lose. It clears the
    // progress but keeps the mission number, so the same mission is tried again.
    for (int s = 0; s < 14; ++s) M().Send(MissionType::NoMistake, 1);
    EXPECT_EQ(M().Curr(), 14);
    M().Fail(MissionType::NoMistake);
    EXPECT_EQ(M().Curr(), 0);
    EXPECT_EQ(S().GetNum(MainStats::Melee), 2);
    StartAt(MainStats::Melee, 0);
    M().Send(MissionType::Combo, 20);
    M().Fail(MissionType::Combo);
    EXPECT_EQ(M().Curr(), 0);
}

TEST_F(Missions, TheStatsRankLocksTheChainPastItsMissionMedalAndTheTutorialStopsIt) {
    struct Case {
        int rank, num;
        bool running;
    };
    // The limit itself still runs and the number after it is locked: rank 0 goes up to mission 10
    // and rank 1 up to 25. At rank 5 even mission 500 runs.
    for (Case c : {Case{0, 10, true}, Case{0, 11, false}, Case{1, 25, true}, Case{1, 26, false}, Case{4, 81, false},
                   Case{5, 500, true}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " " + std::to_string(c.num));
        SetStat(MainStats::Melee, RankStat[c.rank]);
        StartAt(MainStats::Melee, c.num);
        EXPECT_EQ(M().Running(), c.running);
        // The report is larger than any goal, so a running mission must complete while a locked
        // one ignores it: at rank 1, 25 becomes 26 but 26 stays 26.
        M().Send(M().Type(), 100000);
        EXPECT_EQ(S().GetNum(MainStats::Melee), c.running ? c.num + 1 : c.num);
    }
    // Rank 0 with mission 0 would normally run, so only the tutorial can be what stops it.
    SetStat(MainStats::Melee, 0);
    Tutorial::SetRunning(true);
    StartAt(MainStats::Melee, 0);
    M().Send(MissionType::Combo, 100);
    EXPECT_EQ(S().GetNum(MainStats::Melee), 0);
    EXPECT_EQ(Training::ObjectiveUI::ObjectiveText(50, true, 3), "");
    // The flag is set through the class and not on the fixture, so it is put back here to keep it
    // from reaching later tests.
    Tutorial::SetRunning(false);
}

TEST_F(Missions, TheDescriptionsOfEachType) {
    EXPECT_EQ(Training::MissionUI::Description(MissionType::Combo, 25), "Reach combo x25");
    EXPECT_EQ(Training::MissionUI::Description(MissionType::ComboStar, 5), "Reach star combo x5");
    EXPECT_EQ(Training::MissionUI::Description(MissionType::Star, 10), "Collect 10 stars");
    EXPECT_EQ(Training::MissionUI::Description(MissionType::NoMistake, 15), "No mistake for 15 seconds");
    EXPECT_EQ(Training::MissionUI::Description(MissionType::StatsUp, 3), "Fill the bar");
}

using Medals = Missions;

TEST_F(Medals, GradesAtJustBelowAndJustAboveEachKindOfThreshold) {
    struct Case {
        MedalId id;
        MainStats stat;
        float value;  // the stored best, or the completed missions
        int grade;
    };
    // Thresholds are inclusive: a melee combo of 149 is grade 2 and 150 is grade 3. A fraction
    // below does not round up, so 49.9 earns nothing, and 5000 stays at the top grade, 6. They
    // also differ by stat: agility has its first combo grade at 20 already.
    const Case cases[] = {
        {MedalId::Combo, MainStats::Melee, 149, 2},       {MedalId::Combo, MainStats::Melee, 150, 3},
        {MedalId::Combo, MainStats::Melee, 151, 3},       {MedalId::Combo, MainStats::Melee, 5000, 6},
        {MedalId::Combo, MainStats::Melee, 0, 0},         {MedalId::Combo, MainStats::Melee, 49.9f, 0},
        {MedalId::Combo, MainStats::Agility, 20, 1},      {MedalId::ComboStar, MainStats::Defense, 29, 2},
        {MedalId::ComboStar, MainStats::Defense, 30, 3},  {MedalId::ComboStar, MainStats::Defense, 31, 3},
        {MedalId::ComboStar, MainStats::Magic, 4, 0},     {MedalId::ComboStar, MainStats::Magic, 5, 1},
        {MedalId::Mission, MainStats::Range, 9, 0},       {MedalId::Mission, MainStats::Range, 10, 1},
        {MedalId::Mission, MainStats::Range, 11, 1},      {MedalId::Mission, MainStats::Range, 125, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::Str(c.id)) + " " + std::string(engine::Str(c.stat)) + " " +
                     std::to_string(c.value));
        // Mission medals have no stored best of their own; their grade follows from the mission
        // number, while the other two kinds read a best kept in GameStats.
        if (c.id == MedalId::Mission) S().SetNum(c.stat, static_cast<int>(c.value));
        else RUzevivur::GameStats::Set(TrainingMedalData::Key(c.stat, c.id), c.value);
        EXPECT_EQ(MedalHelper::Rank(c.id, c.stat), c.grade);
    }
    // Grades outside the table, above 6 or negative, give 0 instead of reading past its ends.
    EXPECT_EQ(TrainingMedalData::GetRequirementCombos("MeleeCombo", 7), 0);
    EXPECT_EQ(TrainingMedalData::GetRequirementMission(-2), 0);
}

TEST_F(Medals, TheStatsRankLimitsWhatIsAvailableAndTheCardsTextSaysSo) {
    struct Case {
        MedalId id;
        MainStats stat;
        int rank;
        float value;
        bool available;
        std::string info;
    };
    // A best of 60 lies between the medals at 50 and 100: at rank 0 the next one is out of reach,
    // at rank 1 the text names 100. For missions the number itself decides: at rank 0, 10 still
    // counts as available and 11 does not, the same limit at which the chain locks.
    const Case cases[] = {
        {MedalId::Combo, MainStats::Range, 0, 60, false, "Max for this rank"},
        {MedalId::Combo, MainStats::Range, 1, 60, true, "Next medal: 100"},
        {MedalId::ComboStar, MainStats::Defense, 4, 65, true, "Next medal: 70"},
        {MedalId::ComboStar, MainStats::Defense, 3, 65, false, "Max for this rank"},
        {MedalId::Mission, MainStats::Magic, 0, 10, true, "Next medal: 25"},
        {MedalId::Mission, MainStats::Magic, 0, 11, false, "Max for this rank"},
        {MedalId::Combo, MainStats::Melee, 5, 400, true, ""},  // grade 6: no tooltip
        {MedalId::Combo, MainStats::Melee, 5, 300, true, "Next medal: 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        SetStat(c.stat, RankStat[c.rank]);
        if (c.id == MedalId::Mission) S().SetNum(c.stat, static_cast<int>(c.value));
        else RUzevivur::GameStats::Set(TrainingMedalData::Key(c.stat, c.id), c.value);
        EXPECT_EQ(MedalHelper::Available(c.id, c.stat), c.available);
        EXPECT_EQ(Training::ButtonTraining::MedalInfoText(c.id, c.stat), c.info);
    }
    // Every combo medal won: nothing next, still available, and the objective shows the best.
    RUzevivur::GameStats::Set("MeleeCombo", 612);
    // 0 stands for no next medal. ObjectiveText takes it as its first argument and then shows the
    // best instead of a goal.
    EXPECT_EQ(MedalHelper::Next(MedalId::Combo, MainStats::Melee), 0);
    EXPECT_TRUE(MedalHelper::Available(MedalId::Combo, MainStats::Melee));
    EXPECT_EQ(Training::ObjectiveUI::ObjectiveText(0, true, 612), "Best: 612");
    // Same goal and best in both lines; only the availability flag switches the text from the next
    // medal to the limit of the rank.
    EXPECT_EQ(Training::ObjectiveUI::ObjectiveText(150, true, 120), "Next medal: 150");
    EXPECT_EQ(Training::ObjectiveUI::ObjectiveText(150, false, 120), "Max for this rank");
    // Only melee, at 612, has reached grade 6; the combo of 60 left over for range is far below
    // it. No medal can have grade 7, so that count is 0.
    EXPECT_EQ(MedalHelper::NbMedalOfRank(MedalId::Combo, 6), 1);
    EXPECT_EQ(MedalHelper::NbMedalOfRank(MedalId::Combo, 7), 0);
}

}  // namespace
}  // namespace trainingtest
