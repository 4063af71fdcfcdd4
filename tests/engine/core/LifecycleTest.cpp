/*
 * Checks when components wake, start, update, stop and die as their objects are activated,
 * parented and destroyed. A test creates objects, advances the harness by frames or seconds, and
 * compares the shared Journal with the expected order of calls. Update and FixedUpdate are not in
 * the journal; the probe counts them. Where only later calls matter, a test steps once, so that
 * the waking and starting are over, and then clears the journal.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestTypes.h"
#include "engine/testing/Harness.h"

using namespace engine;
using coretest::Journal;
using coretest::TestProbe;

namespace {

// The CoreFixture base is built before the member h and destroyed after it, so the assets root is
// set and the journal empty before the harness starts, and the root is reset only once the harness
// is gone.
class Lifecycle : public ::testing::Test, coretest::CoreFixture {
protected:
    engine::testing::Harness h;
};

TEST_F(Lifecycle, InactiveObjectDoesNotWakeUntilActivated) {
    SceneObject* o = SceneObject::Create("Sleeper");
    o->SetActive(false);
    auto* p = o->AddComponent<TestProbe>();
    p->label = "p";
    h.Step(3);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(p->IsAwake());
    EXPECT_EQ(p->updates, 0);

    o->SetActive(true);
    // Awake and OnEnable arrive inside the SetActive call itself, while Start waits for the next
    // frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    h.Step();
    EXPECT_EQ(Journal().back(), "p:Start");
    EXPECT_EQ(p->updates, 1);  // Start came before the first Update of the same frame
}

// The thrower sits between two siblings, so the counts show that the objects on both sides of it
// keep getting their calls. The same checks run once for a throw from Update and once for a throw
// from FixedUpdate.
TEST_F(Lifecycle, AThrowingHookIsLoggedOnceWithItsPathItsComponentStopsAndTheFrameGoesOn) {
    struct Case {
        const char* hook;
        bool fixed;
    };
    for (Case c : {Case{"Update", false}, Case{"FixedUpdate", true}}) {
        SCOPED_TRACE(c.hook);
        SceneObject* root = SceneObject::Create("Root");
        auto* before = SceneObject::Create("Before", root)->AddComponent<TestProbe>();
        auto* thrower = SceneObject::Create("Thrower", root)->AddComponent<TestProbe>();
        auto* after = SceneObject::Create("After", root)->AddComponent<TestProbe>();
        auto boom = [](TestProbe&) { throw std::out_of_range("no statistic named 'Days'"); };
        (c.fixed ? thrower->onFixedUpdate : thrower->onUpdate) = boom;
        bool fixedFlagSeen = false;
        // A throw out of FixedUpdate must not leave the fixed-step flag set; an Update that ran
        // with it still set is caught here.
        after->onUpdate = [&](TestProbe&) { fixedFlagSeen = fixedFlagSeen || Time::InFixedStep(); };
        // Without this the second case would also count the error of the first.
        h.Logs().Clear();

        h.Step(4);  // two fixed steps at 120 frames a second

        // Update had four chances to throw and FixedUpdate two, yet one error is logged, because
        // the component is disabled after its first throw.
        ASSERT_EQ(h.Logs().Count(LogLevel::Error), 1);
        const std::string& error = h.Logs().Entries().back().message;
        for (const char* part : {c.hook, "TestProbe", "Root/Thrower", "no statistic named 'Days'"})
            EXPECT_NE(error.find(part), std::string::npos) << part << " missing from: " << error;
        EXPECT_FALSE(thrower->Enabled());
        EXPECT_EQ(before->updates, 4);
        EXPECT_EQ(after->updates, 4);
        EXPECT_EQ(after->fixedUpdates, 2);
        EXPECT_FALSE(fixedFlagSeen);
        EXPECT_FALSE(Time::InFixedStep());
        // Teardown waits for the end of a frame, so a step follows the destroy to finish it before
        // the next case builds another Root.
        h.GetWorld().Destroy(root);
        h.Step();
    }
}

// Awake runs once in a component's life: the second ForceAwake adds nothing, and the later
// activation brings only OnEnable.
TEST_F(Lifecycle, ForceAwakeWakesAnInactiveComponentOnce) {
    SceneObject* o = SceneObject::Create("Sleeper");
    o->SetActive(false);
    auto* p = o->AddComponent<TestProbe>();
    p->ForceAwake();
    p->ForceAwake();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"probe:Awake"}));
    o->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"probe:Awake", "probe:OnEnable"}));
}

TEST_F(Lifecycle, DisableAndDeactivateDeliverOnDisableOnce) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent);
    auto* p = child->AddComponent<TestProbe>();
    h.Step();
    Journal().clear();

    parent->SetActive(false);
    child->SetActive(false);  // already inactive in the hierarchy: nothing more
    EXPECT_EQ(Journal(), (std::vector<std::string>{"probe:OnDisable"}));
    h.Step();
    // Still the one update from the first step, since a component under an inactive parent is
    // skipped.
    EXPECT_EQ(p->updates, 1);

    child->SetActive(true);
    EXPECT_EQ(Journal().size(), 1u);  // the parent still hides it
    parent->SetActive(true);
    EXPECT_EQ(Journal().back(), "probe:OnEnable");
    // Disabling the component alone gives the same OnDisable as deactivating an object above it.
    p->SetEnabled(false);
    EXPECT_EQ(Journal().back(), "probe:OnDisable");
    h.Step();
    EXPECT_EQ(p->updates, 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "probe:Start"), 0);  // once, before the clear
}

// Awake depends on the object being active and ignores the component's own switch. OnEnable and
// Start need both, so they come only after SetEnabled(true).
TEST_F(Lifecycle, DisabledComponentWakesButDoesNotStart) {
    SceneObject* o = SceneObject::Create("Host");
    o->SetActive(false);
    auto* p = o->AddComponent<TestProbe>();
    p->SetEnabled(false);
    o->SetActive(true);
    h.Step(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"probe:Awake"}));
    p->SetEnabled(true);
    h.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"probe:Awake", "probe:OnEnable", "probe:Start"}));
}

TEST_F(Lifecycle, DestroyedDuringTheFrameGetsNoMoreCallsAndItsRefEmptiesAtOnce) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    auto* killer = a->AddComponent<TestProbe>();
    killer->label = "killer";
    auto* victim = b->AddComponent<TestProbe>();
    victim->label = "victim";
    h.Step();
    Journal().clear();

    Ref<TestProbe> victimRef = victim;
    Ref<SceneObject> objectRef = b;
    bool destroyed = false, refsEmptyAtOnce = false, updatedAfterDestroy = false;
    // The victim may still update ahead of the killer in the frame of the destroy; only an update
    // after it, in that frame or the next, sets the flag.
    victim->onUpdate = [&](TestProbe&) { updatedAfterDestroy |= destroyed; };
    killer->onUpdate = [&](TestProbe&) {
        // The test steps two frames, and by the second one b has been torn down, so the pointer
        // must not be passed to Destroy again.
        if (destroyed) return;
        h.GetWorld().Destroy(b);
        destroyed = true;
        refsEmptyAtOnce = !victimRef && !objectRef;
        EXPECT_TRUE(Journal().empty());  // teardown waits for the end of the frame
    };
    h.Step(2);
    EXPECT_TRUE(refsEmptyAtOnce);
    EXPECT_FALSE(updatedAfterDestroy);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"victim:OnDisable", "victim:OnDestroy"}));
    EXPECT_EQ(h.GetWorld().Find("B"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    SceneObject* o = SceneObject::Create("Timed");
    Ref<SceneObject> ref = o;
    // The delay of 0.5 s runs on scaled time: 0.4 s leaves the object alive, 1 s at scale 0 adds
    // nothing, and 0.2 s more makes 0.6 s, which is past it.
    h.GetWorld().Destroy(o, 0.5f);
    h.StepSeconds(0.4f);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    h.StepSeconds(1.f);
    EXPECT_TRUE(ref);  // paused game time does not advance the delay
    Time::SetTimeScale(1);
    h.StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DelayedDestroysDueTogetherGoInTheOrderAskedAndTheOthersWait) {
    // The order of the requests differs from the order of the delays, and a and e share a delay,
    // so sorting by time and keeping ties in order are both tested.
    const std::pair<const char*, float> asked[] = {{"a", 0.3f}, {"b", 0.1f}, {"c", 0.9f}, {"d", 0.2f}, {"e", 0.3f}};
    std::vector<Ref<SceneObject>> refs;
    for (const auto& [name, delay] : asked) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<TestProbe>()->label = name;
        refs.emplace_back(o);
        h.GetWorld().Destroy(o, delay);
    }
    h.Step();
    Journal().clear();
    // Keeps only the labels of the OnDestroy entries: "b:OnDisable" is skipped and "b:OnDestroy"
    // gives "b".
    auto destroyed = [] {
        std::vector<std::string> out;
        for (const std::string& line : Journal())
            if (line.ends_with(":OnDestroy")) out.push_back(line.substr(0, line.find(':')));
        return out;
    };
    // With the single frame above, about 0.36 s has passed: more than 0.3 but less than the 0.9 of
    // c. The 0.6 s further down brings it to about 0.96 s.
    h.StepSeconds(0.35f);
    // b and d fall due on frames of their own; a and e on the same frame, in the order asked.
    EXPECT_EQ(destroyed(), (std::vector<std::string>{"b", "d", "a", "e"}));
    EXPECT_TRUE(refs[2]);
    h.StepSeconds(0.6f);
    EXPECT_FALSE(refs[2]);
    EXPECT_EQ(destroyed().back(), "c");
}

TEST_F(Lifecycle, DestroyingParentAndChildInOneFrameIsSafe) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent);
    child->AddComponent<TestProbe>()->label = "child";
    h.Step();
    Journal().clear();
    h.GetWorld().Destroy(parent);
    h.GetWorld().Destroy(child);  // already going: ignored
    SceneObject::Create("Late", parent);  // made under a dying parent: goes with it
    h.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child:OnDisable", "child:OnDestroy"}));
    // Neither the parent nor the object added late may be left behind as a root of the scene.
    EXPECT_EQ(h.GetWorld().ActiveScene().RootCount(), 0u);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeAndStopWhenPaused) {
    auto* p = SceneObject::Create("F")->AddComponent<TestProbe>();
    h.StepSeconds(1.f);  // 120 frames at 1/120 s, fixed step 1/60 s
    // One second holds 60 steps of 1/60 s; the margin of one lets a step fall just inside or just
    // outside the span.
    EXPECT_NEAR(p->fixedUpdates, 60, 1);
    Time::SetTimeScale(0);
    int before = p->fixedUpdates;
    h.StepSeconds(0.5f);
    EXPECT_EQ(p->fixedUpdates, before);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    SceneObject* o = SceneObject::Create("Spawner");
    auto* spawner = o->AddComponent<TestProbe>();
    TestProbe* spawned = nullptr;
    spawner->onUpdate = [&](TestProbe& self) {
        // Adds one component only, although the hook runs again in the second step.
        if (!spawned) {
            spawned = self.Owner().AddComponent<TestProbe>();
            spawned->label = "late";
        }
    };
    h.Step();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->updates, 0);
    h.Step();
    EXPECT_EQ(spawned->updates, 1);
}

}  // namespace
