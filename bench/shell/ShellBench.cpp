// The shell's start-up costs, each against loading an empty scene in the same run: a headless cold
// start from the title through the boot of the persistent scenes back to the title's first frame,
// and rendering every sound recipe of the game to PCM.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "app/GlobalInstaller.h"
#include "scenes/MainBase.h"
#include "scenes/ScenesManager.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Resources.h"
#include "engine/di/Contexts.h"
#include "engine/testing/Harness.h"
#include "library/ZBGlobalInstaller.h"
#include "persistence/SaveSystem.h"
#include "library/UserSettings.h"

namespace {

void Fresh() {
    MainBase::ResetForTests();
    ScenesManager::SetTransitioning(false);
    RUzevivur::SaveSystem::ResetForTests();
    RUzevivur::UserSettings::ResetForTests();
}

// The reference: an empty scene file loaded into a fresh world.
void BM_EmptySceneLoad(benchmark::State& state) {
    const auto root = std::filesystem::temp_directory_path() / "vize-bench-empty";
    std::filesystem::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes" / "Empty.json") << R"({"objects": []})";
    engine::Paths::SetAssetsRoot(root);
    for (auto _ : state) {
        engine::testing::Harness h;
        h.GetWorld().LoadSceneNow("Empty");
        h.Step();
    }
    engine::Paths::SetAssetsRoot({});
}
BENCHMARK(BM_EmptySceneLoad)->Unit(benchmark::kMillisecond);

void BM_ColdStartToTheTitle(benchmark::State& state) {
    for (auto _ : state) {
        Fresh();
        engine::testing::Harness h;
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        h.GetWorld().LoadSceneNow("MainTitle");
        int titles = 0;
        h.GetWorld().SceneLoaded.Add([&](const std::string& s) { titles += s == "MainTitle"; });
        h.RunUntil([&] { return titles == 1; }, 200);
        h.Step();  // the title's first frame after the chain
    }
    Fresh();
}
BENCHMARK(BM_ColdStartToTheTitle)->Unit(benchmark::kMillisecond);

void BM_RenderEveryRecipe(benchmark::State& state) {
    const auto groups = engine::SoundLibrary::GroupNames();
    const auto clips = engine::SoundLibrary::ClipNames();
    size_t frames = 0;
    for (auto _ : state) {
        engine::SoundLibrary library;  // nothing cached between runs
        for (const auto& g : groups)
            if (engine::SoundAsset* a = library.Group(g))
                for (size_t v = 0; v < a->VariationCount(); ++v) frames += a->Render(v, engine::Synth::StepsPerUnit).Frames();
        for (const auto& c : clips)
            if (engine::SoundAsset* a = library.Clip(c)) frames += a->Render(0, engine::Synth::StepsPerUnit).Frames();
    }
    benchmark::DoNotOptimize(frames);
    state.counters["recipes"] = static_cast<double>(groups.size() + clips.size());
}
BENCHMARK(BM_RenderEveryRecipe)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
