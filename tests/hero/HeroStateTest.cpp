// The hero's main stats and the points activities grant.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "state/HeroState.h"
#include "state/StatsGain.h"
#include "state/TrainingState.h"

namespace {

// Checks how HeroState rounds, sorts and compares the five main stats, and how many points
// StatsGain gives for missions, progress bars and mushies. Each test builds its own state objects
// and loads the default table first, because the stats are reached by name. The gain tests change
// only the camp level and ask the same StatsGain again.
TEST(HeroStateTest, IncreaseRoundsHalvesToEven) {
    HeroState hero;
    hero.SetStats(HeroState::DefaultStats());
    struct Case {
        float start, add, stored;
    } cases[] = {{2, 0.5f, 2}, {2, 1.5f, 4}, {7, 0.4f, 7}, {7, 0.6f, 8}, {0, -2.5f, -2}, {25, 100, 125}};
    // The stored value is the rounded sum: 2 + 0.5 = 2.5 goes down to 2, while 2 + 1.5 = 3.5 goes
    // up to 4.
    for (auto& c : cases) {
        hero.Stats().At("Melee") = c.start;
        hero.IncreaseStats(MainStats::Melee, c.add);
        EXPECT_EQ(hero.GetStats(MainStats::Melee), c.stored) << c.start << " + " << c.add;
    }
    // An unknown name must leave the table at five entries and only log an error.
    engine::LogCapture logs;
    hero.IncreaseStats("Luck", 3);
    EXPECT_EQ(hero.Stats().Count(), 5u);
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Luck"));
    EXPECT_EQ(hero.GetStats(MainStats::None), 0);
}

TEST(HeroStateTest, SortAndHighest) {
    HeroState hero;
    hero.SetStats(HeroState::DefaultStats());
    EXPECT_EQ(hero.SortFromLowest().Keys(),
              (std::vector<std::string>{"Defense", "Agility", "Melee", "Range", "Magic"}));
    EXPECT_EQ(hero.GetHighest(), MainStats::Magic);
    // Ties have a fixed winner: Agility when all are equal, and Magic over Melee at 40 each.
    for (auto& [name, value] : hero.Stats()) value = 10;
    EXPECT_EQ(hero.GetHighest(), MainStats::Agility);
    hero.Stats().At("Melee") = 40;
    hero.Stats().At("Magic") = 40;
    EXPECT_EQ(hero.GetHighest(), MainStats::Magic);
    hero.Stats().At("Defense") = 41;
    EXPECT_EQ(hero.GetHighest(), MainStats::Defense);
}

TEST(StatsGainTest, MissionsProgressBarsAndMushy) {
    Training::TrainingState training;
    StatsGain gain;
    gain.Init(training);
    int missions[] = {6, 7, 10, 13, 16};
    for (int num = 1; num <= 5; ++num) EXPECT_EQ(StatsGain::FromMission(num), missions[num - 1]) << num;
    EXPECT_EQ(gain.FromProgressBar(), 1);
    EXPECT_EQ(gain.FromMushy(1), 5);
    EXPECT_EQ(gain.FromMushy(3), 15);
    // One mushy is worth 5 x (camp level + 1) in these cases, so three give 15, then 30 at level 1
    // and 75 at level 4.
    training.SetCampLevel(1);
    EXPECT_EQ(gain.FromMushy(3), 30);
    training.SetCampLevel(4);
    EXPECT_EQ(gain.FromMushy(1), 25);
    EXPECT_EQ(gain.FromMushy(2), 50);
    EXPECT_EQ(gain.FromMushy(3), 75);
}

}  // namespace
