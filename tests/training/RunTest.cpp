// A training run on the drills' base: the start and stop of a run, the slow motion of a miss from
// combo 26 (and the pause owning the time scale), a full bar's points, held experience and clover,
// what counts as achieved, the star position, and the layered music.

#include "TrainingFixture.h"
#include "ui/LootFactory.h"
#include "state/XpHero.h"
#include "presentation/ObjectSpawner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "library/GlobalManager.h"
#include "state/TownState.h"
#include "training/MusicManager.h"
#include "training/TrainingManager.h"

namespace trainingtest {

/// A drill of the Melee stat with nothing of its own.
class PlainDrill : public Training::TrainingManager {
    ENGINE_TYPE(PlainDrill, Training::TrainingManager)
public:
    // The fixture calls this after injection and before the first step, so the drill knows its
    // stat by the time it first runs.
    void Setup() { type = MainStats::Melee; }
    engine::Vector3 lastStar{};
};

}  // namespace trainingtest

ENGINE_REGISTER(trainingtest::PlainDrill)

namespace trainingtest {
namespace {

using RUzevivur::GameStats;
using Training::MainTraining;
using Training::MusicManager;

// Builds a lone drill without loading the training scene: a root object, the loot spawner's
// template and a PlainDrill, injected by hand. The tests then call start(), Score, Miss and stop()
// directly and read the effects on progress, experience, time scale and music. MainTraining's
// static state is set here too, since the fixture creates no MainTraining object to do it.
class Run : public TrainingTest {
protected:
    Run() {
        engine::SceneObject* scene = engine::SceneObject::Create("Training");
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_NE(C().Instantiate(resources::LootFactory::SpawnerTemplatePath, scene), nullptr);
        engine::SceneObject* o = engine::SceneObject::Create("Drill", scene);
        drill = o->AddComponent<PlainDrill>();
        EXPECT_TRUE(C().InjectComponent(*drill));
        drill->Setup();
        Step();
        // Leaves the drill stopped, so that each test begins its own run with start().
        drill->stop();
        MainTraining::SetCurrent(MainStats::Melee);
        MainTraining::SetRunning(true);
    }
    // A star hit raises the combo by two and a plain one by one: three star hits make 6.
    void Hits(int n, bool star = false) {
        for (int i = 0; i < n; ++i) drill->Score(star, {1, 2, 0}, 1);
    }
    PlainDrill* drill = nullptr;
};

TEST_F(Run, AMissGivesSlowMotionFromCombo26AndThePauseKeepsTheTimeScale) {
    drill->start();
    // Both sides of the limit are tried: a miss at 25 leaves the time scale at 1, a miss at 26
    // drops it to 0.03. The first miss resets the combo, so the second count starts from zero.
    Hits(25);
    ASSERT_EQ(drill->Combo(), 25);
    drill->Miss();
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_EQ(drill->Combo(), 0);
    EXPECT_TRUE(drill->Enabled());

    Hits(26);
    drill->Miss();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.03f);
    RUzevivur::GlobalManager::Pause();
    Seconds(0.7f);  // the slow motion's restore falls due while paused
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    RUzevivur::GlobalManager::Resume();
    // Resuming gives 1 and not the 0.03 that was in force when the pause began, because the slow
    // motion ran out meanwhile.
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    Step();
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST_F(Run, AFullBarGivesCampLevelPlusOnePointsAndHoldsItsExperience) {
    State().SetCampLevel(3);
    drill->start();
    auto* xp = C().Resolve<resources::XpHero*>();
    const float before = xp->XpTemp();
    // Leaves half a point to fill, so a single hit completes the bar.
    Progress().SetProgress(99.5f);
    Hits(1);
    // Camp level 3 plus one.
    EXPECT_EQ(drill->StatsGained, 4);
    EXPECT_GT(xp->XpTemp(), before);
    EXPECT_TRUE(drill->HasAchievedSomething());
}

TEST_F(Run, ACloverOnlyWithTheMuseumOpen) {
    // A fixed seed makes the draws below repeat from run to run.
    engine::Random::InitState(11);
    auto* town = C().Resolve<Town::TownState*>();
    town->SetState(Town::TownState::DefaultState());
    drill->start();
    for (int i = 0; i < 400; ++i) Progress().DebugComplete();
    EXPECT_EQ(drill->CloversWon(), 0);
    town->State().At(engine::Str(ScenesId::Museum)) = true;
    for (int i = 0; i < 400; ++i) Progress().DebugComplete();
    EXPECT_GT(drill->CloversWon(), 0);
    // 2 % of 400 bars is about 8 clovers, so the limit of 40 leaves wide room for chance while
    // still catching a much higher rate.
    EXPECT_LT(drill->CloversWon(), 40);  // 2 % a bar without the lucky clover
    EXPECT_TRUE(W().FindObjectOfType<RUzevivur::ObjectSpawner>()->IsSpawning());
}

TEST_F(Run, NothingGainedAndNoBestBeatenIsNoAchievement) {
    // 30 hits stay below this best and 51 pass it, so only the second run counts as an
    // achievement.
    GameStats::Set("MeleeCombo", 50);
    C().Resolve<Training::MissionState*>()->SetNum(MainStats::Melee, 1);  // a star mission: plain hits complete nothing
    drill->start();
    Hits(30);
    drill->Miss();
    drill->stop();
    EXPECT_FALSE(drill->HasAchievedSomething());
    drill->start();
    Hits(51);
    drill->stop();
    EXPECT_TRUE(drill->HasAchievedSomething());
    EXPECT_FALSE(drill->Enabled());
}

TEST_F(Run, ABreakOfTheStarComboKeepsTheCombo) {
    drill->start();
    Hits(3, true);
    drill->BreakStarCombo();
    EXPECT_EQ(Progress().ComboStar(), 0);
    EXPECT_EQ(Progress().Combo(), 6);
}

TEST_F(Run, ThePitchOfTheScoreSoundClimbsAndAMissResetsIt) {
    drill->start();
    Hits(10);
    // Ten hits give 0.75 + 0.04 = 0.79.
    EXPECT_NEAR(drill->PitchSfxScore(), 0.75f + 10 * 0.004f, 1e-5f);
    Hits(1000);
    // 1010 hits would give 4.79 by the same sum; the pitch is held at 3, which is reached after
    // 563 hits.
    EXPECT_FLOAT_EQ(drill->PitchSfxScore(), 3.f);
    drill->Miss();
    EXPECT_FLOAT_EQ(drill->PitchSfxScore(), 0.75f);
}

class Music : public Run {
protected:
    MusicManager& M() { return *drill->Music(); }
    // The interval belongs to the current track and runs switch tracks, so read it after start().
    float Interval() { return MusicManager::LayerInterval(M().Track()); }
    float Volume(int j) { return engine::AudioSystem::Current().GroupVolume(M().LayerGroup(j)); }
};

TEST_F(Music, OneLayerJoinsEveryIntervalAndAMissPutsTheNextOneOff) {
    drill->start();
    ASSERT_TRUE(M().Enabled());
    Step();
    EXPECT_GT(Volume(0), 0.f);
    EXPECT_EQ(Volume(1), 0.f);
    const float interval = Interval();
    ASSERT_GT(interval, 8.f);
    // A miss at half an interval: the next layer comes 1.5 intervals later.
    Seconds(interval * 0.5f);
    drill->Miss();
    EXPECT_EQ(M().NbLayer(), 0);
    // Both misses in this test fit one interval being taken off the time. At 0.5 that leaves -0.5,
    // so 1.5 to go; at 1.3, with one layer joined, it leaves 0.3, so 0.7 to go.
    EXPECT_NEAR(M().Time(), -interval * 0.5f, 0.05f);
    Seconds(interval * 1.45f);
    EXPECT_EQ(M().NbLayer(), 0);
    // The wait so far is 1.45 intervals and this window adds 0.1 and two frames, which brackets
    // the expected 1.5.
    EXPECT_TRUE(H().RunUntil([&] { return M().NbLayer() == 1; }, static_cast<int>(interval * 0.1f * 120) + 2));
    Step();
    EXPECT_GT(Volume(1), 0.f);
    // A miss at 30 %: the next layer comes 0.7 intervals later.
    Seconds(interval * 0.3f);
    drill->Miss();
    EXPECT_EQ(M().NbLayer(), 0);
    Seconds(interval * 0.65f);
    EXPECT_EQ(M().NbLayer(), 0);
    // 0.65 and then 0.75 intervals after the miss, on either side of the expected 0.7.
    Seconds(interval * 0.1f);
    EXPECT_EQ(M().NbLayer(), 1);
}

TEST_F(Music, RunsAlternateTheTracksAndTheLobbyStaysSilent) {
    drill->start();
    const std::string first = M().Track();
    drill->stop();
    EXPECT_FALSE(engine::AudioSystem::Current().IsPlaying(first + "1"));
    drill->start();
    EXPECT_NE(M().Track(), first);
    drill->stop();
    drill->start();
    // The third run is back on the first track, so the choice alternates between two.
    EXPECT_EQ(M().Track(), first);
}

}  // namespace
}  // namespace trainingtest

#include "training/DummyMelee.h"

namespace trainingtest {
namespace {

TEST_F(Run, APracticeDummyIsNeverATrainerTwiceInARow) {
    engine::SceneObject* o = engine::SceneObject::Create("Dummy");
    auto* dummy = o->AddComponent<Training::DummyMelee>();
    Step();
    EXPECT_FALSE(o->ActiveSelf());
    // The flag is static and outlives a dummy, so it is set to a known value before the first
    // draw.
    Training::DummyMelee::SetLastWasTrainer(false);
    int trainers = 0;
    bool last = false;
    for (int i = 0; i < 400; ++i) {
        dummy->Spawn(0.5f);
        EXPECT_FALSE(last && dummy->IsTrainer()) << i;
        last = dummy->IsTrainer();
        trainers += last;
    }
    // Without enough trainers among the 400 spawns, the check for two in a row would prove
    // nothing.
    EXPECT_GT(trainers, 10);
    // Standing in reach it takes one hit; a head hit is a star.
    dummy->Set(nullptr, true);
    o->GetTransform().SetPosition({0, -7.5f, 0});
    EXPECT_TRUE(dummy->StarHit());
    EXPECT_TRUE(dummy->TryHit());
    EXPECT_FALSE(dummy->TryHit());
    // 0.2 below where it was placed: the hit moves it down once, and the refused second hit does
    // not move it again.
    EXPECT_FLOAT_EQ(o->GetTransform().Position().y, -7.7f);
}

}  // namespace
}  // namespace trainingtest
