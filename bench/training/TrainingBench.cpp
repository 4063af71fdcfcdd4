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
#include "BenchScene.h"
#include "CpuTime.h"
#include "app/GlobalInstaller.h"
#include "data/GameStatsDefault.h"
#include "engine/di/Contexts.h"
#include "engine/render/GoldenImage.h"
#include "library/GameStats.h"
#include "library/ZBGlobalInstaller.h"
#include "persistence/UserSettings.h"
#include "training/HeroMelee.h"
#include "training/MainTraining.h"
#include "training/ProgressManager.h"
#include "training/TrainingMelee.h"
#include "training/TrainingState.h"

namespace {

using Training::TrainingMelee;

/// The drill running in the real scene with a player that cuts everything in the star window.
struct Run {
    std::unique_ptr<engine::testing::golden::Canvas> picture;
    std::unique_ptr<engine::testing::Harness> harness;
    TrainingMelee* drill = nullptr;

    explicit Run(bool draw) {
        if (draw) picture = std::make_unique<engine::testing::golden::Canvas>(1920, 1080);
        harness = std::make_unique<engine::testing::Harness>();
        if (picture) picture->Attach(harness->Platform());
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        RUzevivur::UserSettings::ApplyKeyboardLayout();
        harness->GetWorld().LoadSceneNow("Training");
        harness->Step(60);
        RUzevivur::GameStats::Set("MeleeInstructionDone", 1);
        project.Container().Resolve<Training::TrainingState*>()->Unlocked().Set("Melee", true);
        harness->GetWorld().LoadSceneNow("Training");
        harness->Step(5);
        auto* main = harness->GetWorld().FindObjectOfType<Training::MainTraining>();
        drill = static_cast<TrainingMelee*>(main->Manager(MainStats::Melee));
        Training::MainTraining::SetRunning(true);
        Training::MainTraining::SetCurrent(MainStats::Melee);
        drill->start();
        drill->Progress()->SetCombo(450);
    }
    ~Run() {
        harness.reset();
        picture.reset();
    }
    void Frame() {
        Hero::HeroMelee* h = drill->HeroFigure();
        const engine::Vector3 c = h->Center();
        for (auto& ref : drill->ProjPool()->Items()) {
            RUzevivur::Projectile* p = ref.Get();
            if (!p || !p->Enabled() || !p->Owner().ActiveInHierarchy()) continue;
            if ((p->GetTransform().Position() - c).Magnitude() > TrainingMelee::StarDistance + 0.4f) continue;
            const int slot = TrainingMelee::SlotOfFlightAngle(p->Angle().z);
            harness->TapKey(slot == 0 ? engine::KeyCode::LeftArrow
                            : slot == 1 ? engine::KeyCode::UpArrow
                                        : engine::KeyCode::RightArrow);
            break;
        }
        if (drill->Progress()->Combo() < 400) drill->Progress()->SetCombo(450);  // stay at the fastest waves
        harness->Step();
    }
};

void Measure(benchmark::State& state, bool draw) {
    const double empty = bench::EmptyFrameSeconds({0, 1, -10}, 8.32f);
    Run run(draw);
    for (int i = 0; i < 240; ++i) run.Frame();  // into steady play
    std::vector<double> cpu;
    long allocs = 0;
    long frames = 0;
    for (auto _ : state) {
        const long a0 = bench::AllocationCount();
        const double t0 = bench::ProcessCpuSeconds();
        run.Frame();
        cpu.push_back(bench::ProcessCpuSeconds() - t0);
        allocs += bench::AllocationCount() - a0;
        ++frames;
    }
    std::sort(cpu.begin(), cpu.end());
    auto at = [&](double q) { return cpu.empty() ? 0.0 : cpu[std::min(cpu.size() - 1, static_cast<size_t>(q * cpu.size()))]; };
    state.counters["cpu_p50_ms"] = at(0.5) * 1e3;
    state.counters["cpu_p99_ms"] = at(0.99) * 1e3;
    state.counters["empty_frame_ms"] = empty * 1e3;
    state.counters["p50_over_empty"] = empty > 0 ? at(0.5) / empty : 0;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    state.counters["combo"] = run.drill->Progress()->Combo();
}

void BM_MeleeFastestWavesHeadless(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_MeleeFastestWavesHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);
void BM_MeleeFastestWavesSoftware1080p(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_MeleeFastestWavesSoftware1080p)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
