// The default game statistics and the kill query.

#include <gtest/gtest.h>

#include <set>

#include "state/GameStatsDefault.h"
#include "state/GameStatsHelper.h"

namespace {

// Collects the table's keys in a set, which drops repeats, so a table count and a set size that
// are both 216 prove that no key appears twice; FastestFishingBiteReaction is the one key that
// starts at -1.
TEST(GameStatsDefaultTest, EveryKeyOnceWithItsStartValue) {
    auto table = GameStatsDefault::Default();
    std::set<std::string> keys;
    for (auto& [key, value] : table) {
        keys.insert(key);
        EXPECT_EQ(value, key == "FastestFishingBiteReaction" ? -1.f : 0.f) << key;
    }
    EXPECT_EQ(table.Count(), 216u);
    EXPECT_EQ(keys.size(), 216u);
    for (const char* key : {"NoneKilled", "NoneCombo", "PreviousVisited", "BallCaught", "FireballSkillUsed",
                            "TraveledChapter6", "TrophyBoss1", "TutoTurn", "GoblinBossKilled"})
        EXPECT_TRUE(table.ContainsKey(key)) << key;
    EXPECT_EQ(table.begin()->first, "BallCaught");
    EXPECT_EQ((table.end() - 1)->first, "TutoTurn");
}

// GameStats holds its state statically, so the test installs the defaults first and clears them at
// the end, or the raised kill count would reach other tests.
TEST(GameStatsHelperTest, HasKilled) {
    RUzevivur::GameStats::SetState(GameStatsDefault::Default());
    RUzevivur::GameStats::Increase("GoblinBossKilled", 1);
    EXPECT_TRUE(GameStatsHelper::HasKilled(NpcId::GoblinBoss));
    EXPECT_FALSE(GameStatsHelper::HasKilled(NpcId::BatBlack));
    RUzevivur::GameStats::ClearState();
}

}  // namespace
