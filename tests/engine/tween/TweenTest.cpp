#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 120.f;

class TweenTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
    SceneObject* obj = SceneObject::Create("Target");
    Transform& tr = obj->GetTransform();
    std::vector<std::string> calls;

    std::function<void()> Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(calls.begin(), calls.end(), what)); }
};

// Stand-ins for other modules' targets: only the accessors matter.
class Tinted : public Component {
    ENGINE_TYPE(Tinted, Component)
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    Color color = Color::White();
};

struct Panel {  // not an engine object: it needs a link to die with something
    Vector2 AnchoredPosition() const { return pos; }
    void SetAnchoredPosition(Vector2 v) { pos = v; }
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    Vector2 pos{};
    float alpha = 1;
};

struct Material {
    float GetFloat(const std::string& name) const { return name == "_FlashAmount" ? flash : 0.f; }
    void SetFloat(const std::string& name, float v) {
        if (name == "_FlashAmount") flash = v;
    }
    float flash = 0;
};

TEST_F(TweenTest, MoveReachesItsEndOnceAndCompletesOnce) {
    Tween t = Tweens::Move(tr, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete(Note("done"));
    h.Step(30);  // 0.25 s
    EXPECT_NEAR(tr.Position().x, 2, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    h.Step(30);
    EXPECT_EQ(tr.Position().x, 4);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
    EXPECT_FALSE(t.IsActive());
    h.Step(10);
    EXPECT_EQ(Count("done"), 1);
}

TEST_F(TweenTest, KillByIdOrTargetNeverCompletes) {
    struct Case {
        const char* name;
        std::function<int(Tween)> kill;
    };
    const Case cases[] = {
        {"by id", [](Tween) { return Tweens::Kill("Slide"); }},
        {"by target", [this](Tween) { return Tweens::KillTarget(tr); }},
        {"by handle", [](Tween t) { t.Kill(); return 1; }},
        {"all", [](Tween) { return Tweens::KillAll(); }},
    };
    for (const auto& c : cases) {
        calls.clear();
        tr.SetPosition({});
        Tween t = Tweens::Move(tr, {1, 0, 0}, 0.2f).SetId("Slide").OnComplete(Note("complete")).OnKill(Note("kill"));
        h.Step(6);
        float where = tr.Position().x;
        EXPECT_EQ(c.kill(t), 1) << c.name;
        h.Step(60);
        EXPECT_EQ(tr.Position().x, where) << c.name << ": stops where it is";
        EXPECT_EQ(calls, std::vector<std::string>{"kill"}) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, CompleteByIdJumpsToTheEndAndCompletes) {
    Tweens::Scale(tr, 3.f, 1.f).SetId("Pop").OnComplete(Note("complete"));
    Tweens::Scale(tr, 5.f, 1.f).SetDelay(10).SetId("Other");
    h.Step(2);
    EXPECT_EQ(Tweens::Complete("Pop"), 1);
    EXPECT_EQ(tr.LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(Tweens::CompleteTarget(tr), 1);  // the delayed one: it starts and ends at once
    EXPECT_EQ(tr.LocalScale(), (Vector3{5, 5, 5}));
    EXPECT_EQ(Tweens::System().ActiveCount(), 0);
}

TEST_F(TweenTest, RealtimeTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    float scaled = 0, real = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.f, 0.5f).SetEase(Ease::Linear).SetRealtime();
    bool scaledCall = false, realCall = false;
    Tweens::DelayedCall(0.1f, [&] { scaledCall = true; });
    Tweens::DelayedCall(0.1f, [&] { realCall = true; }, true);
    Time::SetTimeScale(0);
    h.Step(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(real, 0.5f, 1e-4f);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(realCall);
    Time::SetTimeScale(0.5f);
    h.Step(30);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, FromTweenShowsItsStartBeforeTheDelayEnds) {
    tr.SetLocalScale(1);
    Tweens::Scale(tr, 1.f, 0.3f).From(1.5f).SetDelay(0.5f).OnStart(Note("start"));
    EXPECT_EQ(tr.LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));  // at once, before any frame
    h.Step(59);                                               // still inside the delay
    EXPECT_EQ(tr.LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(calls.empty());
    h.Step(2);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_LT(tr.LocalScale().x, 1.5f);
    h.StepSeconds(0.3f);
    EXPECT_EQ(tr.LocalScale(), (Vector3{1, 1, 1}));

    // From the end value back to the current one; relative: from the current value plus it.
    tr.SetPosition({2, 0, 0});
    Tweens::Move(tr, {0, -80, 0}, 0.2f).From(true);
    EXPECT_EQ(tr.Position(), (Vector3{2, -80, 0}));
    h.StepSeconds(0.25f);
    EXPECT_EQ(tr.Position(), (Vector3{2, 0, 0}));
}

TEST_F(TweenTest, LoopsEndWhereTheirKindSays) {
    struct Case {
        LoopType type;
        int loops;
        float end;
        int steps;
    };
    const Case cases[] = {
        {LoopType::Yoyo, 2, 0, 2},         // a pulse returns to its base value
        {LoopType::Yoyo, 3, 10, 3},
        {LoopType::Restart, 2, 10, 2},
        {LoopType::Incremental, 3, 30, 3},
    };
    for (const auto& c : cases) {
        float v = 0;
        int steps = 0;
        Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 0.25f)
            .SetLoops(c.loops, c.type)
            .SetEase(Ease::InOutSine)
            .OnStepComplete([&] { ++steps; });
        h.Step(15);  // mid first loop
        EXPECT_GT(v, 0);
        h.StepSeconds(0.25f * static_cast<float>(c.loops));
        EXPECT_EQ(v, c.end) << Str(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.steps) << Str(c.type) << " x" << c.loops;
    }
}

TEST_F(TweenTest, InfiniteYoyoKeepsSwingingUntilKilled) {
    Tween t = Tweens::Scale(tr, 0.89f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetId("Pulse");
    h.StepSeconds(10.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_LT(tr.LocalScale().x, 1);
    EXPECT_EQ(Tweens::Kill("Pulse"), 1);
    EXPECT_FALSE(Tweens::IsTweening("Pulse"));
}

TEST_F(TweenTest, ZeroOrNegativeDurationCompletesWhenTheDelayEnds) {
    for (float duration : {0.f, -1.f, -0.05f}) {
        calls.clear();
        float alpha = 1;
        Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, duration)
            .SetDelay(0.1f)
            .OnComplete(Note("done"));
        h.Step(11);
        EXPECT_EQ(alpha, 1) << duration;
        EXPECT_TRUE(calls.empty()) << duration;
        h.Step(2);
        EXPECT_EQ(alpha, 0) << duration;
        EXPECT_EQ(calls, std::vector<std::string>{"done"}) << duration;
    }
}

TEST_F(TweenTest, DelayedCallOfZeroFiresOnTheNextUpdate) {
    Tween call = Tweens::DelayedCall(0, Note("fired"));
    EXPECT_TRUE(calls.empty());
    h.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"fired"});
    EXPECT_FALSE(call.IsActive());

    // One made inside the tween update waits for the next frame's update.
    calls.clear();
    Tweens::DelayedCall(0, [this] { Tweens::DelayedCall(0, Note("inner")); });
    h.Step();
    EXPECT_TRUE(calls.empty());
    h.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"inner"});
}

TEST_F(TweenTest, DelayedCallsByIdAndOwner) {
    Tweens::DelayedCall(0.5f, Note("spawn")).SetId("TweenDelayedCallSpawn");
    Tweens::DelayedCall(0.5f, Note("spawn")).SetId("TweenDelayedCallSpawn");
    Tweens::DelayedCall(0.5f, Note("other")).SetId("Other");
    SceneObject* owner = SceneObject::Create("Owner");
    Tweens::DelayedCall(owner, 0.2f, Note("owned"));
    EXPECT_EQ(Tweens::Kill("TweenDelayedCallSpawn"), 2);
    World::Current().Destroy(owner);
    h.StepSeconds(1);
    EXPECT_EQ(calls, std::vector<std::string>{"other"});
}

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutTouchingIt) {
    SceneObject* a = SceneObject::Create("A");
    Tinted* tint = a->AddComponent<Tinted>();
    Tweens::Move(a->GetTransform(), {5, 5, 0}, 1).OnComplete(Note("move")).OnKill(Note("kill"));
    Tweens::ColorTo(*tint, Color::Red(), 1).OnUpdate(Note("tint"));
    Tweens::Fade(*tint, 0, 1).SetDelay(0.5f);
    Tweens::Move(tr, {1, 0, 0}, 1).SetLink(a).OnComplete(Note("linked"));
    h.Step(10);
    calls.clear();
    World::Current().DestroyImmediate(a);  // freed now: a later write would be a use-after-free
    h.Step(200);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Tweens::System().ActiveCount(), 0);
}

TEST_F(TweenTest, KillingAndCreatingInsideCallbacksIsSafe) {
    SceneObject* other = SceneObject::Create("Other");
    int made = 0;
    // The first completion kills everything, destroys another tween's target and makes new tweens.
    Tweens::Move(tr, {1, 0, 0}, 0.1f).OnComplete([&] {
        Tweens::KillAll();
        World::Current().DestroyImmediate(other);
        for (int i = 0; i < 300; ++i) Tweens::DelayedCall(0, [&made] { ++made; });  // grows the pool
    });
    Tweens::Move(other->GetTransform(), {2, 0, 0}, 0.1f).OnComplete(Note("other"));
    int updates = 0;
    Tween self;
    self = Tweens::ScaleX(tr, 2, 1).OnUpdate([&] {
        if (++updates == 3) self.Kill();  // kills itself from its own callback
    });
    h.Step(12);  // the first move ends in this frame
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(made, 0);  // made during the update: they run next frame
    h.Step();
    EXPECT_EQ(made, 300);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(Tweens::System().ActiveCount(), 0);
}

TEST_F(TweenTest, CompleteFromItsOwnCallbackEndsOnce) {
    float v = 0;
    Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 8.f, 1).OnComplete(Note("done"));
    t.OnUpdate([t] { t.Complete(); });
    h.Step();
    EXPECT_EQ(v, 8);
    h.Step(3);
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, StaleHandlesDoNothing) {
    Tween old = Tweens::Move(tr, {1, 0, 0}, 0.05f);
    h.Step(10);
    Tween fresh = Tweens::Move(tr, {9, 0, 0}, 0.05f).SetId("Fresh");  // may reuse the slot
    old.SetId("Stolen").Kill();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(fresh.Id(), "Fresh");
    EXPECT_FALSE(Tweens::IsTweening("Stolen"));
}

TEST_F(TweenTest, PauseAndPlayById) {
    Tween t = Tweens::MoveX(tr, 1, 1).SetEase(Ease::Linear).SetId("Typing");
    h.Step(12);
    Tweens::Pause("Typing");
    float x = tr.Position().x;
    h.Step(30);
    EXPECT_EQ(tr.Position().x, x);
    EXPECT_FALSE(t.IsPlaying());
    Tweens::Play("Typing");
    h.Step(30);
    EXPECT_GT(tr.Position().x, x);
}

TEST_F(TweenTest, RotationModes) {
    struct Case {
        RotateMode mode;
        float from, to;
        float midway;  // the Z angle half way, in [0, 360)
    };
    const Case cases[] = {
        {RotateMode::Fast, 0, -150, 285},          // the shortest way: backwards through -75
        {RotateMode::Fast, 350, 10, 0},            // forwards through 360
        {RotateMode::FastBeyond360, 0, 720, 0},    // two full turns: half way is one turn
        {RotateMode::FastBeyond360, 0, 270, 135},  // the long way is kept
        {RotateMode::LocalAxisAdd, 30, -1200, 30 - 600 + 720},
        {RotateMode::WorldAxisAdd, 0, 90, 45},
    };
    for (const auto& c : cases) {
        tr.SetEulerAngles({0, 0, c.from});
        Tweens::Rotate(tr, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
        h.Step(60);
        EXPECT_NEAR(math::DeltaAngle(tr.EulerAngles().z, c.midway), 0, 0.05f) << Str(c.mode) << " to " << c.to;
        h.Step(61);
        float end = c.mode == RotateMode::LocalAxisAdd || c.mode == RotateMode::WorldAxisAdd ? c.from + c.to : c.to;
        EXPECT_NEAR(math::DeltaAngle(tr.EulerAngles().z, end), 0, 0.05f) << Str(c.mode);
    }
}

TEST_F(TweenTest, PunchesAndShakesComeBackToRest) {
    tr.SetLocalPosition({1, 2, 0});
    float farthest = 0;
    Tweens::PunchPosition(tr, {0.3f, 0, 0}, 0.3f, 40, 1).OnUpdate([&] {
        farthest = std::max(farthest, std::abs(tr.LocalPosition().x - 1));
    });
    h.StepSeconds(0.35f);
    EXPECT_NEAR(farthest, 0.3f, 0.02f);
    EXPECT_EQ(tr.LocalPosition(), (Vector3{1, 2, 0}));

    // A fading shake: strong early, gone at the end; snapping keeps whole units.
    std::vector<float> early, late;
    Tweens::ShakePosition(tr, 1, 40, 20, 90, true, true).OnUpdate([&] {
        Vector3 off = tr.LocalPosition() - Vector3{1, 2, 0};
        EXPECT_EQ(off.x, std::round(off.x));
        (early.size() < 30 ? early : late).push_back(off.Magnitude());
    });
    h.StepSeconds(1.05f);
    ASSERT_GT(late.size(), 60u);
    EXPECT_GT(*std::max_element(early.begin(), early.end()), 20);
    EXPECT_LT(*std::max_element(late.end() - 10, late.end()), 6);
    EXPECT_EQ(tr.LocalPosition(), (Vector3{1, 2, 0}));

    tr.SetLocalEulerAngles({0, 0, 10});
    Tweens::ShakeRotation(tr, 0.5f, 50, 80);
    h.StepSeconds(0.55f);
    EXPECT_NEAR(math::DeltaAngle(tr.LocalEulerAngles().z, 10), 0, 1e-3f);
    Tweens::PunchRotation(tr, {0, 0, 8}, 0.8f, 10, 1);
    h.StepSeconds(0.85f);
    EXPECT_NEAR(math::DeltaAngle(tr.LocalEulerAngles().z, 10), 0, 1e-3f);
    EXPECT_EQ(tr.LocalEulerAngles().x, 0);
}

// Punches and shakes take the step lists earlier ones gave back: each follows its own steps
// only, whatever the list served before (a longer path, a shorter one, one killed half-way).
TEST_F(TweenTest, APathOnAListAnEarlierOneGaveBackFollowsOnlyItsOwnSteps) {
    auto punch = [&](float duration, int vibrato) {  // where it goes, frame by frame
        std::vector<float> xs;
        tr.SetLocalPosition({0, 0, 0});
        Tweens::PunchPosition(tr, {1, 0, 0}, duration, vibrato, 1).OnUpdate([&] { xs.push_back(tr.LocalPosition().x); });
        h.StepSeconds(duration + 0.05f);
        return xs;
    };
    const std::vector<float> shortOne = punch(0.3f, 10), longOne = punch(1.5f, 60);
    struct Before {
        float duration;
        int vibrato;
        bool killed;
    };
    const Before cases[] = {{3, 80, false}, {3, 80, true}, {0.2f, 10, false}, {0.2f, 10, true}};
    for (const Before& c : cases) {
        Tweens::ShakeRotation(tr, c.duration, 30, c.vibrato);
        Tweens::ShakePosition(tr, c.duration, 0.5f, c.vibrato);
        h.StepSeconds(c.killed ? c.duration / 2 : c.duration + 0.05f);
        if (c.killed) Tweens::KillTarget(tr);
        EXPECT_EQ(punch(0.3f, 10), shortOne) << c.duration << (c.killed ? " killed" : "");
        EXPECT_EQ(punch(1.5f, 60), longOne) << c.duration << (c.killed ? " killed" : "");
    }
}

TEST_F(TweenTest, AdaptersWorkOnAnyTargetWithTheAccessors) {
    Tinted* tint = obj->AddComponent<Tinted>();
    Tweens::Fade(*tint, 0.25f, 0.1f);  // no Alpha(): through the colour
    Panel panel;
    Tweens::AnchorMoveY(panel, 40, 0.1f).SetLink(obj);
    Tweens::Fade(panel, 0, 0.1f).SetLink(obj);
    Material material;
    Tweens::MaterialFloat(material, "_FlashAmount", 0.4f, 0.1f, obj).SetLoops(2, LoopType::Yoyo);
    Tweens::To(tint, &Tinted::GetColor, &Tinted::SetColor, Color(1, 0, 0, 0.25f), 0.2f).SetDelay(0.5f).SetId("Red");
    h.Step(8);
    EXPECT_NEAR(material.flash, 0.4f * Evaluate(kDefaultEase, 8 * kFrame / 0.1f), 1e-4f);
    h.Step(5);
    EXPECT_EQ(tint->color, Color(1, 1, 1, 0.25f));
    EXPECT_EQ(panel.pos, (Vector2{0, 40}));
    EXPECT_EQ(panel.alpha, 0);
    EXPECT_EQ(Tweens::KillTarget(tint), 1);  // the "Red" tween, found by its target
    h.StepSeconds(0.2f);
    EXPECT_EQ(material.flash, 0);

    // A link that dies stops a tween of a plain target.
    Tweens::AnchorMoveX(panel, 100, 1).SetLink(obj);
    h.Step(5);
    float x = panel.pos.x;
    World::Current().DestroyImmediate(obj);
    h.Step(5);
    EXPECT_EQ(panel.pos.x, x);
}

TEST_F(TweenTest, CurveEaseFollowsTheDesignerCurve) {
    AnimationCurve hold({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 0, 0}});
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1).SetEase(hold);
    h.StepSeconds(0.5f);
    EXPECT_NEAR(v, 0, 1e-4f);
    h.StepSeconds(0.25f);
    EXPECT_NEAR(v, 5, 1e-3f);
}

}  // namespace

ENGINE_REGISTER(Tinted)

// Slots of tweens killed by plain game code (no frame in between) are reused before the pool
// grows, and a handle to a killed tween never reaches the tween that took its slot.
TEST_F(TweenTest, KilledSlotsAreReusedBeforeThePoolGrows) {
    auto& system = Tweens::System();
    Tween first = Tweens::MoveX(tr, 1, 1).SetId("First");
    const size_t pool = system.PoolSize();
    for (int i = 0; i < 1000; ++i) {  // several pools' worth
        Tween old = first;
        Tweens::Kill("First");
        first = Tweens::MoveX(tr, 1, 1).SetId("First");
        old.Kill();
        ASSERT_TRUE(first.IsActive()) << "a stale handle reached its slot's new tween, round " << i;
    }
    EXPECT_EQ(system.PoolSize(), pool);
    EXPECT_EQ(system.ActiveCount(), 1);
}

// With the pool dry, a tween made inside a callback takes a new slot: the slots of tweens killed
// in that callback (its own among them) are not handed out while it runs.
TEST_F(TweenTest, DeadSlotsWaitForTheRunningCallback) {
    auto& system = Tweens::System();
    Tween neighbour = Tweens::ScaleX(tr, 2, 1).SetId("Neighbour").OnKill(Note("neighbour killed"));
    Tween done;
    Tween made;
    done = Tweens::MoveY(tr, 1, 1).SetId("Done").OnComplete([&] {
        Tweens::Kill("Neighbour");
        done.Kill();
        made = Tweens::ScaleY(tr, 2, 1).SetId("Made").OnUpdate(Note("made runs"));
        calls.push_back("completed");
    });
    std::vector<Tween> fillers;  // every free slot taken
    for (size_t taken = 2; taken < system.PoolSize(); ++taken) fillers.push_back(Tweens::MoveX(tr, 1, 1));
    const size_t pool = system.PoolSize();
    Tweens::Complete("Done");
    EXPECT_EQ(calls, (std::vector<std::string>{"neighbour killed", "completed"}));
    EXPECT_GT(system.PoolSize(), pool);
    EXPECT_FALSE(neighbour.IsActive());
    EXPECT_TRUE(made.IsActive());
    EXPECT_TRUE(fillers.back().IsActive());
    h.Step();
    EXPECT_EQ(Count("made runs"), 1);
}

// A material tween keeps its own lasting copy of the property name: the caller's string may go
// at once, and names that share a prefix never reach each other's property.
TEST_F(TweenTest, MaterialTweensKeepTheirPropertyNames) {
    struct Properties {
        std::map<std::string, float> floats;
        std::map<std::string, Color> colors;
        float GetFloat(const std::string& name) const { return floats.count(name) ? floats.at(name) : 0.f; }
        void SetFloat(const std::string& name, float v) { floats[name] = v; }
        Color GetColor(const std::string& name) const { return colors.count(name) ? colors.at(name) : Color(); }
        void SetColor(const std::string& name, Color c) { colors[name] = c; }
    } material;
    for (float end : {1.f, 2.f}) {
        std::string name = "_OutlineThickness";  // longer than a string's inline buffer
        if (end == 2.f) name += "Inner";
        Tweens::MaterialFloat(material, name, end, 0.1f, obj);
        Tweens::MaterialColor(material, name, Color(end / 2, 0, 0, 1), 0.1f, obj);
    }
    h.StepSeconds(0.2f);
    EXPECT_EQ(material.floats, (std::map<std::string, float>{{"_OutlineThickness", 1.f}, {"_OutlineThicknessInner", 2.f}}));
    EXPECT_EQ(material.colors.size(), 2u);
    EXPECT_EQ(material.colors["_OutlineThickness"], Color(0.5f, 0, 0, 1));
    EXPECT_EQ(material.colors["_OutlineThicknessInner"], Color(1, 0, 0, 1));
}

// Releasing a dead tween destroys what its callbacks captured. A destructor that kills a tween and
// makes one while the pool is dry must neither hand out a slot twice nor lose the tween it made.
TEST_F(TweenTest, DestructorsOfReleasedCallbacksMayKillAndMakeTweens) {
    struct OnDestroy {
        std::function<void()> f;
        ~OnDestroy() { f(); }
    };
    auto& system = Tweens::System();
    Tween made;
    auto hook = std::make_shared<OnDestroy>();
    hook->f = [&] {
        Tweens::Kill("Neighbour");
        made = Tweens::ScaleY(tr, 2, 1).OnUpdate(Note("made runs"));
    };
    Tweens::ScaleX(tr, 2, 1).SetId("Neighbour");
    Tweens::MoveY(tr, 1, 1).SetId("Dying").OnComplete([hook = std::move(hook)] {});
    std::vector<Tween> fillers;  // every free slot taken
    for (size_t taken = 2; taken < system.PoolSize(); ++taken) fillers.push_back(Tweens::MoveX(tr, 1, 1));
    Tweens::Kill("Dying");
    h.Step();  // released after this update
    ASSERT_TRUE(made.IsActive());
    h.Step();
    EXPECT_EQ(Count("made runs"), 1);
    EXPECT_EQ(system.ActiveCount(), static_cast<int>(fillers.size()) + 1);
    for (const Tween& t : fillers) ASSERT_TRUE(t.IsActive());
}

// Game code in a tween that throws is logged once with the tween, and the tween system comes out
// of it as out of any frame: the same frame's other tweens go on, the next frame's tweens run, and
// tweens killed between frames give their slots back (nothing is left thinking a callback runs).
TEST_F(TweenTest, AThrowInATweenIsLoggedWithItsTweenAndTheNextFramesTweensRun) {
    // Throws the first time only: an update callback runs every frame.
    auto thrown = std::make_shared<bool>(false);
    auto boom = [thrown] {
        if (!std::exchange(*thrown, true)) throw std::runtime_error("no place 4 on a side of 3");
    };
    struct Case {
        const char* logged;  // what the error line names
        std::function<void()> make;
        bool killed = false;  // the guard kills the tween (its kill callback notes "killed")
    };
    const float d = 2 * kFrame;
    const Case cases[] = {
        {"start callback of tween 'Slide'", [&] { Tweens::MoveX(tr, 1, d).SetId("Slide").OnStart(boom); }},
        {"update callback of tween 'Slide'", [&] { Tweens::MoveX(tr, 1, d).SetId("Slide").OnUpdate(boom); }},
        {"step complete callback of tween 'Slide'", [&] { Tweens::MoveX(tr, 1, d).SetId("Slide").OnStepComplete(boom); }},
        {"complete callback of tween 'Slide'", [&] { Tweens::MoveX(tr, 1, d).SetId("Slide").OnComplete(boom); }},
        {"kill callback of tween 'Slide'", [&] { Tweens::MoveX(tr, 1, d).SetId("Slide").OnKill(boom); }},
        {"callback of delayed call 'Slide'", [&] { Tweens::DelayedCall(d, boom).SetId("Slide"); }},
        {"callback of sequence 'Slide'", [&] {
             Tweens::NewSequence().Append(Tweens::MoveX(tr, 1, d)).AppendCallback(boom).SetId("Slide");
         }},
        {"step of tween 'Slide'", [&] {  // a setter of the game's: the tween is killed
             Tweens::To([] { return 0.f; }, [&](float) { boom(); }, 1.f, d).SetId("Slide").OnKill(Note("killed"));
         }, true},
    };
    auto& system = Tweens::System();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        *thrown = false;
        Tweens::KillAll();
        h.Step();
        calls.clear();
        h.Logs().Clear();
        tr.SetPosition({0, 0, 0});
        c.make();
        Tweens::ScaleX(tr, 2, d).OnComplete(Note("neighbour done"));

        h.Step(4);
        ASSERT_EQ(h.Logs().Count(LogLevel::Error), 1);
        const std::string& error = h.Logs().Entries().back().message;
        EXPECT_NE(error.find(c.logged), std::string::npos) << error;
        EXPECT_NE(error.find("no place 4 on a side of 3"), std::string::npos) << error;
        EXPECT_FALSE(Tweens::IsTweening("Slide"));
        EXPECT_EQ(Count("neighbour done"), 1);
        EXPECT_EQ(Count("killed"), c.killed ? 1 : 0);

        Tweens::MoveY(tr, 3, d).SetEase(Ease::Linear).OnComplete(Note("next done"));
        h.Step(3);
        EXPECT_EQ(Count("next done"), 1);
        EXPECT_NEAR(tr.Position().y, 3, 1e-4f);
        const size_t pool = system.PoolSize();
        for (size_t i = 0; i < 3 * pool; ++i) Tweens::MoveX(tr, 1, 1).Kill();
        EXPECT_EQ(system.PoolSize(), pool);
        EXPECT_EQ(h.Logs().Count(LogLevel::Error), 1);
    }
}
