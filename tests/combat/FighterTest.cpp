// The rules of a fight, headless, on real NPC figures: damage, hits on the living and the dead,
// statuses and their ticks, injected draws, properties, combat texts, the NPC fighters' health,
// power, patterns and deaths, and one seed giving one outcome.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Arena.h"
#include "GameFixture.h"
#include "combat/ActionHelper.h"
#include "combat/CombatDraw.h"
#include "combat/FighterUI.h"
#include "combat/JoinedName.h"
#include "state/NpcFighterDataStru.h"
#include "state/NpcFighterData.h"
#include "state/NpcHelper.h"
#include "engine/core/Random.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Text.h"
#include "library/GameStats.h"
#include "library/StatusIcon.h"
#include "library/ZBAnimation.h"

using namespace Combat;
using combattest::Arena;

namespace {

// Fixture with one Arena, where the fighters stand without a turn loop. A test starts actions,
// lands blows and counts turns itself, so nothing happens between its calls unless it steps
// frames.
class Fight : public gametest::GameTest {
protected:
    Fight() : GameTest(gametest::GameTestOptions{.screen = false}) {}

    /// Texts on screen that stack (words), with their text.
    std::vector<std::string> Words() {
        std::vector<std::string> out;
        for (auto& ref : arena.texts->TextPool().Items())
            if (RUzevivur::TextPop* t = ref.Get(); t && t->Owner().ActiveSelf() && t->PreventOverlap())
                out.push_back(t->GetText()->GetText());
        return out;
    }
    // Matches whole texts. Words still on screen from earlier in the test are counted too, so
    // compare with a count taken before when that matters.
    int Count(const std::string& word) {
        int n = 0;
        for (const std::string& w : Words()) n += w == word;
        return n;
    }
    /// A blow of `id` from the attacker, with its power set to `power`, landing on the target.
    bool Blow(Fighter& attacker, Fighter& target, ActionId id, float power) {
        // The action must start before the power is set: Act gives the action its own power, which
        // would replace this one. The result is GetHit's, false when the target is already dead.
        Arena::Act(attacker, id, {&target});
        attacker.ActionManager().CurrPower = power;
        return target.GetHit(attacker);
    }
    // Measured from full health, so it equals the last blow's damage only on a target that was
    // unhurt before it.
    float Lost(const Fighter& f) const { return f.HealthPool().Max() - f.HealthPool().Curr(); }

    Arena arena;
};

}  // namespace

TEST_F(Fight, DamageOfOneBlowOverStatusesResistanceAndShield) {
    struct Case {
        const char* name;
        NpcId target;
        ActionId action;
        std::vector<Status> attackerStatus;
        float shield;
        float expected;
    };
    // Each blow has power 10. Strong doubles it to 20, Weak halves it to 5, and a shield of 0.75
    // lets a quarter through, 2.5. Strong against that shield gives 10 x 2 x 0.25 = 5, so the
    // factors multiply. The crab's resistance is tied to the element: fire does nothing, a
    // physical blow does its full 10.
    const Case cases[] = {
        {"plain", NpcId::GoblinSword, ActionId::AtkMelee, {}, 0, 10},
        {"strong attacker", NpcId::GoblinSword, ActionId::AtkMelee, {Status::Strong}, 0, 20},
        {"weak attacker", NpcId::GoblinSword, ActionId::AtkMelee, {Status::Weak}, 0, 5},
        {"fire on a fire-proof crab", NpcId::CrabRed, ActionId::Fireball, {}, 0, 0},
        {"physical on the crab", NpcId::CrabRed, ActionId::AtkMelee, {}, 0, 10},
        {"shield of 0.75", NpcId::GoblinSword, ActionId::AtkMelee, {}, 0.75f, 2.5f},
        {"strong against a shield", NpcId::GoblinSword, ActionId::AtkMelee, {Status::Strong}, 0.75f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FighterEnemy* attacker = arena.Enemy(NpcId::OrcSword, 30, false, false, 0);
        FighterEnemy* target = arena.Enemy(c.target, 30, false, false, 1);
        attacker->Status().AddStatus(c.attackerStatus, 0);
        if (c.shield > 0) target->Status().AddStatus(Status::Shield, c.shield);
        ASSERT_TRUE(Blow(*attacker, *target, c.action, 10));
        EXPECT_FLOAT_EQ(Lost(*target), c.expected);
        // Asked again after the blow, the bare computation must agree with the health really lost.
        EXPECT_FLOAT_EQ(target->computeDamageTaken(*attacker, 0), c.expected);
    }
}

TEST_F(Fight, ABlowOfNoDamageShowsTheResistWordPlaysNoReactionAndStillTriesItsStatuses) {
    FighterEnemy* attacker = arena.Enemy(NpcId::OrcSword, 10);
    FighterEnemy* target = arena.Enemy(NpcId::GoblinSword, 10, false, false, 1);
    target->Status().AddStatus(Status::Shield, 1);  // a shield that absorbs everything
    Step();
    // A fire blow, so that there is a status to try although the damage is 0. The burn takes its
    // strength from the damage dealt, not from the 50 the blow had, and so ticks for 0.
    ASSERT_TRUE(Blow(*attacker, *target, ActionId::AtkMeleeFire, 50));
    EXPECT_EQ(Lost(*target), 0);
    EXPECT_EQ(Count("Resisted"), 1);
    EXPECT_FALSE(target->Anim()->IsPlayingType("getHit"));
    EXPECT_TRUE(target->Status().Has(StatusId::Burn)) << "tried with power 0";
    EXPECT_EQ(target->Status().BurnDmg(), 0);

    // A real blow plays the reaction.
    target->Status().RemovePositive();
    // With the shield removed the 5 gets through, which separates a missing reaction from a figure
    // that cannot play it.
    ASSERT_TRUE(Blow(*attacker, *target, ActionId::AtkMelee, 5));
    EXPECT_TRUE(target->Anim()->IsPlayingType("getHit"));
}

TEST_F(Fight, HitsOnTheDeadAreRefusedAndAKillingHitAppliesNothing) {
    FighterEnemy* attacker = arena.Enemy(NpcId::OrcSword, 10);
    FighterEnemy* target = arena.Enemy(NpcId::GoblinSword, 10, false, false, 1);
    int deaths = 0;
    target->OnDie.Add([&](Fighter&) { ++deaths; });
    // Five more than the full health, to show that the pool stops at 0 instead of going to -5. The
    // action would burn a survivor; on a target it kills, the status is not tried.
    ASSERT_TRUE(Blow(*attacker, *target, ActionId::AtkMeleeFire, target->HealthPool().Max() + 5));
    EXPECT_TRUE(target->State().Dead);
    EXPECT_EQ(target->HealthPool().Curr(), 0) << "health stops at 0";
    EXPECT_FALSE(target->Status().Has(StatusId::Burn));
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(Blow(*attacker, *target, ActionId::AtkMelee, 5));
    // Goes past GetHit, which refuses the dead, to check that direct damage does not raise OnDie a
    // second time either.
    target->GetDamage(10, DmgText::Normal);
    EXPECT_EQ(deaths, 1) << "a fallen fighter does not die twice";
}

TEST_F(Fight, AnAreaBlowResolvesInListOrderAndAnswersForTheMainTarget) {
    FighterEnemy* attacker = arena.Enemy(NpcId::OrcGreat, 10);
    std::vector<Fighter*> side;
    for (int i = 0; i < 3; ++i) side.push_back(arena.Enemy(NpcId::GoblinSword, 10, false, false, i));
    Arena::Act(*attacker, ActionId::FireballMega, side);
    attacker->ActionManager().CurrPower = 5;
    // The main target is the one at half the list's size, rounded down: 3 / 2 and 2 / 2 both give
    // index 1.
    EXPECT_EQ(attacker->ActionManager().CurrMainTarget(), side[1]) << "of three, the middle one";
    EXPECT_EQ(FighterAction::FighterActing(), attacker);
    // One call hits the whole side but returns a single result, the main target's. The view
    // records each hit, which shows the order.
    HitResult r = attacker->ActionManager().tryHit();
    EXPECT_FALSE(r.dodged);
    EXPECT_FALSE(r.blocked);
    ASSERT_EQ(arena.view->hits.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(arena.view->hits[i].target, side[i]->Owner().Name());
        EXPECT_TRUE(arena.view->hits[i].hit);
        EXPECT_GT(Lost(*side[i]), 0);
        EXPECT_TRUE(side[i]->Status().Has(StatusId::Burn));
    }
    Arena::Act(*attacker, ActionId::FireballMega, {side[0], side[2]});
    EXPECT_EQ(attacker->ActionManager().CurrMainTarget(), side[2]) << "of two, the second";
    // The acting fighter is shared by all fighters, so the action has to be ended for the next one
    // to find nobody acting.
    attacker->ActionManager().EndActionIfActing();
    EXPECT_EQ(FighterAction::FighterActing(), nullptr);
}

TEST_F(Fight, DamageTextKindsFollowTheActionName) {
    FighterEnemy* f = arena.Enemy(NpcId::OrcSword, 10);
    FighterEnemy* t = arena.Enemy(NpcId::GoblinSword, 10, false, false, 1);
    struct Case {
        ActionId id;
        bool superCritical;
        DmgText expected;
    };
    // The end of the name decides: Super gives Critic and Mega gives SuperCritic, whatever the
    // skill. A name ending in Critic gives Critic too, unless the action's SuperCritical flag
    // raises it.
    const Case cases[] = {
        {ActionId::AtkMeleeCritic, true, DmgText::SuperCritic}, {ActionId::AtkMeleeCritic, false, DmgText::Critic},
        {ActionId::FireballSuper, false, DmgText::Critic},      {ActionId::ThunderMega, false, DmgText::SuperCritic},
        {ActionId::SelfExplodeMega, false, DmgText::SuperCritic}, {ActionId::AtkMelee, false, DmgText::Normal},
    };
    for (const Case& c : cases) {
        Arena::Act(*f, c.id, {t});
        // Set after Act, so that starting the action cannot overwrite it.
        f->ActionManager().SuperCritical = c.superCritical;
        EXPECT_EQ(ActionHelper::GetDamageText(*f), c.expected) << engine::Str(c.id);
    }
}

TEST_F(Fight, PoisonStacksItsTicksAndItsIcon) {
    // The factory resolved for the icon row needs this binding, so it comes first.
    C().BindFactory<RUzevivur::StatusIcon>().FromTemplate("Combat/UI/StatusIcon");
    // The icon sprites are kept statically; they are reset here and at the end so that none pass
    // from one test to another.
    RUzevivur::StatusIconManager::ResetIconSprites();
    FighterEnemy* f = arena.Make<FighterEnemy>("Poisoned");
    auto* ui = engine::SceneObject::Create("Panel")->AddComponent<FighterUI>();
    auto* row = engine::SceneObject::Create("Icons", &ui->Owner())->AddComponent<RUzevivur::StatusIconManager>();
    row->Init(C().Resolve<std::shared_ptr<RUzevivur::StatusIcon::Factory>>());
    ui->StatusIcons = row;
    // The panel is attached before the fighter is set and spawned, which is why this test builds
    // its enemy by hand instead of using arena.Enemy.
    f->SetFighterUI(ui);
    f->SetFighter({2, 0, 0});
    f->SetEnemy(NpcId::GoblinSword, 40, false, false);
    f->Spawn();
    const float blows[] = {10, 2, 40};
    // Each blow adds to the tick: 10 and 40 add a quarter of their power, 2.5 and 10, while the
    // blow of 2 adds 1 instead of 0.5. The sums are 2.5, 3.5 and 13.5.
    const float ticks[] = {2.5f, 3.5f, 13.5f};
    for (int i = 0; i < 3; ++i) {
        f->Status().AddStatus(Status::Poison, blows[i]);
        // Read after the status is added, so that the difference holds the tick alone.
        const float before = f->HealthPool().Curr();
        f->Status().CountTurn();
        EXPECT_FLOAT_EQ(before - f->HealthPool().Curr(), ticks[i]) << i;
    }
    EXPECT_EQ(row->getIcon("Poison")->Text()->GetText(), "x3");
    for (int i = 0; i < 20; ++i) f->Status().CountTurn();
    EXPECT_TRUE(f->Status().Has(StatusId::Poison)) << "poison never ends by itself";
    f->Status().RemoveNegative();
    EXPECT_FALSE(f->Status().Has(StatusId::Poison));
    EXPECT_EQ(f->Status().PoisonStack(), 0);
    RUzevivur::StatusIconManager::ResetIconSprites();
}

TEST_F(Fight, BurnAndRegenerationOfNTurnsActNMinusOneTimes) {
    FighterEnemy* f = arena.Enemy(NpcId::GoblinSword, 40);
    f->Status().AddStatus(Status::Burn, 10);  // 3 turns, 4 a tick
    std::vector<float> lost;
    for (int i = 0; i < 3; ++i) {
        const float before = f->HealthPool().Curr();
        f->Status().CountTurn();
        lost.push_back(before - f->HealthPool().Curr());
    }
    // A tick is 0.4 of the blow, 10 x 0.4 = 4. The third count reaches the duration and ends the
    // burn without dealing damage.
    EXPECT_EQ(lost, (std::vector<float>{4, 4, 0}));
    EXPECT_FALSE(f->Status().Has(StatusId::Burn));

    // Almost no health, so that full health cannot cut the regeneration short.
    f->HealthPool().SetCurr(1);
    f->Status().AddStatus(Status::Regen3, 0);
    for (int i = 0; i < 3; ++i) f->Status().CountTurn();
    // Three counts heal twice, each time by 8 percent of the full health rounded up.
    EXPECT_FLOAT_EQ(f->HealthPool().Curr(), 1 + 2 * std::ceil(f->HealthPool().Max() * 0.08f));

    // A shorter burn on a running one keeps its turns but takes the new damage.
    f->Status().AddStatus(Status(StatusId::Burn, 5, 100), 10);
    f->Status().AddStatus(Status(StatusId::Burn, 2, 100), 20);
    // The newer blow of 20 sets the damage, 20 x 0.4 = 8, although its 2 turns are fewer than
    // those left.
    EXPECT_FLOAT_EQ(f->Status().BurnDmg(), 8);
    // Four counts would have ended a burn of 2 turns but not one of 5, which ends on the fifth.
    for (int i = 0; i < 4; ++i) f->Status().CountTurn();
    EXPECT_TRUE(f->Status().Has(StatusId::Burn)) << "still the 5-turn burn";
}

TEST_F(Fight, StrongAndWeakExcludeEachOther) {
    FighterEnemy* f = arena.Enemy(NpcId::GoblinSword, 5);
    f->Status().AddStatus(Status::Weak, 0);
    EXPECT_EQ(f->StatusDamageMod(), 0.5f);
    // The new status replaces its opposite. Were both kept, the modifier would be 0.5 x 2 = 1 and
    // not 2.
    f->Status().AddStatus(Status::Strong, 0);
    EXPECT_FALSE(f->Status().Has(StatusId::Weak));
    EXPECT_EQ(f->StatusDamageMod(), 2);
    f->Status().AddStatus(Status::Weak, 0);
    EXPECT_FALSE(f->Status().Has(StatusId::Strong));
    EXPECT_EQ(f->StatusDamageMod(), 0.5f);
}

TEST_F(Fight, InjectedDrawsDecideChancesAndResistances) {
    // One status put on one fighter. The draws are used in order, first for the status's chance
    // and then for the target's resistance.
    struct Case {
        const char* name;
        NpcId who;
        Status status;
        std::initializer_list<float> draws;
        bool applied;
        int resistWords;
    };
    // A status passes when draw x 100 is at most its chance: 25 passes a chance of 25, 26 fails.
    // Then the target resists while the draw is below its resistance, so 0.999 resists at 1 and
    // only a draw of 1 gets through. A positive status uses its draw but ignores the result. The
    // resist word appears for a resisted status, not for a failed chance.
    const Case cases[] = {
        {"chance 0 at a draw of 0", NpcId::GoblinSword, Status(StatusId::Stun, 2, 0), {0}, true, 0},
        {"chance 0 above a draw of 0", NpcId::GoblinSword, Status(StatusId::Stun, 2, 0), {0.01f}, false, 0},
        {"draw x 100 equal to the chance", NpcId::GoblinSword, Status(StatusId::Stun, 2, 25), {0.25f}, true, 0},
        {"draw x 100 above the chance", NpcId::GoblinSword, Status(StatusId::Stun, 2, 25), {0.26f}, false, 0},
        {"resistance 1 resists", NpcId::CrabRed, Status::Burn, {0, 0.999f}, false, 1},
        {"resistance 1 yields to a draw of 1", NpcId::CrabRed, Status::Burn, {0, 1}, true, 0},
        {"positive with a failed roll", NpcId::GoblinSword, Status(StatusId::Shield, 2, 0), {0.5f}, true, 0},
    };
    int slot = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot runs through 0, 1 and 2 and starts over, so seven cases fit in three places.
        FighterEnemy* f = arena.Enemy(c.who, 5, false, false, slot++ % 3);
        // Words from earlier cases may still be on screen, so the case checks the difference.
        const int before = Count("Resisted");
        CombatDraw::Queue(c.draws);
        f->Status().AddStatus(c.status, 1);
        EXPECT_EQ(CombatDraw::Queued(), 0u) << "every queued draw used";
        EXPECT_EQ(f->Status().Has(c.status.Id()), c.applied);
        EXPECT_EQ(Count("Resisted") - before, c.resistWords);
        // Leaves no draw behind for the next case if this one used too few.
        CombatDraw::Clear();
    }
}

TEST_F(Fight, StunSkipsAndCountsTurnsAndItsEndIdlesButACureDoesNot) {
    FighterEnemy* f = arena.Enemy(NpcId::GoblinSword, 5);
    f->Status().AddStatus(Status::Stun2, 0);
    // Idle picks the animation by the statuses held at that moment, so it is called after the stun
    // is added.
    f->Idle();
    ASSERT_TRUE(f->Anim()->IsPlayingType("idleStun"));
    // The first of two counts: the turn is used up, yet no action starts. The second below reaches
    // the duration, removes the stun and puts the figure back in its fighting idle.
    TurnInfo t = f->TryExecuteTurn();
    EXPECT_TRUE(t.CountAsTurn);
    EXPECT_TRUE(t.SkippedTurn);
    EXPECT_EQ(FighterAction::FighterActing(), nullptr) << "no action started";
    f->TryExecuteTurn();
    EXPECT_FALSE(f->Status().Has(StatusId::Stun)) << "ends on the count that reaches its duration";
    EXPECT_TRUE(f->Anim()->IsPlayingType("idleFight"));

    f->Status().AddStatus(Status::Stun2, 0);
    f->Idle();
    // A cure takes the status without calling Idle, so the figure keeps its looped animation until
    // something else plays.
    f->Status().RemoveNegative();
    EXPECT_TRUE(f->Anim()->IsPlayingType("idleStun")) << "a cure leaves the stunned idle";
}

TEST_F(Fight, AConfusedFighterHitsItselfAndTheTurnCounts) {
    FighterEnemy* f = arena.Enemy(NpcId::GoblinSword, 5);
    f->Status().AddStatus(Status::Confused, 0);
    TurnInfo t = f->TryExecuteTurn();
    EXPECT_TRUE(t.CountAsTurn);
    EXPECT_FALSE(t.SkippedTurn);
    // The confusion replaces the action and its targets, so the fighter strikes itself. The
    // pattern does not advance, and its first entry is still to be played when the confusion is
    // over.
    EXPECT_EQ(f->ActionManager().CurrId, ActionId::AtkSelf);
    EXPECT_EQ(f->ActionManager().CurrTargets(), (std::vector<Fighter*>{f}));
    EXPECT_EQ(f->PatternStep(), 0) << "its own pattern waits";
    t = f->TryExecuteTurn();
    EXPECT_FALSE(f->Status().Has(StatusId::Confused));
}

TEST_F(Fight, PropertiesHealCureDispelAndKill) {
    FighterEnemy* priest = arena.Enemy(NpcId::VizeOrderHighPriest, 20);
    // HealMega: regeneration first, then the heal, then the cure, which keeps the regeneration.
    priest->Status().AddStatus(Status::Poison, 10);
    // Low health leaves room for the whole heal, so that the sum below is not cut at the maximum.
    priest->HealthPool().SetCurr(1);
    Arena::Act(*priest, ActionId::HealMega, {priest});
    EXPECT_FLOAT_EQ(priest->ActionManager().CurrPower, 0.75f);
    // Applies the action's effects directly, without waiting for an animation to reach its hit.
    // For this heal the power of 0.75 is a share of the target's full health, rounded up.
    priest->ActionManager().ApplyStatusAndProperty({priest}, *priest->ActionManager().CurrData(),
                                                   priest->ActionManager().CurrPower);
    EXPECT_TRUE(priest->Status().Has(StatusId::Regen));
    EXPECT_FALSE(priest->Status().Has(StatusId::Poison));
    EXPECT_FLOAT_EQ(priest->HealthPool().Curr(), 1 + std::ceil(priest->HealthPool().Max() * 0.75f));
    EXPECT_EQ(Count("Cured"), 1);

    // Dispel takes shield, strength and regeneration at once.
    priest->Status().AddStatus(Status::Shield, 0.5f);
    priest->Status().AddStatus(Status::Strong, 0);
    FighterEnemy* sword = arena.Enemy(NpcId::OrcSword, 20, false, false, 1);
    // The priest still has the regeneration from the heal above, so three positive statuses are
    // there to be taken.
    sword->ActionManager().ApplyStatusAndProperty({priest}, arena.table->Get(ActionId::SwordSpecial), 0);
    for (StatusId s : FighterStatus::Positive) EXPECT_FALSE(priest->Status().Has(s)) << engine::Str(s);
    // A ratio of 1 lets all damage through; the shield's reduction has gone with its status.
    EXPECT_EQ(priest->DmgReductionRatio(), 1);
    EXPECT_EQ(Count("Dispelled"), 1);

    // Death never takes a boss or an enemy mercenary.
    ActionDataStru death({}, "attackMelee", Reach::Melee, Element::Phy, Target::Opponent);
    // Built by hand with no chance given, so that only who the target is decides whether it dies.
    // The three targets are hit in one call.
    death.Add({PropId::Death});
    FighterEnemy* boss = arena.Enemy(NpcId::OrcBoss, 20, true, false, 0);
    FighterEnemy* merc = arena.Enemy(NpcId::VizeMerc1, 20, false, false, 1);
    FighterEnemy* grunt = arena.Enemy(NpcId::OrcBlunt, 20, false, false, 2);
    sword->ActionManager().ApplyStatusAndProperty({boss, merc, grunt}, death, 0);
    EXPECT_FALSE(boss->State().Dead);
    EXPECT_FALSE(merc->State().Dead);
    EXPECT_TRUE(grunt->State().Dead);
    EXPECT_EQ(Count("Fatal blow!"), 1);
    ASSERT_FALSE(arena.view->properties.empty());
    // The view's last record names the grunt, so nothing was reported for a fighter that the death
    // spared.
    EXPECT_EQ(arena.view->properties.back(), std::make_pair(PropId::Death, grunt->Owner().Name()));
}

TEST_F(Fight, WordsStackOverDifferentFightersAndNumbersDoNot) {
    FighterEnemy* a = arena.Enemy(NpcId::GoblinSword, 5, false, false, 0);
    FighterEnemy* b = arena.Enemy(NpcId::GoblinSword, 5, false, false, 1);
    // The two numbers come first, at the same place as the words, to show that they neither move
    // the words nor are moved.
    arena.texts->Damage(DmgText::Normal, a->AbovePos(), 1, 12);
    arena.texts->Heal(a->AbovePos(), 3);
    const engine::Vector3 points[] = {a->AbovePos(), b->AbovePos(), a->AbovePos()};
    arena.texts->Bonus(points[0], "Combat/Event/Resist");
    arena.texts->Malus(points[1], "Combat/Property/Dispel");
    arena.texts->Counter(points[2]);
    std::vector<float> offsets;
    for (auto& ref : arena.texts->TextPool().Items())
        if (RUzevivur::TextPop* t = ref.Get(); t && t->PreventOverlap())
            offsets.push_back(t->GetTransform().Position().y - points[offsets.size()].y);
    ASSERT_EQ(offsets.size(), 3u);
    // Three words spread half a unit apart around their starting points: 0.5, 0 and -0.5. The
    // middle one stands over another fighter and still takes its place in the stack.
    EXPECT_NEAR(offsets[0], 0.5f, 1e-4);
    EXPECT_NEAR(offsets[1], 0, 1e-4);
    EXPECT_NEAR(offsets[2], -0.5f, 1e-4);
    // By then the three words have gone, so the new one finds nothing to stack on.
    Seconds(2);
    arena.texts->Bonus(points[0], "Combat/Event/Resist");
    EXPECT_EQ(Words(), (std::vector<std::string>{"Resisted"}));
}

TEST_F(Fight, ADamageNumberFliesFurtherTheLargerItsKind) {
    const engine::Vector3 at{0, 0, 0};
    arena.texts->Set();
    arena.texts->Prepare(4);  // as a fight does when it starts: sleeping texts to draw from
    ASSERT_EQ(arena.texts->TextPool().Items().size(), 4u);
    // The texts awake now; the one a draw adds is the one it drew (the pool may hold sleeping ones).
    auto awake = [&] {
        std::vector<RUzevivur::TextPop*> out;
        for (auto& ref : arena.texts->TextPool().Items())
            if (RUzevivur::TextPop* t = ref.Get(); t && t->Owner().ActiveSelf()) out.push_back(t);
        return out;
    };
    std::vector<RUzevivur::TextPop*> pops;
    for (DmgText kind : {DmgText::Normal, DmgText::SuperCritic}) {
        engine::Random::Cosmetic().Seed(11);  // the same launch draw for both
        // Taken before the draw, because the pool reuses sleeping texts and its size says nothing
        // about which one was taken.
        const std::vector<RUzevivur::TextPop*> before = awake();
        arena.texts->Damage(kind, at, -1, 7);
        std::vector<RUzevivur::TextPop*> drawn;
        for (RUzevivur::TextPop* t : awake())
            if (std::find(before.begin(), before.end(), t) == before.end()) drawn.push_back(t);
        ASSERT_EQ(drawn.size(), 1u);
        pops.push_back(drawn.front());
        EXPECT_EQ(pops.back()->GetText()->GetText(), "7");
        EXPECT_FLOAT_EQ(pops.back()->GetTransform().Position().x, -0.5f) << "starts half a unit toward its flight";
    }
    Seconds(0.1f);
    std::vector<float> dx;
    // Adding 0.5 removes the starting offset and leaves the distance flown.
    for (RUzevivur::TextPop* t : pops) dx.push_back(t->GetTransform().Position().x + 0.5f);
    EXPECT_LT(dx[0], 0) << "flies in the given direction";
    // With the same random launch for both, the ratio of the distances is that of the two kinds
    // alone, 72 / 34 or about 2.1.
    EXPECT_NEAR(dx[1] / dx[0], 72.f / 34.f, 1e-3);
}

TEST_F(Fight, NpcHealthAndPowerByLevel) {
    FighterEnemy* e99 = arena.Enemy(NpcId::GoblinSword, 99, false, false, 0);
    FighterEnemy* e100 = arena.Enemy(NpcId::GoblinSword, 100, false, false, 1);
    const NpcFighterDataStru& row = NpcFighterData::Get(NpcId::GoblinSword);
    // The row's figure plus 1, halved, scales the curve, and the final + 1 keeps the health above
    // 0.
    const float c = (static_cast<float>(row.Health) + 1) * 0.5f;
    EXPECT_FLOAT_EQ(e99->HealthPool().Max(), c * std::pow(100.f, 2.6f) + 1);
    // The curve changes at level 100. The factor on c is 100^2.6, about 158,500, at level 99 and
    // 101^2.5 x 2.5, about 256,300, at level 100. Power has a curve of its own, with the exponent
    // 2.2.
    EXPECT_FLOAT_EQ(e100->HealthPool().Max(), c * std::pow(101.f, 2.5f) * 2.5f + 1);
    EXPECT_FLOAT_EQ(e100->Power(), (static_cast<float>(row.Power) + 1) * 0.5f * std::pow(101.f, 2.2f) + 1);
}

TEST_F(Fight, BossCoefficientsFollowTheTotalWaveCount) {
    const int T = arena.stages->TotalNbWave();
    ASSERT_GT(T, 10);
    FighterEnemy* below = arena.Enemy(NpcId::OrcBoss, T - 1, true, false, 0);
    FighterEnemy* at = arena.Enemy(NpcId::OrcBoss, T, true, false, 1);
    // The power coefficient is 1.8 plus the number of whole times the level contains T. At T - 1
    // that is 0, which gives 1.8; at T it is 1, which gives 2.8.
    EXPECT_FLOAT_EQ(below->BossPowerCoef(), 1.8f);
    EXPECT_FLOAT_EQ(at->BossPowerCoef(), 2.8f);
    // The health coefficient divides without rounding: T cancels out, which leaves 1 / 0.58 + 2.5,
    // about 4.22.
    EXPECT_FLOAT_EQ(at->BossHealthCoef(), static_cast<float>(T) / (static_cast<float>(T) * 0.58f) + 2.5f);
    EXPECT_FLOAT_EQ(at->Power(), NpcHelper::Power(*at->Data(), T) * 2.8f);

    // A story boss doubles its health, not its power.
    FighterEnemy* story = arena.Enemy(NpcId::OrcBoss, T, true, true, 2);
    // Same level and same kind, so the factor of 2 can come only from the story flag.
    EXPECT_FLOAT_EQ(story->HealthPool().Max(), 2 * at->HealthPool().Max());
    EXPECT_FLOAT_EQ(story->Power(), at->Power());

    // An enemy mercenary takes the boss coefficients without the flag.
    FighterEnemy* merc = arena.Enemy(NpcId::VizeMerc2, T, false, false, 0);
    EXPECT_FLOAT_EQ(merc->Power(), NpcHelper::Power(*merc->Data(), T) * 2.8f);
    EXPECT_FALSE(merc->OneShotable());
}

TEST_F(Fight, AnEmptyStageTableCountsAsOneWave) {
    // An arena without stages, which makes the total number of waves 0. It is taken as 1, so the
    // coefficients never divide by 0: a boss of level 5 gets 5 / 1 + 1.8 = 6.8.
    Arena bare(false);
    FighterEnemy* boss = bare.Enemy(NpcId::OrcBoss, 5, true);
    EXPECT_FLOAT_EQ(boss->BossPowerCoef(), 6.8f);
    EXPECT_TRUE(std::isfinite(boss->HealthPool().Max()));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "total number of waves is 0"));
}

TEST_F(Fight, ABossIsEnlargedOncePerWave) {
    FighterEnemy* e = arena.Enemy(NpcId::OrcBoss, 5, true);
    EXPECT_FLOAT_EQ(e->GetTransform().LocalScale().y, Fighter::Scale * 1.3f);
    // Sets the same fighter again, as the pool does from wave to wave. The size is worked out from
    // Fighter::Scale each time; multiplying the current size would give 1.69 instead of 1.3.
    e->SetEnemy(NpcId::OrcBoss, 6, true, false);
    EXPECT_FLOAT_EQ(e->GetTransform().LocalScale().y, Fighter::Scale * 1.3f) << "the pooled enemy is not enlarged twice";
    EXPECT_FLOAT_EQ(e->GetTransform().LocalScale().x, -Fighter::Scale * 1.3f) << "still facing left";
    // The reused fighter must also lose the enlargement when it comes back as an ordinary enemy.
    e->SetEnemy(NpcId::OrcSword, 6, false, false);
    EXPECT_FLOAT_EQ(e->GetTransform().LocalScale().y, Fighter::Scale);
}

TEST_F(Fight, AMercenaryPlaysOnlyTheEntriesItsRelationAllows) {
    FighterEnemy* foe = arena.Enemy(NpcId::GoblinSword, 5);
    FighterMerc* merc = arena.Merc(NpcId::VizeMerc2, 5, 2);
    TurnInfo idle = merc->TryExecuteTurn();
    EXPECT_TRUE(idle.SkippedTurn) << "no enemy selected";
    // The mercenary strikes the selected enemy, so its turns are skipped until the target
    // controller has been given a list.
    arena.targets->start(std::make_shared<TargetController::EnemyList>(TargetController::EnemyList{foe}));
    std::vector<ActionId> played;
    // Four turns go twice through the two entries it may play, which shows that the pattern starts
    // over and passes by the others.
    for (int i = 0; i < 4; ++i) {
        merc->TryExecuteTurn();
        played.push_back(merc->ActionManager().CurrId);
        EXPECT_EQ(merc->ActionManager().CurrMainTarget(), foe);
    }
    EXPECT_EQ(played, (std::vector<ActionId>{ActionId::Fireball, ActionId::ThunderSuper, ActionId::Fireball,
                                             ActionId::ThunderSuper}));
}

TEST_F(Fight, TamingKnowsTheMelodyOfAPetSpeciesOnly) {
    FighterEnemy* fox = arena.Enemy(NpcId::FoxMountain, 5);
    ASSERT_NE(fox->Taming(), nullptr);
    EXPECT_EQ(fox->Taming()->Id(), NpcId::FoxMountain);
    EXPECT_EQ(fox->Taming()->Melody(), (std::vector<int>{3, 3, 3, 2, 1})) << "the hill fox's melody";
    EXPECT_EQ(fox->Taming()->Step(), 0);
    EXPECT_FALSE(fox->Taming()->Captured());
    // The same fighter set to a species that is no pet must forget the melody it held, and its id
    // goes back to None.
    fox->SetEnemy(NpcId::GoblinSword, 5, false, false);
    EXPECT_EQ(fox->Taming()->Id(), NpcId::None);
    EXPECT_TRUE(fox->Taming()->Melody().empty());
}

TEST_F(Fight, ThePetIsWeakerUnlessItsRingIsWorn) {
    FighterPet* pet = arena.Pet(NpcId::FoxHill, 12);
    const NpcFighterDataStru& row = NpcFighterData::Get(NpcId::FoxHill);
    // The ring is not worn here, so health is cut to 0.6 of the row's value for the level while
    // power stays whole.
    EXPECT_FLOAT_EQ(pet->HealthPool().Max(), NpcHelper::Health(row, 12) * 0.6f);
    EXPECT_FLOAT_EQ(pet->Power(), NpcHelper::Power(row, 12));
    EXPECT_EQ(pet->Owner().Name(), "Pet FoxHill");
}

TEST_F(Fight, TheFinalBossRisesOnceAtFullHealth) {
    FighterEnemy* zaze = arena.Enemy(NpcId::Zaze, 80, true, true);
    int deaths = 0;
    zaze->OnDie.Add([&](Fighter&) { ++deaths; });
    const float full = zaze->HealthPool().Max();
    // A turn is played first, so that the pattern step of 0 checked below comes from the rise and
    // not from the start.
    zaze->TryExecuteTurn();
    // Exactly the full health, enough to bring the first phase down. The fall counts as a decisive
    // death for the view but does not raise OnDie.
    zaze->GetDamage(full, DmgText::Normal);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(zaze->State().Dead);
    EXPECT_EQ(zaze->Phase, 2);
    EXPECT_EQ(zaze->PatternStep(), 0);
    // Compares addresses: the fighter must point at the table's own row for the second phase, not
    // at a copy.
    EXPECT_EQ(zaze->Data(), &NpcFighterData::Get(NpcId::Zaze2));
    EXPECT_FLOAT_EQ(zaze->HealthPool().Curr(), full) << "the first phase's health, full again";
    EXPECT_EQ(arena.view->decisiveDeaths, 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "playlist controller")) << "the second phase's music (no player here)";
    // The rise happens once, so this blow ends the fighter and raises OnDie for the first time.
    zaze->GetDamage(full * 10, DmgText::Normal);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(zaze->State().Dead);
}

TEST_F(Fight, DeathsCountKillsAndTheStrongest) {
    FighterEnemy* e = arena.Enemy(NpcId::GoblinSword, 17);
    int gone = 0;
    e->Disappeared.Add([&] { ++gone; });
    // The statistics are static and may hold kills from earlier tests, so the test checks how much
    // they grow.
    const float killed = RUzevivur::GameStats::Get("GoblinSwordKilled");
    const float total = RUzevivur::GameStats::Get(GameStatsId::TotalEnemyKilled);
    e->GetDamage(e->HealthPool().Max(), DmgText::Normal);
    EXPECT_EQ(RUzevivur::GameStats::Get("GoblinSwordKilled"), killed + 1);
    EXPECT_EQ(RUzevivur::GameStats::Get(GameStatsId::TotalEnemyKilled), total + 1);
    // At least and not equal, since an earlier test may have left a stronger kill in this record.
    EXPECT_GE(RUzevivur::GameStats::Get(GameStatsId::StrongestEnemyKilled), 17);
    Seconds(3);
    EXPECT_EQ(gone, 1) << "faded away after its death";
}

TEST(JoinedNames, JoinInPlaceAndPastTheirRoom) {
    // Exactly as long as the name's own room. Alone it tries the limit, and with "Killed" added it
    // runs six characters past it; either way the view must hold the whole text.
    const std::string longer(JoinedName::Capacity, 'x');
    const struct {
        std::string_view first, second;
    } cases[] = {{"GoblinSword", "Killed"}, {"", "SkillUsed"}, {"Fireball", ""}, {longer, ""}, {longer, "Killed"}};
    for (const auto& c : cases) {
        const JoinedName name(c.first, c.second);
        EXPECT_EQ(name.View(), std::string(c.first) + std::string(c.second)) << c.first.size() << "+" << c.second.size();
    }
}

TEST_F(Fight, WeaponSpecialsNameTheVizeWeaponOrFallBackToAPlainBlow) {
    FighterEnemy* foe = arena.Enemy(NpcId::GoblinSword, 5, false, false, 1);
    FighterEnemy* vize = arena.Enemy(NpcId::VizeMerc1, 5, false, false, 0);
    Arena::Act(*vize, ActionId::WeaponSpecial, {foe});
    // The part is read from the fighter, so the check doesn't depend on which weapon this figure
    // carries: for "Sword" the action would be SwordSpecial.
    const std::string part = vize->CurrMeleePart();
    ASSERT_FALSE(part.empty());
    EXPECT_EQ(engine::Str(vize->ActionManager().CurrId), part + "Special");

    FighterEnemy* golem = arena.Enemy(NpcId::Golem, 5, false, false, 2);
    // A figure with no such weapon still gets an action, the plain melee blow, and a warning is
    // logged.
    Arena::Act(*golem, ActionId::WeaponSpecial, {foe});
    EXPECT_EQ(golem->ActionManager().CurrId, ActionId::AtkMelee);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "has no Vize weapon"));
}

TEST_F(Fight, OneSeedGivesOneOutcomeWhateverTheLooks) {
    auto run = [this](bool extraLooks, uint32_t seed = 1234) {
        // Seeded before the arena is made, so that draws made while the fighters are created are
        // repeated too. Each run has an arena and fighters of its own.
        engine::Random::InitState(seed);
        Arena local;
        std::vector<FighterEnemy*> side;
        for (int i = 0; i < 3; ++i) side.push_back(local.Enemy(NpcId::GoblinSword, 20, false, false, i));
        FighterEnemy* attacker = local.Enemy(NpcId::VizeMageBlueFire, 20, false, false, 0);
        ActionDataStru coin({}, "attackMelee", Reach::Melee, Element::Phy, Target::AllOpponents);
        // A death with a chance of 30 in 100, so that the draws visibly decide who falls.
        coin.SetProperties(std::vector<Property>{Property(PropId::Death, 30)});
        std::vector<std::string> outcome;
        for (int round = 0; round < 4; ++round) {
            Arena::Act(*attacker, ActionId::FireballMega, {side[0], side[1], side[2]});
            attacker->ActionManager().CurrPower = 10;
            attacker->ActionManager().tryHit();
            if (extraLooks)
                for (int k = 0; k < 7; ++k) {
                    // Looks draw from a generator of their own. If any of this used the fight's
                    // generator, the draws after it would shift and the outcomes would differ.
                    engine::Random::Cosmetic().Value();
                    local.texts->Damage(DmgText::Critic, {0, 0, 0}, 1, 1);
                }
            attacker->ActionManager().ApplyStatusAndProperty({side[0], side[1], side[2]}, coin, 0);
            for (FighterEnemy* f : side) {
                f->TryExecuteTurn();
                // Health after each turn, marked D for the dead: 4 rounds of 3 fighters give 12
                // entries to compare.
                outcome.push_back(std::to_string(f->HealthPool().Curr()) + (f->State().Dead ? "D" : ""));
            }
        }
        return outcome;
    };
    const auto plain = run(false);
    EXPECT_EQ(plain, run(true));
    EXPECT_EQ(plain, run(false));
    // Without this check the test would also pass if the seed had no effect at all.
    EXPECT_NE(plain, run(false, 4321)) << "the draws do decide";
}

// Every NPC that fights stands on a figure with the points, animations and event the fighter
// plays, and with an animation for each action of its pattern as it names it.
TEST_F(Fight, EveryFightingNpcFigureHasWhatTheFighterPlays) {
    const char* bones[] = {"PointAbove", "PointCore"};
    const char* anims[] = {"idleFight", "idleStun", "getHit", "getBlock", "die", "walk"};
    int walked = 0;
    for (NpcId id : engine::EnumValues<NpcId>()) {
        // Ids without a fighter row are not fighters; the count at the end proves that no row was
        // left out.
        if (id == NpcId::None || !NpcFighterData::Has(id)) continue;
        SCOPED_TRACE(engine::Str(id));
        FighterEnemy* f = arena.Enemy(id, 10);
        RUzevivur::ZBAnimation* a = f->Anim();
        ASSERT_NE(a->Skeleton(), nullptr);
        for (const char* b : bones) EXPECT_NE(a->Skeleton()->FindBone(b), nullptr) << b;
        for (const char* n : anims) EXPECT_TRUE(a->HasAnim(n)) << n;
        EXPECT_NE(a->Skeleton()->Data().FindEvent("dodgeEnd"), nullptr);
        for (ActionId action : f->Data()->Pattern) {
            // The action is started, not just looked up, because Act may change it, as it does for
            // a weapon special. The fighter serves as its own target, since only the action's data
            // matters here.
            Arena::Act(*f, action, {f});
            std::string anim = f->ActionManager().CurrData()->AnimID();
            if (anim.empty()) continue;
            // A figure may lack an animation for striking itself; the melee one then stands in for
            // it.
            if (anim == "attackSelf" && !a->HasAnim(anim)) anim = "attackMelee";
            // The name goes through GetAnim, so the check is on the figure's own variant and not
            // on the general name.
            EXPECT_TRUE(a->HasAnim(f->GetAnim(anim))) << engine::Str(action) << " plays " << f->GetAnim(anim);
        }
        // Removed at once, so that the figures of all the NPCs don't pile up in one world.
        engine::World::Current().Destroy(&f->Owner());
        ++walked;
    }
    EXPECT_EQ(walked, NpcFighterData::Count());
}
