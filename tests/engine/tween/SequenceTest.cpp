/*
 * Checks how sequences lay tweens, intervals and callbacks on one timeline and play them. Most
 * tests build a sequence, step the harness by frames of 1/120 s, then compare the noted events,
 * the frames they came in and the final transform. The rest cover killing, completing, looping,
 * nesting and losing a target part way. A sequence takes its children before it starts; after that
 * an append is refused.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/testing/AllocationCount.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the harness has to stay above obj: it must
    // be up before SceneObject::Create runs.
    engine::testing::Harness h;
    SceneObject* obj = SceneObject::Create("Target");
    Transform& tr = obj->GetTransform();
    std::vector<std::string> calls;
    std::map<std::string, uint64_t> frameOf;  // the frame (counted from 1) each named event came in

    std::function<void()> Note(std::string what) {
        return [this, what] {
            calls.push_back(what);
            // The frame count still reads 0 during the first step, hence the + 1. A repeated event
            // overwrites its entry, so the map keeps the latest frame only.
            frameOf[what] = Time::FrameCount() + 1;
        };
    }
};

TEST_F(SequenceTest, TimingsAddUpToTheFrame) {
    // Scale up, hold, scale back, rise, a callback at exactly 1.95 s, then fade.
    float alpha = 1;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(tr, 1.12f, 0.25f).OnComplete(Note("up")))
        .AppendInterval(1)
        .Append(Tweens::Scale(tr, 1.f, 0.2f).OnComplete(Note("back")))
        .Append(Tweens::MoveY(tr, 1, 0.5f).SetRelative().OnComplete(Note("rise")))
        .InsertCallback(1.95f, Note("callback"))
        .Append(Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.3f))
        .OnComplete(Note("complete"));
    EXPECT_NEAR(s.Duration(), 2.25f, 1e-6f);
    h.StepSeconds(3);
    // Frame k ends at k/120 s: each event falls in the first frame that reaches its time.
    EXPECT_EQ(frameOf["up"], 30u);
    // The scale back ends at 0.25 + 1 + 0.2 = 1.45 s, and 1.45 * 120 = 174. The rise ends 0.5 s
    // later, at 1.95 s, in the same frame as the inserted callback, so only the order in calls
    // tells those two apart.
    EXPECT_EQ(frameOf["back"], 174u);
    EXPECT_EQ(frameOf["rise"], 234u);
    EXPECT_EQ(frameOf["callback"], 234u);
    EXPECT_EQ(frameOf["complete"], 270u);
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "back", "rise", "callback", "complete"}));
    EXPECT_EQ(tr.LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(tr.Position().y, 1);
    EXPECT_EQ(alpha, 0);
}

TEST_F(SequenceTest, ASequenceInAnotherSlotTakesTheListOfOneGoneBefore) {
    // A notice's sequence (steps and callbacks), played and gone; the next lands in another slot
    // of the pool (a tween made in between takes the old one) and still makes no list.
    auto notice = [&] {
        Sequence s = Tweens::NewSequence();
        for (int i = 0; i < 6; ++i) s.Append(Tweens::Scale(tr, 1.f + 0.1f * static_cast<float>(i), 0.05f)).AppendCallback([] {});
        return s;
    };
    notice().Kill();
    // The step lets the killed sequence be released. Counting starts after it, so the lists made
    // by the first notice are not charged to the second.
    h.Step();
    engine::testing::AllocationCount allocations;
    if (!allocations.Available()) GTEST_SKIP() << "allocations are counted in the sanitizer build";
    Tweens::Scale(tr, 2.f, 0.05f);
    Sequence next = notice();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_NEAR(next.Duration(), 0.3f, 1e-6f);
}

TEST(SequenceDrift, HundredStepsOverThousandFrames) {
    engine::testing::Harness h({.frameTime = 0.001f});
    SceneObject* o = SceneObject::Create("Walker");
    Sequence s = Tweens::NewSequence();
    // Neither 0.01 nor 0.001 is exact in binary, so summed rounding errors could move the end off
    // frame 1000 or leave a step short of its whole unit. Each relative move starts where the one
    // before ended, which must give exactly 100.
    for (int i = 0; i < 100; ++i) s.Append(Tweens::MoveX(o->GetTransform(), 1, 0.01f).SetRelative().SetEase(Ease::Linear));
    uint64_t doneAt = 0;
    s.OnComplete([&] { doneAt = Time::FrameCount() + 1; });
    h.Step(1100);
    EXPECT_EQ(doneAt, 1000u);  // the frame that ends at 1 s
    EXPECT_EQ(o->GetTransform().Position().x, 100);
}

TEST_F(SequenceTest, JoinInsertAndPrependPlaceTweensOnTheTimeline) {
    // A loot hop: a rise, a spin joined to it, and a flight that starts 0.35 s in.
    Sequence hop = Tweens::NewSequence();
    hop.Append(Tweens::MoveY(tr, 1, 0.3f).SetEase(Ease::OutCubic))
        .Join(Tweens::Rotate(tr, {0, 0, 720}, 0.65f, RotateMode::FastBeyond360))
        .Join(Tweens::MoveX(tr, 4, 0.8f).SetDelay(0.35f).SetEase(Ease::InBack).OnStart(Note("flight")));
    // Both joined tweens start with the rise at 0, and the delay counts towards the length: 0.35 +
    // 0.8 = 1.15 s outlasts the spin's 0.65 s.
    EXPECT_NEAR(hop.Duration(), 1.15f, 1e-6f);
    // The flight is due at 42 frames (0.35 * 120). Looking after 41 and 43 frames avoids depending
    // on rounding at the boundary.
    h.Step(41);
    EXPECT_TRUE(calls.empty());
    h.Step(2);
    EXPECT_EQ(calls, std::vector<std::string>{"flight"});
    h.StepSeconds(1);
    EXPECT_FALSE(hop.IsActive());
    EXPECT_EQ(tr.Position(), (Vector3{4, 1, 0}));

    calls.clear();
    Sequence order = Tweens::NewSequence();
    order.AppendCallback(Note("a")).Insert(0.5f, Tweens::MoveZ(tr, 1, 0.1f).OnStart(Note("inserted")));
    // Prepending shifts what is already placed: "a" moves from 0 to 0.1 s and the inserted move
    // from 0.5 to 0.6 s. "first" then sits at 0 and fires in frame 1, while 0.6 s is reached in
    // frame 72, hence the 71 between them.
    order.PrependInterval(0.1f).PrependCallback(Note("first")).AppendCallback(Note("last"));
    h.StepSeconds(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "a", "inserted", "last"}));
    EXPECT_EQ(frameOf["inserted"], frameOf["first"] + 71);  // at 0.6 s, the first at once
}

TEST_F(SequenceTest, AKilledSequenceRunsNoCompletion) {
    for (bool byTarget : {false, true}) {
        calls.clear();
        Sequence s = Tweens::NewSequence().SetId("Card").SetTarget(obj);
        s.Append(Tweens::MoveX(tr, 1, 0.2f).OnComplete(Note("first")))
            .AppendCallback(Note("callback"))
            .Append(Tweens::MoveX(tr, 2, 0.2f).OnComplete(Note("second")))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
        h.Step(10);
        int killed = byTarget ? Tweens::KillTarget(obj) : Tweens::Kill("Card");
        // Only the sequence is counted, not its children. Ten frames are about 0.083 s, so the
        // first move is caught half-way.
        EXPECT_EQ(killed, 1);
        float x = tr.Position().x;
        h.StepSeconds(1);
        EXPECT_EQ(calls, std::vector<std::string>{"kill"}) << byTarget;
        EXPECT_EQ(tr.Position().x, x);
        tr.SetPosition({});
    }
}

TEST_F(SequenceTest, CompletingASequenceSkipsItsInnerCallbacks) {
    Sequence s = Tweens::NewSequence().SetId("Chapter");
    s.Append(Tweens::MoveX(tr, 1, 1).OnComplete(Note("inner")))
        .AppendCallback(Note("callback"))
        .Append(Tweens::Scale(tr, 2.f, 1))
        .OnComplete(Note("complete"));
    // After three frames the scale step has not begun, so completing must carry it from its start
    // to its end as well as finish the move.
    h.Step(3);
    EXPECT_EQ(Tweens::Complete("Chapter"), 1);
    EXPECT_EQ(tr.Position().x, 1);
    EXPECT_EQ(tr.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(SequenceTest, LoopsReplayOrRetraceTheTimeline) {
    Sequence yoyo = Tweens::NewSequence();
    yoyo.Append(Tweens::MoveX(tr, 5, 0.5f)).Append(Tweens::MoveY(tr, 3, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // One lap lasts 1 s, so 1.25 s reads the timeline at 0.75 s: past the x move, which ends at
    // 0.5 s, and inside the y move.
    h.StepSeconds(1.25f);  // a quarter back: x is still out, y on its way down
    EXPECT_EQ(tr.Position().x, 5);
    EXPECT_GT(tr.Position().y, 0);
    EXPECT_LT(tr.Position().y, 3);
    h.StepSeconds(1);
    EXPECT_EQ(tr.Position(), (Vector3{}));
    EXPECT_FALSE(yoyo.IsActive());

    int steps = 0;
    Sequence restart = Tweens::NewSequence();
    restart.Append(Tweens::MoveX(tr, 1, 0.1f).SetRelative()).AppendCallback(Note("lap")).SetLoops(3);
    restart.OnStepComplete([&] { ++steps; });
    h.StepSeconds(0.5f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "lap"), 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(tr.Position().x, 1);  // relative to where each loop started: the same start each time
}

TEST_F(SequenceTest, AChildWhoseTargetDiesIsSkipped) {
    SceneObject* doomed = SceneObject::Create("Doomed");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(tr, 1, 0.2f))
        .Join(Tweens::MoveX(doomed->GetTransform(), 1, 0.2f).OnUpdate(Note("doomed")).OnComplete(Note("doomed done")))
        .Append(Tweens::MoveY(tr, 1, 0.2f))
        .OnComplete(Note("complete"));
    h.Step(5);
    // The updates noted while the target lived are dropped, so a "doomed" entry after this point
    // would mean the dead child still ran.
    calls.clear();
    World::Current().DestroyImmediate(doomed);
    h.StepSeconds(0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(tr.Position(), (Vector3{1, 1, 0}));
}

TEST_F(SequenceTest, NestedSequencesAndCallbackOnlySequences) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Tweens::MoveX(tr, 1, 0.25f)).AppendCallback(Note("inner"));
    Sequence outer = Tweens::NewSequence();
    outer.AppendInterval(0.25f).Append(inner).AppendCallback(Note("outer"));
    EXPECT_NEAR(outer.Duration(), 0.5f, 1e-6f);

    Sequence calls0 = Tweens::NewSequence();
    calls0.AppendCallback(Note("now")).OnComplete(Note("now done"));
    h.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "now done"}));
    h.StepSeconds(0.5f);
    // The inner callback sits at the inner end, 0.25 + 0.25 = 0.5 s on the outer timeline, which
    // is frame 60 and also where the outer callback is placed.
    EXPECT_EQ(frameOf["inner"], 60u);
    EXPECT_EQ(frameOf["outer"], 60u);
}

TEST_F(SequenceTest, ChildrenBelongToTheirSequence) {
    Tween child = Tweens::MoveX(tr, 1, 0.5f).SetId("Child");
    Sequence s = Tweens::NewSequence();
    s.Append(child);
    EXPECT_EQ(Tweens::Kill("Child"), 0);  // not found on its own any more
    child.Kill();                         // refused
    h.Step();
    EXPECT_TRUE(child.IsActive());
    s.Append(Tweens::MoveY(tr, 1, 2));  // too late: the sequence has started
    EXPECT_TRUE(h.Logs().Contains(LogLevel::Warning, "before the sequence starts"));
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-6f);
    h.StepSeconds(0.6f);
    EXPECT_FALSE(child.IsActive());
    // It lasts 2 s and only about 0.6 s have passed, so it is still running after the sequence and
    // its child are gone.
    EXPECT_EQ(Tweens::System().ActiveCount(), 1);  // the refused tween runs on its own
}

}  // namespace
