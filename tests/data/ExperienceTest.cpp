// The level walk, gains and level-ups of the hero and the pets, and the gain coefficient.

#include <gtest/gtest.h>

#include <limits>

#include "state/XPSettings.h"
#include "state/XpHero.h"
#include "state/XpPet.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "state/SkillState.h"
#include "state/EndlessState.h"
#include "state/HomeState.h"
#include "state/PetState.h"

namespace {

using engine::AnimationCurve;
using RUzevivur::XpSystem;

XpSystem& ConstantCost(XpSystem& xp, int cost) {
    xp.SetEvolution(300, cost, cost, AnimationCurve::Linear(0, 0, 1, 1));
    return xp;
}

TEST(LevelWalkTest, TotalsGiveLevels) {
    XpSystem xp;
    ConstantCost(xp, 100);
    struct Case {
        float total;
        int level;
        float curr;
    } cases[] = {{0, 1, 0}, {99, 1, 99}, {100, 2, 0}, {199, 2, 99}, {200, 3, 0}, {1050, 11, 50}};
    for (auto& c : cases) {
        xp.SetValue(c.total);
        EXPECT_EQ(xp.Level(), c.level) << c.total;
        EXPECT_FLOAT_EQ(xp.Curr(), c.curr) << c.total;
        EXPECT_FLOAT_EQ(xp.Needed(), 100) << c.total;
    }
    EXPECT_FLOAT_EQ(xp.GetTotalXpFromLevel(0), 1);
    EXPECT_FLOAT_EQ(xp.GetTotalXpFromLevel(2), 201);
    EXPECT_FALSE(xp.TryUse(10));
    xp.Decrease(10);
    EXPECT_FLOAT_EQ(xp.Value(), 1050);
}

TEST(LevelWalkTest, EveryLevelCostsAtLeastOneAndHugeCostsAreClamped) {
    // A curve that gives nothing still moves the hero one level per point.
    XpSystem free;
    free.SetEvolution(300, 0, 0, AnimationCurve::Linear(0, 0, 1, 1));
    free.SetValue(50);
    EXPECT_EQ(free.Level(), 51);
    EXPECT_EQ(free.Curr(), 0);

    // A designer curve that runs far past its end: the cost is clamped to an int, not overflowed.
    XpSystem steep;
    steep.SetEvolution(300, 100, 1000000, AnimationCurve::Linear(0, 0, 1, 1e6f));
    EXPECT_EQ(steep.GetNeededForLevel(300), 2147483520);
    steep.SetValue(1e30f);  // a total too large to change when a level is paid: the walk stops
    EXPECT_GE(steep.Level(), 1);
    steep.SetValue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(steep.Level(), 1);

    // The shipped curve rises from 100 at the start to 1,000,000 at level 300.
    engine::testing::Harness harness;
    auto* settings =
        engine::Instantiate(resources::XPSettings::TemplatePath)->GetComponent<resources::XPSettings>();
    ASSERT_NE(settings, nullptr);
    XpSystem hero;
    hero.SetEvolution(300, 100, 1000000, settings->XpNeededCurve());
    EXPECT_EQ(hero.GetNeededForLevel(0), 100);
    EXPECT_EQ(hero.GetNeededForLevel(300), 1000000);
    for (int level = 1; level <= 300; ++level)
        EXPECT_GE(hero.GetNeededForLevel(level), hero.GetNeededForLevel(level - 1)) << level;
    EXPECT_LT(settings->EnemyKilled().Get(1, 250), settings->EnemyKilled().Get(250, 250));
    EXPECT_LT(settings->Training().Get(0, 35), settings->Training().Get(35, 35));
}

class HeroExperienceTest : public ::testing::Test {
protected:
    HeroExperienceTest() {
        settings = engine::SceneObject::Create("XPSettings")->AddComponent<resources::XPSettings>();
        settings->xpNeededCurve = AnimationCurve::Constant(0, 1, 0);  // every level costs 100
        settings->enemyKilled.gainLimits = {0, 100};
        home.SetState(Home::HomeState::DefaultState());
        coef.Init(home, endless);
        skills.SetState(SkillState::DefaultState());
        hero.Init(settings, coef, skills);
        hero.Increased.Add([&] { ++increased; });
        hero.LevelUp.Add([&] { ++levelUps; });
    }
    engine::testing::Harness harness;
    resources::XPSettings* settings = nullptr;
    Home::HomeState home;
    EndlessState endless;
    resources::XpCoef coef;
    SkillState skills;
    resources::XpHero hero;
    int increased = 0, levelUps = 0;
};

TEST_F(HeroExperienceTest, OneLevelUpPerGainAndTheSkillPointOfTheFinalLevel) {
    hero.Increase(300);
    EXPECT_EQ(hero.Level(), 4);
    EXPECT_EQ(increased, 1);
    EXPECT_EQ(levelUps, 1);

    hero.Increase(800);  // 4 -> 12
    EXPECT_EQ(hero.Level(), 12);
    EXPECT_EQ(skills.SkillPoints(), 1);
    hero.Increase(200);  // 12 -> 14: 13 gave no point, 14 none
    hero.Increase(100);  // 15
    EXPECT_EQ(skills.SkillPoints(), 2);
    hero.Increase(500);  // 15 -> 20: passes 18 but only 20 is asked
    EXPECT_EQ(skills.SkillPoints(), 2);
    EXPECT_EQ(levelUps, 5);

    // Setting the total raises Increased only: no level-up, no point.
    hero.SetValue(2700);  // level 28
    EXPECT_EQ(hero.Level(), 28);
    EXPECT_EQ(levelUps, 5);
    EXPECT_EQ(skills.SkillPoints(), 2);

    engine::LogCapture logs;
    int before = increased;
    hero.Increase(std::numeric_limits<float>::quiet_NaN());
    hero.Increase(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(hero.Value(), 2700);
    EXPECT_EQ(increased, before);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2);
}

TEST_F(HeroExperienceTest, HomeAndEndlessMultiplyEveryGain) {
    int built = 0;
    for (auto& [part, isBuilt] : home.State()) isBuilt = built++ < 19;  // half of the 38 parts
    endless.SetStageIndex(15);                                          // rank 2 of shell A
    EXPECT_FLOAT_EQ(coef.home(), 2.5f);
    EXPECT_FLOAT_EQ(coef.endless(), 0.5f);
    EXPECT_FLOAT_EQ(coef.GlobalCoef(), 4);
    hero.Increase(10);
    EXPECT_FLOAT_EQ(hero.Value(), 40);

    resources::XpPet pet;
    Pet::PetState pets;
    pets.SetState(Pet::PetState::DefaultState());
    pet.Init(settings, coef, pets);
    pets.SetEquipped(NpcId::FoxHill);
    pet.Increase(5.f);
    EXPECT_FLOAT_EQ(pet.Value(), 20);
}

TEST_F(HeroExperienceTest, PetsGainMoreFromStrongerEnemies) {
    Pet::PetState pets;
    pets.SetState(Pet::PetState::DefaultState());
    resources::XpPet pet;
    pet.Init(settings, coef, pets);
    pet.Init(settings, coef, pets);  // subscribed once
    int petIncreased = 0;
    pet.Increased.Add([&] { ++petIncreased; });

    pet.Increase(9, 10);  // no pet equipped: nothing
    EXPECT_FLOAT_EQ(pet.Value(), 0);
    EXPECT_EQ(petIncreased, 0);

    pets.Get(NpcId::Turtle).SetTotalXp(40);  // every pet level costs 10: level 5
    pets.SetEquipped(NpcId::Turtle);
    ASSERT_EQ(pet.Level(), 5);
    pet.Increase(5, 10);  // gain 50 at an equal level: x 0.2
    EXPECT_FLOAT_EQ(pet.Value(), 50);
    EXPECT_FLOAT_EQ(pets.Get(NpcId::Turtle).TotalXp(), 50);
    ASSERT_EQ(pet.Level(), 6);
    pet.Increase(7, 10);  // gain 70 above the pet's level: x 12
    EXPECT_FLOAT_EQ(pet.Value(), 50 + 840);
    EXPECT_FLOAT_EQ(pets.Get(NpcId::Turtle).TotalXp(), 890);
}

}  // namespace
