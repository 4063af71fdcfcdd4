/*
 * Drives particle systems through fixed frames or direct Emit and Simulate calls, then checks the
 * counts, times, positions and draw commands that come out. The fixture's Make hands out a
 * stopped, empty system, so what a test sees comes from the settings it makes itself. Stepping the
 * harness moves the clock and the whole world, while Simulate advances a system without a frame.
 * The seed test at the end builds a new harness for each run, because it compares whole runs with
 * one another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/testing/AllocationCount.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

class Particles : public ::testing::Test {
protected:
    // Frames last 0.01 s, so h.Step(100) is one second; the frame counts in these tests rest on
    // it.
    engine::testing::Harness h{engine::testing::HarnessOptions{0.01f}};

    /// A system on a new object, stopped, with no emission of its own.
    ParticleSystem* Make(const char* name = "Effect", SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto* ps = o->AddComponent<ParticleSystem>();
        // A system plays on awake by default, so adding it to an active object may have started
        // it. Stopping and clearing here drops what it emitted under the default settings.
        ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        ps->emission.rateOverTime = 0;
        ps->shape.shape = EmitterShape::Point;
        return ps;
    }
};

// Comparisons with NaN are false, so a search for the surrounding keys can match nothing; the
// first key is the defined answer.
TEST(ParticleCurves, ATimeThatIsNoNumberReadsTheFirstKey) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    FloatCurve size{{{0, 2}, {1, 0}}};
    EXPECT_EQ(size.Evaluate(nan), 2);
    ColorGradient fade{{{0, Color::White()}, {1, Color::Clear()}}};
    EXPECT_EQ(fade.Evaluate(nan), Color::White());
}

TEST_F(Particles, ABurstIsAliveUntilItsLastParticleDiesThenNot) {
    ParticleSystem* ps = Make();
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    // A range makes the particles die at different times, so the end has to follow the longest
    // lifetime drawn and not the first death.
    ps->main.startLifetime = {0.3f, 0.6f};
    ps->emission.bursts = {ParticleBurst{0, 12}};
    ps->Play();
    h.Step();
    ASSERT_EQ(ps->ParticleCount(), 12);
    float longest = 0;
    for (auto& p : ps->Particles()) longest = std::max(longest, p.lifetime);
    // The clock has already moved past the step that emitted them, hence one frame back.
    double born = Time::TimeSinceStart() - 0.01;  // emitted at the start of the frame's time

    int frames = 0;
    // 200 frames are 2 s, well past the 0.6 s upper bound, so a system that stays alive fails the
    // test instead of hanging it.
    while (ps->IsAlive() && frames++ < 200) {
        EXPECT_LT(Time::TimeSinceStart() - born, longest + 1e-3) << "alive past its last particle";
        EXPECT_GT(ps->ParticleCount(), 0);
        h.Step();
    }
    EXPECT_FALSE(ps->IsAlive());
    // Deaths are seen at frame ends; 0.011 allows one frame of 0.01 s and some rounding.
    EXPECT_GE(Time::TimeSinceStart() - born, longest - 0.011);  // not before the last one died
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(Particles, ALoopingSystemStaysAliveAndRepeatsItsBursts) {
    ParticleSystem* ps = Make();
    ps->main.loop = true;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.05f;
    ps->emission.bursts = {ParticleBurst{0, 5}, ParticleBurst{0.25f, 2}};
    ps->Play();
    int emitted = 0, before = 0;
    for (int i = 0; i < 199; ++i) {  // 1.99 s: bursts at 0, .25, .5, ... 1.75
        h.Step();
        EXPECT_TRUE(ps->IsAlive());
        // Adds up the rises in the count. This works because particles live 0.05 s and bursts are
        // 0.25 s apart, so one burst is gone before the next.
        if (ps->ParticleCount() > before) emitted += ps->ParticleCount() - before;
        before = ps->ParticleCount();
    }
    // Four cycles of 0.5 s begin within 1.99 s, and each gives 5 particles at its start and 2 at
    // 0.25 s: 28 in all.
    EXPECT_EQ(emitted, 4 * (5 + 2));
    // Time runs within the cycle: 1.99 s less three full cycles of 0.5 s leaves 0.49 s.
    EXPECT_NEAR(ps->Time(), 0.49f, 1e-3f);
}

TEST_F(Particles, RateAndStartDelayTimeTheEmission) {
    ParticleSystem* ps = Make();
    ps->main.loop = true;
    // Longer than the whole test, so no particle dies and the count equals the number emitted.
    ps->main.startLifetime = 10;
    ps->main.startDelay = 0.3f;
    ps->emission.rateOverTime = 20;
    ps->Play();
    h.Step(30);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsAlive());  // waiting, it will emit
    h.Step(100);                 // one second of emission
    // 130 frames are 1.3 s; less the 0.3 s delay, one second at 20 per second gives 20. The
    // tolerance covers a particle that falls on the frame's edge.
    EXPECT_NEAR(ps->ParticleCount(), 20, 1);
    ps->main.simulationSpeed = 2;
    h.Step(50);  // half a second at double speed
    // 50 frames at double speed are another second for the system, so 20 more join the first 20.
    EXPECT_NEAR(ps->ParticleCount(), 40, 1);
}

TEST_F(Particles, AStepBeyondTheClocksRangeIsLoggedAndEmitsNothingThenEmissionGoesOn) {
    struct Case {
        const char* name;
        float seconds;
    };
    for (const Case& c : {Case{"huge", 1e30f}, Case{"endless", std::numeric_limits<float>::infinity()}}) {
        SCOPED_TRACE(c.name);
        ParticleSystem* ps = Make();
        ps->main.loop = true;
        ps->main.duration = 0.5f;
        ps->main.startLifetime = 10;
        // Set well above the 26 expected at the end, so the limit does not shape the result.
        ps->main.maxParticles = 1000;
        ps->emission.rateOverTime = 20;
        ps->emission.bursts = {ParticleBurst{0.1f, 3}};
        ps->Play();
        LogCapture logs;
        ps->Simulate(c.seconds);
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, "past the clock's range"));
        EXPECT_EQ(ps->ParticleCount(), 0);
        // Both bounds together also rule out NaN, which fails either comparison: the cycle time
        // must still be usable after the refused step.
        EXPECT_GE(ps->Time(), 0.f);
        EXPECT_LT(ps->Time(), 0.5f);
        ps->Simulate(1);  // two cycles: 20 by the rate, 2 x 3 by the burst
        // The bursts fall at 0.1 s of each 0.5 s cycle, so one second holds two of them wherever
        // in the cycle it starts.
        EXPECT_NEAR(ps->ParticleCount(), 26, 1);
    }
}

TEST_F(Particles, HugeRatesAndBurstsStopAtMaxParticles) {
    ParticleSystem* ps = Make();
    ps->main.loop = true;
    ps->main.startLifetime = 10;
    ps->main.maxParticles = 50;
    // Near the top of float's range: half a second at this rate asks for 1.5e38 particles, far
    // more than an integer can count, so the limit has to hold before such a number is used as a
    // count.
    ps->emission.rateOverTime = 3e38f;
    ps->emission.bursts = {ParticleBurst{0, 1e30f}};
    ps->Play();
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->ParticleCount(), 50);
}

TEST_F(Particles, StopWithChildrenStopsEveryChild) {
    ParticleSystem* root = Make("Root");
    ParticleSystem* child = Make("Child", &root->Owner());
    ParticleSystem* grandChild = Make("GrandChild", &child->Owner());
    ParticleSystem* hidden = Make("Hidden", &root->Owner());
    for (ParticleSystem* s : {root, child, grandChild, hidden}) {
        s->main.startLifetime = 0.2f;
        s->emission.rateOverTime = 50;
    }
    hidden->Owner().SetActive(false);
    root->Play();
    EXPECT_TRUE(child->IsEmitting() && grandChild->IsEmitting());
    EXPECT_FALSE(hidden->IsPlaying());  // inactive objects do not play
    // Asks the hidden system itself, leaving its children out; its object is still inactive.
    hidden->Play(false);
    h.Step(10);

    // With false the stop stays with this one system, and the child goes on emitting.
    root->Stop(false);
    EXPECT_FALSE(root->IsEmitting());
    EXPECT_TRUE(child->IsEmitting());
    root->Play();
    root->Stop();
    for (ParticleSystem* s : {root, child, grandChild, hidden}) EXPECT_FALSE(s->IsEmitting()) << s->Name();
    EXPECT_TRUE(root->IsAlive());  // the particles live on
    EXPECT_FALSE(root->IsAlive(false) && root->ParticleCount() == 0);
    // 25 frames are 0.25 s, longer than the 0.2 s lifetime of the last particles emitted.
    h.Step(25);
    EXPECT_FALSE(root->IsAlive());

    root->Play();
    h.Step(5);
    // Clearing removes the particles at once, down to the grandchild, so no frames are needed
    // before the checks.
    root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root->IsAlive());
    EXPECT_EQ(grandChild->ParticleCount(), 0);
}

// Made ready hidden (a banner readied before it first shows), a system and its inactive child play
// their first bursts into the room Prepare made: nothing is taken in play, nothing started early.
TEST_F(Particles, PrepareMakesTheRoomOfTheFirstPlayWithoutPlaying) {
    ParticleSystem* root = Make("Root");
    ParticleSystem* child = Make("Child", &root->Owner());
    for (ParticleSystem* s : {root, child}) {
        s->main.startLifetime = 1;
        s->main.maxParticles = 40;
        s->emission.bursts = {ParticleBurst{0, 40}};
    }
    for (ParticleSystem* s : {root, child}) {  // each one's stream seeded (its place is looked up once)
        s->Emit(1);
        s->Clear(false);
    }
    child->Owner().SetActive(false);
    root->Prepare();
    for (ParticleSystem* s : {root, child}) EXPECT_TRUE(s->IsStopped()) << s->Name();
    child->Owner().SetActive(true);
    h.Step(1);
    // Counting starts after Prepare and the first frame, so what they allocate is left out.
    engine::testing::AllocationCount allocations;
    if (!allocations.Available()) GTEST_SKIP() << "allocations are counted in the sanitizer build";
    root->Play();
    // Simulate moves the two systems without a whole frame, which keeps the engine's other work
    // out of the count.
    for (ParticleSystem* s : {root, child}) s->Simulate(0.1f);
    EXPECT_EQ(root->ParticleCount(), 40);
    EXPECT_EQ(child->ParticleCount(), 40);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(Particles, AliveWithChildrenCountsOnlyActiveChildren) {
    ParticleSystem* root = Make("Root");
    ParticleSystem* child = Make("Child", &root->Owner());
    child->main.loop = true;
    child->emission.rateOverTime = 10;
    child->Play();
    // The root has no particles and is not playing, so asking it alone gives false; the child's
    // emission is what makes the default call true.
    EXPECT_FALSE(root->IsAlive(false));
    EXPECT_TRUE(root->IsAlive());
    child->Owner().SetActive(false);
    EXPECT_FALSE(root->IsAlive());
}

TEST_F(Particles, SpaceGravityAndScaleFollowTheTransform) {
    struct Case {
        ParticleSpace space;
        bool followsObject;
    };
    for (Case c : {Case{ParticleSpace::Local, true}, Case{ParticleSpace::World, false}}) {
        ParticleSystem* ps = Make(Str(c.space).c_str());
        ps->main.simulationSpace = c.space;
        // Without speed, and from a point, the particle stays where it was emitted; a shift in the
        // drawing can come only from the transform.
        ps->main.startSpeed = 0;
        ps->main.startLifetime = 5;
        ps->Emit(1);
        // Moved after the emission: a local particle goes along to x = 3, a world one stays at 0.
        ps->Owner().GetTransform().SetPosition({3, 0, 0});
        DrawList list;
        ps->Draw(list);
        ASSERT_EQ(list.Vertices().size(), 4u);
        // Vertices 0 and 2 are opposite corners of the quad, so their mean is its centre.
        float cx = (list.Vertices()[0].position.x + list.Vertices()[2].position.x) / 2;
        EXPECT_NEAR(cx, c.followsObject ? 3.f : 0.f, 1e-5f) << Str(c.space);
        h.GetWorld().DestroyImmediate(&ps->Owner());
    }

    ParticleSystem* ps = Make("Falling");
    ps->main.startSpeed = 0;
    ps->main.startLifetime = 5;
    ps->main.gravityModifier = 2;
    ps->main.simulationSpace = ParticleSpace::World;
    ps->Emit(1);
    ps->Simulate(0.5f);
    // Gravity of -9.81 times the modifier 2 over 0.5 s gives -9.81.
    EXPECT_NEAR(ps->Particles()[0].velocity.y, -9.81f, 1e-3f);

    // Scaled through its transform, a local system draws bigger and further out.
    ParticleSystem* big = Make("Big");
    big->main.startSpeed = 0;
    big->main.startSize = 0.5f;
    big->shape.shape = EmitterShape::Edge;
    big->shape.radius = 1;
    big->Emit(20);
    DrawList before, after;
    // Nothing is simulated between the two draws, so the same particles come out in the same order
    // and can be compared one by one.
    big->Draw(before);
    big->Owner().GetTransform().SetLocalScale(2);
    big->Draw(after);
    ASSERT_EQ(before.Vertices().size(), after.Vertices().size());
    // A particle takes four vertices, so a step of 4 goes from quad to quad.
    for (size_t i = 0; i < before.Vertices().size(); i += 4) {
        Vector2 b0 = before.Vertices()[i].position, b2 = before.Vertices()[i + 2].position;
        Vector2 a0 = after.Vertices()[i].position, a2 = after.Vertices()[i + 2].position;
        EXPECT_NEAR(a2.x - a0.x, 2 * (b2.x - b0.x), 1e-4f);
        // The old centre is half of b0.x + b2.x; doubled by the scale it is the plain sum.
        EXPECT_NEAR((a0.x + a2.x) / 2, (b0.x + b2.x), 1e-4f);
    }
}

TEST_F(Particles, ShapesEmitWhereAndWhichWayTheySay) {
    ParticleSystem* ps = Make();
    ps->main.startSpeed = 1;
    ps->main.startLifetime = 5;
    struct Case {
        EmitterShape shape;
        Vector3 rotation;
        float radius;
    };
    for (Case c : {Case{EmitterShape::Circle, {}, 2}, Case{EmitterShape::Cone, {-90, 0, 0}, 0.5f},
                   Case{EmitterShape::Edge, {}, 3}, Case{EmitterShape::Sphere, {}, 1}}) {
        // The one system is reused, so particles of the previous shape have to go before the next
        // is checked.
        ps->Clear();
        ps->shape.shape = c.shape;
        ps->shape.rotation = c.rotation;
        ps->shape.radius = c.radius;
        ps->shape.angle = 20;
        ps->Emit(50);
        for (auto& p : ps->Particles()) {
            SCOPED_TRACE(Str(c.shape));
            switch (c.shape) {
                case EmitterShape::Circle:  // in the plane, outward from the centre
                    EXPECT_LE(p.position.XY().Magnitude(), 2.0001f);
                    EXPECT_NEAR(p.position.z, 0.f, 1e-6f);
                    // A dot product that is not negative means the velocity does not point back
                    // towards the centre; the small margin is for rounding.
                    EXPECT_GE(Vector2::Dot(p.velocity.XY(), p.position.XY()), -1e-5f);
                    break;
                case EmitterShape::Cone:  // turned from +Z to +Y, within its spread
                    // Speed is 1, so the y part of the velocity is the cosine of its angle to +Y.
                    // Within 20 degrees it is at least about 0.94.
                    EXPECT_GE(p.velocity.y, std::cos(20 * kDeg2Rad) - 1e-4f);
                    break;
                case EmitterShape::Edge:
                    EXPECT_LE(std::fabs(p.position.x), 3.f);
                    EXPECT_NEAR(p.velocity.y, 1.f, 1e-6f);
                    break;
                default:
                    EXPECT_NEAR(p.velocity.Magnitude(), 1.f, 1e-4f);
                    EXPECT_LE(p.position.Magnitude(), 1.0001f);
            }
        }
    }
    ps->main.maxParticles = 10;
    ps->Clear();
    // Asks for 50 with room for 10: the surplus is dropped, not kept for later.
    ps->Emit(50);
    EXPECT_EQ(ps->ParticleCount(), 10);
}

TEST_F(Particles, DrawsOneBatchPerSystemThroughTheRenderSystem) {
    // A layer's number is its place in this list, so "particles1" is layer 1.
    SortingLayers::Set({"Default", "particles1"});
    ParticleSystem* ps = Make();
    ps->SetSortingLayerName("particles1");
    ps->SetSortingOrder(3);
    ps->main.startLifetime = 1;
    ps->main.startSpeed = 0;
    ps->main.startColor = Color(1, 0.5f, 0, 1);
    ps->colorOverLifetime.enabled = true;
    // White leaves the start colour as it is, while alpha falls from 1 to 0 over the lifetime.
    ps->colorOverLifetime.color.keys = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    ps->Emit(7);
    h.Step(50);  // half-way through their lives

    const DrawList& list = RenderSystem::Get().List();
    auto it = std::find_if(list.Commands().begin(), list.Commands().end(),
                           [&](const DrawCommand& c) { return c.sourceId == ps->InstanceId(); });
    ASSERT_NE(it, list.Commands().end());
    EXPECT_EQ(std::count_if(list.Commands().begin(), list.Commands().end(),
                            [&](const DrawCommand& c) { return c.sourceId == ps->InstanceId(); }),
              1);
    // A quad is two triangles of three indices, so seven particles give 42 indices in the one
    // command.
    EXPECT_EQ(it->indexCount, 7u * 6u);
    EXPECT_EQ(it->sortingLayer, 1);
    EXPECT_EQ(it->sortingOrder, 3);
    // Goes from the command's first index to its vertex, because the lists are shared with
    // whatever else was drawn.
    const DrawVertex& v = list.Vertices()[static_cast<size_t>(list.Indices()[it->firstIndex])];
    // Half of the one-second life has passed, so alpha is near 0.5; green keeps the start colour's
    // 0.5.
    EXPECT_NEAR(v.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(v.color.g, 0.5f, 1e-4f);
    // The layer names are static and would carry over into later tests.
    SortingLayers::Set({});

    ps->Owner().SetActive(false);
    h.Step();
    EXPECT_TRUE(std::none_of(RenderSystem::Get().List().Commands().begin(),
                             RenderSystem::Get().List().Commands().end(),
                             [&](const DrawCommand& c) { return c.sourceId == ps->InstanceId(); }));
}

TEST_F(Particles, PlayOnAwakeReplaysOnEveryActivation) {
    SceneObject* o = SceneObject::Create("Pooled");
    // Inactive before the component is added, so the settings below are in place when it first
    // plays.
    o->SetActive(false);
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.2f;
    ps->main.startLifetime = 0.1f;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {ParticleBurst{0, 3}};
    // The second round is the point: a system that played on its first activation alone would have
    // no particles in it.
    for (int round = 0; round < 2; ++round) {
        o->SetActive(true);
        h.Step();
        EXPECT_EQ(ps->ParticleCount(), 3);
        // Up to 100 frames, or 1 s, for a system that is done soon after its 0.2 s duration.
        ASSERT_TRUE(h.RunUntil([&] { return !ps->IsAlive(); }, 100));
        o->SetActive(false);
    }
}

// A system's stream comes from the run's seed and its place only: the systems made before it (a
// pool that grows) and the runs before move nothing, same-named copies (a pool's) draw apart, and
// another seed draws otherwise.
TEST(ParticleRuns, ASystemDrawsByTheRunsSeedAndItsPlaceOnly) {
    using Draws = std::vector<Vector3>;
    // The first emission of each of two same-named copies under one parent.
    auto firstEmissions = [](uint32_t seed, int madeBefore) {
        // Each call has a harness of its own, which ends with the call, so runs share no objects.
        engine::testing::Harness h{engine::testing::HarnessOptions{.seed = seed}};
        for (int i = 0; i < madeBefore; ++i)
            SceneObject::Create("Other")->AddComponent<ParticleSystem>()->Emit(3);
        SceneObject* pool = SceneObject::Create("Pool");
        std::array<Draws, 2> at;
        for (Draws& copy : at) {
            // Both copies have the same name and parent, so their order under the pool is what
            // tells their places apart.
            auto* ps = SceneObject::Create("Copy", pool)->AddComponent<ParticleSystem>();
            ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
            // A sphere spreads the positions, which makes the random draws visible; from a point
            // they would coincide.
            ps->shape.shape = EmitterShape::Sphere;
            ps->Emit(5);
            for (auto& p : ps->Particles()) copy.push_back(p.position);
        }
        return at;
    };
    const std::array<Draws, 2> first = firstEmissions(12345, 0);
    ASSERT_EQ(first[0].size(), 5u);
    EXPECT_NE(first[0], first[1]) << "two copies of one effect";
    EXPECT_EQ(firstEmissions(12345, 0), first) << "the same seed again";
    // Four more systems have drawn numbers first; one stream shared by the whole run would have
    // moved on and given other positions.
    EXPECT_EQ(firstEmissions(12345, 4), first) << "other systems made before";
    const std::array<Draws, 2> other = firstEmissions(777, 0);
    // Compared copy by copy, so the new seed must change both streams and not just one.
    EXPECT_NE(other[0], first[0]);
    EXPECT_NE(other[1], first[1]);
}

}  // namespace
