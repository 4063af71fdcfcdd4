// The hero in a fight: the block and its counter window, the perfect ranged block, unblockable
// blows, the dodge and its counter window, the tutorial's plain defence, the rolls that daggers
// halve, the enrage threshold, the ring that escapes death once per spawn and the rings after a
// hit.

#include <gtest/gtest.h>

#include <algorithm>

#include "HeroArena.h"
#include "combat/FighterAction.h"
#include "combat/FighterStatus.h"
#include "combat/Status.h"
#include "state/HeroStats.h"
#include "state/RingStats.h"
#include "engine/core/KeyCode.h"
#include "library/GameStats.h"
#include "library/ZBInput.h"
#include "state/EquipmentHelper.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"
#include "state/Tutorial.h"

using namespace Combat;
using combattest::Arena;
using combattest::HeroArena;

namespace {

// The tests run real combat code with controlled input: button holds set the timing, Strike and
// Arena::Act supply the blows, and CombatDraw::Queue fixes the chance rolls.
class HeroFight : public HeroArena {
protected:
    /// Holds the block button until the hero has held it for at least `seconds`.
    void HoldBlock(float seconds) {
        // Steps frame by frame, since the hero's own timer decides the outcome. The small
        // tolerance stops float rounding from adding a frame. The button stays down on return, so
        // release it before asking for a new block.
        controller->OnAttackBlock(true);
        while (hero->BlockingTime() < seconds - 1e-4f) Step();
    }
    int Count(const std::string& word) {
        auto w = Words();
        return static_cast<int>(std::count(w.begin(), w.end(), word));
    }
    // Read from the live stats at each call, so expected damage follows the hero's stats instead
    // of fixed numbers.
    float BlockedDmg() { return hero->Stats()->BlockedDmg(); }
    float Armor() { return hero->Stats()->Armor(); }
};

}  // namespace

// The two holds lie on either side of the counter window: 0.20 s is too long, 0.10 s is short
// enough. The case without a counter runs first, so no earlier counter can have left its word
// behind.
TEST_F(HeroFight, ABlockCountersOnlyWhenRaisedJustBeforeAMeleeBlowLands) {
    struct Case {
        float held;
        bool counter;
    };
    StartFight();
    FighterEnemy* foe = Foe();
    for (Case c : {Case{0.20f, false}, Case{0.10f, true}}) {
        SCOPED_TRACE(c.held);
        hero->HealthPool().Set(1000);
        // Read before the block is raised, so the difference covers the whole exchange, whichever
        // step spends the charge.
        const int charges = ui->BtnBlock->StackCurr();
        HoldBlock(c.held);
        ASSERT_TRUE(hero->State().Blocking);
        // The block takes its share off first, then armour cuts the remaining 40. With an armour
        // of 0.1, for example, the hero loses 36.
        const float power = BlockedDmg() + 40;
        const HitResult r = Strike(*foe, ActionId::AtkMelee, power);
        EXPECT_TRUE(r.blocked);
        EXPECT_NEAR(Lost(), 40 * (1 - Armor()), 1e-3) << "the blocked share is taken off";
        EXPECT_EQ(ui->BtnBlock->StackCurr(), charges - 1);
        EXPECT_EQ(Count("Counter!") > 0, c.counter);
        Seconds(0.05f);
        EXPECT_EQ(hero->ActionManager().CurrId == ActionId::AtkMeleeCounter, c.counter);
        EXPECT_EQ(FighterAction::FighterActing() == hero, c.counter) << "a counter takes the acting role";
        // Releasing the button lets the next HoldBlock start a new block, and the acting role is
        // static, so a counter's hold on it would otherwise carry over into the next round.
        controller->OnAttackBlock(false);
        FighterAction::SetFighterActing(nullptr);
        Step(30);
    }
}

// The blow exceeds the blocked share by 30, which an ordinary block would let through less armour.
// Unchanged health therefore shows that the perfect block took the rest too. The counter is
// announced, but no melee counter action follows.
TEST_F(HeroFight, APerfectRangedBlockTakesNothingAndAnswersWithoutAStrike) {
    StartFight();
    FighterEnemy* foe = Foe();
    HoldBlock(0.05f);
    const float before = hero->HealthPool().Curr();
    const HitResult r = Strike(*foe, ActionId::AtkBow, BlockedDmg() + 30);
    EXPECT_TRUE(r.blocked);
    EXPECT_EQ(hero->HealthPool().Curr(), before);
    EXPECT_EQ(Count("Counter!"), 1);
    Seconds(0.05f);
    EXPECT_NE(hero->ActionManager().CurrId, ActionId::AtkMeleeCounter);
}

TEST_F(HeroFight, UnblockableBlowsCostAChargeAndLandInFullAndABlockNeverHeals) {
    StartFight();
    FighterEnemy* foe = Foe();
    hero->HealthPool().Set(1000);
    const int charges = ui->BtnBlock->StackCurr();
    HoldBlock(0.2f);
    const HitResult r = Strike(*foe, ActionId::Bash, 50);
    Logged(engine::LogLevel::Warning, "has no animation attackShieldBash");  // a goblin has no bash of its own
    EXPECT_FALSE(r.blocked);
    // Only armour reduces this blow: nothing is subtracted for the block, although its charge is
    // spent and the block is broken.
    EXPECT_NEAR(Lost(), 50 * (1 - Armor()), 1e-3);
    EXPECT_EQ(ui->BtnBlock->StackCurr(), charges - 1);
    EXPECT_EQ(Count("Unblockable"), 1);
    EXPECT_FALSE(hero->State().Blocking);

    // A blow weaker than the blocked share deals 0 (once the bash's stun is gone).
    hero->Status().RemoveNegative();
    // The button has to come up and the hero has to settle before a second block can be held from
    // zero.
    controller->OnAttackBlock(false);
    Seconds(1);
    HoldBlock(0.2f);
    const float before = hero->HealthPool().Curr();
    // Half the blocked share minus the whole share is negative: with a share of 20, 10 - 20 = -10.
    // Without a floor at 0 that would add health, so the pool must stay exactly equal.
    EXPECT_TRUE(Strike(*foe, ActionId::AtkMelee, BlockedDmg() / 2).blocked);
    EXPECT_EQ(hero->HealthPool().Curr(), before);
}

// The foe's action is set up before each dodge, because a dodge costs a charge only while the
// acting fighter aims at the hero. The delays then sample the counter window, the rest of the
// evasion and the time after it.
TEST_F(HeroFight, ADodgeCountersInItsFirstFifthEvadesUntilItsEndAndNeverUndodgeable) {
    StartFight();
    FighterEnemy* foe = Foe();
    struct Case {
        const char* name;
        float after;
        ActionId blow;
        bool evaded, counter;
    };
    const Case cases[] = {
        {"early", 0.06f, ActionId::AtkMelee, true, true},
        {"later", 0.30f, ActionId::AtkMelee, true, false},
        {"after dodgeEnd", 0.50f, ActionId::AtkMelee, false, false},
        {"undodgeable", 0.06f, ActionId::FireballMega, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the previous dodge or counter play out and frees the acting role before the foe
        // takes it again.
        Step(60);
        FighterAction::SetFighterActing(nullptr);
        Arena::Act(*foe, c.blow, {hero});
        const int charges = ui->BtnDodge->StackCurr();
        hero->Dodge();
        EXPECT_EQ(ui->BtnDodge->StackCurr(), charges - 1) << "the acting foe aims at the hero";
        Seconds(c.after);
        // Asked directly instead of through a landed blow, so the moment depends only on the delay
        // above.
        const EvadeResult e = hero->TryDodge(*foe);
        EXPECT_EQ(e.success, c.evaded);
        EXPECT_EQ(e.counter, c.counter);
        if (c.counter) {
            EXPECT_EQ(hero->ActionManager().CurrId, ActionId::AtkBowCounter);
            EXPECT_EQ(hero->EvadedAttacker(), foe);
        }
        // Gives charges back so that no later case finds the button empty.
        ui->BtnDodge->IncreaseStack(5);
    }
    // The dodge goes the way the blow comes; a word that names no side reads Front.
    for (auto [word, anim] : {std::pair{"Up", "dodgeUp"}, std::pair{"Sideways", "dodgeFront"}}) {
        Step(60);
        Arena::Act(*foe, ActionId::AtkMelee, {hero});
        // Set after Act, to replace the direction the action began with, and before Dodge, which
        // chooses its animation from it.
        foe->ActionManager().CurrDirection = word;
        hero->Dodge();
        EXPECT_EQ(hero->Anim()->CurrAnimID(), anim) << word;
        ui->BtnDodge->IncreaseStack(5);
    }
    // With nobody aiming at the hero a dodge is free.
    FighterAction::SetFighterActing(nullptr);
    Step(60);
    const int charges = ui->BtnDodge->StackCurr();
    hero->Dodge();
    EXPECT_EQ(ui->BtnDodge->StackCurr(), charges);
}

// Both timings, 0.05 s for the block and 0.03 s for the dodge, would earn a counter in a normal
// fight, so a missing counter comes from the tutorial and not from being late. The flag is static
// and is put back at the end for the tests that follow.
TEST_F(HeroFight, DuringTheTutorialBlocksAndDodgesNeverCounter) {
    Tutorial::SetRunning(true);
    StartFight();
    FighterEnemy* foe = Foe();
    hero->HealthPool().Set(1000);
    HoldBlock(0.05f);
    EXPECT_EQ(hero->TryBlock(*foe).counter, false);
    controller->OnAttackBlock(false);
    Step(60);
    Arena::Act(*foe, ActionId::AtkMelee, {hero});
    hero->Dodge();
    Seconds(0.03f);
    const EvadeResult e = hero->TryDodge(*foe);
    EXPECT_TRUE(e.success);
    EXPECT_FALSE(e.counter);
    Tutorial::SetRunning(false);
}

// Each draw lies between half the chance and the full chance, so its result tells whether the
// chance was halved. For the ability at 20 %, a draw of 0.15 passes under 0.20 and fails under
// 0.10.
TEST_F(HeroFight, DaggersHalveAbilityAndRingRollsOnly) {
    SkillLevel(SkillId::PickpocketChance, 5);  // 20 %
    WearRing(RingEffect::RegenChance);         // 35 %
    Skin().SetAttachment("Ring2", EquipmentHelper::GetRingFromEffect(RingEffect::PreventDeath));
    StartFight();
    FighterEnemy* foe = Foe();
    struct Roll {
        const char* name;
        float draw;
        std::function<bool()> roll;
        bool halved;
    };
    // These chances are percentages, hence the division by 100 in the draws. At 20 % the draw is
    // 0.15, which would fail if daggers halved the chance, so passing with both weapons shows they
    // do not.
    const float critic = hero->Stats()->CriticalChance();
    const float throwing = hero->Stats()->ThrowChance();
    const Roll rolls[] = {
        {"ability", 0.15f, [&] { return hero->TryPickpocket(*foe); }, true},
        {"ring", 0.30f, [&] { return hero->TryRing(RingEffect::RegenChance, 35); }, true},
        {"critical", critic * 0.75f / 100, [&] { return hero->TryCritic(); }, false},
        {"throw", throwing * 0.75f / 100, [&] { return hero->TryThrow(); }, false},
        {"escape ring, kept at half", 0.6f, [&] { return hero->TryRing(RingEffect::PreventDeath, 100); }, true},
    };
    // The sword is the control: every roll passes with it, so a failure with daggers comes from
    // the weapon alone.
    for (const char* part : {"Sword", "Daggers"}) {
        Hold(part);
        const bool daggers = std::string(part) == "Daggers";
        EXPECT_FLOAT_EQ(hero->WeaponChanceMod(), daggers ? 0.5f : 1.f);
        for (const Roll& r : rolls) {
            SCOPED_TRACE(std::string(part) + " " + r.name);
            CombatDraw::Queue({r.draw});
            EXPECT_EQ(r.roll(), !(daggers && r.halved));
        }
    }
    // One draw was queued for each roll, so an empty queue shows that every roll, failed ones
    // included, really drew.
    EXPECT_EQ(CombatDraw::Queued(), 0u);
}

// A draw of 0 passes any chance above zero, so only the health threshold can stop the status. The
// draw left over from the call at exactly 25 % is the one used by the call at 24 %.
TEST_F(HeroFight, EnrageIsRolledBelowAQuarterOfHealthOnly) {
    SkillLevel(SkillId::StrongChance, 5);
    StartFight();
    const float max = hero->HealthPool().Max();
    hero->HealthPool().SetCurr(max * 0.25f);
    CombatDraw::Queue({0});
    hero->TryEnraged();
    EXPECT_FALSE(hero->Status().Has(StatusId::Strong));
    EXPECT_EQ(CombatDraw::Queued(), 1u) << "no roll at 25 %";
    hero->HealthPool().SetCurr(max * 0.24f);
    hero->TryEnraged();
    EXPECT_TRUE(hero->Status().Has(StatusId::Strong));
    EXPECT_EQ(CombatDraw::Queued(), 0u);
}

// Damage of the full pool plus 10 is lethal whatever the hero's health. The escape leaves 1 health
// and removes the poison, so the next 5 damage kills, the ring being used up for this spawn.
TEST_F(HeroFight, TheEscapeRingSavesTheHeroOncePerSpawn) {
    WearRing(RingEffect::PreventDeath);
    StartFight();
    hero->Status().AddStatus(Status::Poison, 5);
    hero->GetDamage(hero->HealthPool().Max() + 10, DmgText::Normal);
    EXPECT_FALSE(hero->State().Dead);
    EXPECT_EQ(hero->HealthPool().Curr(), 1);
    EXPECT_FALSE(hero->Status().Has(StatusId::Poison));
    EXPECT_EQ(RUzevivur::GameStats::Get(GameStatsId::UsedOofRing), 1);
    hero->GetDamage(5, DmgText::Normal);
    EXPECT_TRUE(hero->State().Dead) << "the second time it dies";

    // The ring stays worn throughout; spawning is what makes its escape available again.
    hero->SetFighter(CombatSettings::AllyPos(3, 1));
    hero->Spawn();
    hero->GetDamage(hero->HealthPool().Max() + 10, DmgText::Normal);
    EXPECT_FALSE(hero->State().Dead) << "a new spawn escapes again";
}

TEST_F(HeroFight, RingsAfterTheHerosBlowAndUnderTheFoesBlow) {
    WearRing(RingEffect::BurnMeleeChance);
    Skin().SetAttachment("Ring2", EquipmentHelper::GetRingFromEffect(RingEffect::RegenChance));
    SkillLevel(SkillId::PickpocketChance, 5);
    StartFight();
    FighterEnemy* foe = Foe();
    // A huge pool keeps the foe alive through the blow, so its burn status can still be read.
    foe->HealthPool().Set(1e9f);
    int pickpockets = 0;
    hero->Pickpocket.Add([&](Fighter& f) { pickpockets += &f == foe; });
    // A melee blow: the burn ring and the pickpocket pass (the poison ring is not worn).
    CombatDraw::Queue({0, 0, 0, 0, 0, 0});
    Arena::Act(*hero, ActionId::AtkMelee, {foe});
    // Lands the prepared action at once, without waiting for its animation.
    hero->ActionManager().tryHit();
    EXPECT_TRUE(foe->Status().Has(StatusId::Burn));
    EXPECT_EQ(pickpockets, 1);
    // Draws left over here would be taken by the rolls of the next part.
    CombatDraw::Clear();
    FighterAction::SetFighterActing(nullptr);

    // A blow leaving the hero at exactly half health tries the regeneration ring.
    struct Case {
        float left;
        bool tried;
    };
    for (Case c : {Case{0.5f, true}, Case{0.51f, false}}) {
        // Removes the regeneration won in the first case, which would otherwise look like a
        // success in the second.
        hero->Status().RemovePositive();
        // Adds back exactly what the blow of 10 will take. With 100 health and an armour of 0.1,
        // the hero starts at 59, loses 9 and ends at 50, which is half and still counts.
        hero->HealthPool().SetCurr(hero->HealthPool().Max() * c.left + 10 * (1 - Armor()));
        CombatDraw::Queue({0});
        Strike(*foe, ActionId::AtkMelee, 10);
        EXPECT_EQ(hero->Status().Has(StatusId::Regen), c.tried) << c.left;
        CombatDraw::Clear();
    }
}

TEST_F(HeroFight, AKillingArrowMayGiveItsChargeBackAndASuperCriticalAnswerRaisesThePower) {
    WearRing(RingEffect::FreeBowOnKillChance);
    StartFight();
    FighterEnemy* foe = Foe();
    ButtonActionInstant& bow = *ui->BtnAtkBow;
    // A charge is spent first so that there is one to give back; the count is taken after that.
    bow.Use(false);
    const int charges = bow.StackCurr();
    Arena::Act(*hero, ActionId::AtkBow, {foe});
    // Replaces the power set by Act with twice the foe's full health, so the arrow is sure to kill
    // and the ring's roll is reached.
    hero->ActionManager().CurrPower = foe->HealthPool().Max() * 2;
    CombatDraw::Queue({0});
    hero->ActionManager().tryHit();
    ASSERT_TRUE(foe->State().Dead);
    EXPECT_EQ(bow.StackCurr(), charges + 1);
    CombatDraw::Clear();
    FighterAction::SetFighterActing(nullptr);

    // The prompt answered in time: the strike becomes super-critical.
    RUzevivur::ZBInput::SetBinding(RUzevivur::ZBInput::Prompt, std::vector<engine::KeyCode>{engine::KeyCode::Space});
    FighterEnemy* next = Foe(1);
    Arena::Act(*hero, ActionId::AtkMeleeCritic, {next});
    // The statistic is a running total, so only its increase is checked.
    const float supers = RUzevivur::GameStats::Get(GameStatsId::TotalSuperCritic);
    hero->PromptSuperCritical();
    Seconds(0.6f);
    // The key is held across one step so that the frame's input sees it, 0.6 s after the prompt
    // was started.
    H().PressKey(engine::KeyCode::Space);
    Step();
    H().ReleaseKey(engine::KeyCode::Space);
    EXPECT_TRUE(hero->ActionManager().SuperCritical);
    EXPECT_FLOAT_EQ(hero->ActionManager().CurrPower, hero->Stats()->MeleeSuperCritDmg());
    EXPECT_EQ(RUzevivur::GameStats::Get(GameStatsId::TotalSuperCritic), supers + 1);
}
