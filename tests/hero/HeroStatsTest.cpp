// The statistics hub, with curves that give x at x.
#include <cstring>

#include "HeroFixture.h"

namespace {

using herotest::HeroModel;

// Checks the derived statistics that HeroStats computes from the main stats, worn gear, skill
// levels and experience. A test changes the model through the fixture's helpers and then reads the
// hub, which must answer from the current values without being told of the change. Each test gets
// a new fixture whose SetUp wires a hub over the default state, so nothing carries over between
// tests. Within a test the changes add up, and later lines often rely on earlier ones.
TEST_F(HeroModel, HealthFromDefenseAndAgilityAndTheRing) {
    EXPECT_FLOAT_EQ(hub->Health(), 20);
    Stat("Agility", 10);
    Stat("Defense", 5);
    EXPECT_FLOAT_EQ(hub->Health(), 245);
    Wear("Ring1", "RingABasic");  // HealthCoef
    EXPECT_FLOAT_EQ(hub->Health(), 294);  // 245 x 1.2, not rounded again
}

TEST_F(HeroModel, NoBowNoRangeDamage) {
    Stat("Range", 500);
    // Damage is positive before the bow changes, so the zeros below come from the bow and not from
    // the Range stat.
    EXPECT_GT(hub->RangeDmg(), 0);
    Wear("Bow", "");
    EXPECT_EQ(hub->RangeDmg(), 0);
    EXPECT_EQ(hub->RangeCritDmg(), 0);
    EXPECT_EQ(hub->RangeCounterDmg(), 0);
    EXPECT_EQ(hub->RangeSuperCritDmg(), 0);
}

TEST_F(HeroModel, CriticalAndSuperCriticalDamageRoundHalvesToEven) {
    struct Case {
        float melee;  // with the stick's 0.7
        float dmg, crit;
    };
    // The critical is 1.5 times the damage that was already rounded: 10 x 0.7 = 7 gives 10.5,
    // stored as 10, and 13 x 0.7 = 9.1 becomes 9 and gives 13.5, stored as 14.
    for (Case c : {Case{10, 7, 10}, Case{13, 9, 14}}) {
        Stat("Melee", c.melee);
        EXPECT_FLOAT_EQ(hub->MeleeDmg(), c.dmg);
        EXPECT_FLOAT_EQ(hub->MeleeCritDmg(), c.crit);
    }
    // Melee is still 13 from the last case, so the base is 9.
    EXPECT_FLOAT_EQ(hub->MeleeSuperCritDmg(), 18);  // R(9 x 2)
    Level(SkillId::SuperCritDmgCoef, 5);
    EXPECT_FLOAT_EQ(hub->MeleeSuperCritDmg(), 32);  // R(9 x 3.5) = R(31.5)
}

TEST_F(HeroModel, CurveDrivenStatistics) {
    Stat("Agility", 20000);
    EXPECT_FLOAT_EQ(hub->CriticalChance(), 17.5f);
    EXPECT_FLOAT_EQ(hub->DodgeCooldown(), 25);
    Wear("Ring2", "RingALeather");  // DodgeCooldownCoef
    // The ring takes 15% off: 25 x 0.85 = 21.25, and the fraction is kept.
    EXPECT_FLOAT_EQ(hub->DodgeCooldown(), 21.25f);
    EXPECT_FLOAT_EQ(hub->BlockCooldown(), 30);
    EXPECT_FALSE(hub->IsMaxed("BlockCooldown"));
    Stat("Defense", 40000);
    EXPECT_TRUE(hub->IsMaxed("BlockCooldown"));
    Stat("Magic", 40000);
    EXPECT_FLOAT_EQ(hub->MagicDmgStatsCoef(), 12);
    EXPECT_FLOAT_EQ(hub->SpellChargeSpeed(), 2);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(HeroModel, StatPointsPerClick) {
    struct Case {
        float points;
        int level;
        std::vector<float> clicks;  // what each click spends until nothing is left
    };
    const Case cases[] = {
        {0, 10, {0}},
        {3, 10, {3, 0}},
        {25, 10, {10, 10, 5, 0}},
        {30, 12, {12, 12, 6, 0}},
        {2, 1, {1, 1, 0}},
    };
    // In these rows a click spends the smaller of the hero's level and the points left. At level
    // 12 with 30 points that is 12, 12, then the remaining 6, then 0.
    for (const Case& c : cases) {
        // SetValue moves the hero to the level without a level-up, so no granted points mix with
        // the ones set below.
        xp.SetValue(XpTo(c.level));
        ASSERT_EQ(xp.Level(), c.level);
        hero.SetStatsPoints(c.points);
        float left = c.points;
        for (float spent : c.clicks) {
            // Reading the pitch must announce what the next click takes without spending it.
            EXPECT_FLOAT_EQ(hub->StatsPointPitch(), spent) << c.points << " at level " << c.level;
            EXPECT_FLOAT_EQ(hub->TryUseStatsPoint(), spent);
            left -= spent;
            EXPECT_FLOAT_EQ(hero.StatsPoints(), left);
        }
    }
}

TEST_F(HeroModel, EachLevelUpGainGrantsSixTimesTheNewLevel) {
    xp.SetValue(XpTo(9));
    xp.Increase(static_cast<float>(xp.GetNeededForLevel(9)));
    ASSERT_EQ(xp.Level(), 10);
    // 6 x 10 for reaching level 10. The jump to level 9 by SetValue added nothing.
    EXPECT_FLOAT_EQ(hero.StatsPoints(), 60);
    hero.SetStatsPoints(0);
    xp.SetValue(XpTo(9));
    xp.Increase(XpTo(11) - XpTo(9));  // one gain across two levels: one grant
    ASSERT_EQ(xp.Level(), 11);
    // 6 x 11 for the level reached. A grant for each level passed would have given 60 + 66 = 126.
    EXPECT_FLOAT_EQ(hero.StatsPoints(), 66);
}

TEST_F(HeroModel, TheHubAndTheExperienceMayBeTornDownInEitherOrder) {
    // The hub first: a later level-up grants nothing and touches nothing.
    hub.reset();
    xp.Increase(XpTo(12));
    EXPECT_GE(xp.Level(), 12);
    EXPECT_FLOAT_EQ(hero.StatsPoints(), 0);
    // The experience first: the hub's teardown does not reach into it.
    auto otherXp = std::make_unique<resources::XpHero>();
    auto otherHub = std::make_unique<HeroStats>(hero, equipStats, equip, skillStats, *otherXp, settings, skin, rings);
    // No value is checked from here on: the test passes if the hub can be destroyed after the
    // experience it was built with.
    otherXp.reset();
    otherHub.reset();
}

TEST_F(HeroModel, InfluenceBothWays) {
    // The same link seen from both ends: Defense lists Health, and Health lists Defense. The order
    // of the names is checked too.
    EXPECT_EQ(hub->GetDerivedFrom("Defense"), (std::vector<std::string>{"Health", "BlockCooldown", "BlockedDmg"}));
    EXPECT_EQ(hub->GetMain("Health"), (std::vector<std::string>{"Defense", "Agility"}));
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Info, "Health is linked to"));
}

TEST_F(HeroModel, APreviewedPointLeavesTheStatExactlyAsItWas) {
    Stat("Agility", 12345);
    // Ten points at 15 Health each.
    EXPECT_FLOAT_EQ(hub->GetValueIncrease("Agility", "Health", 10), 150);
    // A fractional increase: adding and subtracting it again would not give the same bits.
    Stat("Agility", 16777.217f);
    const float before = hero.Stats().At("Agility");
    for (float inc : {0.1f, 0.3f, 1.7f, 1e-3f}) hub->GetValueIncrease("Agility", "CriticalChance", inc);
    const float after = hero.Stats().At("Agility");
    // Compares the bits, since EXPECT_FLOAT_EQ would tolerate a difference in the last ones.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof(float)), 0);
}

TEST_F(HeroModel, TheShieldPreviewOfATwoHandedWeapon) {
    Stat("Melee", 100);
    Wear("Weapon", "GreatBlack");
    EXPECT_FLOAT_EQ(hub->MeleeDmgIfEquipShield(), 70);  // no sword owned: the stick's 0.7
    Own("SwordIron");
    // 100 x 4.2, so the preview now uses the owned sword although the two-handed weapon is still
    // worn.
    EXPECT_FLOAT_EQ(hub->MeleeDmgIfEquipShield(), 420);  // the best sword owned, level 4
    Wear("Weapon", "SwordIron");
    // With a one-handed sword already worn there is nothing to swap, so the preview equals the
    // present damage.
    EXPECT_FLOAT_EQ(hub->MeleeDmgIfEquipShield(), hub->MeleeDmg());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(HeroModel, AStaffAddsItsMagicToMeleeAfterRounding) {
    Stat("Melee", 10);
    Stat("Magic", 0);
    Wear("Weapon", "StaffMageBlue");
    Level(SkillId::MagicMeleeRatio, 1);
    // R(10 x 3.5) + MagicDmg(R(25.. x 2 x 1)) x 0.05 x 1, with Magic 0: 35 + 0.
    EXPECT_FLOAT_EQ(hub->MeleeDmg(), 35);
    Stat("Magic", 5);
    EXPECT_FLOAT_EQ(hub->MagicDmg(), 10);  // R(5 x 2 x ~1)
    // 35 + 10 x 0.05 = 35.5. The half survives because the magic part is added after the melee
    // part was rounded.
    EXPECT_FLOAT_EQ(hub->MeleeDmg(), 35.5f);
}

TEST_F(HeroModel, UnknownNamesReadZeroAndAreReported) {
    EXPECT_FLOAT_EQ(hub->GetStatsDerivedValueFromString("Nope"), 0);
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Error, "No methods Nope was found on HeroStats"));
    // Health is a statistic the hub can compute, but it has no entry among the limits, so it reads
    // as not maxed and logs an error.
    EXPECT_FALSE(hub->IsMaxed("Health"));
    EXPECT_TRUE(harness.Logs().Contains(engine::LogLevel::Error, "DerivedStatsLimits has no statistic Health"));
}

}  // namespace
