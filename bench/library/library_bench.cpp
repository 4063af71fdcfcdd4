// The library's per-frame users against an empty frame in the same run: 1,000 running timers,
// 300 flying projectiles (most of their cost is the physics step of their kinematic bodies) and a
// turn of 200 fighters' statuses; and the world map's shortest path over 300 stages. The
// allocation counter shows whether a steady-state frame allocates.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Core.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "library/Graph.h"
#include "library/Projectile.h"
#include "library/StatusManager.h"
#include "library/Timer.h"


namespace {

using namespace RUzevivur;

// Three frames run before the count starts, which keeps the objects' start-up out of
// allocs_per_frame. perFrame is timed together with the step, unlike the setup that the caller did
// before.
template <typename F>
void Frames(benchmark::State& state, engine::testing::Harness& h, F&& perFrame) {
    h.Step(3);
    long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        perFrame();
        h.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames));
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::testing::Harness h;
    // Goes through the same loop with an empty callback, so the difference to the other frames is
    // their load alone.
    Frames(state, h, [] {});
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame1000Timers(benchmark::State& state) {
    engine::testing::Harness h;
    engine::SceneObject* owner = engine::SceneObject::Create("Owner");
    for (int i = 0; i < 1000; ++i) {
        Timer* t = engine::SceneObject::Create("Timer")->AddComponent<Timer>();
        // The second argument rises from 0.5 to 1.499 in steps of 0.001, which gives every timer a
        // different value instead of 1,000 equal ones.
        t->Set(&owner->GetTransform(), 0.5f + 0.001f * static_cast<float>(i), -1, 0);
        // An empty listener makes the event call somebody without adding work of its own.
        t->OnIncrease.Add([] {});
        t->start();
    }
    Frames(state, h, [] {});
}
BENCHMARK(BM_Frame1000Timers);

void BM_Frame300Projectiles(benchmark::State& state) {
    engine::testing::Harness h;
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    std::vector<Projectile*> all;
    for (int i = 0; i < 300; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Projectile");
        // With no gravity on the body, only the projectile's own flight moves it.
        o->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        o->AddComponent<engine::CircleCollider2D>();
        Projectile* p = o->AddComponent<Projectile>();
        p->Reset();
        all.push_back(p);
    }
    int frame = 0;
    // Each projectile circles its own far target on a curved path and is fired again when it lands.
    auto fire = [](Projectile& p) {
        p.Set({0, 0, 0}, ProjId::None).SetCollision(Projectile::Collision::RisingDistance, 3).SetOutOfScreen(true, 20);
        p.Fire({1000, 0, 0}, engine::Vector2{3, 2}, engine::Vector2{0, -0.5f});
    };
    // The first shots are fired before Frames takes its warm-up steps, so all 300 are under way
    // when timing starts.
    for (Projectile* p : all) fire(*p);
    Frames(state, h, [&] {
        // Counted in frames: calls 600, 1200 and so on fire all 300 again, and the cost of that
        // falls into the timed frame.
        if (++frame % 600 == 0)
            for (Projectile* p : all) fire(*p);
    });
}
BENCHMARK(BM_Frame300Projectiles);

enum class Fx { Burn, Poison, Stun, Regen };
// Supplies the names and values that EnumValues and Str use below.
ENGINE_ENUM_NAMES(Fx, Burn, Poison, Stun, Regen)

void BM_StatusTurnOf200Fighters(benchmark::State& state) {
    engine::testing::Harness h;
    // Declared after the harness and so destroyed before it, while the objects the managers were
    // set on still exist.
    std::vector<std::unique_ptr<StatusManager<Fx>>> fighters;
    int applies = 0;
    for (int i = 0; i < 200; ++i) {
        auto m = std::make_unique<StatusManager<Fx>>();
        engine::SceneObject* gfx = engine::SceneObject::Create("Gfx");
        // Each fighter gets two particle children per effect, such as Burn and BurnStart, eight in
        // all, made before Set receives their parent.
        for (Fx v : engine::EnumValues<Fx>()) {
            engine::SceneObject::Create(engine::Str(v), gfx)->AddComponent<engine::ParticleSystem>();
            engine::SceneObject::Create(engine::Str(v) + "Start", gfx)->AddComponent<engine::ParticleSystem>();
        }
        m->Set(*engine::SceneObject::Create("Fighter"), *gfx);
        m->SetEvents(Fx::Burn, [&applies] { ++applies; }, nullptr);
        // Burn has a callback and Regen has none, so a turn covers both cases.
        m->Add(Fx::Burn, -1, "");
        m->Add(Fx::Regen, -1, "");
        fighters.push_back(std::move(m));
    }
    long before = bench::AllocationCount();
    long turns = 0;
    for (auto _ : state) {
        // The world is not stepped here, so the time is that of CountTurn alone.
        for (auto& m : fighters) m->CountTurn();
        ++turns;
    }
    state.counters["allocs_per_turn"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(turns));
    benchmark::DoNotOptimize(applies);
}
BENCHMARK(BM_StatusTurnOf200Fighters);

void BM_ShortestPath300Stages(benchmark::State& state) {
    Dijkstras::Graph g;
    const int n = 300;
    for (int i = 0; i < n; ++i) {
        auto edges = std::make_shared<Dijkstras::EdgeTable>();
        // Both ends give an edge the same cost: Stage7 to Stage8 is 101 from either side. The
        // bounds checks keep the ends of the chain from naming stages that do not exist.
        if (i > 0) edges->Set("Stage" + std::to_string(i - 1), 100 + i % 7);
        if (i + 1 < n) edges->Set("Stage" + std::to_string(i + 1), 100 + (i + 1) % 7);
        // Ten single steps cost at least 1,024 and a jump of ten costs 900, so jumps pay. As 299
        // is no multiple of ten, the route still needs single steps.
        if (i + 10 < n) edges->Set("Stage" + std::to_string(i + 10), 900);
        if (i >= 10) edges->Set("Stage" + std::to_string(i - 10), 900);
        g.addEdges("Stage" + std::to_string(i), edges);
    }
    // The graph is built once outside the loop, so only the search is timed.
    for (auto _ : state) benchmark::DoNotOptimize(g.getShortestPath("Stage0", "Stage299"));
}
BENCHMARK(BM_ShortestPath300Stages);

}  // namespace

BENCHMARK_MAIN();
