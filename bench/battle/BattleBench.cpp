// A whole fight, headless at 1/120 s: the battle runner plays the three-wave stage file with the
// hero's own fighter and the automatic player. Reports game seconds per processor second over
// the whole fight, and, in a steady stretch of turns, processor time and heap allocations per
// frame against the empty frame measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchScene.h"
#include "GameBench.h"
#include "CpuTime.h"
#include "combat/BattleRunner.h"
#include "combat/CombatManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Contexts.h"
#include "engine/testing/Harness.h"
#include "state/HeroState.h"
#include "presentation/Music.h"
#include "state/TrainingState.h"

namespace {

constexpr float FrameTime = 1.f / 120;  // the harness's own

struct BattleRun {
    BattleRun() {
        Music::ResetForTests();
        auto& container = engine::ProjectContext::Get().Container();
        Combat::BattleRunner::NewGameStates(container);
        // A hero that holds out (so that the turns go on) with every training open (so that the
        // automatic player queues its skills).
        game.Resolve<HeroState>()->Stats().At("Defense") = 50000;
        auto unlocked = Training::TrainingState::DefaultUnlocked();
        for (const char* stat : {"Melee", "Range", "Magic", "Defense", "Agility"}) unlocked.At(stat) = true;
        game.Resolve<Training::TrainingState>()->SetUnlocked(unlocked);
        runner = engine::SceneObject::Create("Battle")->AddComponent<Combat::BattleRunner>();
        runner->AutoPlayer = true;
        engine::Random::InitState(7);
        started = runner->Begin(container, std::string(VIZE_COMBAT_STAGES_DIR) + "ThreeWaves.json", {}, nullptr);
    }
    bool Over() const { return runner->Finished() || runner->Stalled(); }
    bench::GameWorld game;  // headless at the harness's 1/120 s
    engine::testing::Harness& h = game.h;
    Combat::BattleRunner* runner = nullptr;
    bool started = false;
};

void BM_BattleWholeFight(benchmark::State& state) {
    double gameSeconds = 0, cpuSeconds = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<BattleRun>();
        state.ResumeTiming();
        if (!run->started) {
            state.SkipWithError("the stage did not start");
            return;
        }
        const double t0 = bench::ProcessCpuSeconds();
        long n = 0;
        while (!run->Over() && n < 2 * static_cast<long>(Combat::BattleRunner::StallLimit / FrameTime)) {
            run->h.Step();
            ++n;
        }
        cpuSeconds += bench::ProcessCpuSeconds() - t0;
        gameSeconds += static_cast<double>(n) * FrameTime;
        frames += n;
        if (!run->runner->Finished()) state.SkipWithError("the fight did not end");
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_cpu_s"] = cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0;
    state.counters["frames_per_fight"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_frame"] = frames ? cpuSeconds * 1e3 / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_BattleWholeFight)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BattleSteadyTurns(benchmark::State& state) {
    const double empty = bench::EmptyFrameSeconds({0, 1, -10}, 5.4f);
    BattleRun run;
    // Into the first wave's turns, past its first actions.
    for (int i = 0; i < 20000 && !run.runner->Manager()->WaveRunning(); ++i) run.h.Step();
    run.h.Step(240);
    bench::MeasureFrames(state, empty, [&] {
        run.h.Step();
        return !run.Over();
    });
}
BENCHMARK(BM_BattleSteadyTurns)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
