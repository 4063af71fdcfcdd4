// The town's arrival (its load to the first interactive frame: unlocks, dialog checks, the save)
// against the load of an empty scene, and the idle town's time and allocations per frame against
// an empty frame, all headless in the same run; and the idle town with every ambient helper
// switched off, against the same town with them running.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "GameBench.h"
#include "presentation/AmbientMotion.h"
#include "presentation/WindPattern.h"
#include "state/StagesState.h"
#include "state/TownState.h"

namespace {

struct Game : bench::GameWorld {
    Game() {
        // A town in mid game: every building open, eighteen fights won.
        Resolve<Town::TownState>()->DebugUnlock();
        auto* stages = Resolve<Map::StagesState>();
        for (int i = 0; i < 18; ++i) stages->SetState("Combat" + std::to_string(i), Map::StageState::Complete);
    }
    bool Arrive() { return Load("Town"); }
};

void BM_EmptySceneLoad(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        g.h.GetWorld().LoadSceneNow("Empty");
        g.h.Step();
    }
}
BENCHMARK(BM_EmptySceneLoad)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_TownArrival(benchmark::State& state) {
    Game g;
    g.Arrive();  // the boot of the persistent scenes happens once per run
    for (auto _ : state) {
        if (!g.Arrive()) state.SkipWithError("the town did not load");
        g.h.Step();  // the first interactive frame
    }
}
BENCHMARK(BM_TownArrival)->Unit(benchmark::kMillisecond)->Iterations(30);

void Frames(benchmark::State& state, bool town, bool ambient = true) {
    Game g;
    if (town) g.Arrive();
    else g.h.GetWorld().LoadSceneNow("Empty");
    // The same town with its ambient motion switched off: what the drifting clouds, the turning
    // windmill, the fluttering banners and grass and the gusts of wind cost together.
    if (!ambient) {
        engine::World& w = g.h.GetWorld();
        for (auto* c : w.FindObjectsOfType<RUzevivur::SpriteLooper>(true)) c->SetEnabled(false);
        for (auto* c : w.FindObjectsOfType<WindmillRotate>(true)) c->SetEnabled(false);
        for (auto* c : w.FindObjectsOfType<PerlinMove>(true)) c->SetEnabled(false);
        for (auto* c : w.FindObjectsOfType<WindPattern>(true)) c->Owner().SetActive(false);
    }
    g.h.StepSeconds(6);  // the camera, the layers and the unlocks settle
    const long allocs0 = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        g.h.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocs0) / static_cast<double>(frames);
}
void BM_EmptyFrame(benchmark::State& state) { Frames(state, false); }
void BM_TownIdleFrame(benchmark::State& state) { Frames(state, true); }
void BM_TownIdleFrameWithoutAmbientMotion(benchmark::State& state) { Frames(state, true, false); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_TownIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_TownIdleFrameWithoutAmbientMotion)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
