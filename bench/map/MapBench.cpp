// The world map after its start (94 flags, the fog grid): processor time per frame (median and
// 99th percentile) and heap allocations per frame, and the map's start itself (graph update, fog
// grid, cloud detection) from its load to its first frame, each against an empty scene in the
// same run, headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AllocationCounter.h"
#include "CpuTime.h"
#include "GameBench.h"
#include "state/StagesState.h"

namespace {

struct Game : bench::GameWorld {
    Game() {
        // Mid game: the first two chapters won, so flags of both looks and open fog show.
        auto* stages = Resolve<Map::StagesState>();
        for (int i = 0; i < 27; ++i) stages->SetState("Combat" + std::to_string(i), Map::StageState::Complete);
    }
    bool Start(const char* scene) {
        const bool ok = Load(scene);
        h.Step();  // the first frame: the fog's detection steps run in it
        return ok;
    }
};

void Start(benchmark::State& state, const char* scene) {
    Game g;
    g.Start("Map");  // the boot of the persistent scenes happens once per run
    for (auto _ : state) {
        const double t0 = bench::ProcessCpuSeconds();
        if (!g.Start(scene)) state.SkipWithError("the scene did not load");
        state.SetIterationTime(bench::ProcessCpuSeconds() - t0);
    }
}
void BM_EmptySceneStart(benchmark::State& state) { Start(state, "Empty"); }
void BM_MapStart(benchmark::State& state) { Start(state, "Map"); }
BENCHMARK(BM_EmptySceneStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_MapStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void Frames(benchmark::State& state, const char* scene) {
    Game g;
    g.Start(scene);
    g.h.StepSeconds(4);  // the camera settles, the unlocks and the drifting fog end
    for (auto _ : state) {
        const int frames = 1200;
        std::vector<double> times;
        times.reserve(frames);
        const long allocs0 = bench::AllocationCount();
        for (int i = 0; i < frames; ++i) {
            const double t0 = bench::ProcessCpuSeconds();
            g.h.Step();
            times.push_back(bench::ProcessCpuSeconds() - t0);
        }
        const long allocs = bench::AllocationCount() - allocs0;
        std::sort(times.begin(), times.end());
        state.counters["p50_us"] = times[frames / 2] * 1e6;
        state.counters["p99_us"] = times[frames * 99 / 100] * 1e6;
        state.counters["allocs_per_frame"] = static_cast<double>(allocs) / frames;
    }
}
void BM_EmptyFrame(benchmark::State& state) { Frames(state, "Empty"); }
void BM_MapFrame(benchmark::State& state) { Frames(state, "Map"); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
