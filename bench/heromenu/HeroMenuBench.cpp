// The hero menu's costs, headless in one run: building the inventory's 192 equipment buttons
// against the load of an empty scene, and the frames of the menu open on the inventory (idle, and
// with the pressed pointer dragged over the grid) against an empty frame: processor time per frame
// (median and 99th percentile) and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "CpuTime.h"
#include "app/GlobalInstaller.h"
#include "scenes/MainBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "state/EquipmentState.h"
#include "state/RingStats.h"
#include "heromenu/ButtonEquipment.h"
#include "heromenu/ButtonEquipmentList.h"
#include "heromenu/HeroMenu.h"
#include "heromenu/TabAnimation.h"
#include "heromenu/TabInventory.h"
#include "library/ZBGlobalInstaller.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"

namespace {

// Every benchmark below builds its own Game, which installs the project and gives the hero his
// pieces in the constructor. The scene is left to the caller, who loads either the empty one or
// the town.
struct Game {
    Game() {
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        project.Container().Resolve<System::SaveManager*>()->CheckMockUpLoad();
        // A hero in mid game: a few pieces of every category owned.
        auto* equipment = project.Container().Resolve<EquipmentState*>();
        for (const char* piece : {"SwordIron", "SpearIron", "BluntIron", "DaggersLeather", "GreatIron", "StaffIron",
                                  "HelmetIron", "BodyIron", "Hand1Iron", "Foot1Iron", "ShieldIron", "BowIron",
                                  "RingAIron", "RingBIron"})
            equipment->Unlock(piece, false);
    }
    // The body runs while h is still alive, and clears the static state so that the next benchmark
    // in this process does not inherit it.
    ~Game() {
        MainBase::ResetForTests();
        RUzevivur::SaveSystem::ResetForTests();
    }
    engine::DiContainer& C() { return engine::ProjectContext::Get().Container(); }
    // Loading is only half of it: the town counts as reached once bootedFrom() is None and the
    // active scene is Town. The result is false if the load fails or the wait runs out.
    bool Arrive() {
        if (!h.GetWorld().LoadSceneNow("Town")) return false;
        return h.RunUntil([&] { return MainBase::bootedFrom() == ScenesId::None && h.GetWorld().ActiveSceneName() == "Town"; },
                          600);
    }
    // A member is built before the constructor body runs, so the harness already stands when the
    // installers do their work.
    engine::testing::Harness h;
};

void BM_EmptySceneLoad(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        // Load and one step are timed together, as the yardstick for the list build.
        g.h.GetWorld().LoadSceneNow("Empty");
        g.h.Step();
    }
}
BENCHMARK(BM_EmptySceneLoad)->Unit(benchmark::kMillisecond)->Iterations(30);

// The list with its twelve page containers, then Init: the 192 buttons made from the template.
void BM_BuildEquipmentList(benchmark::State& state) {
    Game g;
    g.h.GetWorld().LoadSceneNow("Empty");
    auto factory = g.C().Resolve<std::shared_ptr<ButtonEquipment::Factory>>();
    auto& equipment = *g.C().Resolve<EquipmentState*>();
    auto& rings = *g.C().Resolve<RingStats*>();
    // The canvas is made once, outside the loop. Each iteration hangs a fresh root under it and
    // destroys only that root.
    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    const long allocs0 = bench::AllocationCount();
    for (auto _ : state) {
        engine::SceneObject* root = engine::SceneObject::Create("Grids", canvas);
        root->AddComponent<engine::RectTransform>();
        // Gives ArmorPage1 to RingPage3, four categories by three pages, all in place under the
        // root before Init runs.
        for (const char* category : {"Armor", "Melee", "Range", "Ring"})
            for (int page = 1; page <= 3; ++page)
                engine::SceneObject::Create(std::string(category) + "Page" + std::to_string(page), root)
                    ->AddComponent<engine::RectTransform>();
        auto* list = root->AddComponent<ButtonEquipmentList>();
        list->Init(factory, equipment, rings);
        benchmark::DoNotOptimize(list->Buttons().size());
        // Without the destruction each iteration would leave another 192 buttons in the world.
        // Pausing stops the clock but not the allocation counter, so allocations made while
        // destroying still count in allocs_per_build.
        state.PauseTiming();
        g.h.GetWorld().DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.counters["allocs_per_build"] =
        static_cast<double>(bench::AllocationCount() - allocs0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildEquipmentList)->Unit(benchmark::kMillisecond)->Iterations(30);

enum class Scene { Empty, InventoryIdle, InventoryDrag };

// The three frame benchmarks share this body, so they differ only in the scene and the pointer.
// Idle and drag go through the same setup, up to the press of the mouse.
void Frames(benchmark::State& state, Scene scene) {
    Game g;
    std::vector<engine::Vector2> path;
    if (scene == Scene::Empty) {
        g.h.GetWorld().LoadSceneNow("Empty");
    } else {
        if (!g.Arrive()) state.SkipWithError("the town did not load");
        g.h.StepSeconds(4);
        HeroMenu* menu = HeroMenu::Instance();
        menu->Open();
        menu->SetTab(1, 0, -1);
        // The menu gets a simulated second to open before it is checked, so the opening itself
        // stays out of the measured frames.
        g.h.StepSeconds(1);
        if (!menu->Animation()->IsOpen()) state.SkipWithError("the menu did not open");
        // The pointer's way over the melee grid: back and forth along the first two rows.
        auto* canvas = menu->GetComponent<engine::Canvas>();
        for (const auto& ref : menu->Inventory()->List()->Buttons().at(EquipmentCategory::Melee)) {
            ButtonEquipment* b = ref.Get();
            // Buttons that are gone or hidden, such as those on a closed page, give no point to
            // the path.
            if (!b || !b->Owner().ActiveInHierarchy()) continue;
            engine::Rect r = canvas->ScreenRectOf(*b->Owner().GetComponent<engine::RectTransform>());
            // The centre of the button on screen: x 100 with width 40 gives 120.
            path.push_back({r.x + r.width / 2, r.y + r.height / 2});
            if (path.size() == 12) break;
        }
        if (scene == Scene::InventoryDrag) {
            // The pointer moves first and gets a frame there, so the press lands on the first
            // button. The mouse then stays down, which makes every later move a drag.
            if (!path.empty()) g.h.MovePointer(path[0]);
            g.h.Step();
            g.h.PressMouse(0);
            g.h.Step();
        }
    }
    std::vector<double> cpu;
    // Room for all samples is taken before allocs0 is read, so the push_back in the loop adds no
    // allocations to the count.
    cpu.reserve(static_cast<size_t>(state.max_iterations));
    const long allocs0 = bench::AllocationCount();
    size_t step = 0;
    for (auto _ : state) {
        // The index wraps, so with 12 points step 12 returns to point 0. The move lies outside the
        // processor time sample, but inside the library's own timing and the allocation count.
        if (scene == Scene::InventoryDrag && !path.empty()) g.h.MovePointer(path[step++ % path.size()]);
        const double t0 = bench::ProcessCpuSeconds();
        g.h.Step();
        cpu.push_back(bench::ProcessCpuSeconds() - t0);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - allocs0) / static_cast<double>(state.iterations());
    std::sort(cpu.begin(), cpu.end());
    // A run skipped with an error makes no iterations and so leaves no samples to index.
    if (!cpu.empty()) {
        // With 600 samples the median is entry 300 and the 99th percentile entry 594, so six
        // samples lie at or above the latter. The factor turns seconds into microseconds.
        state.counters["cpu_p50_us"] = cpu[cpu.size() / 2] * 1e6;
        state.counters["cpu_p99_us"] = cpu[std::min(cpu.size() - 1, cpu.size() * 99 / 100)] * 1e6;
    }
}
void BM_EmptyFrame(benchmark::State& state) { Frames(state, Scene::Empty); }
void BM_InventoryIdleFrame(benchmark::State& state) { Frames(state, Scene::InventoryIdle); }
void BM_InventoryDragFrame(benchmark::State& state) { Frames(state, Scene::InventoryDrag); }
// The fixed count gives all three benchmarks the same number of samples, which keeps their
// percentiles comparable.
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_InventoryIdleFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_InventoryDragFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
