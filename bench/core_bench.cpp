// Frame cost of the component loop: 10,000 components across 1,000 objects, against an empty
// frame in the same run. The allocation counter shows whether a steady-state frame allocates.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"


namespace {

class Spinner : public engine::Component {
    ENGINE_TYPE(Spinner, engine::Component)
    float angle = 0;

protected:
    void Update() override { angle += engine::Time::DeltaTime() * 90.f; }
};
ENGINE_REGISTER(Spinner)

void Populate(int objects, int perObject) {
    for (int i = 0; i < objects; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Object");
        for (int c = 0; c < perObject; ++c) o->AddComponent<Spinner>();
    }
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::testing::Harness h;
    h.Step(3);
    for (auto _ : state) h.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_Frame10kComponents(benchmark::State& state) {
    engine::testing::Harness h;
    Populate(1000, 10);
    h.Step(3);  // starts and warm-up
    long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        h.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames));
    state.counters["components"] = static_cast<double>(h.GetWorld().LiveComponentCount());
}
BENCHMARK(BM_Frame10kComponents);

}  // namespace

BENCHMARK_MAIN();
