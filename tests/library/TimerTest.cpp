// Timers in game time, turn counters and the smooth count-up.

#include "LibraryFixture.h"
#include "library/Counter.h"
#include "library/Timer.h"
#include "library/ZBGlobalInstaller.h"

using namespace RUzevivur;
using engine::SceneObject;
using librarytest::LibraryTest;

namespace {

// Checks three ways of counting: a timer that runs on game time, a counter advanced by hand in
// turns, and a number that counts up smoothly on screen. Timers come from the factory bound by the
// library's installer, are set up by MakeTimer and stand still until start is called. Record
// writes a timer's events into a shared list, with the game time for its loops. The other two are
// made directly in their tests, which gather events and values in local lists.
class LibraryTimers : public LibraryTest {
protected:
    LibraryTimers() {
        SceneObject::Create("Installers")->AddComponent<ZBGlobalInstaller>()->InstallBindings(container);
        Logs().Clear();  // the bindings other subsystems provide are not linked here
    }
    /// A timer made as the game makes them: by the factory the library's installer binds.
    Timer* MakeTimer(float interval, int loops, float delay) {
        auto factory = container.Resolve<std::shared_ptr<Timer::Factory>>();
        Timer* t = factory->Create().Get();
        // Set gives back the timer it was called on, so the address returned is that of the new
        // timer. It is not running yet.
        return &t->Set(&SceneObject::Create("Owner")->GetTransform(), interval, loops, delay);
    }
    engine::DiContainer container;
    void Record(Timer& t) {
        t.OnIncrease.Add([this] { events.push_back("Increase@" + Now()); });
        t.OnStop.Add([this] { events.push_back("Stop"); });
        t.OnComplete.Add([this, &t] {
            events.push_back("Complete");
            // Looks at the timer from inside the complete event. By then it must already be
            // stopped, with its loop number equal to the total, because a handler may read these
            // or start it again.
            completeSawStopped = !t.Active() && t.IsComplete() && t.LoopCurrent() == t.LoopTotal();
        });
    }
    std::string Now() {
        // The game time in frames of 1/128 s (a step that adds up exactly in floats).
        return std::to_string(static_cast<int>(std::lround(engine::Time::TimeSinceStart() * 128)));
    }
    std::vector<std::string> events;
    bool completeSawStopped = false;
};

TEST_F(LibraryTimers, LoopsFireAtTheirGameTimesAfterTheStartDelay) {
    // 1/128 is a power of two, so adding up frames gives no rounding error and the loop times can
    // be compared exactly.
    H().Platform().SetFrameTime(1.f / 128);
    Timer* t = MakeTimer(1, 3, 0.5f);
    EXPECT_FALSE(t->Running());
    Record(*t);
    t->start();
    H().StepSeconds(4);
    // 1.5 s, 2.5 s and 3.5 s; the last loop stops, then completes.
    EXPECT_EQ(events, (std::vector<std::string>{"Increase@192", "Increase@320", "Increase@448", "Stop", "Complete"}));
    EXPECT_TRUE(completeSawStopped);
    EXPECT_FALSE(t->Enabled());
}

TEST_F(LibraryTimers, NothingCountsAtTimeScaleZeroOrWhileBlocked) {
    Timer* t = MakeTimer(1, -1, 0);
    t->start();
    engine::Time::SetTimeScale(0);
    // Many frames pass, but none of them adds game time.
    H().StepSeconds(3);
    EXPECT_EQ(t->LoopCurrent(), 0);
    EXPECT_EQ(t->Counter(), 0);
    engine::Time::SetTimeScale(1);
    t->SetBlockCounter(true);
    H().StepSeconds(2);
    EXPECT_EQ(t->Counter(), 0);
    t->SetBlockCounter(false);
    // Slightly over the interval, so rounding in the summed frame times cannot leave the loop just
    // short.
    H().StepSeconds(1.05f);
    EXPECT_EQ(t->LoopCurrent(), 1);
    EXPECT_TRUE(t->Running());  // endless
}

TEST_F(LibraryTimers, ALongFrameCompletesOneLoopAndDropsTheExcess) {
    // The clock caps long frames; without a higher limit the timer might not see the full 2.5 s.
    H().GetWorld().GetClock().maximumDeltaTime = 10;
    H().Platform().SetFrameTime(2.5f);
    Timer* t = MakeTimer(1, 5, 0);
    t->start();
    H().Step();
    // Two and a half intervals passed in one frame, yet one loop is counted and the remaining 1.5
    // s are thrown away instead of carried over.
    EXPECT_EQ(t->LoopCurrent(), 1);
    EXPECT_EQ(t->Counter(), 0);
}

TEST_F(LibraryTimers, PushPauseAndTheirGuards) {
    Timer* t = MakeTimer(10, 2, 0);
    int paused = 0;
    t->OnPause.Add([&] { ++paused; });
    t->Pause();  // stopped: nothing
    EXPECT_EQ(paused, 0);
    EXPECT_FALSE(t->Paused());

    // Push fills the counter so that the next counted frame completes a loop. On a stopped timer
    // no frame counts, and start then sets the counter anew.
    t->Push();
    H().Step(3);
    EXPECT_EQ(t->LoopCurrent(), 0);  // a stopped timer does not count
    t->start();
    EXPECT_LT(t->Counter(), 1.f);  // start overwrote the pushed counter
    t->Push();
    H().Step();
    // The interval is 10 s, far more than the frames run so far, so this loop can come only from
    // the push.
    EXPECT_EQ(t->LoopCurrent(), 1);

    t->Pause();
    EXPECT_EQ(paused, 1);
    EXPECT_FALSE(t->Running());
    // Starting does not lift a pause: the timer takes the start but waits for Resume.
    t->start();
    EXPECT_TRUE(t->Paused());
    EXPECT_FALSE(t->Running());  // until Resume
    t->Resume();
    EXPECT_TRUE(t->Running());
}

TEST_F(LibraryTimers, TextForms) {
    Timer* t = MakeTimer(2, -1, 0);
    t->SetCounter(0.5f);
    EXPECT_EQ(t->ToString(), "Time 0.5/2, Loop Infinite");
    // A loop total of -1 means endless and prints as "Infinite"; any real total prints as
    // current/total.
    t->SetLoopTotal(3);
    EXPECT_EQ(t->ToString(), "Time 0.5/2, Loop 0/3");
    Counter c;
    c.Set(3, -1);
    // Not started, yet the count goes up and shows in the text.
    c.Increase(1);
    EXPECT_EQ(c.ToString(), "Counter 1/3, Loop Infinite");
}

TEST_F(LibraryTimers, CounterEventOrderOverItsLoops) {
    Counter c;
    std::vector<std::string> order;
    c.Increased.Add([&] { order.push_back("Increased"); });
    c.Changed.Add([&] { order.push_back("Changed"); });
    bool completeSaw = false;
    c.Complete.Add([&] {
        order.push_back("Complete");
        // Here the loop number is already back at 0 when Complete is raised, while a timer still
        // shows its total at that point.
        completeSaw = c.LoopCurrent() == 0 && !c.Active() && c.IsComplete();
    });
    c.Set(2, 2);
    c.Start();
    // Drops whatever Set and Start raised, so the list holds the events of the increases alone.
    order.clear();

    c.Increase(1);
    // One of two is counted, and a step within a loop raises nothing.
    EXPECT_TRUE(order.empty());
    c.Increase(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Increased", "Changed"}));
    order.clear();
    c.Increase(1);
    c.Increase(1);
    // The last loop raises Changed twice, once for the loop and once more before Complete.
    EXPECT_EQ(order, (std::vector<std::string>{"Increased", "Changed", "Changed", "Complete"}));
    EXPECT_TRUE(completeSaw);

    Counter big;
    big.Set(2, -1);
    big.Start();
    // Five would fill a loop of two twice over, but a single call completes one loop at most and
    // the count goes back to 0.
    big.Increase(5);
    EXPECT_EQ(big.LoopCurrent(), 1);
    EXPECT_EQ(big.Count(), 0);
    // The total of -1 minus one loop done. For an endless counter this number is not a count of
    // loops left, and it keeps falling.
    EXPECT_EQ(big.LoopLeft(), -2);
}

TEST_F(LibraryTimers, CounterLogsOnlyWithADebugId) {
    Counter c;
    c.Set(1, 1);
    c.Start();
    c.Increase(1);
    EXPECT_TRUE(Logs().Entries().empty());
    c.SetDebugId("Bash");
    // A counter that has completed can be started again without another Set.
    c.Start();
    c.Increase(1);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Bash Start"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Bash increased by 1"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Bash looped (curr loop = 1)"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Bash COMPLETE"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "Bash Stop"));
}

TEST_F(LibraryTimers, SmoothCounterSpeedsUpThenSlowsDown) {
    H().Platform().SetFrameTime(0.01f);
    auto* s = SceneObject::Create("Count")->AddComponent<SmoothCounter>();
    H().Step(5);  // idle until set up
    std::vector<float> values, intervals;
    int ends = 0;
    s->OnCount.Add([&] {
        values.push_back(s->Value());
        intervals.push_back(s->Interval());
    });
    s->OnCountEnd.Add([&] { ++ends; });
    // The hooks are added before this call, so the first count cannot be missed. The steps stay
    // within 1 to 3 and the intervals within 0.1 to 0.3, beginning from 0.15.
    s->Setup(10, 0.15f, {0.1f, 0.3f}, {1, 3}, 12);
    H().RunUntil([&] { return ends > 0; }, 1000);
    // The steps are 2, 3, 2, 1, 1, 1: growing at first, then shrinking so that the count lands
    // exactly on 10.
    EXPECT_EQ(values, (std::vector<float>{2, 5, 7, 8, 9, 10}));
    ASSERT_EQ(intervals.size(), 6u);
    // From 0.15 the interval drops by 0.02 twice, to 0.11, and then grows by 0.02 with each count
    // up to 0.19.
    const float wantIntervals[] = {0.13f, 0.11f, 0.13f, 0.15f, 0.17f, 0.19f};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(intervals[i], wantIntervals[i], 1e-5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(s->Enabled());
}

TEST_F(LibraryTimers, SmoothCounterSpeedUpTakesTheLargestStep) {
    auto* s = SceneObject::Create("Count")->AddComponent<SmoothCounter>();
    // The goal of 100 is far off, so slowing down near the end plays no part in the first two
    // counts.
    s->Setup(100, 0.15f, {0.1f, 0.3f}, {1, 5}, 12);
    s->SetSpeedUp(true);
    std::vector<float> values;
    s->OnCount.Add([&] { values.push_back(s->Value()); });
    H().RunUntil([&] { return values.size() >= 2; }, 1000);
    EXPECT_EQ(values[0], 5);
    EXPECT_EQ(values[1], 10);
    // The shortest interval goes with the largest step of 5, from the first count on.
    EXPECT_FLOAT_EQ(s->Interval(), 0.1f);
}

}  // namespace
