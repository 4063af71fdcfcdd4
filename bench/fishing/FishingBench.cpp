// A struggle on the real fishing scene, headless, against an empty frame measured in the same run:
// the hero reels a forcing fish (ripples, the skim, the creaking rod and the tinted line) and the
// fight is held mid-lake so that it never ends. CPU per frame at the median and the 99th
// percentile, and heap allocations per steady frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "BenchScene.h"
#include "app/GlobalInstaller.h"
#include "scenes/MainBase.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Random.h"
#include "engine/di/Contexts.h"
#include "fishing/Catch.h"
#include "fishing/FishingHook.h"
#include "fishing/HeroFishing.h"
#include "fishing/Line.h"
#include "fishing/MainFishing.h"
#include "library/Timer.h"
#include "library/ZBGlobalInstaller.h"
#include "state/StagesState.h"
#include "persistence/SaveSystem.h"
#include "library/UserSettings.h"
#include "library/ZBAnimation.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Percentiles {
    double p50, p99;
};

// beforeStep runs before t0 is taken, so forcing the fight's state is not part of a frame's time.
// Each sample is elapsed steady-clock time in seconds. The reserve keeps push_back from growing
// the vector between measured frames.
Percentiles Measure(engine::testing::Harness& h, int frames, const std::function<void()>& beforeStep) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        beforeStep();
        const auto t0 = Clock::now();
        h.Step();
        times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    std::sort(times.begin(), times.end());
    // Both ranks are integer indices into the sorted samples: 600 frames read entries 300 and 594,
    // 1,200 frames read 600 and 1188. At least one frame is needed, since an empty vector has
    // neither entry.
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

void BM_FishingStruggle(benchmark::State& state) {
    Percentiles empty{};
    {
        engine::testing::Harness h;
        bench::MakeCamera({0, 0, -10}, 5.4f);
        h.Step(10);
        empty = Measure(h, 600, [] {});
    }
    MainBase::ResetForTests();
    RUzevivur::SaveSystem::ResetForTests();
    RUzevivur::UserSettings::ResetForTests();
    engine::testing::Harness h;
    // Seeded before the installers and the scene load, so that whatever draws from engine::Random
    // repeats from run to run.
    engine::Random::InitState(5);
    auto& project = engine::ProjectContext::Get();
    project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
    project.AddInstaller<GlobalInstaller>();
    project.Install();
    Fishing::MainFishing::SetDevOverrides(4, 3);
    // Looks the object up anew at each call, so the wait below can poll it while the scene is
    // still coming up.
    auto main = [&] { return h.GetWorld().FindObjectOfType<Fishing::MainFishing>(); };
    h.GetWorld().LoadSceneNow("Fishing");
    h.RunUntil([&] { return h.GetWorld().ActiveSceneName() == "Fishing" && MainBase::bootedFrom() == ScenesId::None && main(); }, 5000);
    Fishing::HeroFishing* hero = main()->Hero();
    h.RunUntil([&] { return hero->Anim()->IsPlaying("fishingIdleOff"); }, 2000);
    h.PressKey(engine::KeyCode::Space);
    h.RunUntil([&] { return hero->Hook()->InWater; }, 2000);
    h.ReleaseKey(engine::KeyCode::Space);
    // The release gets a frame of its own, otherwise the next press could not be told from the
    // same long hold.
    h.Step();
    main()->TimerBite()->Push();
    h.RunUntil([&] { return main()->TimerBitePrompt()->Running(); }, 600);
    h.PressKey(engine::KeyCode::Space);
    h.Step();
    h.ReleaseKey(engine::KeyCode::Space);
    h.RunUntil([&] { return hero->Struggling(); }, 600);
    h.PressKey(engine::KeyCode::Space);  // reeling from here on

    // Held mid-lake, always forcing, the line between the creak and the break.
    auto hold = [&] {
        Fishing::FishingHook* hook = hero->Hook();
        // A hook outside 4 to 8 goes back to 6: 3.9 becomes 6, while 4 and 8 stay.
        if (hook->X() < 4 || hook->X() > 8) hook->SetX(6);
        Fishing::Catch* fish = hero->CurrCatch();
        fish->Forcing = true;
        Fishing::Line* line = hero->GetLine();
        // Set relative to the rod, so a TensionMax of 10 gives 7. It is written before every frame
        // because the step may move it.
        line->tension = 0.7f * line->RodData().TensionMax;
    };
    // These frames run under the same hold but before the count, which keeps first-use allocations
    // out of the steady figure.
    for (int i = 0; i < 240; ++i) {
        hold();
        h.Step();
    }
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        const Percentiles busy = Measure(h, 1200, hold);
        // The count also spans hold and Measure's own sample vector, whose one allocation adds
        // less than 0.001 per frame.
        const long allocs = bench::AllocationCount() - before;
        state.counters["p50_ms"] = busy.p50 * 1e3;
        state.counters["p99_ms"] = busy.p99 * 1e3;
        state.counters["empty_p50_ms"] = empty.p50 * 1e3;
        state.counters["empty_p99_ms"] = empty.p99 * 1e3;
        state.counters["p50_vs_empty"] = busy.p50 / empty.p50;
        state.counters["allocs_per_frame"] = static_cast<double>(allocs) / 1200;
    }
    h.ReleaseKey(engine::KeyCode::Space);
    // The overrides are static and would outlast this function, so they are emptied here.
    Fishing::MainFishing::SetDevOverrides({}, {});
}
// One iteration is enough, as it holds 1,200 sampled frames. A second would overwrite the
// counters, and the library's own time column covers the whole batch.
BENCHMARK(BM_FishingStruggle)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
