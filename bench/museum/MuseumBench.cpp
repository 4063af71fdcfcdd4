// The museum's hall with Mushy risen and idling and the banner showing, the full aquarium (every
// fish at its places, each a physics body) and the full gallery (every fighter's skeleton): their
// CPU time and heap allocations per frame against an empty scene's frame, headless in the same run.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "GameBench.h"
#include "MuseumRun.h"
#include "ids/CatchId.h"
#include "library/GameStats.h"
#include "museum/MushyManager.h"
#include "museum/MushyView.h"
#include "state/FishingData.h"
#include "state/NpcOrder.h"
#include "ui/MuseumNotif.h"

namespace {

/// Steps the world a frame an iteration, timing only the step; `beforeFrame` runs untimed first.
/// Reports the heap allocations per frame.
template <typename Before>
void StepFrames(benchmark::State& state, bench::GameWorld& g, Before beforeFrame) {
    long frames = 0;
    long allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        beforeFrame();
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

void Frames(benchmark::State& state, bool hall) {
    bench::GameWorld g;
    if (hall) {
        if (!bench::EnterHallWithMushyRisen(g)) return state.SkipWithError("no hall or no Mushy");
    } else {
        g.h.GetWorld().LoadSceneNow("Empty");
    }
    g.h.StepSeconds(1);
    StepFrames(state, g, [hall] {
        if (hall) bench::KeepABannerShowing();
    });
}
/// A collection room filled to the top, stepped as Frames steps the hall.
void RoomFrames(benchmark::State& state, const char* scene) {
    bench::GameWorld g;
    bench::FillMuseum(g);
    if (!g.Load(scene)) return state.SkipWithError("no room");
    g.h.StepSeconds(2);
    StepFrames(state, g, [] {});
}
void BM_EmptyFrame(benchmark::State& state) { Frames(state, false); }
void BM_AquariumFullFrame(benchmark::State& state) { RoomFrames(state, "MuseumAquarium"); }
void BM_GalleryFullFrame(benchmark::State& state) { RoomFrames(state, "MuseumGallery"); }
void BM_HallFrame(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_HallFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_AquariumFullFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_GalleryFullFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
