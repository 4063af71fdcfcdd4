// The agility and defense drills at their fastest: a combo past the top of their curves and the
// hero's rank high enough for every trick and wave, with a scripted player (agility: every blow
// dodged late and every prompt answered; defense: the shield turned to the nearest projectile).
// Processor time per frame, median and 99th percentile, against the empty frame measured in the
// same run, and heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include "AgilityRun.h"
#include "DefenseRun.h"

namespace {

using bench::AgilityRun;
using bench::DefenseRun;

void BM_AgilityFastestHeadless(benchmark::State& state) { bench::MeasureDrill<AgilityRun>(state, bench::Device::Headless, {0, -2, -10}, 6.75f); }
BENCHMARK(BM_AgilityFastestHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);
void BM_AgilityFastestSoftware1080p(benchmark::State& state) { bench::MeasureDrill<AgilityRun>(state, bench::Device::Software, {0, -2, -10}, 6.75f); }
BENCHMARK(BM_AgilityFastestSoftware1080p)->Iterations(600)->Unit(benchmark::kMillisecond);
void BM_DefenseFastestHeadless(benchmark::State& state) { bench::MeasureDrill<DefenseRun>(state, bench::Device::Headless, {0, 1, -10}, 7.f); }
BENCHMARK(BM_DefenseFastestHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);
void BM_DefenseFastestSoftware1080p(benchmark::State& state) { bench::MeasureDrill<DefenseRun>(state, bench::Device::Software, {0, 1, -10}, 7.f); }
BENCHMARK(BM_DefenseFastestSoftware1080p)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
