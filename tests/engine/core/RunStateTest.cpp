/*
 * Checks values and event handlers that belong to a run, where a run is tied to a World or begun
 * again by ResetRunState. The variables at file scope are shared by all the tests, so a test
 * starts from a reset or a new World before it relies on them. Nested worlds show that an inner
 * run hides the outer one and gives it back when it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RunEvent.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"

namespace {

using engine::RunVar;
using engine::World;

// No test writes 3 to it, so reading 3 means the run is fresh.
RunVar<int> runCount{3};
RunVar<std::vector<int>> runList;
RunVar<std::string> option{"default"};

// Other tests end worlds too, so this count is compared with one taken earlier in the same test
// and not with a fixed number.
int resetsRun = 0;
void CountReset() { ++resetsRun; }
ENGINE_RUN_STATE_RESET(CountReset)

TEST(RunStateTest, EveryRunStartsFromTheStartValues) {
    engine::ResetRunState();
    runCount += 2;
    ++runCount;
    runList->push_back(7);
    EXPECT_EQ(runCount.Value(), 6);
    EXPECT_EQ(runList->size(), 1u);
    engine::ResetRunState();
    EXPECT_EQ(runCount.Value(), 3);
    EXPECT_TRUE(runList->empty());
}

TEST(RunStateTest, WhatIsWrittenBeforeTheWorldIsReadInsideItAndGoesWithIt) {
    engine::ResetRunState();
    option = "Town";  // as the game's start writes a command-line option before its world exists
    {
        World world;
        EXPECT_EQ(option.Value(), "Town");
        option = "Combat";
    }
    EXPECT_EQ(option.Value(), "default");
}

TEST(RunStateTest, WorldsOneAfterTheOtherEachStartClean) {
    engine::ResetRunState();
    for (int round = 0; round < 3; ++round) {
        World world;
        EXPECT_EQ(runCount.Value(), 3) << round;
        EXPECT_TRUE(runList->empty()) << round;
        EXPECT_EQ(option.Value(), "default") << round;
        // All three are left changed at the end of a round, so the next round's checks fail if
        // anything carries over.
        runCount = 10 + round;
        runList->push_back(round);
        option = "written";
    }
}

TEST(RunStateTest, AWorldInsideAnotherHasARunOfItsOwn) {
    engine::ResetRunState();
    const int resetsBefore = resetsRun;
    World outer;
    runCount = 5;
    {
        World inner;
        EXPECT_EQ(runCount.Value(), 3);
        runCount = 7;
    }
    EXPECT_EQ(&World::Current(), &outer);
    // The inner world wrote 7 to its own run; the outer run still has its 5.
    EXPECT_EQ(runCount.Value(), 5);
    // The registered resets put process-wide state back only when no world is left.
    EXPECT_EQ(resetsRun, resetsBefore);
}

TEST(RunStateTest, TheRegisteredResetsRunOnceTheLastWorldEnds) {
    const int resetsBefore = resetsRun;
    { World world; }
    EXPECT_EQ(resetsRun, resetsBefore + 1);
}

TEST(RunStateTest, ANewGameInsideTheWorldStartsTheWorldsRunOver) {
    World world;
    runCount = 8;
    runList->push_back(1);
    engine::ResetRunState();
    EXPECT_EQ(&World::Current(), &world);
    EXPECT_EQ(runCount.Value(), 3);
    EXPECT_TRUE(runList->empty());
}

engine::RunEvent<int> changed;

TEST(RunStateTest, ARunEventsHandlersGoWithTheirRun) {
    engine::ResetRunState();
    int calls = 0;
    {
        World world;
        changed.Add([&calls](int n) { calls += n; });
        changed.Invoke(2);
        {
            World inner;
            EXPECT_TRUE(changed.Empty());
            changed.Invoke(100);
        }
        changed(3);
    }
    World next;
    EXPECT_TRUE(changed.Empty());
    changed.Invoke(100);
    // The sum is 2 from Invoke plus 3 from the call operator. Had either 100 reached the handler,
    // it would show here.
    EXPECT_EQ(calls, 5);
}

// A run value that reads run state on its way out (a store reporting when it goes) reads the run
// that follows, never the one being freed (ASan catches the other).
int seenOnTheWayOut = 0;
struct Reporter {
    bool armed = false;
    ~Reporter() {
        // Only an armed value reports, so the reporters of other runs leave the result alone when
        // they go.
        if (armed) seenOnTheWayOut = runCount.Value();
    }
};
RunVar<Reporter> reporter;

TEST(RunStateTest, AValueGoingWithItsWorldReadsTheNextRun) {
    engine::ResetRunState();
    seenOnTheWayOut = 0;
    {
        World world;
        runCount = 9;
        reporter->armed = true;
    }
    // The run that follows has the start value 3, not the 9 of the world that ended.
    EXPECT_EQ(seenOnTheWayOut, 3);
    {
        World outer;
        runCount = 4;
        {
            World inner;
            reporter->armed = true;
        }
        // Here the run that follows is the outer world's, so its 4 is read.
        EXPECT_EQ(seenOnTheWayOut, 4);
    }
}

}  // namespace
