// The museum's hall with Mushy risen and idling and the banner showing, its CPU time and heap
// allocations per frame against an empty scene's frame, headless in the same run.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "GameBench.h"
#include "museum/MushyManager.h"
#include "museum/MushyView.h"
#include "ui/MuseumNotif.h"

namespace {

void Frames(benchmark::State& state, bool hall) {
    bench::GameWorld g;
    if (hall) {
        if (!g.Load("Museum")) return state.SkipWithError("no hall");
        g.h.StepSeconds(1);
        auto mushies = g.h.GetWorld().FindObjectsOfType<Museum::MushyManager>();
        if (mushies.empty()) return state.SkipWithError("no Mushy");
        mushies.front()->View()->Rise();
    } else {
        g.h.GetWorld().LoadSceneNow("Empty");
    }
    g.h.StepSeconds(1);
    long frames = 0;
    long allocs = 0;
    for (auto _ : state) {
        // A banner shows all along: a new one each 4 s, as when trophies come one after the other.
        state.PauseTiming();
        if (hall && !MuseumNotif::Running())
            if (MuseumNotif* n = MuseumNotif::Instance()) n->Pop(MuseumNotifType::Gallery);
        const long allocs0 = bench::AllocationCount();
        state.ResumeTiming();
        g.h.Step();
        state.PauseTiming();
        allocs += bench::AllocationCount() - allocs0;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
void BM_EmptyFrame(benchmark::State& state) { Frames(state, false); }
void BM_HallFrame(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_HallFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
