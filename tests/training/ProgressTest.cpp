// The combo, the star combo and the bar: what a hit adds, the bests kept in the statistics and
// their cap by rank, the tutorial's faster bar, the full bar's remainder and the calendar, the
// pause after a miss, the display steps of the counters, and the wave ranges of Rand.

#include <set>

#include "TrainingFixture.h"
#include "state/Tutorial.h"
#include "training/ComboUI.h"
#include "training/Rand.h"
#include "state/TrainingMedalData.h"

namespace trainingtest {
namespace {

using RUzevivur::GameStats;
using Training::ComboUI;
using Training::MainTraining;
using Training::ProgressManager;
using Training::Rand;

// Feeds hits to a progress manager and reads back its combo, star combo, bar and stored bests. The
// constructor picks a running Melee drill for the tests built on this fixture; the cases about
// None and Defense switch the drill afterwards. The drill, the tutorial flag and the statistics
// are reached through static calls, so a test puts them in place before the hit it measures.
// Settings are changed in place through Settings(), which lets a test isolate one term of the
// fill. Later cases check the counters' step table, the range of Rand and the unlocked
// disciplines.
class Bar : public TrainingTest {
protected:
    Bar() {
        MainTraining::SetCurrent(MainStats::Melee);
        MainTraining::SetRunning(true);
    }
};

TEST_F(Bar, AStarHitAddsComboIncStarToTheComboButOneToTheStarCombo) {
    ProgressManager& p = Progress();
    // Pinned at 2 because with 1 the combo and the star combo would grow alike and the checks
    // below could not tell them apart.
    ASSERT_EQ(Settings().ComboIncStar(), 2);
    p.Increase(true);
    p.Increase(true);
    EXPECT_EQ(p.Combo(), 2 * Settings().ComboIncStar());
    EXPECT_EQ(p.ComboStar(), 2);
    p.Increase(false);
    // Two star hits and a plain one give 2 * 2 plus the base step. The plain hit leaves the star
    // combo at 2: Increase(false) does not end it.
    EXPECT_EQ(p.Combo(), 2 * Settings().ComboIncStar() + Settings().ComboIncBase());
    EXPECT_EQ(p.ComboStar(), 2);
    EXPECT_EQ(GameStats::Get("MeleeCombo"), static_cast<float>(p.Combo()));
    EXPECT_EQ(GameStats::Get("MeleeComboStar"), 2.f);
}

TEST_F(Bar, TheProgressOfAHitGrowsWithTheComboUpToTheLimit) {
    ProgressManager& p = Progress();
    const TrainingSettings& s = Settings();
    p.Increase(false);  // combo 1
    // The factor is 1, not 0, so the hit raises the combo first and the fill is worked out from
    // the new value.
    EXPECT_FLOAT_EQ(p.Progress(), (s.ProgressIncBase() + s.ComboProgressCoef() * 1) * s.progressMelee);
    // Emptying the bar leaves just the second hit's fill to compare.
    p.SetProgress(0);
    p.SetCombo(500);
    p.Increase(false);  // combo 501, clamped to the limit
    EXPECT_FLOAT_EQ(p.Progress(), (s.ProgressIncBase() + s.ComboProgressCoef() * static_cast<float>(s.ComboLimit())) *
                                      s.progressMelee);
}

TEST_F(Bar, TheTutorialStoresNothingAndFillsTheBarOneAndAHalfTimesAsFast) {
    ProgressManager& p = Progress();
    int banners = 0;
    p.OnNewBest.Add([&](bool) { ++banners; });
    SetStat(MainStats::Melee, 25000);  // rank 4: banners would show
    Tutorial::SetRunning(true);
    p.Increase(true);
    // Kept before the Reset below, which empties the bar.
    const float tutorialFill = p.Progress();
    EXPECT_EQ(GameStats::Get("MeleeCombo"), 0.f);
    EXPECT_EQ(GameStats::Get("MeleeComboStar"), 0.f);
    EXPECT_EQ(banners, 0);
    Tutorial::SetRunning(false);
    // Reset takes the combo back too. Without it the second hit would fill with a higher combo and
    // the ratio would no longer be the bare 1.5.
    p.Reset();
    p.Increase(true);
    EXPECT_FLOAT_EQ(tutorialFill, p.Progress() * 1.5f);
    // One star hit sets two bests, the combo's and the star combo's, and announces both.
    EXPECT_EQ(banners, 2);
}

TEST_F(Bar, TheBestIsCappedAtTheNextMedalBelowRankFour) {
    ProgressManager& p = Progress();
    int banners = 0;
    p.OnNewBest.Add([&](bool star) { banners += star ? 0 : 1; });
    struct Case {
        float stat;
        int rank;
        float stored;
        int banners;
    };
    // Rank 2 (grade-3 requirement 150) and rank 4 (the combo itself, announced once per streak).
    for (Case c : {Case{3000, 2, 150, 0}, Case{20000, 4, 181, 1}}) {
        // Fresh statistics for the second case, or the 150 stored by the first would already stand
        // as its best.
        GameStats::SetState(GameStatsDefault::Default());
        banners = 0;
        SetStat(MainStats::Melee, c.stat);
        ASSERT_EQ(StatsRankHelper::Rank(MainStats::Melee), c.rank);
        p.Reset();
        // Two plain hits lead from 179 over 180 to 181. At rank 2 the stored best stops at 150 and
        // no banner shows; at rank 4 it is 181, and the second new best of the streak stays
        // silent.
        p.SetCombo(179);
        p.Increase(false);
        p.Increase(false);
        EXPECT_EQ(GameStats::Get("MeleeCombo"), c.stored) << "rank " << c.rank;
        EXPECT_EQ(banners, c.banners) << "rank " << c.rank;
    }
    EXPECT_EQ(Training::TrainingMedalData::GetRequirementCombos("MeleeCombo", 3), 150);
}

TEST_F(Bar, ABarAt99ThatReceives5EndsAt4OnceAndAdvancesTheCalendar) {
    ProgressManager& p = Progress();
    int completes = 0;
    float days = 0;
    p.OnComplete.Add([&] { ++completes; });
    Calendar().OnIncrease.Add([&](float d) { days += d; });
    // 99 + 5 = 104, which passes 100 once and leaves 4.
    p.SetProgress(99);
    Settings().progressIncBase = 5;
    // With this at 0 the combo drops out of the fill.
    Settings().comboProgressCoef = 0;
    p.Increase(false);
    EXPECT_FLOAT_EQ(p.Progress(), 4);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(days, 0.1f);
    // A remainder of 100 or more completes once more at the next hit only.
    p.SetProgress(250);
    // The hit now adds nothing, so the drop from 250 to 150 is the 100 taken by a single
    // completion.
    Settings().progressIncBase = 0;
    p.Increase(false);
    EXPECT_FLOAT_EQ(p.Progress(), 150);
    EXPECT_EQ(completes, 2);
}

TEST_F(Bar, NoDrillMeansNoProgressAndNoBest) {
    MainTraining::SetCurrent(MainStats::None);
    ProgressManager& p = Progress();
    p.Increase(true);
    EXPECT_EQ(p.Progress(), 0.f);
    EXPECT_EQ(Settings().getSpecificProgressCoef(MainStats::None), 0.f);
}

TEST_F(Bar, ThePauseAfterAMissFollowsTheComboReached) {
    ProgressManager& p = Progress();
    struct Case {
        int combo;
        float delay;
    };
    // The cases fit a straight line from 0.6 at combo 0 to 2 at 400: 200 gives 0.6 + 1.4 / 2 =
    // 1.3. From 400 on the pause stays at 2.
    for (Case c : {Case{0, 0.6f}, Case{200, 1.3f}, Case{400, 2.f}, Case{900, 2.f}}) {
        // One below the wanted combo, so that a hit worth 1 lands on it and the manager records it
        // as reached.
        p.SetCombo(c.combo - 1);
        Settings().comboIncBase = 1;
        p.Increase(false);
        if (c.combo == 0) {
            // Combo 0 is read from a manager that has had no hit.
            ProgressManager fresh;
            EXPECT_FLOAT_EQ(fresh.InitDelayByComboReached(), c.delay);
            continue;
        }
        EXPECT_FLOAT_EQ(p.InitDelayByComboReached(), c.delay) << c.combo;
        p.Reset();  // the combo reached stays
        EXPECT_FLOAT_EQ(p.InitDelayByComboReached(), c.delay) << c.combo;
    }
    MainTraining::SetCurrent(MainStats::Defense);
    // The manager still remembers 900 from the last case, so Defense waits 0.3 longer than Melee's
    // 2. The drill is looked up at the call, not when the combo was reached.
    EXPECT_FLOAT_EQ(p.InitDelayByComboReached(), 2.3f);
}

TEST(ComboSteps, TheStepIsTheHighestThresholdReached) {
    struct Case {
        int value, step, font;
    };
    // Pairs such as 49 and 50, or 299 and 300, show that a threshold belongs to its own step. Past
    // the last one the step stays at 4.
    for (Case c : {Case{0, 0, 70}, Case{49, 0, 70}, Case{50, 1, 85}, Case{299, 2, 100}, Case{300, 3, 115},
                   Case{400, 4, 135}, Case{5000, 4, 135}}) {
        EXPECT_EQ(ComboUI::Step(c.value, ComboUI::StepsCombo), c.step) << c.value;
        EXPECT_EQ(ComboUI::StepFontSize[static_cast<size_t>(c.step)], c.font);
    }
    EXPECT_EQ(ComboUI::Step(9, ComboUI::StepsComboStar), 0);
    // The star combo climbs by its own, lower thresholds: 35 is step 3 here but still step 0 for
    // the combo.
    EXPECT_EQ(ComboUI::Step(35, ComboUI::StepsComboStar), 3);
}

TEST_F(Bar, RandHasNoRampBelowTheHardestCombo) {
    engine::Random::InitState(7);
    // The arguments are the minimum, the top at the start and the top at the end, both tops
    // included: 1 to 2 up to combo 399, then up to 6 from 400 on.
    Rand r(1, 2, 6);
    std::set<int> below, at, far;
    // Enough draws for both ends of a range to turn up; the sets are sorted, so their first and
    // last items are those ends.
    for (int i = 0; i < 400; ++i) {
        below.insert(r.GetRand(399));
        at.insert(r.GetRand(400));
        far.insert(r.GetRand(5000));
    }
    EXPECT_EQ(*below.rbegin(), 2);
    EXPECT_EQ(*below.begin(), 1);
    EXPECT_EQ(*at.rbegin(), 6);
    EXPECT_EQ(*far.rbegin(), 6);
    // A start above the end is reported in the log, and the constructor still returns.
    Rand bad(0, 5, 3);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "maxStart 5 is greater than maxFinal 3"));
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

TEST_F(Bar, ASavedNoneDisciplineReadsLockedAndOnlyTheFiveCount) {
    Training::TrainingState& s = State();
    EXPECT_EQ(s.GetNbUnlocked(), 0);
    EXPECT_EQ(s.CampBuiltCompletion().Current(), 0.f);
    EXPECT_EQ(s.CampBuiltCompletion().Total(), 35.f);
    auto saved = Training::TrainingState::DefaultUnlocked();
    saved.Set("None", true);
    saved.Set("Melee", true);
    s.SetUnlocked(saved);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "None is no discipline"));
    EXPECT_FALSE(s.IsUnlocked(MainStats::None));
    EXPECT_EQ(s.Unlocked().At("None"), false);  // the key stays in the saved map
    EXPECT_TRUE(s.IsUnlocked(MainStats::Melee));
    // Two keys were set to true, yet one counts, since None was turned back to false.
    EXPECT_EQ(s.GetNbUnlocked(), 1);
}

}  // namespace
}  // namespace trainingtest
