// The economy's two hot sums against plain curve evaluations in the same run: one experience gain
// that walks a hero from level 1 to near level 300 (the walk runs on every change of the total),
// and a price curve read at every step of the combat table. Both report their allocations.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "state/PriceDataStru.h"
#include "state/XpSystem.h"
#include "engine/tween/AnimationCurve.h"

namespace {

// The shipped level curve (a cubic from 0 to 1), written out so the benchmark needs no assets.
engine::AnimationCurve LevelCurve() {
    engine::AnimationCurve curve;
    curve.AddKey({0, 0, 0, 0});
    curve.AddKey({0.5f, 0.125f, 0.75f, 0.75f});
    curve.AddKey({1, 1, 3, 0});
    return curve;
}

template <typename F>
void Counted(benchmark::State& state, F&& body) {
    long before = bench::AllocationCount();
    long runs = 0;
    for (auto _ : state) {
        body();
        ++runs;
    }
    state.counters["allocs_per_run"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(runs));
}

void BM_CurveEvaluate300(benchmark::State& state) {
    engine::AnimationCurve curve = LevelCurve();
    Counted(state, [&] {
        float sum = 0;
        for (int level = 1; level <= 300; ++level) sum += curve.Evaluate(static_cast<float>(level) / 300.f);
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_CurveEvaluate300);

void BM_XpIncreaseNearLevel300(benchmark::State& state) {
    RUzevivur::XpSystem xp;
    xp.SetEvolution(300, 100, 1000000, LevelCurve());
    const float start = xp.GetTotalXpFromLevel(299);
    Counted(state, [&] {
        xp.SetValue(start);
        xp.Increase(1);
        benchmark::DoNotOptimize(xp.Level());
    });
    state.counters["level"] = static_cast<double>(xp.Level());
}
BENCHMARK(BM_XpIncreaseNearLevel300);

void BM_CurveEvaluate86(benchmark::State& state) {
    engine::AnimationCurve curve = LevelCurve();
    Counted(state, [&] {
        float sum = 0;
        for (int step = 1; step <= 86; ++step) sum += curve.Evaluate(static_cast<float>(step) / 86.f);
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_CurveEvaluate86);

void BM_PriceCurveAllSteps(benchmark::State& state) {
    resources::PriceDataStru chest;
    chest.priceMin = 30;
    chest.priceMinCurrency = resources::CurrencyId::Copper;
    chest.priceMax = 8;
    chest.priceMaxCurrency = resources::CurrencyId::Gold;
    Counted(state, [&] {
        float sum = 0;
        for (int step = 1; step <= 86; ++step) sum += chest.Get(static_cast<float>(step), 86, 1);
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_PriceCurveAllSteps);

}  // namespace

BENCHMARK_MAIN();
