// Skill points: the sources that grant them, the cap on what a hero can own, the reset, and the
// skill table's categories and unlock ranks.
#include <gtest/gtest.h>

#include "hero/SkillData.h"
#include "hero/SkillState.h"

namespace {

struct SkillPoints : ::testing::Test {
    SkillState state;
    int earned = 0;
    void SetUp() override {
        state.SetState(SkillState::DefaultState());
        state.EarnedPoints.Add([this] { ++earned; });
    }
};

TEST_F(SkillPoints, RankUpsFromOneToFourGrantOnePointEach) {
    struct Case {
        int rank;
        int points;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 1}, Case{5, 0}}) {
        state.SetSkillPoints(0);
        earned = 0;
        state.CheckNewPointsFromRankUp(c.rank);
        EXPECT_EQ(state.SkillPoints(), c.points) << "rank " << c.rank;
        EXPECT_EQ(earned, c.points) << "rank " << c.rank;
    }
    state.CheckNewPointFromEndless();
    EXPECT_EQ(state.SkillPoints(), 1);
}

TEST_F(SkillPoints, AHeroOwningEveryPointGetsNoMoreAndTheResetGivesEveryLevelBack) {
    ASSERT_EQ(SkillData::TotalNbPoints(), 121);
    // 115 levels spent (23 skills at 5) and 6 unspent: 121 owned.
    for (auto& [name, skill] : state.State()) skill.level = SkillData::Get(engine::ToEnum<SkillId>(name)).LevelMax == 5 ? 5 : 0;
    state.SetSkillPoints(6);
    ASSERT_EQ(state.TotalPointsOwned(), 121);
    state.CheckNewPointsFromRankUp(2);
    state.CheckNewPointFromEndless();
    EXPECT_EQ(state.SkillPoints(), 6);
    EXPECT_EQ(earned, 0);

    state.ResetSkillPoints();
    EXPECT_EQ(state.SkillPoints(), 121);
    EXPECT_EQ(state.TotalPointsOwned(), 121);
    for (auto& [name, skill] : state.State()) EXPECT_EQ(skill.level, 0) << name;
}

TEST(SkillTable, CategoriesUnlockRanksAndRows) {
    struct Case {
        SkillId id;
        MainStats category;
        int unlockRank;
    };
    for (Case c : {Case{SkillId::Omnivize, MainStats::None, 5}, Case{SkillId::HelpAllyChance, MainStats::Defense, 4},
                   Case{SkillId::Heal, MainStats::Agility, 4}, Case{SkillId::RangeStack, MainStats::Range, 0},
                   Case{SkillId::Fireball, MainStats::Magic, 1}}) {
        EXPECT_EQ(SkillData::GetCategory(c.id), c.category) << engine::Str(c.id);
        EXPECT_EQ(SkillData::GetUnlockRank(c.id), c.unlockRank) << engine::Str(c.id);
    }
    EXPECT_TRUE(SkillData::Get(SkillId::PickpocketChance).Stats.empty());
    EXPECT_EQ(SkillData::Get(SkillId::DodgeStack).LevelMax, 2);
}

}  // namespace
