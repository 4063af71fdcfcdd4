// The shops on their real scenes, headless, against references measured in the same run: a
// blacksmith purchase from the click to its popup (the forge, the shake and glow, six pieces
// thrown and taken) with the CPU time per frame at the median and the 99th percentile and the
// heap allocations per frame, against the idle room; the market's start (its stock, eight cards,
// two fans) against the load of an empty scene.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "AllocationCounter.h"
#include "CpuTime.h"
#include "app/GlobalInstaller.h"
#include "scenes/MainBase.h"
#include "state/Money.h"
#include "engine/di/Contexts.h"
#include "engine/testing/Harness.h"
#include "state/EquipmentState.h"
#include "library/ZBGlobalInstaller.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "library/UserSettings.h"
#include "town/ButtonBuyEquipment.h"
#include "town/MainBlacksmith.h"
#include "state/PetState.h"
#include "ui/Popup.h"
#include "ui/PopupEquipment.h"

namespace {

struct Frames {
    double p50 = 0, p99 = 0, allocsPerFrame = 0;
    int count = 0;
};

/// CPU seconds of each frame stepped until `done` (or `frames` frames when `done` is empty).
Frames Measure(engine::testing::Harness& h, int frames, const std::function<bool()>& done = {}) {
    std::vector<double> times;
    const long allocs0 = bench::AllocationCount();
    for (int i = 0; done ? !done() && i < 20000 : i < frames; ++i) {
        const double t0 = bench::ProcessCpuSeconds();
        h.Step();
        times.push_back(bench::ProcessCpuSeconds() - t0);
    }
    Frames f;
    f.count = static_cast<int>(times.size());
    if (times.empty()) return f;
    f.allocsPerFrame = static_cast<double>(bench::AllocationCount() - allocs0) / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    f.p50 = times[times.size() / 2];
    f.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    return f;
}

struct Game {
    Game() {
        MainBase::ResetForTests();
        RUzevivur::SaveSystem::ResetForTests();
        RUzevivur::UserSettings::ResetForTests();
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        c().Resolve<System::SaveManager*>()->CheckMockUpLoad();
        c().Resolve<resources::Money*>()->Increase(1e9f);
        c().Resolve<Pet::PetState*>()->Catch(NpcId::Turtle, 10);  // the pet food card shows
    }
    ~Game() {
        MainBase::ResetForTests();
        RUzevivur::SaveSystem::ResetForTests();
    }
    static engine::DiContainer& c() { return engine::ProjectContext::Get().Container(); }
    bool Visit(const std::string& scene) {
        if (!h.GetWorld().LoadSceneNow(scene)) return false;
        return h.RunUntil(
            [&] { return MainBase::bootedFrom() == ScenesId::None && h.GetWorld().ActiveSceneName() == scene; }, 900);
    }
    engine::testing::Harness h;
};

void BM_BlacksmithPurchase(benchmark::State& state) {
    Game g;
    if (!g.Visit("Blacksmith")) return state.SkipWithError("no blacksmith");
    g.h.StepSeconds(3);  // the cards are in
    const Frames idle = Measure(g.h, 600);
    auto* popup = Game::c().Resolve<engine::Ref<RUzevivur::UI::PopupEquipment>>().Get();
    auto* equipment = Game::c().Resolve<EquipmentState*>();
    Frames busy;
    double purchases = 0, cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        equipment->SetState(EquipmentState::DefaultState());
        g.Visit("Blacksmith");
        g.h.StepSeconds(3);
        Town::ButtonBuyEquipment* card = nullptr;
        for (auto* b : g.h.GetWorld().FindObjectsOfType<Town::ButtonBuyEquipment>())
            if (b->Category() == EquipmentCategory::Melee) card = b;
        state.ResumeTiming();
        const double t0 = bench::ProcessCpuSeconds();
        card->OnPointerDown();
        busy = Measure(g.h, 0, [&] { return popup->IsOpen(); });
        cpu += bench::ProcessCpuSeconds() - t0;
        ++purchases;
        state.PauseTiming();
        g.h.StepSeconds(2);
        g.h.PressMouse(0);
        g.h.Step();
        g.h.ReleaseMouse(0);
        g.h.StepSeconds(1);
        state.ResumeTiming();
    }
    state.counters["purchase_cpu_ms"] = cpu / purchases * 1e3;
    state.counters["purchase_frames"] = busy.count;
    state.counters["p50_ms"] = busy.p50 * 1e3;
    state.counters["p99_ms"] = busy.p99 * 1e3;
    state.counters["allocs_per_frame"] = busy.allocsPerFrame;
    state.counters["idle_p50_ms"] = idle.p50 * 1e3;
    state.counters["idle_p99_ms"] = idle.p99 * 1e3;
    state.counters["idle_allocs_per_frame"] = idle.allocsPerFrame;
    state.counters["p50_vs_idle"] = idle.p50 > 0 ? busy.p50 / idle.p50 : 0;
}
BENCHMARK(BM_BlacksmithPurchase)->Unit(benchmark::kMillisecond)->Iterations(5);

void Load(benchmark::State& state, const char* scene) {
    Game g;
    g.Visit("Market");  // the persistent scenes boot once per run
    double cpu = 0, n = 0;
    for (auto _ : state) {
        const double t0 = bench::ProcessCpuSeconds();
        g.h.GetWorld().LoadSceneNow(scene);
        g.h.Step();  // the start: stock, cards, fans
        cpu += bench::ProcessCpuSeconds() - t0;
        ++n;
    }
    state.counters["cpu_ms"] = cpu / n * 1e3;
}
void BM_EmptySceneLoad(benchmark::State& state) { Load(state, "Empty"); }
void BM_MarketStart(benchmark::State& state) { Load(state, "Market"); }
BENCHMARK(BM_EmptySceneLoad)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_MarketStart)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
