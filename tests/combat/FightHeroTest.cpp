// Whole fights with the hero's own fighter and controller: the hero plays what the player queued
// on its turn, a pickpocket drops money at the hero, and the tutorial's boss fight forces the
// hero's critical once the foe of its third wave is low.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "FightFixture.h"
#include "combat/ActionHelper.h"
#include "combat/ButtonAction.h"
#include "combat/CombatDraw.h"
#include "combat/CombatLoot.h"
#include "combat/FighterAction.h"
#include "combat/FighterHero.h"
#include "combat/HeroController.h"
#include "combat/HeroUI.h"
#include "state/SkillState.h"
#include "library/Counter.h"
#include "state/StageDataStru.h"
#include "presentation/ObjectSpawner.h"
#include "state/Tutorial.h"

using namespace Combat;
using combattest::FightTest;

namespace {

class FightHero : public FightTest {
protected:
    FightHero() {
        heroRows = nullptr;
        StrongHero();
    }
    ~FightHero() override {
        Tutorial::SetRunning(false);
        Tutorial::SetForceCritic(false);
    }
    // Needs a fight that has begun, since the buttons belong to its screen; at() throws for a
    // skill that has no button.
    ButtonAction* SkillButton(SkillId id) { return Screen().HeroUI()->BtnActionsById.at(id).Get(); }
    /// Records every action the hero starts.
    void Record() {
        // Reads the hero of the running fight, so Record comes after Begin. It stores the id the
        // action has when it starts.
        RealHero()->ActionManager().OnStartAction.Add(runner, [this](Fighter& f) { played.push_back(f.ActionManager().CurrId); });
    }
    // True when nobody acts at all, foes included, not just the hero.
    bool Idle() const { return FighterAction::FighterActing() == nullptr; }
    /// Three waves of one foe each, as the tutorial's boss fight has.
    static std::shared_ptr<Map::StageDataStru> ThreeWaves() {
        std::vector<Map::CombatWave> waves;
        for (int i = 0; i < 3; ++i) waves.emplace_back(std::vector<std::string>{"GoblinSword"});
        return std::make_shared<Map::StageDataStru>("Endless", false, false, true, 0, "", Map::EnvironmentId::Plain,
                                                    SetId::Basic, EquipmentLoot::None, 0, false, "EndlessTest", false,
                                                    ScenesId::None, std::move(waves));
    }
    std::vector<ActionId> played;
};

}  // namespace

TEST_F(FightHero, TheHerosTurnPlaysTheQueuedSkillAndTheFightIsWon) {
    ASSERT_TRUE(Begin("Combat0"));
    FighterHero* hero = RealHero();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->Controller(), nullptr);
    ASSERT_NE(Screen().HeroUI(), nullptr);
    ASSERT_TRUE(UntilWaveStarts());
    Record();

    SkillButton(SkillId::Bash)->OnPointerDown();
    ASSERT_EQ(hero->Controller()->Queue(), std::vector<ActionId>{ActionId::Bash});
    // Waits on the skill the action belongs to instead of comparing with ActionId::Bash. Enemies
    // and other hero actions may come first, hence any_of over the whole record.
    ASSERT_TRUE(RunUntil([&] { return std::any_of(played.begin(), played.end(), [](ActionId a) {
                                   return ActionHelper::IsType(a, {SkillId::Bash});
                               }); },
                         60))
        << "the hero plays the queued Bash on its turn";
    EXPECT_TRUE(hero->Controller()->Queue().empty());
    EXPECT_FALSE(hero->Controller()->CounterOf(ActionId::Bash)->IsComplete()) << "Bash cools down";

    ASSERT_TRUE(RunUntil([&] { return runner->Finished(); }, 600)) << runner->Text();
    EXPECT_NE(runner->Text().find("result: victory"), std::string::npos) << runner->Text();
    // A thrown knife's trigger is made at scale 0 (the projectile's flight, not the fight's).
    Logged(engine::LogLevel::Warning, "Collider2D: a part of the shape is too small");
}

TEST_F(FightHero, APickpocketDropsTheFoesMoneyAtTheHero) {
    C().Resolve<SkillState*>()->Get(SkillId::PickpocketChance).level = 5;
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    HoldTurns();
    // An action may still be running when the turns are held; let it end so that only the
    // pickpocket can change the loot.
    ASSERT_TRUE(RunUntil([&] { return Idle(); }, 10));
    auto dropped = [&] {
        int n = 0;
        // Counts the spawners that exist and hold something; each true adds 1.
        for (const auto& s : runner->Loot()->lootEnemySpawners) n += s && !s->IsEmpty();
        return n;
    };
    ASSERT_EQ(dropped(), 0);
    // A draw of 0 is the lowest there is, so the pickpocket's chance roll succeeds.
    CombatDraw::Queue({0});
    ASSERT_TRUE(RealHero()->TryPickpocket(*Enemy(0)));
    EXPECT_EQ(dropped(), 1);
}

TEST_F(FightHero, TheTutorialForcesTheHerosCriticalOnlyOnTheLowFoeOfTheThirdWave) {
    Tutorial::SetRunning(true);
    ASSERT_TRUE(BeginEndless(ThreeWaves(), 1));
    ASSERT_TRUE(UntilWaveStarts());
    Record();
    // Plays one hero turn with every roll failing; the action it chose.
    auto heroTurn = [&] {
        // Held anew for each call, because the turn loop schedules turns again once a later wave
        // has started.
        HoldTurns();
        EXPECT_TRUE(RunUntil([&] { return Idle(); }, 10));
        played.clear();
        // A draw of 0.99 stands for 99 out of 100, above the chances rolled here. The Clear below
        // drops the draws left over, so that they don't decide later rolls.
        for (int i = 0; i < 16; ++i) CombatDraw::Queue({0.99f});
        RealHero()->TryExecuteTurn();
        CombatDraw::Clear();
        return played.empty() ? ActionId::Wait : played.front();
    };

    // The foe is already low enough here, so only the wave number can keep the critical from being
    // forced. The step lets the fight notice the new health.
    Enemy(0)->HealthPool().SetCurr(Tutorial::BossLowLifeMin - 10);
    Step();
    EXPECT_FALSE(Tutorial::ForceCritic()) << "the first wave forces nothing";
    EXPECT_NE(heroTurn(), ActionId::AtkMeleeCritic);

    for (int wave = 1; wave <= 2; ++wave) {
        // Ten times the full health kills in one call. Two kills lead from the first wave to the
        // third, and each wait must see a new wave start.
        Enemy(0)->GetDamage(Enemy(0)->HealthPool().Max() * 10, DmgText::Normal);
        ASSERT_TRUE(UntilWaveStarts()) << wave;
    }
    Step();
    EXPECT_FALSE(Tutorial::ForceCritic()) << "the third wave's foe at full health";
    Enemy(0)->HealthPool().SetCurr(Tutorial::BossLowLifeMin - 10);
    Step();
    EXPECT_TRUE(Tutorial::ForceCritic());
    EXPECT_EQ(heroTurn(), ActionId::AtkMeleeCritic) << "forced though every roll fails";
}
