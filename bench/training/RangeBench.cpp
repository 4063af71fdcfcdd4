// The range drill at its busiest (a combo kept at 400 and more, every wave kind open, a scripted
// archer shooting the nearest live target several times a second): processor time per frame,
// median and 99th percentile, headless, against the empty frame measured in the same run; and heap
// allocations per steady frame.
#include <benchmark/benchmark.h>

#include "RangeRun.h"

namespace {

void BM_RangeBusiestWavesHeadless(benchmark::State& state) {
    const double empty = bench::EmptyFrameSeconds({0, 0, -10}, 8.4f);
    bench::RangeRun run(bench::Device::Headless);
    // Into steady play: a minute of play, so that every kind of wave has come and the pools hold
    // the targets the busiest waves need (a pool that still grows is counted in the first run).
    for (int i = 0; i < 3600; ++i) run.Frame();
    bench::MeasureFrames(state, empty, [&] {
        run.Frame();
        return run.drill->Enabled();  // still in the drill, not back in the lobby
    });
    state.counters["targets_peak"] = run.peak;
    state.counters["arrows"] = static_cast<double>(run.drill->Bow()->ArrowPool()->Items().size());
}
BENCHMARK(BM_RangeBusiestWavesHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
