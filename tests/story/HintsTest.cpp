// The one-time hints on the real dialog box and the game's texts: the story fights' hints at their
// combat number, the ability hints in order, queueing behind a dialog that already shows, the
// drill start held by the agility hint, silence while the tutorial runs and a hint without a text.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameScene.h"
#include "ids/MainStats.h"
#include "ids/MainStatsId.h"
#include "library/GameStats.h"
#include "scenes/Dialog.h"
#include "scenes/TutorialExtra.h"
#include "state/HeroState.h"
#include "state/HeroStats.h"
#include "state/TrainingState.h"
#include "state/Tutorial.h"

namespace gametest {
namespace {

using RUzevivur::GameStats;

class Hints : public GameScene {
protected:
    Hints() : GameScene(GameTestOptions{}) {
        extra = State<TutorialExtra>();
        box = Single<Dialog>();
        training = State<Training::TrainingState>();
        for (MainStats s : {MainStats::Agility, MainStats::Range}) training->Unlocked().Set(engine::Str(s), false);
        written = Dialog::Write.Add([this](int line) {
            if (line == 0) begun.push_back(box->DialogId());
        });
    }
    ~Hints() override { Dialog::Write.Remove(written); }

    static bool Shown(GameStatsId id) { return GameStats::Get(id) != 0; }
    int CountLogged(engine::LogLevel level, std::string_view part) {
        int n = 0;
        for (const engine::LogEntry& e : Logs().Entries())
            if (e.level == level && e.message.find(part) != std::string::npos) ++n;
        return n;
    }
    /// Closes the dialog on screen and lets the box slide out (and the next one in).
    void CloseBox() {
        box->Close();
        Seconds(0.6f);
    }

    TutorialExtra* extra = nullptr;
    Dialog* box = nullptr;
    Training::TrainingState* training = nullptr;
    std::vector<std::string> begun;
    engine::EventToken written;
};

TEST_F(Hints, EachStoryHintComesAtTheFirstWaveOfItsFightOnly) {
    ASSERT_NE(extra, nullptr);
    ASSERT_NE(box, nullptr);
    const std::map<int, std::string> hintOf{{2, "TutoCounter"}, {4, "TutoSuperCritic"}, {9, "TutoTargeting"}, {18, "TutoTurn"}};
    for (int combat : {1, 2, 3, 4, 9, 18, 30}) {
        for (int wave = 0; wave < 3; ++wave) {
            extra->CheckCombat(combat);
            Seconds(0.7f);
            if (Dialog::Running()) CloseBox();
        }
    }
    std::vector<std::string> expected;
    for (const auto& [combat, hint] : hintOf) expected.push_back(hint);
    EXPECT_EQ(begun, expected) << "one hint per fight of the table, at its first wave";
    for (const auto& [combat, hint] : hintOf) EXPECT_TRUE(Shown(engine::ToEnum<GameStatsId>(hint))) << hint;
}

TEST_F(Hints, AHintDuringAnotherDialogWaitsBehindItAndThenComesWithoutDelay) {
    box->Begin("Trainer", "Chat1");
    Seconds(0.6f);
    EXPECT_TRUE(extra->Check(GameStatsId::TutoHire, 3.f, NpcId::VizeMerc1));
    EXPECT_EQ(box->QueuedCount(), 1u);
    EXPECT_EQ(box->DialogId(), "Chat1");
    box->Close();
    // The slide out, then the hint's own slide in: far less than its 3 s delay.
    Seconds(1.2f);
    EXPECT_EQ(begun, (std::vector<std::string>{"Chat1", "TutoHire"}));
}

TEST_F(Hints, BothAbilityHintsAtOneWaveStartDodgeFirst) {
    for (MainStats s : {MainStats::Agility, MainStats::Range}) training->Unlocked().Set(engine::Str(s), true);
    extra->CheckCombat(30);
    EXPECT_EQ(box->DialogId(), "TutoAbilityDodge");
    EXPECT_EQ(box->QueuedCount(), 1u);
    Seconds(0.7f);
    CloseBox();
    Seconds(0.6f);
    EXPECT_EQ(begun, (std::vector<std::string>{"TutoAbilityDodge", "TutoAbilityRange"}));
    EXPECT_TRUE(Shown(GameStatsId::TutoAbilityDodge));
    EXPECT_TRUE(Shown(GameStatsId::TutoAbilityRange));
}

// What a drill does when its run starts: with the hint, the run waits for the box to complete.
struct DrillStartStub {
    int runs = 0;
    engine::EventToken waiting{};
    bool held = false;
    void RunStart(TutorialExtra& extra, MainStats stats) {
        if (!extra.CheckNewTrainingFeature(stats)) {
            ++runs;
            return;
        }
        held = true;
        waiting = Dialog::Completed.Add([this] {
            Dialog::Completed.Remove(waiting);
            held = false;
            ++runs;
        });
    }
};

TEST_F(Hints, TheAgilityHintHoldsTheRunUntilItsDialogCompletes) {
    HeroState* hero = State<HeroState>();
    ASSERT_NE(hero, nullptr);
    DrillStartStub drill;
    hero->Stats().Set(MainStatsId::Agility, static_cast<float>(HeroStats::StatsRankSteps[1]));  // rank 1
    drill.RunStart(*extra, MainStats::Agility);
    EXPECT_EQ(drill.runs, 1) << "no hint at rank 1";
    hero->Stats().Set(MainStatsId::Agility, static_cast<float>(HeroStats::StatsRankSteps[2]));  // rank 2
    drill.RunStart(*extra, MainStats::Melee);
    EXPECT_EQ(drill.runs, 2) << "the hint is the agility drill's only";

    drill.RunStart(*extra, MainStats::Agility);
    EXPECT_EQ(drill.runs, 2);
    EXPECT_EQ(box->DialogId(), "TutoTrainingAgilityCounter");
    Seconds(2);
    EXPECT_EQ(drill.runs, 2) << "the run waits while the hint shows";
    CloseBox();
    EXPECT_EQ(drill.runs, 3);
    drill.RunStart(*extra, MainStats::Agility);
    EXPECT_EQ(drill.runs, 4) << "once shown, the run starts at once";
}

TEST_F(Hints, NothingShowsWhileTheTutorialRuns) {
    for (MainStats s : {MainStats::Agility, MainStats::Range}) training->Unlocked().Set(engine::Str(s), true);
    Tutorial::SetRunning(true);
    extra->CheckCombat(2);
    EXPECT_FALSE(extra->Check(GameStatsId::TutoHire, 0.2f, NpcId::VizeMerc1));
    Seconds(0.5f);
    EXPECT_FALSE(Dialog::Running());
    EXPECT_FALSE(Shown(GameStatsId::TutoCounter)) << "the hint waits for a fight after the tutorial";
    EXPECT_FALSE(Shown(GameStatsId::TutoAbilityDodge));
    Tutorial::SetRunning(false);
    extra->CheckCombat(2);
    EXPECT_EQ(box->DialogId(), "TutoCounter");
}

TEST_F(Hints, AHintWithoutItsTextIsLoggedOnceAndStaysForLater) {
    // The goblin boss has no hint texts.
    EXPECT_FALSE(extra->Check(GameStatsId::TutoCounter, 0, NpcId::GoblinBoss));
    EXPECT_FALSE(extra->Check(GameStatsId::TutoCounter, 0, NpcId::GoblinBoss));
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning, "DialogEnemy/GoblinBoss/TutoCounter"), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "DialogEnemy/GoblinBoss/TutoCounter"));
    EXPECT_FALSE(Dialog::Running());
    EXPECT_FALSE(Shown(GameStatsId::TutoCounter));
    EXPECT_TRUE(extra->Check(GameStatsId::TutoCounter, 0, NpcId::Trainer));
}

// Without a box the hint could never complete: a drill waiting for it would never start.
TEST_F(Hints, WithoutADialogBoxNoHintBeginsAndNoRunWaits) {
    TutorialExtra lone;
    lone.Init({}, std::make_shared<Training::TrainingState>());
    State<HeroState>()->Stats().Set(MainStatsId::Agility, static_cast<float>(HeroStats::StatsRankSteps[2]));
    DrillStartStub drill;
    drill.RunStart(lone, MainStats::Agility);
    EXPECT_EQ(drill.runs, 1);
    EXPECT_FALSE(Shown(GameStatsId::TutoTrainingAgilityCounter)) << "kept for a moment with a box";
}

}  // namespace
}  // namespace gametest
