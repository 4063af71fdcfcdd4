// The magic drill at its busiest waves (every row eligible, a combo of 400 and more, the ball
// steered at the nearest target), headless, against the same empty frame, with the share of one
// physics step of that scene in the median frame.
// The melee drill at its fastest waves (a combo of 400 and more, every projectile cut by a
// scripted player): processor time per frame, median and 99th percentile, headless and drawn by
// the software renderer at 1920x1080, against the empty frame measured in the same run; and heap
// allocations per steady frame. The lobby standing still and the result sequence counting a
// large gain, against the same empty frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "MagicRun.h"
#include "MeleeRun.h"
#include "engine/physics/PhysicsSystem.h"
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
#include "training/TrainingResult.h"
#include "training/TrainingUI.h"
#include "state/XpHero.h"
#include "state/TrainingState.h"

namespace {

using bench::MeleeRun;


void Measure(benchmark::State& state, bench::Device device) { bench::MeasureDrill<MeleeRun>(state, device, {0, 1, -10}, 8.32f); }

void BM_MeleeFastestWavesHeadless(benchmark::State& state) { Measure(state, bench::Device::Headless); }
BENCHMARK(BM_MeleeFastestWavesHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);
void BM_MeleeFastestWavesSoftware1080p(benchmark::State& state) { Measure(state, bench::Device::Software); }
BENCHMARK(BM_MeleeFastestWavesSoftware1080p)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_MagicBusiestWavesHeadless(benchmark::State& state) {
    const double empty = bench::EmptyFrameSeconds({0, 0, -10}, 6.5f);
    bench::MagicRun run(bench::Device::Headless);
    // Into steady play: a minute of waves, so that every pattern has come and the pools hold the
    // targets the busiest waves need.
    for (int i = 0; i < 3600; ++i) run.Frame();
    bench::MeasureFrames(state, empty, [&] {
        run.Frame();
        return run.drill->Enabled();  // still in the drill, not back in the lobby
    });
    // One physics step of the same scene, timed alone.
    engine::PhysicsSystem& physics = run.harness->GetWorld().GetSystem<engine::PhysicsSystem>();
    const double t0 = bench::ProcessCpuSeconds();
    for (int i = 0; i < 600; ++i) physics.Simulate(1.f / 60.f);
    const double step = (bench::ProcessCpuSeconds() - t0) / 600;
    state.counters["physics_step_ms"] = step * 1e3;
    state.counters["physics_share_of_p50"] = state.counters["cpu_p50_ms"] > 0 ? step * 1e3 / state.counters["cpu_p50_ms"] : 0;
    state.counters["combo"] = run.drill->Progress()->Combo();
}
BENCHMARK(BM_MagicBusiestWavesHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// The lobby after a run: the cards in, the trainer standing, nothing pressed.
void BM_TrainingLobbyHeadless(benchmark::State& state) {
    const double empty = bench::EmptyFrameSeconds({0, 0, -10}, 8.6f);
    MeleeRun run(bench::Device::Headless);
    run.drill->stop();
    Training::MainTraining::SetRunning(false);
    Training::MainTraining::SetCurrent(MainStats::None);
    if (Training::TrainingUI* ui = Training::MainTraining::UI()) ui->OpenLobby(false);
    for (int i = 0; i < 240; ++i) run.harness->Step();
    bench::MeasureFrames(state, empty, [&] {
        run.harness->Step();
        return true;
    });
}
BENCHMARK(BM_TrainingLobbyHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);

/// The result sequence counting a run of 4000 points and 40000 experience: every frame measured
/// is one of its counts (the stats, then the experience), begun again whenever it ends.
void BM_TrainingResultCounting(benchmark::State& state) {
    const double empty = bench::EmptyFrameSeconds({0, 0, -10}, 8.6f);
    MeleeRun run(bench::Device::Headless);
    auto* main = run.harness->GetWorld().FindObjectOfType<Training::MainTraining>();
    auto& project = engine::ProjectContext::Get().Container();
    auto begin = [&] {
        Training::MainTraining::SetRunning(true);
        Training::MainTraining::SetCurrent(MainStats::Melee);
        run.drill->StatsGained = 4000;
        project.Resolve<resources::XpHero*>()->SetXpTemp(40000);
        main->stop();
    };
    begin();
    for (int i = 0; i < 120; ++i) run.harness->Step();
    bench::MeasureFrames(state, empty, [&] {
        if (!Training::TrainingResult::Running()) begin();
        run.harness->Step();
        return true;
    });
}
BENCHMARK(BM_TrainingResultCounting)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
