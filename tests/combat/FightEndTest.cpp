// The end of a fight, played headless: it runs once; what a first, a replayed and an endless
// victory give; a mercenary beaten for the first time; a defeat; the chest falling once whatever
// dialogs follow, in the tutorial opening only at its chest step; and a scene left during the
// second before a victory's end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FightFixture.h"
#include "combat/CombatLoot.h"
#include "combat/CombatUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "library/GameStats.h"
#include "library/ZBDebug.h"
#include "state/EndlessState.h"
#include "state/StageData.h"
#include "state/StageDataStru.h"
#include "state/StagesState.h"
#include "scenes/Dialog.h"
#include "state/MercState.h"
#include "state/Tutorial.h"
#include "ui/LootManager.h"

using namespace Combat;
using combattest::FightTest;
using RUzevivur::GameStats;

namespace {

// Fixture for whole fights played by a runner. A test sets the stage's waves, calls Begin, waits
// for the wave, calls Watch and only then kills; the counters record what the end gives. Its
// members are public because one test builds it as a plain object instead of deriving from it.
class FightEnd : public FightTest {
public:
    // Empty body for the pure virtual of the test base class, without which this type could not be
    // created on its own; each TEST_F class overrides it with its own.
    void TestBody() override {}

    // Gives the table's own entry, so changes made before Begin reach the fight. The id must
    // exist, as the result is dereferenced.
    Map::StageDataStru& Stage(const std::string& id) { return *BattleRunner::StageTable(C())->Get(id); }
    Map::StagesState& Stages() { return *C().Resolve<Map::StagesState*>(); }
    static std::vector<Map::CombatWave> Waves(std::vector<std::vector<std::string>> waves) {
        std::vector<Map::CombatWave> out;
        for (auto& w : waves) out.emplace_back(std::move(w));
        return out;
    }
    void Kill(Fighter* f) {
        ASSERT_NE(f, nullptr);
        f->GetDamage(f->HealthPool().Max() * 10, DmgText::Normal);
    }
    void KillWave() {
        // From the last to the first, so that a fighter leaving the list does not shift the ones
        // still to be killed. With no enemies the index starts at -1 and nothing is done.
        for (int i = static_cast<int>(M().Enemies().size()) - 1; i >= 0; --i) Kill(Enemy(i));
    }
    /// Counts what the end gives; call before Begin's fight ends.
    void Watch() {
        M().Ended.Add(runner, [this](bool) { ++ends; });
        M().ChestFalling.Add(runner, [this] { ++chests; });
        Dialog::Write.Add(runner, [this](int line) {
            if (line == 0) said.push_back(Single<Dialog>()->DialogId());
        });
    }
    float Days() { return GameStats::Get(GameStatsId::Days); }
    CombatLoot& Loot() { return *runner->Loot(); }
    resources::LootManager& Manager() { return *C().Resolve<engine::Ref<resources::LootManager>>().Get(); }

    int ends = 0, chests = 0;
    std::vector<std::string> said;
};

}  // namespace

TEST_F(FightEnd, RunsOnceAndAFirstStoryVictoryCompletesTheStageAdvancesADayAndDropsTheChest) {
    Stage("Combat0").SetWaves(Waves({{"MoleBrown"}}));  // the first story fight, in one wave
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    Watch();
    const float days = Days();
    KillWave();
    // The last death only schedules the end under this name; the 1.1 seconds below are just past
    // the delay.
    EXPECT_TRUE(engine::Tweens::IsTweening(CombatManager::DelayedCallEndCombat)) << "the end comes a second later";
    Seconds(1.1f);
    // Calls the end again with the opposite outcome: the count must stay 1 and the result must
    // stay a victory.
    M().endCombat(false);  // the last ally falling in the same second changes nothing
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Screen().Result(), std::optional<bool>(true));
    EXPECT_EQ(Stages().GetState("Combat0"), Map::StageState::Complete);
    EXPECT_EQ(Stages().NewlyCompletetedStage(), "Combat0");
    EXPECT_FLOAT_EQ(Days(), days + 1);
    ASSERT_TRUE(RunUntil([&] { return runner->Finished(); }, 10));
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(Screen().ButtonsShown(), std::optional<bool>(true)) << "once the chest is opened";
}

#ifdef VIZE_DEBUG_BUILD
TEST_F(FightEnd, TheDebugKillEndsTheWaveAsBlowsDoWithTheFoesHealthAtNone) {
    RUzevivur::ZBDebug::SetDebugOn(true);
    Stage("Combat0").SetWaves(Waves({{"MoleBrown"}}));  // the first story fight, in one wave
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    Watch();
    std::vector<FighterEnemy*> foes;
    // Collects the foes up to the first null, before the kill, since the dead may no longer be
    // reachable through Enemy afterwards.
    for (int i = 0; Enemy(i); ++i) foes.push_back(Enemy(i));
    ASSERT_FALSE(foes.empty());
    // Space is already held, one step earlier, when K goes down; the debug command is given by the
    // two together.
    H().PressKey(engine::KeyCode::Space);
    Step();
    H().PressKey(engine::KeyCode::K);
    Step();
    H().ReleaseKey(engine::KeyCode::K);
    H().ReleaseKey(engine::KeyCode::Space);
    for (FighterEnemy* foe : foes) {
        EXPECT_TRUE(foe->State().Dead) << foe->ToString();
        EXPECT_EQ(foe->HealthPool().Curr(), 0) << foe->ToString() << ": its panel's bar follows its health";
    }
    EXPECT_TRUE(engine::Tweens::IsTweening(CombatManager::DelayedCallEndCombat));
}
#endif

TEST_F(FightEnd, AReplayedStageGivesNoDayNoChestAndItsButtonsAtOnce) {
    Stages().CompleteStage("Combat0");
    // Emptied by hand after completing the stage, so that an empty value at the end proves the
    // replay did not set it again.
    Stages().SetNewlyCompletetedStage("");
    Stage("Combat0").SetWaves(Waves({{"MoleBrown"}}));  // the first story fight, in one wave
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    Watch();
    const float days = Days();
    KillWave();
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 2));
    EXPECT_EQ(Screen().ButtonsShown(), std::optional<bool>(true));
    EXPECT_FALSE(Screen().ResultNewlyCompleted());
    Seconds(3);
    EXPECT_EQ(chests, 0);
    EXPECT_FLOAT_EQ(Days(), days);
    EXPECT_EQ(Stages().NewlyCompletetedStage(), "");
}

TEST_F(FightEnd, AnEndlessVictoryCountsTheStageAndStillGivesTheDayAndTheChest) {
    auto stage = std::make_shared<Map::StageDataStru>("Endless", false, false, true, 0, "", Map::EnvironmentId::Plain,
                                                      SetId::Basic, EquipmentLoot::None, 0, false, "EndlessTest",
                                                      false, ScenesId::None, Waves({{"GoblinSword"}}));
    auto* endless = C().Resolve<EndlessState*>();
    endless->SetStageIndex(4);
    ASSERT_TRUE(BeginEndless(stage));
    ASSERT_TRUE(UntilWaveStarts());
    Watch();
    const float days = Days();
    KillWave();
    ASSERT_TRUE(RunUntil([&] { return runner->Finished(); }, 10));
    EXPECT_EQ(endless->StageIndex(), 5);
    EXPECT_FLOAT_EQ(Days(), days + 1);
    EXPECT_EQ(chests, 1);
    EXPECT_TRUE(said.empty()) << "no end dialog in an endless fight";
    EXPECT_EQ(Screen().WayOut(), ScenesId::Town);
}

// A plain test that builds a fixture of its own on each pass, so the second fight does not start
// from the state the first one left. The framework calls no SetUp on such an object, so its
// constructor has to do the whole preparation.
TEST(FightEndMercenary, BeatingALockedMercenaryUnlocksItWithItsDialogOnce) {
    for (bool unlockedBefore : {false, true}) {
        SCOPED_TRACE(unlockedBefore ? "already unlocked" : "locked");
        FightEnd run;
        run.Stage("Combat0").SetWaves(FightEnd::Waves({{"VizeMerc1"}}));
        auto& mercs = *run.Project().Resolve<Merc::MercState*>();
        mercs.Get(NpcId::VizeMerc1).SetUnlocked(unlockedBefore);
        ASSERT_TRUE(run.Begin("Combat0"));
        ASSERT_TRUE(run.UntilWaveStarts(30));
        run.Watch();
        run.KillWave();
        ASSERT_TRUE(run.RunUntil([&] { return run.runner->Finished(); }, 30));
        EXPECT_TRUE(mercs.Get(NpcId::VizeMerc1).Unlocked());
        const bool saidEnd = std::find(run.said.begin(), run.said.end(), "EncounterEnd") != run.said.end();
        // Beaten while locked, the mercenary has its end dialog; beaten when already unlocked, it
        // has none, though it ends up unlocked in both passes.
        EXPECT_EQ(saidEnd, !unlockedBefore);
    }
}

TEST_F(FightEnd, ADefeatCountsItselfAndTheContractButGivesNoDayNorChest) {
    WithMercAndPet(NpcId::VizeMerc1, NpcId::FoxHill);
    auto& mercs = *C().Resolve<Merc::MercState*>();
    const int fightsLeft = mercs.Get(NpcId::VizeMerc1).ContractCnt();
    Stage("Combat0").SetWaves(Waves({{"MoleBrown"}}));  // the first story fight, in one wave
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    Watch();
    const float days = Days();
    const float defeats = GameStats::Get(GameStatsId::TotalDefeat);
    // Walks a copy of the allies, because deaths may change the fight's own list during the loop.
    for (const auto& ally : std::vector<engine::Ref<Fighter>>(M().Allies())) Kill(ally.Get());
    // No step lies between the last death and this check: a defeat ends inside the call, where a
    // victory waits a second.
    EXPECT_EQ(ends, 1) << "at once";
    EXPECT_EQ(Screen().Result(), std::optional<bool>(false));
    EXPECT_EQ(Screen().ButtonsShown(), std::optional<bool>(false));
    EXPECT_FLOAT_EQ(GameStats::Get(GameStatsId::TotalDefeat), defeats + 1);
    EXPECT_EQ(mercs.Get(NpcId::VizeMerc1).ContractCnt(), fightsLeft - 1);
    Seconds(3);
    EXPECT_EQ(chests, 0);
    EXPECT_FLOAT_EQ(Days(), days);
    EXPECT_NE(Stages().GetState("Combat0"), Map::StageState::Complete);
}

TEST_F(FightEnd, TheChestFallsOnceThoughLaterDialogsComplete) {
    Stage("Combat0").SetWaves(Waves({{"MoleBrown"}}));  // the first story fight, in one wave
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    Watch();
    KillWave();
    // Stops 0.1 seconds short of the end, so that the dialog is already running when the end
    // comes.
    Seconds(0.9f);
    Single<Dialog>()->Begin("Trainer", "Begin", 0);  // a dialog shows as the fight ends
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 1));
    EXPECT_EQ(chests, 0) << "it waits for the dialog";
    ASSERT_TRUE(RunUntil([&] { return chests == 1; }, 20));
    // A dialog's completion is what released the chest, so two more completions must not release
    // it again.
    for (int i = 0; i < 2; ++i) {
        Single<Dialog>()->Begin("Trainer", "End", 0);
        ASSERT_TRUE(RunUntil([&] { return !Dialog::Running(); }, 20));
    }
    Seconds(2);
    EXPECT_EQ(chests, 1);
}

TEST_F(FightEnd, InTheTutorialTheChestFallsOnceOpensAtItsStepOnlyAndLaterDialogsChangeNothing) {
    Stage("Combat0").SetWaves(Waves({{"MoleBrown"}}));  // the first story fight, in one wave
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    Watch();
    ::Tutorial::SetRunning(true);
    ::Tutorial::SetStep(::Tutorial::StepBattleChest - 2);  // waiting for the boss fight's victory
    KillWave();
    Seconds(0.9f);
    Single<Dialog>()->Begin("Trainer", "Begin", 0);  // the Trainer's words as the fight ends
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 1));
    ASSERT_TRUE(RunUntil([&] { return chests == 1; }, 20)) << "the chest falls once the words end";
    // Plays n dialogs to their end, then waits a second for any late effect. A failed assertion
    // leaves only this lambda, hence the fatal-failure check around its calls.
    auto dialogs = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Single<Dialog>()->Begin("Trainer", "End", 0);
            ASSERT_TRUE(RunUntil([&] { return !Dialog::Running(); }, 20));
        }
        Seconds(1);
    };
    ASSERT_NO_FATAL_FAILURE(dialogs(2));
    ::Tutorial::SetStep(::Tutorial::StepBattleChest - 1);
    // The chest is already down, but one step too early the click must do nothing.
    Loot().openChest();  // clicked before the step that points at it
    EXPECT_FALSE(Loot().ChestOpened());
    EXPECT_NE(Screen().ButtonsShown(), std::optional<bool>(true)) << "no way out before the chest is opened";
    ::Tutorial::SetStep(::Tutorial::StepBattleChest);
    Loot().openChest();
    EXPECT_TRUE(Loot().ChestOpened());
    EXPECT_EQ(Screen().ButtonsShown(), std::optional<bool>(true));
    // Taken after the first opening, so a second spill of loot would show as growth. The later
    // check allows a smaller pool, since pieces may have gone in the meantime.
    const size_t pieces = Manager().PoolSize();
    ASSERT_NO_FATAL_FAILURE(dialogs(2));  // the tutorial's last words in the fight
    Loot().openChest();
    EXPECT_EQ(chests, 1) << "never dropped again";
    EXPECT_LE(Manager().PoolSize(), pieces) << "no second loot";
    EXPECT_EQ(Screen().ButtonsShown(), std::optional<bool>(true));
    ::Tutorial::SetRunning(false);
}

TEST_F(FightEnd, LeavingDuringTheSecondBeforeTheEndLeavesNothingBehind) {
    Stage("Combat0").SetWaves(Waves({{"MoleBrown"}}));  // the first story fight, in one wave
    ASSERT_TRUE(Begin("Combat0"));
    ASSERT_TRUE(UntilWaveStarts());
    Watch();
    KillWave();
    // Halfway through the one-second delay: the wave is dead but the end has not run.
    Seconds(0.5f);
    // The scene goes: the fight's objects with it.
    W().Destroy(&M().Owner());
    W().Destroy(&runner->Screen()->Owner());
    W().Destroy(&runner->Loot()->Owner());
    Step();
    // The delayed calls are found by name, and each must have gone with the objects it would act
    // on.
    for (const char* id : {CombatManager::DelayedCallEndCombat, CombatManager::DelayedCallChest,
                           CombatManager::DelayedCallHandleTurn})
        EXPECT_FALSE(engine::Tweens::IsTweening(id)) << id;
    // Runs well past the moment the end was due, to show that nothing was merely late.
    Seconds(2);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(chests, 0);
}
