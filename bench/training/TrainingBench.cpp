// The melee drill at its fastest waves (a combo of 400 and more, every projectile cut by a
// scripted player): processor time per frame, median and 99th percentile, headless and drawn by
// the software renderer at 1920x1080, against the empty frame measured in the same run; and heap
// allocations per steady frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "MeleeRun.h"
#include "BenchScene.h"
#include "CpuTime.h"
#include "app/GlobalInstaller.h"
#include "state/GameStatsDefault.h"
#include "engine/di/Contexts.h"
#include "engine/render/GoldenImage.h"
#include "library/GameStats.h"
#include "library/ZBGlobalInstaller.h"
#include "library/UserSettings.h"
#include "training/HeroMelee.h"
#include "training/MainTraining.h"
#include "training/ProgressManager.h"
#include "training/TrainingMelee.h"
#include "state/TrainingState.h"

namespace {

using bench::MeleeRun;


void Measure(benchmark::State& state, bool draw) {
    const double empty = bench::EmptyFrameSeconds({0, 1, -10}, 8.32f);
    MeleeRun run(draw);
    for (int i = 0; i < 240; ++i) run.Frame();  // into steady play
    bench::MeasureFrames(state, empty, [&] {
        run.Frame();
        return true;
    });
    state.counters["combo"] = run.drill->Progress()->Combo();
}

void BM_MeleeFastestWavesHeadless(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_MeleeFastestWavesHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);
void BM_MeleeFastestWavesSoftware1080p(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_MeleeFastestWavesSoftware1080p)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
