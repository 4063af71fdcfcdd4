// Whole fights, headless, on the stage table: who acts in each cycle of turns, one pending turn,
// the waves with their bosses, the retry while the hero finishes its chain, the dialogs that come
// before a wave's turns, and the side that fights on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FightFixture.h"
#include "state/CombatSettings.h"
#include "combat/FighterStatus.h"
#include "combat/TargetController.h"
#include "engine/tween/Tweens.h"
#include "state/StageData.h"
#include "state/StageDataStru.h"
#include "library/ZBAnimation.h"
#include "scenes/Dialog.h"

using namespace Combat;
using combattest::FightTest;

namespace {

// Fixture for TEST_F that plain TEST bodies also create directly, one per case, which is why its
// members are public: the case tables call them from lambdas.
class FightLoop : public FightTest {
    /// The table's record of a stage (the table is built on first use).
public:
    // gtest leaves TestBody pure virtual; without this empty body a local FightLoop could not be
    // created. TEST_F classes override it with the real test.
    void TestBody() override {}
    /// The table's record of a stage (the table is built on first use).
    Map::StageDataStru& Stage(const std::string& id) { return *BattleRunner::StageTable(C())->Get(id); }
    static std::vector<Map::CombatWave> Waves(std::vector<std::vector<std::string>> waves) {
        std::vector<Map::CombatWave> out;
        for (auto& w : waves) out.emplace_back(std::move(w));
        return out;
    }
    static std::shared_ptr<Map::StageDataStru> Endless(std::vector<std::vector<std::string>> waves, bool boss = false,
                                                       bool trio = false) {
        return std::make_shared<Map::StageDataStru>("Endless", boss, trio, true, 0, "", Map::EnvironmentId::Plain,
                                                    SetId::Basic, EquipmentLoot::None, 0, false, "EndlessTest", false,
                                                    ScenesId::None, Waves(std::move(waves)));
    }
    // Ten times the full health still kills through a strong reduction: a shield of 0.75 would let
    // 2.5 times the health pass. The assertion ends only this helper, so a missing fighter is
    // reported and the test goes on.
    void Kill(Fighter* f) {
        ASSERT_NE(f, nullptr);
        f->GetDamage(f->HealthPool().Max() * 10, DmgText::Normal);
    }
    std::vector<bool> Bosses() {
        std::vector<bool> out;
        for (const auto& e : M().Enemies()) out.push_back(e->IsBoss);
        return out;
    }
};

}  // namespace

TEST(FightLoopCycles, EachCycleLetsEveryAllyThenEveryEnemyAct) {
    // One row of the table. `before` runs ahead of the first turn, `afterTwoTurns` between the
    // second and the third, and the length of `expected` sets how many turns are played.
    struct Case {
        const char* name;
        bool mercAndPet;
        std::vector<std::string> firstWave;
        std::function<void(FightLoop&)> before;
        std::function<void(FightLoop&)> afterTwoTurns;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"mercenary, hero, pet, then the enemies in wave order",
         true,
         {"GoblinSword", "MoleBrown"},
         {},
         {},
         {"VizeMerc1", "Hero", "Pet FoxHill", "Enemy GoblinSword", "Enemy MoleBrown", "VizeMerc1"}},
        {"a free turn gives the hero another step before the pet",
         true,
         {"GoblinSword", "MoleBrown"},
         [](FightLoop& t) { t.Hero()->freeTurns = {true}; },
         {},
         {"VizeMerc1", "Hero", "Hero", "Pet FoxHill", "Enemy GoblinSword", "Enemy MoleBrown"}},
        {"a stunned enemy's turn is counted and skipped",
         false,
         {"GoblinSword", "MoleBrown"},
         [](FightLoop& t) { t.Enemy(0)->Status().AddStatus(Status(StatusId::Stun, 2, 100), 0); },
         {},
         {"Hero", "Enemy GoblinSword", "Enemy MoleBrown", "Hero"}},
        {"enemies dying past the cursor make the last one act again, then a new cycle",
         false,
         {"GoblinSword", "MoleBrown", "GoblinSpear"},
         {},
         [](FightLoop& t) {
             // From the highest index down, so that Enemy(1) is still the same foe if the first
             // death shortens the list.
             t.Kill(t.Enemy(2));
             t.Kill(t.Enemy(1));
         },
         {"Hero", "Enemy GoblinSword", "Enemy GoblinSword", "Hero"}},
        {"the pet fights on after the hero and the mercenary died",
         true,
         {"GoblinSword"},
         {},
         [](FightLoop& t) {
             // The mercenary is first among the allies. With it and the hero gone after their
             // turns, the third call goes to the enemy, and the pet acts in the cycle after that.
             t.Kill(t.M().Allies()[0].Get());
             t.Kill(t.Hero());
         },
         {"VizeMerc1", "Hero", "Enemy GoblinSword", "Pet FoxHill", "Enemy GoblinSword"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightLoop run;  // each case plays in a world of its own
        if (c.mercAndPet) run.WithMercAndPet(NpcId::VizeMerc1, NpcId::FoxHill);
        // Changes the record in the stage table, so it must come before Begin reads the stage.
        run.Stage("Combat0").SetWaves(FightLoop::Waves({c.firstWave}));
        ASSERT_TRUE(run.Begin("Combat0"));
        ASSERT_TRUE(run.UntilWaveStarts());
        run.HoldTurns();
        if (c.before) c.before(run);
        // Drops the names recorded while waiting for the wave, so that the list starts with the
        // first turn played by hand.
        run.TakeTurns();
        std::vector<std::string> seen;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            if (i == 2 && c.afterTwoTurns) c.afterTwoTurns(run);
            // No frame is stepped in this loop, so a next turn that handleTurn schedules never
            // comes due, and each pass plays exactly one turn.
            run.M().handleTurn();
        }
        EXPECT_EQ(run.TakeTurns(), c.expected);
        EXPECT_FALSE(run.M().CombatEnded()) << "an ally still lives";
    }
}

TEST_F(FightLoop, ASkippedTurnCallsTheNextAfterTheIntervalAndOnlyOneTurnIsPending) {
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    HoldTurns();
    // A chance of 100 passes every roll, so the stun is certain.
    Enemy(0)->Status().AddStatus(Status(StatusId::Stun, 2, 100), 0);
    M().handleTurn();  // the hero
    TakeTurns();
    M().handleTurn();  // the stunned enemy: nothing starts, the next turn is already due
    EXPECT_TRUE(engine::Tweens::IsTweening(CombatManager::DelayedCallHandleTurn));
    M().callNextTurn(0.1f);
    M().callNextTurn(0.1f);
    // Long enough for a call due after 0.1 s. Had both calls stayed pending, three names would be
    // recorded instead of two.
    Seconds(0.2f);
    EXPECT_EQ(TakeTurns().size(), 2u) << "the skipped enemy, then one more turn: the second call replaced the first";
}

TEST(FightLoopWaves, OnlyTheLastWaveHoldsBosses) {
    struct Case {
        const char* name;
        std::vector<std::string> wave;
        bool trio;
        std::vector<bool> lastWave;
    };
    const Case cases[] = {
        {"the middle of three", {"GoblinSword", "GoblinSpear", "GoblinDaggers"}, false, {false, true, false}},
        {"the only one", {"GoblinSword"}, false, {true}},
        {"a trio: all three", {"GoblinSword", "GoblinSpear", "GoblinDaggers"}, true, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightLoop run;
        ASSERT_TRUE(run.BeginEndless(FightLoop::Endless({c.wave, c.wave}, true, c.trio)));
        ASSERT_TRUE(run.UntilWaveStarts());
        EXPECT_EQ(run.Bosses(), std::vector<bool>(c.wave.size(), false)) << "no boss before the last wave";
        // Killed from the last to the first, so that the indices still to come stay valid while
        // the enemies fall.
        for (int i = static_cast<int>(c.wave.size()) - 1; i >= 0; --i) run.Kill(run.Enemy(i));
        ASSERT_TRUE(run.UntilWaveStarts());
        // Waves are numbered from 0, so 1 is the second and last of the two.
        EXPECT_EQ(run.M().WaveNum(), 1);
        EXPECT_EQ(run.Bosses(), c.lastWave);
    }
}

TEST_F(FightLoop, TheNextWaveWaitsWhileTheHeroPlaysItsChain) {
    ASSERT_TRUE(BeginEndless(Endless({{"GoblinSword"}, {"MoleBrown"}})));
    ASSERT_TRUE(UntilWaveStarts());
    HoldTurns();
    RUzevivur::ZBAnimation* figure = Hero()->Anim();
    // Loops a chain animation to stand for a hero who is still in the middle of its chain; the
    // wave's creation depends on what this figure plays.
    figure->Play("attackOmnivizeMagic", true);
    int created = 0;
    M().WaveCreated.Add(runner, [&](int) { ++created; });
    Kill(Enemy(0));
    Seconds(3);  // the body has vanished long ago
    EXPECT_EQ(created, 0) << "asked again every 0.2 s while the chain plays";
    EXPECT_TRUE(engine::Tweens::IsTweening(CombatManager::DelayedCallCreateWave));
    figure->Play("idleFight", true);
    // A little more than the 0.2 s between two tries, so that one falls within it, now that the
    // figure idles.
    Seconds(0.25f);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(M().Enemies().size(), 1u);
}

TEST_F(FightLoop, ABossIntroThenTheStageDialogThenTheTurns) {
    Map::StageDataStru& stage = Stage("Combat15");
    stage.SetWaves(Waves({{"KoboldMiner", "KoboldBoss", "KoboldSpitter"}}));
    stage.SetBoss(true);
    std::vector<std::string> said;
    ASSERT_TRUE(Begin("Combat15"));
    Dialog::Write.Add(runner, [&](int line) {
        if (line == 0) said.push_back(Single<Dialog>()->DialogId());
    });
    ASSERT_TRUE(UntilWaveStarts(60));
    EXPECT_EQ(said, (std::vector<std::string>{"Begin", "KoboldMine"}));
    EXPECT_FALSE(Dialog::Running()) << "the turns begin once the last dialog has closed";
    // TakeTurns empties the list at each look, which is fine here: the first name seen ends the
    // wait.
    EXPECT_TRUE(RunUntil([&] { return !TakeTurns().empty(); }, 3));
}

TEST_F(FightLoop, AnEndlessFightPlaysNoDialogNorItsEncounter) {
    int lines = 0;
    Dialog::Write.Add(runner, [&](int) { ++lines; });
    // The second wave has the same kobolds and boss as the story stage above, whose dialogs do
    // play; here the count of lines must stay 0.
    ASSERT_TRUE(BeginEndless(Endless({{"VizeMerc1"}, {"KoboldMiner", "KoboldBoss", "KoboldSpitter"}}, true)));
    ASSERT_TRUE(UntilWaveStarts());
    Kill(Enemy(0));
    ASSERT_TRUE(UntilWaveStarts());
    EXPECT_EQ(lines, 0);
    EXPECT_TRUE(CombatManager::IsEndless());
}
