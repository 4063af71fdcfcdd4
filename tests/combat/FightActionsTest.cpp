// Actions played to their end on real figures: which target is the main one, an action with nobody
// to reach, the power taken when the action starts, halved daggers, the chain's steps, the shot sent
// back by a deflecting block, a counter taking over the acting role, and the target controller's
// selection rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Arena.h"
#include "GameFixture.h"
#include "combat/ActionViewData.h"
#include "combat/FighterUI.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "presentation/AnimId.h"
#include "library/ZBAnimation.h"
#include "ui/ZBButton.h"

using namespace Combat;
using combattest::Arena;

namespace {

// Sets up an arena without a screen and gives its view the shared action data, so that actions can
// be stepped to their end frame by frame. The base class is built first, then the arena, then the
// data, and the constructor body needs all three.
class FightActions : public gametest::GameTest {
protected:
    FightActions() : GameTest(gametest::GameTestOptions{.screen = false}) {
        // The shots fly as the fight's view flies them.
        data->Init(arena.settings);
        arena.view->Init(arena.settings, data, nullptr, nullptr);
    }
    // Runs before the members are destroyed, so no tween outlives the arena and the figures it
    // moves.
    ~FightActions() override { engine::Tweens::KillAll(); }

    /// Steps until the fighter's action has ended (or `seconds` passed); whether it ended.
    bool UntilEnd(Fighter& f, float seconds = 5) {
        bool ended = false;
        // The handler writes to a local, so it must be removed before returning. It is added here,
        // after the action began: an action that ends inside Act is missed, and the wait then runs
        // out and returns false.
        auto token = f.ActionManager().OnEndAction.Add([&](Fighter&) { ended = true; });
        // Sixty steps count as one second, so the default of 5 gives at most 300 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !ended; ++i) Step();
        f.ActionManager().OnEndAction.Remove(token);
        return ended;
    }
    // Measured from full health, not from the start of the action, so earlier blows count too.
    float Lost(const Fighter& f) const { return f.HealthPool().Max() - f.HealthPool().Curr(); }

    Arena arena;
    std::shared_ptr<ActionViewData> data = std::make_shared<ActionViewData>();
};

}  // namespace

TEST_F(FightActions, TheMainTargetIsTheSecondOfSeveralAndGoneTargetsAreDropped) {
    FighterEnemy* actor = arena.Enemy(NpcId::OrcSword, 10, false, false, 0);
    FighterEnemy* a = arena.Enemy(NpcId::GoblinSword, 10, false, false, 1);
    FighterEnemy* b = arena.Enemy(NpcId::GoblinSword, 10, false, false, 2);
    FighterEnemy* c = arena.Enemy(NpcId::GoblinSword, 10, false, false, 0);
    struct Case {
        const char* name;
        std::vector<Fighter*> targets;
        Fighter* main;
    };
    // With one target left it is the main one; with two or three it is the one at index 1.
    const Case cases[] = {
        {"one", {a}, a},
        {"two: the second", {a, b}, b},
        {"three: the middle", {a, b, c}, b},
        {"a gone target is dropped before choosing", {nullptr, a}, a},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Arena::Act(*actor, ActionId::AtkMelee, k.targets);
        EXPECT_EQ(actor->ActionManager().CurrMainTarget(), k.main);
        ASSERT_TRUE(UntilEnd(*actor));
    }
}

TEST_F(FightActions, AnActionWithNobodyToReachEndsAtOnce) {
    FighterEnemy* actor = arena.Enemy(NpcId::OrcSword, 10);
    int ends = 0;
    // Subscribed before Act, because the end is expected inside that call; no step is made in this
    // test.
    actor->ActionManager().OnEndAction.Add([&](Fighter&) { ++ends; });
    Arena::Act(*actor, ActionId::AtkMelee, {nullptr});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(FighterAction::FighterActing(), nullptr);
    EXPECT_EQ(actor->ActionManager().CurrMainTarget(), nullptr);
}

TEST_F(FightActions, ABlowHitsWithThePowerItStartedWithAndEndsBackInPlace) {
    FighterEnemy* actor = arena.Enemy(NpcId::OrcSword, 10, false, false, 0);
    FighterEnemy* target = arena.Enemy(NpcId::Golem, 60, false, false, 1);
    Step(60);  // both have slid into place
    const engine::Vector3 home = actor->Display().PosOrigin();
    Arena::Act(*actor, ActionId::AtkMelee, {target});
    const float power = actor->ActionManager().CurrPower;
    actor->SetLevel(40);  // stronger now: the blow under way keeps its power
    ASSERT_TRUE(UntilEnd(*actor));
    // The loss is compared with damage computed after the rise to level 40, so the blow and the
    // formula have to go by the same power.
    EXPECT_NEAR(Lost(*target), target->computeDamageTaken(*actor, 0), 0.01f);
    EXPECT_FLOAT_EQ(actor->ActionManager().CurrPower, power);
    EXPECT_NEAR(actor->GetTransform().Position().x, home.x, 1e-3f);
    EXPECT_FALSE(actor->IsGone);
    Arena::Act(*actor, ActionId::AtkMelee, {target});
    EXPECT_GT(actor->ActionManager().CurrPower, power) << "the next action reads the new power";
}

TEST_F(FightActions, DaggersHalveThePowerOfTheirBlows) {
    FighterEnemy* target = arena.Enemy(NpcId::Golem, 10, false, false, 1);
    FighterEnemy* daggers = arena.Enemy(NpcId::VizePirateDaggers, 10, false, false, 0);
    Arena::Act(*daggers, ActionId::AtkMelee, {target});
    // Guards the premise: the name of the attack animation shows that this figure strikes with
    // daggers, which is what the halving below depends on.
    ASSERT_TRUE(daggers->GetAnim("attackMelee").ends_with("Daggers"));
    EXPECT_FLOAT_EQ(daggers->ActionManager().CurrPower, daggers->Power() / 2);
    FighterEnemy* spear = arena.Enemy(NpcId::VizePirateSpear, 10, false, false, 2);
    // The control case: the same action with a spear keeps the full power. Power is set as the
    // action starts, so neither blow has to be played out.
    Arena::Act(*spear, ActionId::AtkMelee, {target});
    EXPECT_FLOAT_EQ(spear->ActionManager().CurrPower, spear->Power());
}

TEST_F(FightActions, TheOmnivizeChainPlaysItsStepsThenComesBack) {
    FighterEnemy* target = arena.Enemy(NpcId::Golem, 60, false, false, 1);
    FighterEnemy* actor = arena.Enemy(NpcId::VizePirateSword, 10, false, false, 0);
    std::vector<ActionId> steps;
    Arena::Act(*actor, ActionId::OmnivizeSuper, {target});
    const float power = actor->ActionManager().CurrPower;
    // ChainAnim holds the steps still to come, so with a plan of four it has three entries right
    // after the start.
    const size_t planned = AnimId::OmnivizeAnimOrder().at(SkillEvolution::Super).size();
    EXPECT_EQ(actor->ActionManager().ChainAnim().size(), planned - 1) << "the first step plays at once";
    steps.push_back(actor->ActionManager().CurrId);
    bool ended = false;
    actor->ActionManager().OnEndAction.Add([&](Fighter&) { ended = true; });
    for (int i = 0; i < 60 * 20 && !ended; ++i) {
        Step();
        // A new step shows as a changed id or as a shorter queue; the second test catches two
        // steps in a row with the same id. With a plan of four and one step noted, a queue of 3
        // gives 3 + 1 = 4 and adds nothing, while a queue of 2 gives 3 and notes the next step.
        if (actor->ActionManager().CurrId != steps.back() ||
            actor->ActionManager().ChainAnim().size() + steps.size() < planned)
            steps.push_back(actor->ActionManager().CurrId);
        EXPECT_FLOAT_EQ(actor->ActionManager().CurrPower, power) << "an NPC's steps keep the power of the start";
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(steps.front(), ActionId::OmnivizeMagic);
    EXPECT_EQ(steps.back(), ActionId::OmnivizeBow);
    EXPECT_GT(Lost(*target), 0);
}

TEST_F(FightActions, ADeflectedShotFliesBackAtItsArcherWhoseTurnGoesOn) {
    FighterEnemy* archer = arena.Enemy(NpcId::VizePirateBow, 10, false, false, 0);
    FighterEnemy* blocker = arena.Enemy(NpcId::VizePirateSword, 60, false, false, 1);
    Step(60);
    Arena::Act(*archer, ActionId::AtkBow, {blocker});
    // Called by hand when the shot has only just started, so the test does not depend on a block
    // being timed.
    blocker->ActionManager().deflectBackAtAttacker(*archer);
    EXPECT_EQ(FighterAction::FighterActing(), blocker) << "the deflect takes the acting role";
    EXPECT_EQ(blocker->ActionManager().CurrMainTarget(), archer);
    EXPECT_EQ(blocker->ActionManager().CurrId, ActionId::AtkBow);
    // The blocker is level 60 and the archer level 10, so equal powers mean the shot returns with
    // the archer's strength and not the blocker's own.
    EXPECT_FLOAT_EQ(blocker->ActionManager().CurrPower, archer->ActionManager().CurrPower);
    ASSERT_TRUE(UntilEnd(*blocker));
    EXPECT_GT(Lost(*archer), 0) << "the shot landed on the archer";
}

TEST_F(FightActions, ACounterStartedDuringAnAttackTakesTheActingRole) {
    FighterEnemy* attacker = arena.Enemy(NpcId::OrcSword, 10, false, false, 0);
    FighterEnemy* counter = arena.Enemy(NpcId::GoblinSword, 10, false, false, 1);
    Step(60);
    int attackerEnds = 0;
    attacker->ActionManager().OnEndAction.Add([&](Fighter&) { ++attackerEnds; });
    Arena::Act(*attacker, ActionId::AtkMelee, {counter});
    // Do is given no targets; the attacker noted here is where the counter finds its aim, so this
    // has to come first.
    counter->SetEvadedAttacker(attacker);
    counter->ActionManager().Do(ActionId::AtkMeleeCounter);
    EXPECT_EQ(FighterAction::FighterActing(), counter);
    EXPECT_EQ(counter->ActionManager().CurrMainTarget(), attacker) << "a counter aims at the attacker";
    ASSERT_TRUE(UntilEnd(*counter));
    EXPECT_EQ(attackerEnds, 0) << "the turn goes on when the counter ends, not the attack";
}

TEST_F(FightActions, TheTargetFollowsClicksTheSwitchKeyAndDeaths) {
    // One list is shared by the test and the controller: the test erases the dead from it, and the
    // controller empties it on stop.
    auto list = std::make_shared<TargetController::EnemyList>();
    std::vector<FighterEnemy*> enemies;
    for (int i = 0; i < 3; ++i) {
        FighterEnemy* e = arena.Enemy(NpcId::GoblinSword, 10, false, false, i);
        engine::SceneObject* panel = engine::SceneObject::Create("EnemyUI" + std::to_string(i));
        auto* ui = panel->AddComponent<FighterUI>();
        ui->Selection = engine::SceneObject::Create("Selection");
        ui->Button = engine::SceneObject::Create("Button")->AddComponent<RUzevivur::UI::ZBButton>();
        e->SetFighterUI(ui);
        list->emplace_back(e);
        enemies.push_back(e);
    }
    TargetController& targets = *arena.targets;
    int switches = 0;
    targets.OnSwitchTarget.Add([&] { ++switches; });
    targets.start(list);
    EXPECT_EQ(targets.CurrTarget(), enemies[0]);
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(enemies[0]->UI()->Selection->ActiveSelf());

    targets.onClickEnemyHp(enemies[0]->UI()->Button.Get());
    EXPECT_EQ(switches, 1) << "the target already chosen: nothing changes";

    // Three switches from the first enemy visit 1 and 2 and wrap round to 0.
    std::vector<FighterEnemy*> cycle;
    for (int i = 0; i < 3; ++i) {
        targets.switchToNext();
        cycle.push_back(targets.CurrTarget());
    }
    EXPECT_EQ(cycle, (std::vector<FighterEnemy*>{enemies[1], enemies[2], enemies[0]}));
    EXPECT_FALSE(enemies[2]->UI()->Selection->ActiveSelf());

    // Goes through the button's own event, where the call above went straight to the handler, so
    // it also proves that the panel is wired up.
    enemies[1]->UI()->Button->Clicked.Invoke(enemies[1]->UI()->Button.Get());
    EXPECT_EQ(targets.CurrTarget(), enemies[1]) << "a click on a panel chooses its enemy";

    // The dead enemy leaves the list before the controller is told, so the controller picks among
    // the living: {1, 2} here, then {2} after the next death.
    list->erase(list->begin());  // another enemy dies: the target stays
    targets.SwitchTargetDead(*enemies[0]);
    EXPECT_EQ(targets.CurrTarget(), enemies[1]);
    EXPECT_FALSE(enemies[0]->UI()->Button->Enabled());
    list->erase(list->begin());  // the target dies: the first living takes over
    targets.SwitchTargetDead(*enemies[1]);
    EXPECT_EQ(targets.CurrTarget(), enemies[2]);

    targets.stop();
    EXPECT_EQ(targets.CurrTarget(), nullptr);
    EXPECT_TRUE(list->empty()) << "the caller's list is emptied";
    const int before = switches;
    enemies[2]->UI()->Button->Clicked.Invoke(enemies[2]->UI()->Button.Get());
    EXPECT_EQ(switches, before) << "no click reaches the controller after stop";
    FighterMerc* merc = arena.Merc(NpcId::VizeMerc1, 10, 3);
    EXPECT_TRUE(merc->TryExecuteTurn().SkippedTurn) << "with no target the mercenary skips";
}
