// A 210-box pyramid falling and settling for 240 steps, through our physics system and through
// raw Box2D in the same run. BM_PyramidRatio reports wrapper time / raw time (target <= 1.1).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kRows = 20;  // 20 + 19 + ... + 1 = 210 boxes
constexpr int kSteps = 240;
constexpr float kStep = 1.f / 60.f;
constexpr float kFriction = 0.6f;

// Row i holds 20 - i boxes, 1.125 apart, and starts 0.5625 right of and 1.25 above the row below.
// The bottom row runs from x = -7 to 14.375 at y = 0.75; the single top box is at (3.6875, 24.5).
// Both scenes place their boxes through this function, so the layouts can't drift apart.
template <typename F>
void ForEachBox(F&& f) {
    b2Vec2 x(-7.0f, 0.75f);
    const b2Vec2 deltaX(0.5625f, 1.25f), deltaY(1.125f, 0.0f);
    for (int i = 0; i < kRows; ++i) {
        b2Vec2 y = x;
        for (int j = i; j < kRows; ++j) {
            f(y.x, y.y);
            y += deltaY;
        }
        x += deltaX;
    }
}

// CreateFixture clones the shape it is given, so the local edge and the one box shape shared by
// all 210 bodies may go out of scope after the constructor. The ground keeps the default body
// type, static, at the origin.
struct RawScene {
    b2World world{b2Vec2(0, -9.81f)};
    RawScene() {
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(-40, 0), b2Vec2(40, 0));
        b2FixtureDef gf;
        gf.shape = &edge;
        gf.friction = kFriction;
        ground->CreateFixture(&gf);
        b2PolygonShape box;
        // Half extents: the box is 1 x 1, which leaves gaps of 0.125 beside and 0.25 below each
        // one, so the pile has to fall before it settles.
        box.SetAsBox(0.5f, 0.5f);
        ForEachBox([&](float px, float py) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(px, py);
            b2Body* b = world.CreateBody(&def);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.density = 1;
            fd.friction = kFriction;
            b->CreateFixture(&fd);
        });
    }
    void Step() { world.Step(kStep, 8, 3); }
};

struct WrappedScene {
    engine::testing::Harness h{engine::testing::HarnessOptions{kStep}};
    // Must stay below h: members are initialised in declaration order and this reference comes
    // from h's world.
    engine::PhysicsSystem& physics = h.GetWorld().GetSystem<engine::PhysicsSystem>();
    WrappedScene() {
        engine::SceneObject* ground = engine::SceneObject::Create("Ground");
        auto* edge = ground->AddComponent<engine::EdgeCollider2D>();
        edge->SetPoints({{-40, 0}, {40, 0}});
        edge->SetFriction(kFriction);
        ForEachBox([&](float px, float py) {
            engine::SceneObject* o = engine::SceneObject::Create("Box");
            o->GetTransform().SetPosition({px, py, 0});
            o->AddComponent<engine::Rigidbody2D>();
            auto* box = o->AddComponent<engine::BoxCollider2D>();
            box->SetFriction(kFriction);
        });
        physics.SyncTransforms();  // shapes are built before the clock starts
    }
    // Calls the physics system directly instead of stepping the harness, so the rest of a frame is
    // not charged to the wrapper.
    void Step() { physics.Simulate(kStep); }
};

// Builds a fresh scene, runs the 240 steps (4 s of simulated time) and returns their wall time in
// milliseconds. Building and destroying the scene fall outside both the benchmark's timer and the
// local clock. The local clock exists for BM_PyramidRatio, which needs a separate time for each
// scene within one iteration.
template <typename Scene>
double TimeSteps(benchmark::State& state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    state.ResumeTiming();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) scene->Step();
    auto t1 = std::chrono::steady_clock::now();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void BM_PyramidRaw(benchmark::State& state) {
    for (auto _ : state) TimeSteps<RawScene>(state);
}
BENCHMARK(BM_PyramidRaw)->Unit(benchmark::kMillisecond);

void BM_PyramidWrapper(benchmark::State& state) {
    for (auto _ : state) TimeSteps<WrappedScene>(state);
}
BENCHMARK(BM_PyramidWrapper)->Unit(benchmark::kMillisecond);

// Alternates the two in one loop so that both see the same machine state.
void BM_PyramidRatio(benchmark::State& state) {
    double raw = 0, wrapped = 0;
    for (auto _ : state) {
        raw += TimeSteps<RawScene>(state);
        wrapped += TimeSteps<WrappedScene>(state);
    }
    state.counters["raw_ms"] = raw / static_cast<double>(state.iterations());
    state.counters["wrapper_ms"] = wrapped / static_cast<double>(state.iterations());
    // A quotient of the sums, not a mean of quotients: 300 ms raw and 315 ms wrapped over the
    // whole run give 1.05, whatever single iterations did.
    state.counters["ratio"] = wrapped / raw;
}
BENCHMARK(BM_PyramidRatio)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
