// The town's arrival (its load to the first interactive frame: unlocks, dialog checks, the save)
// against the load of an empty scene, and the idle town's time and allocations per frame against
// an empty frame, all headless in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "app/GlobalInstaller.h"
#include "app/MainBase.h"
#include "engine/di/Contexts.h"
#include "engine/testing/Harness.h"
#include "library/ZBGlobalInstaller.h"
#include "map/StagesState.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "town/TownState.h"

namespace {

struct Game {
    Game() {
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        project.Container().Resolve<System::SaveManager*>()->CheckMockUpLoad();
        // A town in mid game: every building open, eighteen fights won.
        project.Container().Resolve<Town::TownState*>()->DebugUnlock();
        auto* stages = project.Container().Resolve<Map::StagesState*>();
        for (int i = 0; i < 18; ++i) stages->SetState("Combat" + std::to_string(i), Map::StageState::Complete);
    }
    ~Game() {
        MainBase::ResetForTests();
        RUzevivur::SaveSystem::ResetForTests();
    }
    bool Arrive() {
        if (!h.GetWorld().LoadSceneNow("Town")) return false;
        return h.RunUntil([&] { return MainBase::bootedFrom() == ScenesId::None && h.GetWorld().ActiveSceneName() == "Town"; },
                          600);
    }
    engine::testing::Harness h;
};

void BM_EmptySceneLoad(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        g.h.GetWorld().LoadSceneNow("Empty");
        g.h.Step();
    }
}
BENCHMARK(BM_EmptySceneLoad)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_TownArrival(benchmark::State& state) {
    Game g;
    g.Arrive();  // the boot of the persistent scenes happens once per run
    for (auto _ : state) {
        if (!g.Arrive()) state.SkipWithError("the town did not load");
        g.h.Step();  // the first interactive frame
    }
}
BENCHMARK(BM_TownArrival)->Unit(benchmark::kMillisecond)->Iterations(30);

void Frames(benchmark::State& state, bool town) {
    Game g;
    if (town) g.Arrive();
    else g.h.GetWorld().LoadSceneNow("Empty");
    g.h.StepSeconds(6);  // the camera, the layers and the unlocks settle
    const long allocs0 = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        g.h.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocs0) / static_cast<double>(frames);
}
void BM_EmptyFrame(benchmark::State& state) { Frames(state, false); }
void BM_TownIdleFrame(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_TownIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
