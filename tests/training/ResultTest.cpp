// The result sequence in the training scene: the stat points and experience it counts are the
// run's gains whatever their size, a rank-up and level-ups pause it once each, a press hurries
// only the counts, the save comes at its end, and leaving the scene at any step is safe. A whole
// melee run from the card to the result completes a mission and wins a medal.

#include "MeleeBot.h"
#include "SceneFixture.h"
#include "library/Timer.h"
#include "scenes/NpcTown.h"
#include "persistence/SaveManager.h"
#include "state/MedalHelper.h"
#include "state/XpHero.h"
#include "training/MedalStateView.h"
#include "ui/MedalView.h"
#include "training/MissionUI.h"
#include "ui/StatsMainView.h"

namespace trainingtest {
namespace {

using Training::TrainingResult;

// Drives the result sequence from the end of a melee run. RunAndStop starts the drill, writes the
// gains into it directly and presses the back button; the tests then step frame by frame while
// TrainingResult::Running() holds, reading the current step and the counter on the way. Open() has
// to come first, because it loads the scene and sets ui. The helpers look their objects up on
// every call, so they stay usable after the scene has been loaded again.
class Result : public Scene {
protected:
    resources::XpHero& Xp() { return *C().Resolve<resources::XpHero*>(); }
    System::SaveManager& Saves() { return *C().Resolve<System::SaveManager*>(); }
    TrainingResult* Sequence() { return W().FindObjectOfType<TrainingResult>(); }
    /// A melee run stopped by the back button after gaining `stats` points and `xp` experience.
    void RunAndStop(int stats, float xp) {
        // StartMelee buys the card if it is still locked and marks the instruction as read, which
        // is why the drill is expected to be enabled at once.
        TrainingMelee* m = StartMelee();
        ASSERT_TRUE(m->Enabled());
        // The wave stops before the gains are written, so that play does not add to numbers the
        // tests compare exactly.
        m->Wave()->Stop();
        Step();
        m->StatsGained = stats;
        Xp().SetXpTemp(xp);
        // A run with no points and no beaten best has achieved nothing and would return to the
        // lobby without a result. Five above the previous best gives the zero case a sequence to
        // show.
        if (stats <= 0) RUzevivur::GameStats::Set("MeleeCombo", static_cast<float>(m->PrevBestCombo + 5));  // a best beaten
        ui->ButtonBack()->OnPointerDown();
        Step();
    }
};

TEST_F(Result, TheCountedStatsAndExperienceAreTheRunsGainsAndTheSaveComesLast) {
    Open();
    Buy(MainStats::Melee);  // saved at once, before any run
    int saves = 0;
    // Subscribed after the purchase, so the save made by buying is not counted.
    Saves().OnGameSaved.Add([&] { ++saves; });
    struct Case {
        int stats;
        float xp;
    };
    // The sizes sit around 20 because of the step limit checked below, max(1, stats / 20) in whole
    // numbers: 19 gives 1, 21 gives 1, 400 gives 20 and 1234 gives 61.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{19, 19}, Case{20, 20.5f}, Case{21, 21}, Case{400, 5000}, Case{1234, 0}}) {
        SCOPED_TRACE(c.stats);
        SetStat(MainStats::Melee, 400);  // no rank-up on the way
        const float stat = Hero().GetStats(MainStats::Melee);
        // Experience is not reset between cases as the stat is, so its starting value is read
        // again on each pass.
        const float xp = Xp().Value();
        saves = 0;
        RunAndStop(c.stats, c.xp);
        ASSERT_TRUE(TrainingResult::Running());
        float largestStep = 0;
        // The cap of 7200 frames is 60 seconds at 120 steps a second; a sequence that hangs fails
        // the assertion after the loop instead of blocking the test.
        for (int i = 0; i < 60 * 120 && TrainingResult::Running(); ++i) {
            // Checked before the step, so the save made in the last step is seen only by the count
            // after the loop.
            EXPECT_EQ(saves, 0) << "nothing is saved before the end";
            if (Sequence()->CurrentStep() == TrainingResult::Step::Stats)
                largestStep = std::max(largestStep, static_cast<float>(Sequence()->Counter()->Pitch()));
            Step();
        }
        ASSERT_FALSE(TrainingResult::Running());
        EXPECT_EQ(Hero().GetStats(MainStats::Melee), stat + static_cast<float>(c.stats));
        EXPECT_FLOAT_EQ(Xp().Value(), xp + c.xp);
        EXPECT_EQ(Xp().XpTemp(), 0);
        EXPECT_EQ(Melee()->StatsGained, 0);
        EXPECT_EQ(saves, 1);
        EXPECT_LE(largestStep, std::max(1, c.stats / 20));
        for (ButtonTraining* card : ui->ButtonsTraining()) EXPECT_TRUE(card->Enabled());
    }
    AllowLogs();
}

TEST_F(Result, ARankUpAndEachLevelUpPauseTheCountOnce) {
    Open();
    // 340 plus the 21 points of the run ends at 361, with one rank limit crossed on the way.
    SetStat(MainStats::Melee, 340);
    int started = 0, ended = 0, levels = 0;
    StatsMainView* view = nullptr;
    const int level = Xp().Level();
    Xp().LevelUp.Add([&] { ++levels; });
    Buy(MainStats::Melee);
    view = Card(MainStats::Melee)->GetStatsMainView();
    ASSERT_NE(view, nullptr);
    view->RankUpStarted.Add([&] { ++started; });
    view->RankUpEnded.Add([&] { ++ended; });
    RunAndStop(21, 3000);
    for (int i = 0; i < 60 * 120 && TrainingResult::Running(); ++i) {
        // More starts than ends means that the rank-up animation is playing right now.
        if (started > ended) {
            EXPECT_FALSE(Sequence()->Counter()->Enabled()) << "the count waits for the card";
        }
        // A skill popup of the new rank waits for a click.
        if (started > ended && StatsMainView::RankingUp() && i % 60 == 0) {
            // Clicks twice a second of game time at most. The step between press and release gives
            // the game a frame in which the button is down.
            H().PressMouse(0);
            Step();
            H().ReleaseMouse(0);
        }
        Step();
    }
    ASSERT_FALSE(TrainingResult::Running());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Hero().GetStats(MainStats::Melee), 361);
    EXPECT_GT(Xp().Level(), level);
    // The event has to fire once per level, so a run that climbs two levels must count two calls.
    EXPECT_EQ(levels, Xp().Level() - level);
    AllowLogs();
}

TEST_F(Result, APressHurriesTheCountsNotTheMedals) {
    Open();
    RunAndStop(300, 0);
    // Long enough for the sequence to leave its Wait step and begin counting the points.
    Seconds(0.6f);
    ASSERT_NE(ui->Npc(), nullptr);
    EXPECT_FALSE(ui->Npc()->Owner().ActiveSelf()) << "the trainer stays aside during the result";
    ASSERT_EQ(Sequence()->CurrentStep(), TrainingResult::Step::Stats);
    EXPECT_FALSE(Sequence()->Counter()->SpeedUp());
    H().PressMouse(0);
    Step();
    H().ReleaseMouse(0);
    // The button is already up here: one press switches the fast count on, and it need not be
    // held.
    EXPECT_TRUE(Sequence()->Counter()->SpeedUp());
    Seconds(3);
    EXPECT_NE(Sequence()->CurrentStep(), TrainingResult::Step::Stats) << "300 points counted fast";
    ASSERT_TRUE(FinishResult());
    EXPECT_TRUE(ui->Npc()->Owner().ActiveSelf());
    // During the medals a press changes nothing.
    RunAndStop(2, 0);
    Seconds(0.6f);
    while (TrainingResult::Running() && Sequence()->CurrentStep() != TrainingResult::Step::Medals) Step();
    // Cleared by hand, so that a true value below could only come from the press made during the
    // medals.
    Sequence()->Counter()->SetSpeedUp(false);
    H().PressMouse(0);
    Step();
    H().ReleaseMouse(0);
    EXPECT_FALSE(Sequence()->Counter()->SpeedUp());
    ASSERT_TRUE(FinishResult());
    AllowLogs();
}

TEST_F(Result, LeavingTheSceneAtAnyStepOfTheSequenceIsSafe) {
    for (TrainingResult::Step at : {TrainingResult::Step::Wait, TrainingResult::Step::Stats, TrainingResult::Step::Medals,
                                    TrainingResult::Step::Xp}) {
        SCOPED_TRACE(static_cast<int>(at));
        // The previous pass ended in the town, so the training scene is loaded anew for each step
        // under test.
        Open();
        SetStat(MainStats::Melee, 400);
        // The best of 60 written further down would otherwise carry over into the next pass, whose
        // run would then start with it as the best to beat.
        RUzevivur::GameStats::Set("MeleeCombo", 0);
        RunAndStop(200, 800);
        RUzevivur::GameStats::Set("MeleeCombo", 60);  // a medal to show in the medal step
        for (int i = 0; i < 20 * 120 && Sequence()->CurrentStep() != at; ++i) Step();
        ASSERT_EQ(Sequence()->CurrentStep(), at);
        // Goes a few frames into the step, so that the scene is left while its work is under way
        // and not just at its first frame.
        Step(5);
        ASSERT_TRUE(W().LoadSceneNow("Town"));
        // Gives delayed calls and tweens of the sequence time to fall due after their scene has
        // gone.
        Seconds(2);
        EXPECT_FALSE(TrainingResult::Running());
        EXPECT_EQ(MainTraining::UI(), nullptr);
    }
    AllowLogs();
}

TEST_F(Result, AMeleeRunFromItsCardCompletesAMissionWinsAMedalAndTheResultShowsIt) {
    Open();
    Buy(MainStats::Melee);
    Click(Card(MainStats::Melee));
    CloseInstruction();  // the first run reads the instruction first
    TrainingMelee* m = Melee();
    ASSERT_TRUE(m->Enabled());
    auto* missions = C().Resolve<Training::MissionState*>();
    ASSERT_EQ(missions->GetNum(MainStats::Melee), 0);
    MeleeBot bot(H());
    auto* panel = ui->GetMissionUI();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Owner().ActiveInHierarchy());
    EXPECT_EQ(panel->missionType->GetText(), "Reach combo x25");
    // Both goals must be met, as the mission and the medal may come at different moments; the bot
    // has 60 seconds for them.
    for (int i = 0; i < 120 * 60 && (missions->GetNum(MainStats::Melee) == 0 ||
                                     MedalHelper::Rank(MedalId::ComboStar, MainStats::Melee) == 0);
         ++i)
        bot.Frame(*m);
    ASSERT_GE(missions->GetNum(MainStats::Melee), 1) << "the first mission: combo 25";
    ASSERT_GE(MedalHelper::Rank(MedalId::ComboStar, MainStats::Melee), 1) << "eight stars in a row";
    m->Wave()->Stop();
    Seconds(2.5f);  // the panel's completion plays and the next mission comes
    // The panel numbers the mission now open, one more than those completed: after the first it
    // reads #2.
    EXPECT_EQ(panel->missionNum->GetText(), "#" + std::to_string(missions->GetNum(MainStats::Melee) + 1));
    const float stat = Hero().GetStats(MainStats::Melee);
    // Read only after the wave has stopped and the panel has played, so this is the total the
    // result has to add.
    const int gained = m->StatsGained;
    ASSERT_GT(gained, 0);
    MedalStateView* medals = Card(MainStats::Melee)->GetMedalStateView();
    ASSERT_NE(medals, nullptr);
    EXPECT_FALSE(medals->Medal(MedalId::ComboStar)->Owner().ActiveSelf()) << "not shown before the result";
    ui->ButtonBack()->OnPointerDown();
    Step();
    bool sawMedalStep = false;
    for (int i = 0; i < 60 * 120 && TrainingResult::Running(); ++i) {
        // Latches the sighting, since the medal step is over by the time the loop ends.
        sawMedalStep |= Sequence()->CurrentStep() == TrainingResult::Step::Medals;
        ASSERT_FALSE(ui->Npc()->Owner().ActiveSelf()) << "the trainer stays aside during the result";
        Step();
    }
    ASSERT_FALSE(TrainingResult::Running());
    EXPECT_TRUE(sawMedalStep);
    EXPECT_EQ(Hero().GetStats(MainStats::Melee), stat + static_cast<float>(gained));
    EXPECT_TRUE(medals->Medal(MedalId::ComboStar)->Owner().ActiveSelf());
    EXPECT_TRUE(ui->Lobby()->Owner().ActiveSelf());
    EXPECT_TRUE(Card(MainStats::Melee)->Enabled());
    EXPECT_TRUE(ui->Npc()->Owner().ActiveSelf());
    AllowLogs();
}

}  // namespace
}  // namespace trainingtest
