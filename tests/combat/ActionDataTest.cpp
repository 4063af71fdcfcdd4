/*
 * Checks the shared action table row by row, then the row type and the name-based helper on their
 * own. The table tests share a fixture that fills the table, and they look rows up by id. A row
 * keeps its statuses and properties in optional lists, so an action without them has no list at
 * all. The row tests pin down how those lists grow and what a clone takes over. The helper tests
 * need no table, since they classify the bare id.
 */
#include "combat/ActionData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "combat/ActionHelper.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

using namespace Combat;

namespace {

struct ActionTable : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so each one starts from a freshly filled
    // table.
    ActionTable() { table.Init(); }
    ActionData table;
};

// Keeps the order and repeats of the row's list, and turns a missing list into an empty vector so
// it can be compared directly.
std::vector<PropId> propertyIds(const ActionDataStru& row) {
    std::vector<PropId> out;
    if (row.Properties())
        for (const Property& p : *row.Properties()) out.push_back(p.Id());
    return out;
}

}  // namespace

// A new action id needs either a row or an entry in `missing`, and a new row also changes the
// expected count of 76.
TEST_F(ActionTable, HoldsEveryIdButTheSixWithoutARow) {
    const std::vector<ActionId> missing{ActionId::WeaponSpecial, ActionId::WeaponSpecialSuper,
                                        ActionId::WeaponSpecialMega, ActionId::Curse, ActionId::Block,
                                        ActionId::Dodge};
    EXPECT_EQ(table.Data().Count(), 76u);
    for (ActionId id : engine::EnumValues<ActionId>()) {
        bool absent = std::find(missing.begin(), missing.end(), id) != missing.end();
        EXPECT_EQ(table.Data().ContainsKey(id), !absent) << engine::Str(id);
    }
    // Created before the failing lookups, so that their errors land in its log.
    engine::testing::Harness harness;
    for (ActionId id : missing) {
        EXPECT_THROW(table.Get(id), std::out_of_range) << engine::Str(id);
    }
    // A failed Get both throws and logs, once per lookup: six absent ids give six errors.
    EXPECT_EQ(harness.Logs().Count(engine::LogLevel::Error), missing.size());
    // Removes the expected errors before the harness goes out of scope.
    harness.Logs().Clear();
}

TEST_F(ActionTable, RowsCarryTheirTargetsStatusesAndProperties) {
    // `statuses` and `turns` run in parallel: entry i of one belongs to entry i of the other, so
    // both need the same length. An empty list means that the row must hold no list.
    struct Case {
        ActionId id;
        const char* anim;
        Reach reach;
        Element element;
        Target target;
        std::vector<StatusId> statuses;
        std::vector<int> turns;
        std::vector<PropId> properties;
    };
    using S = StatusId;
    using P = PropId;
    // These are the values before any hero adjustment. PoisonMega has a single Poison entry here,
    // lasting -1, and DaggersSpecial is Unblockable where the hero's row has Death.
    const Case cases[] = {
        {ActionId::Bash, "attackShieldBash", Reach::Melee, Element::Phy, Target::Opponent, {S::Stun}, {2}, {P::Unblockable}},
        {ActionId::BashMega, "attackShieldBash", Reach::Melee, Element::Phy, Target::Opponent, {S::Stun}, {4}, {P::Unblockable}},
        {ActionId::PoisonMega, "attackBowStatus", Reach::Range, Element::Phy, Target::Opponent, {S::Poison}, {-1}, {}},
        {ActionId::OmnivizeSuper, "", Reach::None, Element::Phy, Target::Opponent, {}, {}, {P::Unblockable}},
        {ActionId::Fireball, "attackCast", Reach::Range, Element::Fir, Target::Opponent, {}, {}, {}},
        {ActionId::FireballMega, "attackCastMega", Reach::Range, Element::Fir, Target::AllOpponents, {S::Burn}, {3}, {P::Undodgeable}},
        {ActionId::HealSuper, "cast", Reach::None, Element::Mag, Target::Self, {}, {}, {P::Heal, P::Cure}},
        {ActionId::HealMega, "cast", Reach::None, Element::Mag, Target::Self, {S::Regen}, {5}, {P::Heal, P::Cure}},
        {ActionId::HealCureAllAllies, "cast", Reach::None, Element::Mag, Target::AllAllies, {}, {}, {P::Heal, P::Cure}},
        {ActionId::HealCureAlly, "cast", Reach::None, Element::Mag, Target::AllyLow, {}, {}, {P::Heal, P::Cure}},
        {ActionId::CureAlly, "cast", Reach::Range, Element::Mag, Target::Ally, {}, {}, {P::Cure}},
        {ActionId::ThunderMega, "attackCastMega", Reach::Range, Element::Thu, Target::Opponent, {}, {}, {P::Unblockable}},
        {ActionId::SwordSpecial, "attackMeleeSpecial", Reach::Melee, Element::Phy, Target::Opponent, {}, {}, {P::Dispel}},
        {ActionId::BluntSpecial, "attackMeleeSpecial", Reach::Melee, Element::Phy, Target::Opponent, {S::Stun}, {1}, {P::Unblockable}},
        {ActionId::SpearSpecial, "attackMeleeSpecial", Reach::Melee, Element::Phy, Target::Opponent, {S::Weak}, {3}, {}},
        {ActionId::DaggersSpecial, "attackMeleeSpecial", Reach::Melee, Element::Phy, Target::Opponent, {}, {}, {P::Unblockable}},
        {ActionId::AtkMeleeCounter, "attackMeleeAlt", Reach::Melee, Element::Phy, Target::Attacker, {}, {}, {}},
        {ActionId::AtkSelf, "attackSelf", Reach::Melee, Element::Phy, Target::Self, {}, {}, {}},
        {ActionId::AtkThrowConfusion, "attackThrowStatus", Reach::Range, Element::Phy, Target::Opponent, {S::Confused}, {2}, {}},
        {ActionId::Eathquake, "cast", Reach::Range, Element::Mag, Target::AllOpponents, {S::Stun}, {2}, {P::Unblockable}},
        {ActionId::SelfExplodeMega, "attackMelee", Reach::Melee, Element::Mag, Target::AllOpponents, {}, {}, {P::Undodgeable, P::Unblockable}},
        {ActionId::WeakAll, "cast", Reach::Range, Element::Mag, Target::AllOpponents, {S::Weak}, {3}, {P::Undodgeable, P::Unblockable}},
        {ActionId::ShieldAlly, "cast", Reach::None, Element::Mag, Target::Ally, {S::Shield}, {2}, {}},
        {ActionId::StrongAllAllies, "cast", Reach::None, Element::Mag, Target::AllAllies, {S::Strong}, {4}, {}},
        {ActionId::Wait, "idleFight", Reach::None, Element::Phy, Target::Self, {}, {}, {}},
        {ActionId::Potion1, "drink", Reach::None, Element::Mag, Target::Self, {}, {}, {P::Heal}},
        {ActionId::Potion3, "drink", Reach::None, Element::Mag, Target::Self, {S::Strong}, {4}, {}},
        {ActionId::Flute, "playFlute", Reach::None, Element::Mag, Target::Self, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.id));
        const ActionDataStru& row = table.Get(c.id);
        EXPECT_EQ(row.AnimID(), c.anim);
        EXPECT_EQ(row.Reach(), c.reach);
        EXPECT_EQ(row.Element(), c.element);
        EXPECT_EQ(row.TargetType(), c.target);
        EXPECT_EQ(propertyIds(row), c.properties);
        // An action without properties must leave the optional unset. An empty list inside it
        // would fail here, although the id comparison above would pass.
        EXPECT_EQ(row.Properties().has_value(), !c.properties.empty());
        // Stops the whole test on a mismatch, because the lines below dereference the optional.
        ASSERT_EQ(row.Status().has_value(), !c.statuses.empty());
        if (!row.Status()) continue;
        // The sizes must agree before the loop indexes both lists with the same i.
        ASSERT_EQ(row.Status()->size(), c.statuses.size());
        for (size_t i = 0; i < c.statuses.size(); ++i) {
            EXPECT_EQ((*row.Status())[i].Id(), c.statuses[i]);
            EXPECT_EQ((*row.Status())[i].Duration(), c.turns[i]);
        }
    }
}

// These defaults hold for the shared table only: the hero's rows do have powers, and a hero's
// Death chance is 25.
TEST_F(ActionTable, EveryChanceIsCertainAndEveryRowFacesFront) {
    for (const auto& [id, row] : table.Data()) {
        SCOPED_TRACE(engine::Str(id));
        EXPECT_EQ(row->Direction(), Direction::Front);
        // The source row faces Front as well, so this cannot tell a copied direction from a reset
        // one. The clone of a row turned Up, further down, settles that.
        EXPECT_EQ(row->Clone()->Direction(), Direction::Front);
        EXPECT_FALSE(row->HeroProp());
        if (row->Properties()) {
            for (const Property& p : *row->Properties()) EXPECT_EQ(p.Chance(), 100);
        }
        if (row->Status()) {
            for (const Status& s : *row->Status()) EXPECT_EQ(s.Chance(), 100);
        }
    }
}

// The two Add overloads differ on a second call: statuses already set are kept and the new ones
// dropped, while properties are added at the end.
TEST(ActionRow, StatusesAreSetOnceAndPropertiesAppend) {
    ActionDataStru row(nullptr, "cast", Reach::None, Element::Mag, Target::Self);
    // Asking a row that has no list yet answers false.
    EXPECT_FALSE(row.HasStatus(StatusId::Burn));
    EXPECT_FALSE(row.HasProperty(PropId::Heal));
    // The first call stores Burn. The second finds a list in place and changes nothing, so the
    // size stays 1 and Stun is not found.
    row.Add({Status::Burn}).Add({Status::Stun1, Status::Weak});
    ASSERT_EQ(row.Status()->size(), 1u);
    EXPECT_TRUE(row.HasStatus(StatusId::Burn));
    EXPECT_FALSE(row.HasStatus(StatusId::Stun));
    row.Add({PropId::Heal}).Add({PropId::Cure, PropId::Heal});
    // Heal appears twice because appending does not merge repeats.
    EXPECT_EQ(propertyIds(row), (std::vector<PropId>{PropId::Heal, PropId::Cure, PropId::Heal}));

    // A clone has lists of its own: growing one leaves the other as it was.
    row.SetDirection(Direction::Up);
    row.SetHeroProp([] { return 7.0f; });
    auto copy = row.Clone();
    // The source faces Up, yet the clone starts at Front: the direction is not carried over,
    // whereas the power callable is.
    EXPECT_EQ(copy->Direction(), Direction::Front);
    ASSERT_TRUE(copy->HeroProp());
    EXPECT_EQ(copy->HeroProp()(), 7.0f);
    copy->Add({PropId::Death});
    // Three properties were copied, and Death then went to the clone alone, which gives 3 against
    // 4.
    EXPECT_EQ(row.Properties()->size(), 3u);
    EXPECT_EQ(copy->Properties()->size(), 4u);
    EXPECT_EQ(Status::Poison.ToString(), "Status Poison for -1 turn(s), 100% chance");
    EXPECT_EQ(Property(PropId::Death, 25).ToString(), "Property Death, 25% chance");
}

// IsType accepts a variant of a skill, while IsSkill wants the skill itself: Heal passes both,
// HealSuper only the first.
TEST(ActionHelper, ClassifiesByName) {
    using A = ActionId;
    struct Case {
        ActionId id;
        // An initializer_list does not own its elements. Initialising `cases` directly with braces
        // keeps their arrays alive as long as `cases`.
        std::initializer_list<SkillId> skills;
        bool isType, isSkill;
        SkillEvolution evolution;
    };
    // One matching skill is enough, as OmnivizeMega shows with Bash and Omnivize, and an empty
    // list matches nothing. The evolution is independent of the type: SelfExplodeMega is Mega
    // without belonging to Bash. SwordSpecial does not count as a WeaponSpecial, although the name
    // ends alike.
    const Case cases[] = {
        {A::HealAlly, {SkillId::Heal}, true, false, SkillEvolution::Normal},
        {A::HealCureAllAllies, {SkillId::Heal}, true, false, SkillEvolution::Normal},
        {A::HealAllAllies, {SkillId::Heal}, true, false, SkillEvolution::Normal},
        {A::HealSuper, {SkillId::Heal}, true, false, SkillEvolution::Super},
        {A::Heal, {SkillId::Heal}, true, true, SkillEvolution::Normal},
        {A::PoisonBolt, {SkillId::Poison}, true, false, SkillEvolution::Normal},
        {A::ShieldAlly, {SkillId::Shield}, true, false, SkillEvolution::Normal},
        {A::OmnivizeBow, {SkillId::Omnivize}, true, false, SkillEvolution::Normal},
        {A::OmnivizeMega, {SkillId::Bash, SkillId::Omnivize}, true, false, SkillEvolution::Mega},
        {A::SelfExplodeMega, {SkillId::Bash}, false, false, SkillEvolution::Mega},
        {A::BlueMeteorCritic, {SkillId::Fireball, SkillId::Thunder}, false, false, SkillEvolution::Normal},
        {A::Bash, {SkillId::Fireball}, false, true, SkillEvolution::Normal},
        {A::Thunder, {}, false, true, SkillEvolution::Normal},
        {A::AtkMelee, {SkillId::WeaponSpecial}, false, false, SkillEvolution::Normal},
        {A::WeaponSpecial, {SkillId::WeaponSpecial}, true, true, SkillEvolution::Normal},
        {A::SwordSpecial, {SkillId::WeaponSpecial}, false, false, SkillEvolution::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str(c.id));
        EXPECT_EQ(ActionHelper::IsType(c.id, c.skills), c.isType);
        EXPECT_EQ(ActionHelper::IsSkill(c.id), c.isSkill);
        EXPECT_EQ(ActionHelper::GetEvolution(c.id), c.evolution);
    }
    EXPECT_TRUE(ActionHelper::IsPotion(A::Potion2));
    // Poison and Potion begin with the same two letters, so a loose name match would confuse them.
    EXPECT_FALSE(ActionHelper::IsPotion(A::Poison));
    EXPECT_FALSE(ActionHelper::IsDeflectable(A::BlueFlame));
    EXPECT_TRUE(ActionHelper::IsDeflectable(A::BlueBall));
    // BlueFlame and the three Thunder actions do not fly, so they count as no projectile. BlueBall
    // does fly and can also be deflected.
    for (ActionId id : {A::BlueFlame, A::Thunder, A::ThunderSuper, A::ThunderMega})
        EXPECT_TRUE(ActionHelper::IsNotProjectile(id)) << engine::Str(id);
    for (ActionId id : {A::BlueBall, A::Fireball, A::OmnivizeMagic})
        EXPECT_FALSE(ActionHelper::IsNotProjectile(id)) << engine::Str(id);
}
