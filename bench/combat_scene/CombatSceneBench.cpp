// The combat scene frame by frame (FightRun.h): processor time per frame (median and 99th
// percentile over 1,000 frames after a warm-up) and heap allocations per steady frame, headless
// and drawn by the software renderer at 1920x1080, each next to the empty frame measured in the
// same run.
#include <benchmark/benchmark.h>

#include "BenchScene.h"
#include "FightRun.h"

namespace {

void BM_CombatHeadless(benchmark::State& s) { bench::MeasureScene<bench::FightRun>(s, bench::Device::Headless, {0, 0, -10}, 5.4f); }
void BM_CombatSoftware1080p(benchmark::State& s) { bench::MeasureScene<bench::FightRun>(s, bench::Device::Software, {0, 0, -10}, 5.4f); }
BENCHMARK(BM_CombatHeadless)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CombatSoftware1080p)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
