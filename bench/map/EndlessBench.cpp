// The endless mode: drawing 10,000 endless stages (processor time and heap allocations per stage,
// the enemy level of each beside), and a frame of the endless popup open over an empty scene
// against the empty scene's own frame, in the same run, headless.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchScene.h"
#include "CpuTime.h"
#include "GameBench.h"
#include "state/EndlessGenerator.h"
#include "state/EndlessState.h"
#include "state/StageDataStru.h"
#include "ui/PopupEndless.h"

namespace {

constexpr int kStages = 10000;

void BM_EndlessGenerate(benchmark::State& state) {
    bench::GameWorld g;
    g.Load("Map");  // the stage table the endless ids count from
    auto* generator = g.Resolve<EndlessGenerator>();
    for (auto _ : state) {
        const long allocs0 = bench::AllocationCount();
        const double t0 = bench::ProcessCpuSeconds();
        int waves = 0;
        for (int s = 0; s < kStages; ++s) waves += generator->Generate(s)->NbWaves();
        const double seconds = bench::ProcessCpuSeconds() - t0;
        benchmark::DoNotOptimize(waves);
        state.counters["us_per_stage"] = seconds * 1e6 / kStages;
        state.counters["allocs_per_stage"] =
            static_cast<double>(bench::AllocationCount() - allocs0) / kStages;
        int level = 0;
        const double l0 = bench::ProcessCpuSeconds();
        for (int s = 0; s < kStages; ++s) level += generator->EnemyLevelAt(s);
        benchmark::DoNotOptimize(level);
        state.counters["us_per_level"] = (bench::ProcessCpuSeconds() - l0) * 1e6 / kStages;
    }
}
BENCHMARK(BM_EndlessGenerate)->Unit(benchmark::kMillisecond)->Iterations(3);

// A frame with the popup open over the game's empty scene, against that scene's own frame
// measured just before in the same world.
void BM_EndlessPopupFrame(benchmark::State& state) {
    bench::GameWorld g;
    g.Load("Empty");
    g.h.StepSeconds(1);
    const int emptyFrames = 300;
    const double t0 = bench::ProcessCpuSeconds();
    g.h.Step(emptyFrames);
    const double empty = (bench::ProcessCpuSeconds() - t0) / emptyFrames;
    g.Resolve<EndlessState>()->SetStageIndex(12);
    g.Resolve<EndlessState>()->SetStageIndexNew(12);
    engine::ProjectContext::Get().Container().Resolve<engine::Ref<RUzevivur::UI::PopupEndless>>()->Pop();
    g.h.StepSeconds(2);  // the popup's opening ends
    bench::MeasureFrames(state, empty, [&] {
        g.h.Step();
        return true;
    });
}
BENCHMARK(BM_EndlessPopupFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
