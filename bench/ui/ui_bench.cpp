// Widget layout, drawing and hit tests under a moving pointer: 1,000 sibling widgets against
// 1,000 widgets nested one inside the other, measured in the same run (goal: nested within 2x of
// flat), and 100 nested for scale. A frame is the engine's whole frame headless: pointer events
// (a hit test of every widget), the canvas walk and the draw list. Allocations per steady-state
// frame are counted too.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "CpuTime.h"

#include <chrono>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextReveal.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 60;

// Builds `count` widgets under a new canvas, nested (each inside the previous) or flat (all
// children of the canvas), every one a raycast target near the middle of the screen.
SceneObject* Build(int count, bool nested) {
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<Canvas>();
    SceneObject* parent = root;
    for (int i = 0; i < count; ++i) {
        SceneObject* o = SceneObject::Create("Widget", parent);
        auto* rt = o->AddComponent<RectTransform>();
        if (nested) {
            // Each a little smaller than its parent and stretched inside it.
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetSizeDelta({-0.5f, -0.5f});
        } else {
            rt->SetAnchoredPosition({static_cast<float>(i % 40) * 4 - 80, static_cast<float>(i / 40) * 4 - 50});
            rt->SetSizeDelta({600, 600});
        }
        o->AddComponent<Image>()->SetColor(Color{0.2f, 0.3f, 0.4f, 0.01f});
        if (nested) parent = o;
    }
    return root;
}

struct Seconds {
    double wall = 0, cpu = 0;
};

// Steps kFrames frames with the pointer circling the middle of the screen; seconds per frame.
Seconds Run(testing::Harness& h, long& allocations) {
    long before = bench::AllocationCount();
    auto t0 = Clock::now();
    double c0 = bench::ProcessCpuSeconds();
    for (int f = 0; f < kFrames; ++f) {
        float a = static_cast<float>(f) * 0.3f;
        h.MovePointer({960 + 200 * std::cos(a), 540 + 200 * std::sin(a)});
        h.Step();
    }
    Seconds s{std::chrono::duration<double>(Clock::now() - t0).count() / kFrames,
              (bench::ProcessCpuSeconds() - c0) / kFrames};
    allocations += bench::AllocationCount() - before;
    return s;
}

// One iteration: the flat set and the nested set, each built, warmed up and run for kFrames.
void BM_NestedVsFlat(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    testing::Harness h;
    h.Platform().SetScreenSize(1920, 1080);
    Seconds flat, nested;
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        for (bool isNested : {false, true}) {
            state.PauseTiming();
            SceneObject* root = Build(count, isNested);
            h.Step(3);
            state.ResumeTiming();
            Seconds s = Run(h, allocations);
            Seconds& into = isNested ? nested : flat;
            into.wall += s.wall;
            into.cpu += s.cpu;
            state.PauseTiming();
            World::Current().Destroy(root);
            h.Step();
            state.ResumeTiming();
        }
        frames += 2 * kFrames;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["flat_us/frame"] = flat.wall / n * 1e6;
    state.counters["nested_us/frame"] = nested.wall / n * 1e6;
    state.counters["nested/flat"] = nested.wall / flat.wall;
    state.counters["flat_cpu_us/frame"] = flat.cpu / n * 1e6;
    state.counters["nested_cpu_us/frame"] = nested.cpu / n * 1e6;
    state.counters["cpu_nested/flat"] = nested.cpu / flat.cpu;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_NestedVsFlat)->Arg(100)->Arg(1000)->ArgName("widgets")->Unit(benchmark::kMillisecond);

// The typed-out reveal of a dialog line of 1x, 10x and 100x the longest line of the game (about
// 160 characters, with a colour tag every few words), every character due in one frame so that
// each is its own step: the time per character must stay flat (each step costs what it adds).
void BM_RevealLine(benchmark::State& state) {
    const size_t length = static_cast<size_t>(state.range(0));
    std::string line;
    while (RichText::VisibleLength(line) < length) line += "Say <color=red>hello</color> to the Barman, ";
    testing::Harness h;
    SceneObject* o = SceneObject::Create("Line");
    auto* reveal = o->AddComponent<TextReveal>();
    size_t steps = 0;
    for (auto _ : state) {
        reveal->Start(line, 1e-9f, [&steps](const std::string& visible) { steps += visible.empty() ? 0 : 1; });
        h.Step();
    }
    state.counters["chars"] = static_cast<double>(RichText::VisibleLength(line));
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    state.counters["seconds_per_char"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(RichText::VisibleLength(line)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RevealLine)->Arg(160)->Arg(1600)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
