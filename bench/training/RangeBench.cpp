// The range drill at its busiest (a combo kept at 400 and more, every wave kind open, a scripted
// archer shooting the nearest live target several times a second): processor time per frame,
// median and 99th percentile, headless, against the empty frame measured in the same run; and heap
// allocations per steady frame.
#include <benchmark/benchmark.h>

#include "RangeRun.h"

namespace {

void BM_RangeBusiestWavesHeadless(benchmark::State& state) {
    const double empty = bench::EmptyFrameSeconds({0, 0, -10}, 8.4f);
    bench::RangeRun run(false);
    for (int i = 0; i < 600; ++i) run.Frame();  // into steady play
    bench::MeasureFrames(state, empty, [&] {
        run.Frame();
        return true;
    });
    state.counters["targets_peak"] = run.peak;
    state.counters["arrows"] = static_cast<double>(run.drill->Bow()->ArrowPool()->Items().size());
}
BENCHMARK(BM_RangeBusiestWavesHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
