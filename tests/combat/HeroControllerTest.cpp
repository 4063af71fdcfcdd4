// The hero controller: the queue played across turn steps (free spells, the flute first, bow
// shots and a spear's special as priority actions), cooldowns counted in counted hero turns, the
// real-time buttons' charges and refills, the owned-only item buttons, the panel's layout and
// swap, and a running prompt that blocks the keys.

#include <gtest/gtest.h>

#include "HeroArena.h"
#include "combat/FighterAction.h"
#include "combat/FighterStatus.h"
#include "combat/FluteController.h"
#include "combat/Status.h"
#include "engine/core/KeyCode.h"
#include "state/XpHero.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/SkillData.h"
#include "ui/SkillDisplayer.h"
#include "state/TrainingState.h"
#include "library/Counter.h"
#include "library/Timer.h"
#include "library/ZBInput.h"
#include "ui/Prompt.h"

using namespace Combat;
using combattest::Arena;
using combattest::HeroArena;

namespace {

class Controller : public HeroArena {
protected:
    ButtonAction* SkillButton(SkillId id) { return ui->BtnActionsById.at(id).Get(); }
    ButtonItem* ItemButton(const char* name) {
        for (auto& b : ui->BtnItems)
            if (b && b->Owner().Name() == name) return b.Get();
        return nullptr;
    }
    /// A click on the button, as the pointer gives it.
    void Click(RUzevivur::UI::ZBButton& b) { b.OnPointerDown(); }
    /// One turn step of the hero as the turn loop plays it: the priority actions first, else
    /// the hero's turn; the action then ends at once. True when the step counted.
    struct StepResult {
        bool priority;
        TurnInfo info;
        ActionId played;
    };
    StepResult HeroStep() {
        StepResult r{false, {}, ActionId::AtkMelee};
        Fail(8);
        if (controller->CheckTotalPriority()) {
            r.priority = true;
        } else {
            r.info = hero->TryExecuteTurn();
            if (r.info.CountAsTurn) controller->CountTurn();
        }
        r.played = hero->ActionManager().CurrId;
        CombatDraw::Clear();
        hero->ActionManager().EndActionIfActing();
        return r;
    }
};

}  // namespace

TEST_F(Controller, TheQueuePlaysAcrossTurnSteps) {
    struct Step {
        bool priority;
        bool counts;
        ActionId played;
    };
    struct Case {
        const char* name;
        const char* weapon;
        std::vector<ActionId> queue;
        int bowShots;
        std::vector<Step> steps;
    };
    using A = ActionId;
    const Case cases[] = {
        {"Fireball then Bash", "Sword", {A::Fireball, A::Bash}, 0,
         {{false, false, A::Fireball}, {false, true, A::Bash}}},
        {"Bash then Flute", "Sword", {A::Bash, A::Flute}, 0, {{false, true, A::Flute}, {false, true, A::Bash}}},
        {"Poison then Flute", "Sword", {A::Poison, A::Flute}, 0, {{false, false, A::Flute}, {false, false, A::Poison}}},
        {"three bow shots", "Sword", {}, 3,
         {{true, false, A::AtkBow}, {true, false, A::AtkBow}, {true, false, A::AtkBow}, {false, true, A::AtkMeleeAlt}}},
        {"the spear's special first", "Spear", {A::Fireball, A::WeaponSpecial}, 0,
         {{true, false, A::SpearSpecial}, {false, false, A::Fireball}}},
    };
    SkillLevel(SkillId::RangeStack, 1);  // three charges
    StartFight();
    FighterEnemy* foe = Foe();
    arena.targets->start(std::make_shared<TargetController::EnemyList>(TargetController::EnemyList{foe}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->start();
        Hold(c.weapon);
        Items().Acquire(ItemId::Flute);
        for (A id : c.queue) {
            RUzevivur::UI::ZBButton* b = id == A::Flute ? static_cast<RUzevivur::UI::ZBButton*>(ItemButton("Flute"))
                                                        : SkillButton(*engine::TryToEnum<SkillId>(engine::Str(id)));
            ASSERT_TRUE(b);
            Click(*b);
        }
        ASSERT_EQ(controller->Queue(), c.queue);
        // Bow shots are paid for while a foe acts.
        Arena::Act(*foe, A::AtkMelee, {hero});
        ui->BtnAtkBow->IncreaseStack(3);
        for (int i = 0; i < c.bowShots; ++i) controller->OnAttackBow();
        EXPECT_EQ(hero->AtkBowQueued, c.bowShots);
        foe->ActionManager().EndActionIfActing();
        for (const Step& s : c.steps) {
            const StepResult r = HeroStep();
            EXPECT_EQ(r.priority, s.priority);
            if (!r.priority) {
                EXPECT_EQ(r.info.CountAsTurn, s.counts);
            }
            EXPECT_EQ(r.played, s.played);
            if (hero->State().PlayingFlute) hero->Flute().stop();
        }
        EXPECT_TRUE(controller->Queue().empty());
        EXPECT_EQ(hero->AtkBowQueued, 0);
        controller->ResetProcs();
    }
}

TEST_F(Controller, AStunnedHeroFiresNoQueuedShotUntilItCanAct) {
    StartFight();
    controller->OnAttackBow();
    controller->OnAttackBow();
    ASSERT_EQ(hero->AtkBowQueued, 2);
    hero->Status().AddStatus(Status::Stun2, 0);
    ASSERT_TRUE(hero->Status().Has(StatusId::Stun));
    EXPECT_FALSE(controller->CheckTotalPriority());
    EXPECT_EQ(hero->AtkBowQueued, 2) << "the shots wait";
    hero->Status().RemoveNegative();
    EXPECT_TRUE(controller->CheckTotalPriority());
    EXPECT_EQ(hero->AtkBowQueued, 1);
}

TEST_F(Controller, CooldownsRunFromTheQueueAndAdvanceOnlyOnCountedTurns) {
    StartFight();
    // Every unlocked skill can be queued at once at the start of a fight.
    for (SkillId s : SkillData::ActiveSkills) EXPECT_TRUE(SkillButton(s)->Clickable()()) << engine::Str(s);
    ButtonAction* bash = SkillButton(SkillId::Bash);
    Click(*bash);
    ASSERT_EQ(controller->Queue(), std::vector<ActionId>{ActionId::Bash});
    EXPECT_FALSE(bash->Clickable()()) << "queued: refused";
    RUzevivur::Counter& cd = *controller->CounterOf(ActionId::Bash);
    EXPECT_TRUE(cd.Active());
    HeroStep();  // plays Bash, counts one turn
    const int interval = cd.Interval();
    ASSERT_GT(interval, 2);
    EXPECT_EQ(cd.Count(), 1);
    controller->ResetProcs();
    controller->CheckTotalPriority();
    EXPECT_EQ(cd.Count(), 1) << "other calls of the turn loop count nothing";
    for (int i = 1; i < interval - 1; ++i) controller->CountTurn();
    EXPECT_FALSE(bash->Clickable()());
    controller->CountTurn();
    EXPECT_TRUE(cd.IsComplete());
    EXPECT_TRUE(bash->Clickable()()) << "ready again";

    // A locked skill is never queueable; the flute stops every queueing while it plays.
    SkillButton(SkillId::Omnivize)->SkillDisplayer()->UpdateState(false);
    EXPECT_FALSE(SkillButton(SkillId::Omnivize)->Clickable()());
    hero->State().PlayingFlute = true;
    EXPECT_FALSE(bash->Clickable()());
    controller->stop();
    EXPECT_FALSE(cd.Active());
}

TEST_F(Controller, RealTimeChargesNeverGoBelowZeroAndRefillOneAtATime) {
    StartFight();
    ButtonActionInstant& block = *ui->BtnBlock;
    RUzevivur::Timer& timer = *block.GetTimer();
    const int max = block.StackMax();
    ASSERT_GE(max, 2);
    for (int i = 0; i < max + 2; ++i) block.Use(false);
    EXPECT_EQ(block.StackCurr(), 0);
    EXPECT_TRUE(block.CannotUse());
    EXPECT_TRUE(timer.Running());
    Seconds(timer.Interval() + 0.05f);
    EXPECT_EQ(block.StackCurr(), 1) << "one charge a refill";
    EXPECT_TRUE(timer.Running()) << "the stack is short: the next refill runs";
    controller->IncreaseActionCharge();
    controller->IncreaseActionCharge();
    EXPECT_EQ(block.StackCurr(), max) << "never above the most charges";
    Step();
    EXPECT_FALSE(timer.Running()) << "a full stack stops the refill";

    // The bow with no charge left queues nothing.
    ButtonActionInstant& bow = *ui->BtnAtkBow;
    for (int i = 0; i < bow.StackMax(); ++i) controller->OnAttackBow();
    EXPECT_EQ(hero->AtkBowQueued, bow.StackMax());
    controller->OnAttackBow();
    EXPECT_EQ(hero->AtkBowQueued, bow.StackMax());

    // The refill stands still while the flute plays.
    bow.Use(false);
    hero->State().PlayingFlute = true;
    Step();
    const float counted = bow.GetTimer()->Counter();
    Step(30);
    EXPECT_EQ(bow.GetTimer()->Counter(), counted);
}

TEST_F(Controller, ItemButtonsShowOnlyOwnedItemsAndLockedTrainingsHaveNoButton) {
    auto unlocked = Trainings().Unlocked();
    unlocked.At("Range") = false;
    unlocked.At("Agility") = false;
    Trainings().SetUnlocked(unlocked);
    Items().Acquire(ItemId::Potion1);
    StartFight();
    EXPECT_TRUE(ItemButton("Potion1")->Owner().ActiveSelf());
    EXPECT_FALSE(ItemButton("Potion3")->Owner().ActiveSelf());
    Items().Acquire(ItemId::Potion3);
    EXPECT_TRUE(ItemButton("Potion3")->Owner().ActiveSelf()) << "at once";
    Items().Decrease(ItemId::Potion3);
    EXPECT_FALSE(ItemButton("Potion3")->Owner().ActiveSelf());

    EXPECT_FALSE(ui->BtnAtkBow->Owner().ActiveSelf());
    EXPECT_FALSE(ui->BtnDodge->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(ui->BtnBlock->GetTransform().LocalPosition().x, 0) << "alone, in the middle";

    // A potion's bottle is counted off only when the drink begins: once its queued use is
    // played, the potion is offered again for a bottle beside the one being drunk, never for that
    // one (two quick clicks drank one bottle twice and left the bag at -1).
    Click(*ItemButton("Potion1"));
    EXPECT_FALSE(ItemButton("Potion1")->Clickable()());
    const StepResult r = HeroStep();
    EXPECT_EQ(r.played, ActionId::Potion1);
    EXPECT_FALSE(r.info.CountAsTurn);
    EXPECT_FALSE(ItemButton("Potion1")->Clickable()()) << "its one bottle is being drunk";
    Items().Acquire(ItemId::Potion1);
    EXPECT_TRUE(ItemButton("Potion1")->Clickable()()) << "a second bottle";
}

TEST_F(Controller, ThePanelLaysOutItsRealTimeButtonsAndSwapsBack) {
    StartFight();
    EXPECT_FLOAT_EQ(ui->BtnAtkBow->GetTransform().LocalPosition().x, -80);
    EXPECT_FLOAT_EQ(ui->BtnBlock->GetTransform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(ui->BtnDodge->GetTransform().LocalPosition().x, 80);
    ui->SwitchFlutePanel();
    ui->SwitchFlutePanel();
    Seconds(0.5f);
    EXPECT_FALSE(ui->FlutePanelShown());
    EXPECT_TRUE(ui->SkillPanel()->Owner().ActiveSelf());
    EXPECT_FALSE(ui->FlutePanel()->Owner().ActiveSelf());

    // The flute's end swaps the panel back and ends the flute turn.
    Arena::Act(*hero, ActionId::Flute, {hero});
    hero->Flute().PlayStart();
    EXPECT_TRUE(ui->FlutePanelShown());
    EXPECT_TRUE(hero->State().PlayingFlute);
    hero->Flute().stop();
    EXPECT_FALSE(ui->FlutePanelShown());
    EXPECT_FALSE(hero->State().PlayingFlute);
    EXPECT_EQ(FighterAction::FighterActing(), nullptr);
}

TEST_F(Controller, ARunningPromptBlocksTheKeys) {
    RUzevivur::ZBInput::SetBinding("Skill2", std::vector<engine::KeyCode>{engine::KeyCode::Alpha2});
    StartFight();
    Arena::Act(*hero, ActionId::AtkMeleeCritic, {Foe()});
    hero->PromptSuperCritical();
    ASSERT_TRUE(RUzevivur::Prompt::Running());
    H().PressKey(engine::KeyCode::Alpha2);
    Step();
    H().ReleaseKey(engine::KeyCode::Alpha2);
    Step();
    EXPECT_TRUE(controller->Queue().empty());
    Seconds(1.5f);
    ASSERT_FALSE(RUzevivur::Prompt::Running());
    H().PressKey(engine::KeyCode::Alpha2);
    Step();
    H().ReleaseKey(engine::KeyCode::Alpha2);
    EXPECT_EQ(controller->Queue(), std::vector<ActionId>{ActionId::Bash});
}

TEST_F(Controller, TheFirstSpellRingMakesTheFirstSpellMegaAndASpellResetPicksOneAtRandom) {
    WearRing(RingEffect::FirstSpellMega);
    StartFight();
    Click(*SkillButton(SkillId::Fireball));
    EXPECT_EQ(HeroStep().played, ActionId::FireballMega);
    EXPECT_TRUE(hero->FirstSpellMegaUsed);
    Click(*SkillButton(SkillId::Thunder));
    EXPECT_EQ(HeroStep().played, ActionId::Thunder) << "later casts roll as usual";
    RUzevivur::Counter& fireball = *controller->CounterOf(ActionId::Fireball);
    RUzevivur::Counter& thunder = *controller->CounterOf(ActionId::Thunder);
    ASSERT_TRUE(fireball.Active() && thunder.Active());
    // Of the special, Fireball and Thunder (unlocked), a draw of 0.9 picks the last.
    CombatDraw::Queue({0.9f});
    controller->ResetOneWispcraftSkill();
    EXPECT_TRUE(thunder.IsComplete());
    EXPECT_TRUE(fireball.Active());
    CombatDraw::Queue({0.5f});
    controller->ResetOneWispcraftSkill();
    EXPECT_TRUE(fireball.IsComplete());
}

TEST_F(Controller, ALevelUpDuringTheFightUpdatesWhichSkillsAreUnlocked) {
    State().Stats().At("Magic") = 0;  // Thunder needs a higher magic rank
    StartFight();
    ButtonAction* thunder = SkillButton(SkillId::Thunder);
    EXPECT_FALSE(thunder->SkillDisplayer()->Unlocked());
    EXPECT_FALSE(thunder->Clickable()());
    State().Stats().At("Magic") = 50000;
    auto& xp = *C().Resolve<resources::XpHero*>();
    xp.Increase(static_cast<float>(xp.GetNeededForLevel()) + 1);
    EXPECT_TRUE(thunder->SkillDisplayer()->Unlocked());
    EXPECT_TRUE(thunder->Clickable()());
}
