// Frame cost of the component loop: 10,000 components across 1,000 objects, against an empty
// frame in the same run. The allocation counter shows whether a steady-state frame allocates.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"

namespace {
std::atomic<long> allocations{0};
}

// A counting global allocator: malloc and free pair up, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Spinner : public engine::Component {
    ENGINE_TYPE(Spinner, engine::Component)
    float angle = 0;

protected:
    void Update() override { angle += engine::Time::DeltaTime() * 90.f; }
};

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
    long before = allocations.load();
    long frames = 0;
    for (auto _ : state) {
        h.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
    state.counters["components"] = static_cast<double>(h.GetWorld().LiveComponentCount());
}
BENCHMARK(BM_Frame10kComponents);

}  // namespace

BENCHMARK_MAIN();
