// The wave systems: the shuffled bag of eligible types, the passes of the timed system (length,
// loops, delays, intervals and their clamps, a reset or a restart in the middle of a type) and the
// waiting system's pause and single pending wave.

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "TrainingFixture.h"
#include "library/Timer.h"
#include "training/WaveSystem.h"
#include "training/WaveSystemWait.h"

namespace trainingtest {
enum class Wv { A = 0, B = 1, C = 2 };
ENGINE_ENUM_NAMES(Wv, A, B, C)
}  // namespace trainingtest

namespace trainingtest {
namespace {

using Training::Rand;
using Training::WaveData;
using Training::WaveDataWait;
using Training::WavePool;
using Training::WaveSystem;
using Training::WaveSystemWait;

/// A member the waiting system can hold.
class Member : public engine::Component {
    ENGINE_TYPE(Member, engine::Component)
};

class Waves : public TrainingTest {
protected:
    Waves() {
        engine::SceneObject* o = engine::SceneObject::Create("Drill");
        timer = engine::SceneObject::Create("Timer", o)->AddComponent<RUzevivur::Timer>();
        waves = std::make_unique<WaveSystem<Wv>>(Progress(), *timer, engine::AnimationCurve::Linear(0, 0, 1, 1));
        waves->SetupInterval(400, 0.5f, 0.1f);
        Training::MainTraining::SetCurrent(MainStats::Melee);
    }
    ~Waves() override { waves.reset(); }

    /// A type that records the time of each of its spawns.
    std::shared_ptr<WaveData> Type(Wv w, int rank = 0) {
        auto d = std::make_shared<WaveData>(rank, [this, w] { spawns.push_back({w, Now()}); },
                                            std::vector<ProjId>{});
        d->SetInterval(1, -1, -1, 0);
        return d;
    }
    double Now() const { return engine::Time::TimeSinceStart(); }
    struct Spawn {
        Wv type;
        double at;
    };
    RUzevivur::Timer* timer = nullptr;
    std::unique_ptr<WaveSystem<Wv>> waves;
    std::vector<Spawn> spawns;
};

TEST_F(Waves, TheBagGivesEveryEligibleTypeOnceBeforeAnyAgain) {
    WavePool<Wv> pool;
    for (Wv w : {Wv::A, Wv::B, Wv::C}) pool.Add(w, std::make_shared<WaveDataWait>(w == Wv::C ? 2 : 0, [] {}));
    pool.SetRank(0);
    pool.SetEligible();
    EXPECT_EQ(pool.Eligible(), (std::vector<Wv>{Wv::A, Wv::B}));
    pool.SetRank(2);
    pool.SetEligible();
    ASSERT_EQ(pool.Eligible(), (std::vector<Wv>{Wv::A, Wv::B, Wv::C}));
    for (int bag = 0; bag < 20; ++bag) {
        std::set<Wv> seen;
        for (int i = 0; i < 3; ++i) seen.insert(pool.DrawNext());
        EXPECT_EQ(seen.size(), 3u) << "bag " << bag;
    }
    EXPECT_THROW(pool.Add(Wv::A, std::make_shared<WaveDataWait>(0, [] {})), std::invalid_argument);
    WavePool<Wv> empty;
    EXPECT_THROW(empty.DrawNext(), std::logic_error);
}

TEST_F(Waves, PassesFollowLengthLoopsAndDelays) {
    // A: length 0 (one spawn), loops 2 (three passes), a loop delay; B: two spawns.
    auto a = Type(Wv::A);
    a->SetLength(Rand(0, 0, 0)).SetLoop(Rand(2, 2, 2)).SetDelay(0.3f, 0.2f, 0.5f);
    auto b = Type(Wv::B, 5);  // not eligible at rank 0
    b->SetLength(Rand(2, 2, 2)).SetDelay(0, 0.25f, 0);
    waves->Pool().Add(Wv::A, a);
    waves->Pool().Add(Wv::B, b);
    waves->Start();
    const double t0 = Now();
    const float init = Progress().InitDelayByComboReached();
    Seconds(3);
    ASSERT_GE(spawns.size(), 4u);
    EXPECT_EQ(spawns[0].type, Wv::A);
    // The first pass waits DelayStart + the initial delay + one interval (0.1 at combo 0).
    EXPECT_NEAR(spawns[0].at - t0, 0.2 + init + 0.1, 0.02);
    // Each further pass of A: its loop delay + one interval.
    EXPECT_NEAR(spawns[1].at - spawns[0].at, 0.3 + 0.1, 0.02);
    EXPECT_NEAR(spawns[2].at - spawns[1].at, 0.3 + 0.1, 0.02);
    // After the third pass a new draw of A: the old DelayEnd + DelayStart + one interval.
    EXPECT_NEAR(spawns[3].at - spawns[2].at, 0.5 + 0.2 + 0.1, 0.02);
    for (const Spawn& s : spawns) EXPECT_EQ(s.type, Wv::A);
}

TEST_F(Waves, ANegativeDelayOfAnIntervalOrMoreSpawnsAtTheNextFrame) {
    auto a = Type(Wv::A);
    a->SetLength(Rand(3, 3, 3)).SetDelay(0, -4, 0);
    waves->Pool().Add(Wv::A, a);
    waves->Start();
    Step();
    EXPECT_EQ(spawns.size(), 1u);
}

TEST_F(Waves, TheIntervalFollowsTheCurveItsRandomShareAndItsClamps) {
    auto a = Type(Wv::A);
    a->SetLength(Rand(50, 50, 50));
    waves->Pool().Add(Wv::A, a);
    waves->Start();
    waves->Stop();
    struct Case {
        int combo;
        float coef, min, max, ratio, low, high;
    };
    for (Case c : {Case{0, 1, -1, -1, 0, 0.1f, 0.1f}, Case{200, 1, -1, -1, 0, 0.3f, 0.3f},
                   Case{200, 2, -1, -1, 1, 0.6f, 1.2f}, Case{200, 1, 0.35f, -1, 0, 0.35f, 0.35f},
                   Case{200, 1, -1, 0.2f, 0, 0.2f, 0.2f}, Case{200, 1, 0.4f, 0.2f, 0, 0.2f, 0.2f},
                   Case{800, 1, -1, -1, 0, 0.5f, 0.5f}}) {
        Progress().SetCombo(c.combo);
        a->SetInterval(c.coef, c.min, c.max, c.ratio);
        for (int i = 0; i < 30; ++i) {
            waves->computeInterval();
            EXPECT_GE(waves->Interval(), c.low - 1e-5f) << c.combo;
            EXPECT_LE(waves->Interval(), c.high + 1e-5f) << c.combo;
        }
    }
}

TEST_F(Waves, AResetOrARestartInTheMiddleOfATypeContinuesIt) {
    auto a = Type(Wv::A);
    a->SetLength(Rand(5, 5, 5)).SetLoop(Rand(3, 3, 3));
    auto b = Type(Wv::B);
    b->SetLength(Rand(5, 5, 5));
    waves->Pool().Add(Wv::A, a);
    waves->Pool().Add(Wv::B, b);
    waves->Start();
    const Wv first = waves->WaveType();
    const int loops = first == Wv::A ? 3 : 0;
    ASSERT_EQ(waves->LoopLeft(), loops);
    if (first == Wv::A) {
        // Second pass of four: the reset continues with the third.
        H().RunUntil([&] { return waves->LoopLeft() == 2; }, 2000);
        waves->Reset(false);
        EXPECT_EQ(waves->WaveType(), Wv::A);
        EXPECT_EQ(waves->LoopLeft(), 1);
        // A stop and a new start continue with the next pass as well.
        waves->Stop();
        waves->Start();
        EXPECT_EQ(waves->WaveType(), Wv::A);
        EXPECT_EQ(waves->LoopLeft(), 0);
        // After its last pass a reset draws anew (B, the rest of the bag) unless it redoes the wave.
        waves->Reset(true);
        EXPECT_EQ(waves->WaveType(), Wv::A);
        EXPECT_EQ(waves->LoopLeft(), 3);
    } else {
        waves->Reset(true);
        EXPECT_EQ(waves->WaveType(), Wv::B);
        waves->Reset(false);
        EXPECT_EQ(waves->WaveType(), Wv::A);
    }
}

TEST_F(Waves, TheLastPassOfATypeLeadsToADrawOfTheRestOfTheBag) {
    auto a = Type(Wv::A);
    a->SetLength(Rand(1, 1, 1));
    auto b = Type(Wv::B);
    b->SetLength(Rand(1, 1, 1));
    waves->Pool().Add(Wv::A, a);
    waves->Pool().Add(Wv::B, b);
    waves->Start();
    const Wv first = waves->WaveType();
    waves->Reset(false);
    EXPECT_NE(waves->WaveType(), first);
}

class Waiting : public TrainingTest {
protected:
    Waiting() : waves(Progress(), 0.4f) {
        Training::MainTraining::SetCurrent(MainStats::Magic);
        waves.Pool().Add(Wv::A, std::make_shared<WaveDataWait>(0, [this] {
                             ++created;
                             members.push_back(engine::SceneObject::Create("M")->AddComponent<Member>());
                             waves.AddMember(members.back());
                         }));
        waves.Pool().SetRank(0);
    }
    WaveSystemWait<Wv, Member> waves;
    std::vector<Member*> members;
    int created = 0;
};

TEST_F(Waiting, TheLastMemberLeadsToTheNextWaveAfterAPause) {
    waves.Start();
    const float init = Progress().InitDelayByComboReached();
    Seconds(0.4f + init - 0.05f);
    EXPECT_EQ(created, 0);
    Seconds(0.1f);
    ASSERT_EQ(created, 1);
    Member stranger;
    waves.RemoveMember(&stranger);
    EXPECT_EQ(waves.Members().size(), 1u);
    EXPECT_FALSE(waves.CheckWaveComplete());
    waves.RemoveMember(members.back());
    EXPECT_TRUE(waves.CheckWaveComplete());
    EXPECT_TRUE(waves.CheckWaveComplete());  // still one pending wave
    Seconds(0.35f);
    EXPECT_EQ(created, 1);
    Seconds(0.1f);
    EXPECT_EQ(created, 2);
    Seconds(2);
    EXPECT_EQ(created, 2);
}

TEST_F(Waiting, APendingWaveWaitsWhileTimeStandsStillAndStopCancelsIt) {
    waves.Continue();
    engine::Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(created, 0);
    engine::Time::SetTimeScale(1);
    Seconds(0.45f);
    EXPECT_EQ(created, 1);
    waves.Continue();
    waves.Stop();
    Seconds(1);
    EXPECT_EQ(created, 1);
}

}  // namespace
}  // namespace trainingtest

ENGINE_REGISTER(trainingtest::Member)
