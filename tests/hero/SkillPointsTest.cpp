// Skill points: the sources that grant them, the cap on what a hero can own, the reset, and the
// skill table's categories and unlock ranks.
#include <gtest/gtest.h>

#include "state/SkillData.h"
#include "state/SkillState.h"

namespace {

// The fixture counts how often EarnedPoints is raised, apart from the points themselves, so a test
// can tell a silent change from an announced one. The listener refers to the fixture, which owns
// the state and so lives as long.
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
        // Points and counter both restart, so each rank is judged alone. Ranks 0 and 5 must
        // neither add a point nor raise the event.
        state.SetSkillPoints(0);
        earned = 0;
        state.CheckNewPointsFromRankUp(c.rank);
        EXPECT_EQ(state.SkillPoints(), c.points) << "rank " << c.rank;
        EXPECT_EQ(earned, c.points) << "rank " << c.rank;
    }
    state.CheckNewPointFromEndless();
    EXPECT_EQ(state.SkillPoints(), 1);
}

TEST_F(SkillPoints, LevelUpsGrantOnMultiplesOfThreeFromTwelveTo252) {
    struct Case {
        int level;
        bool grants;
    };
    for (Case c : {Case{9, false}, Case{10, false}, Case{11, false}, Case{12, true}, Case{15, true},
                   Case{252, true}, Case{253, false}, Case{254, false}, Case{255, false}, Case{300, false},
                   Case{0, false}, Case{-3, false}}) {
        // Points pile up over the cases, so each one compares with the count just before its call.
        int before = state.SkillPoints();
        state.CheckNewPointsFromLevelUp(c.level);
        EXPECT_EQ(state.SkillPoints() - before, c.grants ? 1 : 0) << "level " << c.level;
    }
    EXPECT_EQ(earned, 3);
    // From 12 to 252 in steps of 3 there are (252 - 12) / 3 + 1 = 81 grants. Levels 12, 15 and 252
    // pay a second time here, since the check keeps no record of levels already rewarded; the
    // caller must report each level once.
    for (int level = 1; level <= 300; ++level) state.CheckNewPointsFromLevelUp(level);
    EXPECT_EQ(state.SkillPoints(), 3 + 81);  // 81 points at most from levels
}

TEST_F(SkillPoints, AHeroOwningEveryPointGetsNoMoreAndTheResetGivesEveryLevelBack) {
    ASSERT_EQ(SkillData::TotalNbPoints(), 121);
    // 115 levels spent (23 skills at 5) and 6 unspent: 121 owned.
    for (auto& [name, skill] : state.State()) skill.level = SkillData::Get(engine::ToEnum<SkillId>(name)).LevelMax == 5 ? 5 : 0;
    // Six unspent points bring the hero exactly to the cap, so all three sources below must grant
    // nothing and stay silent.
    state.SetSkillPoints(6);
    ASSERT_EQ(state.TotalPointsOwned(), 121);
    state.CheckNewPointsFromRankUp(2);
    state.CheckNewPointFromEndless();
    state.CheckNewPointsFromLevelUp(12);
    EXPECT_EQ(state.SkillPoints(), 6);
    EXPECT_EQ(earned, 0);

    // The reset turns the 115 spent levels into points beside the 6 unspent ones. It moves points
    // without creating any, so the total stays 121.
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
    // A skill may list no further statistics; code that reads the list must accept an empty one.
    EXPECT_TRUE(SkillData::Get(SkillId::PickpocketChance).Stats.empty());
    // Not every skill goes up to 5, so a maximum has to be read from the table.
    EXPECT_EQ(SkillData::Get(SkillId::DodgeStack).LevelMax, 2);
}

}  // namespace
