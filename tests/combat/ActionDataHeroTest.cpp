/*
 * Checks the hero's own action rows against the shared table they start from. The fixture fills
 * the shared table, builds the hero's table from it together with statistics, skills and rings,
 * and runs the hero's set-up once. The tests then read the same id from both tables and compare
 * statuses, properties and powers. Two kinds of value behave differently: status durations are
 * fixed when UpdateValue runs, while powers are callables that read the statistics at each call.
 * The shared rows must stay as they were, whatever the hero's set-up does.
 */
#include "combat/ActionDataHero.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "HeroModelObjects.h"

using namespace Combat;

namespace {

struct HeroActions : ::testing::Test {
    // The table is filled before the hero's Init receives it, and UpdateValue comes last because
    // it works on what Init was given.
    HeroActions() {
        objects.Wire();
        table.Init();
        hero.Init(*objects.hub, objects.skillStats, objects.rings, table);
        hero.UpdateValue();
    }

    // A missing list and an empty one both give an empty vector. Order and repeats are kept, so
    // two Poison entries differ from one.
    static std::vector<std::pair<StatusId, int>> statuses(const ActionDataStru& row) {
        std::vector<std::pair<StatusId, int>> out;
        if (row.Status())
            for (const Status& s : *row.Status()) out.emplace_back(s.Id(), s.Duration());
        return out;
    }
    static std::vector<std::pair<PropId, float>> properties(const ActionDataStru& row) {
        std::vector<std::pair<PropId, float>> out;
        if (row.Properties())
            for (const Property& p : *row.Properties()) out.emplace_back(p.Id(), p.Chance());
        return out;
    }

    herotest::HeroModelObjects objects;
    // Declared before `hero`, so it is destroyed after the object that was given it.
    ActionData table;
    ActionDataHero hero;
};

using St = std::vector<std::pair<StatusId, int>>;
using Pr = std::vector<std::pair<PropId, float>>;

}  // namespace

TEST_F(HeroActions, HeroRowsAgainstTheSharedRows) {
    struct Case {
        ActionId id;
        St heroStatuses, npcStatuses;
        Pr heroProperties, npcProperties;
    };
    using S = StatusId;
    using P = PropId;
    // Hero stuns last one turn longer (Bash 3 against 2), and hero shields last 4, 6 and 8 turns
    // against a flat 2. Hero poison evolves by repeating its entry, so PoisonMega carries three
    // where the shared row has one.
    const Case cases[] = {
        {ActionId::Bash, {{S::Stun, 3}}, {{S::Stun, 2}}, {{P::Unblockable, 100}}, {{P::Unblockable, 100}}},
        {ActionId::BashSuper, {{S::Stun, 4}}, {{S::Stun, 3}}, {{P::Unblockable, 100}}, {{P::Unblockable, 100}}},
        {ActionId::BashMega, {{S::Stun, 5}}, {{S::Stun, 4}}, {{P::Unblockable, 100}}, {{P::Unblockable, 100}}},
        {ActionId::BluntSpecial, {{S::Stun, 2}}, {{S::Stun, 1}}, {{P::Unblockable, 100}}, {{P::Unblockable, 100}}},
        {ActionId::DaggersSpecial, {}, {}, {{P::Death, 25}}, {{P::Unblockable, 100}}},
        {ActionId::Poison, {{S::Poison, -1}}, {{S::Poison, -1}}, {}, {}},
        {ActionId::PoisonSuper, {{S::Poison, -1}, {S::Poison, -1}}, {{S::Poison, -1}}, {}, {}},
        {ActionId::PoisonMega, {{S::Poison, -1}, {S::Poison, -1}, {S::Poison, -1}}, {{S::Poison, -1}}, {}, {}},
        {ActionId::AtkBowFire, {{S::Burn, 3}}, {{S::Burn, 3}}, {}, {}},
        {ActionId::Fireball, {}, {}, {}, {}},
        {ActionId::FireballSuper, {{S::Burn, 3}}, {{S::Burn, 3}}, {}, {}},
        {ActionId::FireballMega, {{S::Burn, 3}}, {{S::Burn, 3}}, {{P::Undodgeable, 100}}, {{P::Undodgeable, 100}}},
        {ActionId::Shield, {{S::Shield, 4}}, {{S::Shield, 2}}, {}, {}},
        {ActionId::ShieldSuper, {{S::Shield, 6}}, {{S::Shield, 2}}, {}, {}},
        {ActionId::ShieldMega, {{S::Shield, 8}}, {{S::Shield, 2}}, {}, {}},
        {ActionId::Potion3, {{S::Strong, 5}}, {{S::Strong, 4}}, {}, {}},
        {ActionId::HealMega, {{S::Regen, 5}}, {{S::Regen, 5}}, {{P::Heal, 100}, {P::Cure, 100}}, {{P::Heal, 100}, {P::Cure, 100}}},
    };
    // A set-up that appended to the previous rows would show up in the second pass, for example as
    // two Death entries on DaggersSpecial.
    for (int pass = 0; pass < 2; ++pass) {  // a second set-up gives the same rows
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << engine::Str(c.id) << " pass " << pass);
            EXPECT_EQ(statuses(hero.Get(c.id)), c.heroStatuses);
            // Reading the shared row beside the hero's shows that the hero's changes did not leak
            // into it.
            EXPECT_EQ(statuses(table.Get(c.id)), c.npcStatuses);
            EXPECT_EQ(properties(hero.Get(c.id)), c.heroProperties);
            EXPECT_EQ(properties(table.Get(c.id)), c.npcProperties);
        }
        EXPECT_EQ(hero.Get(ActionId::FireballMega).TargetType(), Target::AllOpponents);
        hero.UpdateValue();
    }
    // By now UpdateValue has run three times, and the count still equals that of the shared table.
    EXPECT_EQ(hero.Data().Count(), 76u);
}

TEST_F(HeroActions, PowersFollowTheStatisticsAtEveryCall) {
    struct Case {
        ActionId id;
        std::function<float()> expected;
    };
    HeroStats& stats = *objects.hub;
    SkillStats& skills = objects.skillStats;
    // Expected powers are lambdas, so they are read at the moment of comparison and not when the
    // list is built.
    const Case cases[] = {
        {ActionId::AtkMelee, [&] { return stats.MeleeDmg(); }},
        {ActionId::AtkSelf, [&] { return stats.MeleeDmg(); }},
        {ActionId::GreatSpecial, [&] { return stats.MeleeDmg(); }},
        {ActionId::AtkMeleeCritic, [&] { return stats.MeleeCritDmg(); }},
        {ActionId::AtkMeleeCounter, [&] { return stats.MeleeCounterDmg(); }},
        {ActionId::AtkThrowConfusion, [&] { return stats.RangeDmg(); }},
        {ActionId::AtkBowCriticTriple, [&] { return stats.RangeCritDmg(); }},
        {ActionId::AtkBowCounter, [&] { return stats.RangeCounterDmg(); }},
        {ActionId::StaffSpecial, [&] { return stats.MagicDmg(); }},
        {ActionId::DaggersSpecial, [&] { return skills.DaggersSpecialDmg(); }},
        {ActionId::BashMega, [&] { return skills.BashDmg(); }},
        {ActionId::PoisonSuper, [&] { return skills.PoisonDmg(); }},
        {ActionId::FireballMega, [&] { return skills.FireballDmg(); }},
        {ActionId::ShieldSuper, [&] { return skills.ShieldRatio(); }},
        {ActionId::ThunderSuper, [&] { return skills.ThunderSuperDmg(); }},
        {ActionId::ThunderMega, [&] { return skills.ThunderMegaDmg(); }},
        {ActionId::HealSuper, [&] { return skills.HealSuperRatio(); }},
        {ActionId::HealMega, [&] { return skills.HealMegaRatio(); }},
        {ActionId::Potion1, [] { return 0.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.id));
        // The next line calls the callable, so an empty one has to stop the test here.
        ASSERT_TRUE(hero.Get(c.id).HeroProp());
        EXPECT_EQ(hero.Get(c.id).HeroProp()(), c.expected());
        EXPECT_FALSE(table.Get(c.id).HeroProp());
    }
    for (ActionId id : {ActionId::Omnivize, ActionId::AtkMeleeCriticAlt, ActionId::AtkThrowSpear, ActionId::Potion2,
                        ActionId::Flute, ActionId::Wait, ActionId::BlueBall})
        EXPECT_FALSE(hero.Get(id).HeroProp()) << engine::Str(id);

    // A stronger hero hits harder on the very next call, with no new set-up.
    const float before = hero.Get(ActionId::AtkMelee).HeroProp()();
    // `before` is a number already computed, so only the second call can see the raise. Asking for
    // "greater" keeps the test independent of the damage formula.
    objects.hero.Stats()["Melee"] += 5000;
    EXPECT_GT(hero.Get(ActionId::AtkMelee).HeroProp()(), before);
}

TEST_F(HeroActions, TheBurnRingCountsFromTheNextSetUp) {
    objects.skin.SetAttachment("Ring1", "RingARedPlate");
    // The durations below rest on this bonus of 2: 3 turns become 3 + 2 = 5.
    ASSERT_EQ(objects.rings.BurnDurationBonus(), 2);
    // The ring is already worn, but this list dates from the set-up in the constructor.
    EXPECT_EQ(statuses(hero.Get(ActionId::FireballSuper)), (St{{StatusId::Burn, 3}}));
    hero.UpdateValue();
    for (ActionId id : {ActionId::FireballSuper, ActionId::FireballMega, ActionId::AtkBowFire})
        EXPECT_EQ(statuses(hero.Get(id)), (St{{StatusId::Burn, 5}})) << engine::Str(id);
    EXPECT_EQ(statuses(table.Get(ActionId::FireballSuper)), (St{{StatusId::Burn, 3}}));
}
