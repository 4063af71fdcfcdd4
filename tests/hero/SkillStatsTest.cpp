// Skill statistics: values from the levels and rings, spell cooldowns from the charge speed, the
// Super and Mega draws, gains at the next level, and every statistic reached by name.
#include <deque>

#include "HeroFixture.h"
#include "engine/core/Random.h"
#include "state/SkillData.h"
#include "state/SkillHelper.h"
#include "state/StatsHelper.h"
#include "state/TrainingState.h"
#include "library/Maths.h"

namespace {

using herotest::HeroModel;

TEST_F(HeroModel, SkillStatisticsAtLevelZero) {
    struct Case {
        const char* name;
        float value;
    };
    // The base values, before any level is bought. Whole and fractional statistics alike come back
    // as floats when read by name.
    for (Case c : {Case{"PickpocketChance", 0}, Case{"RangeStack", 2}, Case{"DodgeStack", 1},
                   Case{"BlockStack", 2}, Case{"WeaponSpecialCooldown", 9}, Case{"BashCooldown", 13},
                   Case{"PoisonCooldown", 10}, Case{"OmnivizeCooldown", 25}, Case{"RangeCooldown", 22},
                   Case{"SuperCritDmgCoef", 2}, Case{"HealRatio", 0.25f}})
        EXPECT_FLOAT_EQ(StatsHelper::GetValueFromString(skillStats, c.name), c.value) << c.name;
}

TEST_F(HeroModel, CooldownsWithLevelsRingsAndChargeSpeed) {
    // Five levels take 10 off the base of 25, and the ring below takes off another 5.
    Level(SkillId::Omnivize, 5);
    EXPECT_EQ(skillStats.GetCooldown(SkillId::Omnivize), 15);
    Wear("Ring1", "RingABlack");  // OmnivizeCooldownReduction
    EXPECT_EQ(skillStats.GetCooldown(SkillId::Omnivize), 10);

    struct Case {
        float magic, speed;
        int fireball, thunder;
    };
    // The figures fit bases of 10 and 20 divided by the charge speed and rounded up: at 1.5, 10 /
    // 1.5 = 6.7 gives 7 and 20 / 1.5 = 13.3 gives 14, not 13.
    for (Case c : {Case{20000, 1.5f, 7, 14}, Case{40000, 2, 5, 10}}) {
        Stat("Magic", c.magic);
        ASSERT_FLOAT_EQ(skillStats.SpellChargeSpeed(), c.speed);
        // Takes off the ring left on by the previous pass, which would lower the plain figures.
        Wear("Ring2", "");
        EXPECT_EQ(skillStats.FireballCooldown(), c.fireball) << c.speed;
        EXPECT_EQ(skillStats.ThunderCooldown(), c.thunder) << c.speed;
        Wear("Ring2", "RingAMageDark");  // SpellCooldownReduction
        // The ring's 2 comes off after the division: at speed 2 the fireball goes from 5 to 3,
        // whereas (10 - 2) / 2 would give 4.
        EXPECT_EQ(skillStats.FireballCooldown(), c.fireball - 2) << c.speed;
        EXPECT_EQ(skillStats.ThunderCooldown(), c.thunder - 2) << c.speed;
    }
    // Replaces the Omnivize ring in the same slot. This effect multiplies, 22 * 0.85 = 18.7, and
    // the result is not rounded to a whole number.
    Wear("Ring1", "RingBBone");  // RangeCooldownCoef
    EXPECT_FLOAT_EQ(skillStats.RangeCooldown(), 18.7f);
}

TEST_F(HeroModel, SuperAndMegaDrawsOnScriptedDraws) {
    struct Case {
        int level;
        std::vector<float> draws;
        SkillEvolution result;
        size_t used;
    };
    // Each row fixes the number of draws as well as the result. Level 2 takes none, even with a
    // winning 0 ready; levels 3 and 4 take one, for Super; level 5 draws for Mega first and draws
    // again for Super only when that fails. Draws of 0.25 and 0.35 lie on either side of the Super
    // chance.
    const Case cases[] = {
        {2, {0.f}, SkillEvolution::Normal, 0},
        {4, {0.f}, SkillEvolution::Super, 1},  // never Mega below level 5
        {5, {0.1f}, SkillEvolution::Mega, 1},
        {5, {0.5f, 0.2f}, SkillEvolution::Super, 2},
        {5, {0.5f, 0.5f}, SkillEvolution::Normal, 2},
        {3, {0.25f}, SkillEvolution::Super, 1},
        {3, {0.35f}, SkillEvolution::Normal, 1},
    };
    for (const Case& c : cases) {
        std::deque<float> left(c.draws.begin(), c.draws.end());
        size_t used = 0;
        auto draw = [&] {
            ++used;
            // Past the end of the script the draw is 1, so an unexpected extra draw shows up in
            // the count instead of reading an empty queue.
            float d = left.empty() ? 1.f : left.front();
            if (!left.empty()) left.pop_front();
            return d;
        };
        EXPECT_EQ(skillStats.TrySuperMega(SkillId::Bash, c.level, draw), c.result) << c.level << " " << c.draws[0];
        EXPECT_EQ(used, c.used) << c.level;
    }
    // The game's own draws come from the library's seedable source.
    engine::Random::InitState(77);
    // Two numbers are enough, as level 5 uses at most two. They must be taken in this order right
    // after seeding.
    const float d1 = RUzevivur::Maths::Rand(), d2 = RUzevivur::Maths::Rand();
    std::deque<float> same{d1, d2};
    auto scripted = [&] {
        float d = same.front();
        same.pop_front();
        return d;
    };
    const SkillEvolution expected = skillStats.TrySuperMega(SkillId::Heal, 5, scripted);
    // Seeding again replays the same numbers, so the call without a scripted source must reach the
    // same result.
    engine::Random::InitState(77);
    EXPECT_EQ(skillStats.TrySuperMega(SkillId::Heal, 5), expected);
}

TEST_F(HeroModel, ChanceCoefficientsOfTheDraws) {
    EXPECT_FLOAT_EQ(skillStats.SuperMegaChanceCoef(SkillId::Bash), 1);
    Wear("Ring1", "RingAPirate");  // SuperMegaMeleeCoef
    EXPECT_FLOAT_EQ(skillStats.SuperMegaChanceCoef(SkillId::Bash), 1.5f);
    // The ring raises the chance of melee skills only, so Heal keeps 1.
    EXPECT_FLOAT_EQ(skillStats.SuperMegaChanceCoef(SkillId::Heal), 1);
    Level(SkillId::MagicSuperMegaChanceCoef, 5);
    EXPECT_FLOAT_EQ(skillStats.SuperMegaChanceCoef(SkillId::Thunder), 2);
    // Omnivize belongs to no category, so neither the melee ring nor the magic skill helps it.
    EXPECT_FLOAT_EQ(skillStats.SuperMegaChanceCoef(SkillId::Omnivize), 1);
}

TEST_F(HeroModel, GainsAtTheNextLevelLeaveTheLevel) {
    Level(SkillId::BlockStack, 1);
    // The short form takes the skill's own name as the statistic; the form below names a skill and
    // one of its statistics.
    EXPECT_FLOAT_EQ(skillStats.GetIncreaseValue("BlockStack"), 1);
    EXPECT_EQ(skillStats.Level(SkillId::BlockStack), 1);
    // The gain must be the same at each of these levels, 5 included, and asking for it must leave
    // the level as it was.
    for (int level : {0, 3, 5}) {
        Level(SkillId::Bash, level);
        EXPECT_FLOAT_EQ(skillStats.GetIncreaseValue(SkillId::Bash, "BashCooldown"), -1);
        EXPECT_EQ(skillStats.Level(SkillId::Bash), level);
    }
    for (int level : {2, 3, 5}) {
        Level(SkillId::Fireball, level);
        EXPECT_EQ(skillStats.Super(SkillId::Fireball), level >= 3);
        EXPECT_EQ(skillStats.Mega(SkillId::Fireball), level == 5);
        EXPECT_EQ(skillStats.FireballSuperBurn(), level >= 3);
        EXPECT_EQ(skillStats.FireballMegaSplash(), level == 5);
    }
    // Fireball is still at level 5, so the burn is on, yet a yes/no statistic has no number and
    // reads as 0 by name.
    EXPECT_FLOAT_EQ(StatsHelper::GetValueFromString(skillStats, "FireballSuperBurn"), 0);
}

TEST_F(HeroModel, EveryStatisticTheMenusNameResolvesByName) {
    for (const char* id : DerivedId::All)
        EXPECT_NE(HeroStats::Members().FindMethodMember(id), nullptr) << id;
    for (SkillId id : engine::EnumValues<SkillId>()) {
        const SkillDataStru& row = SkillData::Get(id);
        std::vector<std::string> names = row.Stats;
        // An active skill's own statistic is its cooldown, so Bash is looked up as BashCooldown. A
        // passive one uses its plain name. A new skill without a matching member fails here.
        if (SkillHelper::IsActive(id)) names.push_back(engine::Str(id) + "Cooldown");
        else names.push_back(engine::Str(id));
        for (const std::string& name : names)
            EXPECT_NE(SkillStats::Members().FindMethodMember(name), nullptr) << name;
    }
    // Being registered is not enough: reading each derived value must also log no error.
    for (const char* id : DerivedId::All) hub->GetStatsDerivedValueFromString(id);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(HeroModel, SkillUnlocksFollowTrainingAndRanks) {
    Training::TrainingState training;
    training.SetUnlocked(Training::TrainingState::DefaultUnlocked());
    Stat("Defense", 25000);  // rank 4
    EXPECT_FALSE(SkillHelper::IsUnlocked(hero, SkillId::HelpAllyChance, training));  // training locked
    training.Unlocked().At("Defense") = true;
    EXPECT_TRUE(SkillHelper::IsUnlocked(hero, SkillId::HelpAllyChance, training));
    // Omnivize: the highest stat, at rank 5, with its training.
    EXPECT_FALSE(SkillHelper::IsUnlocked(hero, SkillId::Omnivize, training));
    // Magic is now the highest stat and at rank 5, but the training already unlocked is that of
    // Defense. Only the highest stat's own training opens Omnivize.
    Stat("Magic", 50000);
    EXPECT_FALSE(SkillHelper::IsUnlocked(hero, SkillId::Omnivize, training));
    training.Unlocked().At("Magic") = true;
    EXPECT_TRUE(SkillHelper::IsUnlocked(hero, SkillId::Omnivize, training));
    EXPECT_TRUE(SkillHelper::IsActive(SkillId::Omnivize));
    // The name ends in Cooldown, yet this skill is passive; the name does not decide.
    EXPECT_FALSE(SkillHelper::IsActive(SkillId::RangeCooldown));
}

TEST_F(HeroModel, SkillPowersFromTheHub) {
    Stat("Melee", 100);  // MeleeDmg 70 with the stick
    // Twice the melee damage of 70.
    EXPECT_FLOAT_EQ(skillStats.DaggersSpecialDmg(), 140);
    EXPECT_FLOAT_EQ(skillStats.BashDmg(), 8);  // R(7 + 1)
    Level(SkillId::Thunder, 5);                // coefficient 3
    // With no Magic the power is 0 whatever the coefficient, as 3 * 0 = 0.
    Stat("Magic", 0);
    EXPECT_FLOAT_EQ(skillStats.ThunderMegaDmg(), 0);
}

}  // namespace
