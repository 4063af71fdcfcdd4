// Tween update cost: 10,000 running tweens per frame against an empty frame of the same run, the
// allocations a steady frame makes (none expected), killing 1,000 tweens by id, and the cost per
// tween of 100,000 tweens against 10,000 in the same run (goal: at most 1.3x).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "CpuTime.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"


namespace {

using Clock = std::chrono::steady_clock;

// 2,000 objects with five endless tweens each: move, scale, rotation, a shake and a generic float.
std::vector<float> values;
void Populate() {
    values.assign(2000, 0.f);
    for (int i = 0; i < 2000; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Tweened");
        engine::Transform& t = o->GetTransform();
        float f = static_cast<float>(i % 17);
        engine::Tweens::Move(t, {f, 1, 0}, 0.5f + f * 0.01f).SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tweens::Scale(t, 1.2f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
        engine::Tweens::LocalRotate(t, {0, 0, 359}, 2, engine::RotateMode::FastBeyond360).SetLoops(-1);
        engine::Tweens::ShakePosition(t, 0.7f, 0.3f, 20).SetLoops(-1);
        float* v = &values[static_cast<size_t>(i)];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

double EmptyFrameSeconds() {
    engine::testing::Harness h;
    h.Step(10);
    auto start = Clock::now();
    for (int i = 0; i < 2000; ++i) h.Step();
    return std::chrono::duration<double>(Clock::now() - start).count() / 2000;
}

void BM_Frame10kTweens(benchmark::State& state) {
    double empty = EmptyFrameSeconds();
    engine::testing::Harness h;
    Populate();
    h.Step(5);  // starts and warm-up
    long before = bench::AllocationCount();
    long frames = 0;
    auto start = Clock::now();
    for (auto _ : state) {
        h.Step();
        ++frames;
    }
    double perFrame = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(frames);
    state.counters["tweens"] = engine::Tweens::System().ActiveCount();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames));
    state.counters["frame_us"] = perFrame * 1e6;
    state.counters["empty_frame_us"] = empty * 1e6;
    state.counters["ratio_to_empty_frame"] = perFrame / empty;
}
BENCHMARK(BM_Frame10kTweens)->Unit(benchmark::kMicrosecond);

void BM_Kill1000ById(benchmark::State& state) {
    engine::testing::Harness h;
    engine::SceneObject* o = engine::SceneObject::Create("Tweened");
    std::vector<std::string> ids;
    for (int i = 0; i < 10000; ++i) ids.push_back("TweenCallSleep" + std::to_string(i));
    long killed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Tweens::KillAll();
        h.Step();
        for (int i = 0; i < 10000; ++i)
            engine::Tweens::MoveX(o->GetTransform(), 1, 10).SetId(ids[static_cast<size_t>(i)]);
        h.Step();
        state.ResumeTiming();
        for (int i = 0; i < 10000; i += 10) killed += engine::Tweens::Kill(ids[static_cast<size_t>(i)]);
        state.PauseTiming();
        engine::Tweens::System().Update(0, 0);  // the dead are compacted after the update
        state.ResumeTiming();
    }
    state.counters["killed_per_iteration"] = static_cast<double>(killed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Kill1000ById)->Unit(benchmark::kMicrosecond);

// A tweened value reached through getter and setter members (no engine object behind it).
struct Value {
    float v = 0;
    float Get() const { return v; }
    void Set(float x) { v = x; }
};

// Processor seconds per tween of one tween update over `count` endless float tweens, each a
// little different (durations, eases), so that the update touches every tween's data.
double PerTweenSeconds(engine::testing::Harness& h, std::vector<Value>& values, int count, int frames) {
    engine::Tweens::KillAll();
    h.Step();
    values.assign(static_cast<size_t>(count), Value{});
    static const engine::Ease eases[] = {engine::Ease::Linear, engine::Ease::OutQuad, engine::Ease::InOutSine,
                                         engine::Ease::OutBack};
    for (int i = 0; i < count; ++i)
        engine::Tweens::To(&values[static_cast<size_t>(i)], &Value::Get, &Value::Set, 1.f, 0.5f + (i % 13) * 0.05f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(eases[i % 4]);
    engine::TweenSystem& system = engine::Tweens::System();
    system.Update(0.001f, 0.001f);  // starts
    double start = bench::ProcessCpuSeconds();
    for (int f = 0; f < frames; ++f) system.Update(0.016f, 0.016f);
    return (bench::ProcessCpuSeconds() - start) / frames / count;
}

void BM_PerTween100kVs10k(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<Value> values;
    double small = 0, large = 0;
    for (auto _ : state) {
        small += PerTweenSeconds(h, values, 10000, 100);
        large += PerTweenSeconds(h, values, 100000, 10);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["cpu_ns/tween_10k"] = small / n * 1e9;
    state.counters["cpu_ns/tween_100k"] = large / n * 1e9;
    state.counters["ratio_100k_to_10k"] = large / small;
    state.counters["tween_bytes"] = static_cast<double>(sizeof(engine::TweenData));
}
BENCHMARK(BM_PerTween100kVs10k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
