#pragma once
// A drill running in the real training scene: the scene loaded as the game loads it, the drill's
// discipline bought and its instruction read, the drill started with a combo of 450; headless, or
// drawn at 1920x1080 (BenchScreen.h).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "BenchScene.h"
#include "BenchScreen.h"
#include "app/GlobalInstaller.h"
#include "engine/core/Enum.h"
#include "engine/di/Contexts.h"
#include "engine/testing/Harness.h"
#include "library/GameStats.h"
#include "library/ZBExtCollection.h"
#include "library/UserSettings.h"
#include "library/ZBGlobalInstaller.h"
#include "state/HeroState.h"
#include "state/TrainingState.h"
#include "training/MainTraining.h"
#include "training/ProgressManager.h"
#include "training/TrainingManager.h"

namespace bench {

/// Sets one of the hero's main stats in the run's hero state.
inline void SetHeroStat(MainStats stat, float value) {
    engine::ProjectContext::Get().Container().Resolve<HeroState*>()->Stats().At(engine::Str(stat)) = value;
}

struct DrillRun {
    static constexpr uint32_t kShuffleSeed = 20261229;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<engine::testing::Harness> harness;
    Training::TrainingManager* manager = nullptr;

    DrillRun() = default;
    DrillRun(MainStats stat, Device device) { Start<Training::TrainingManager>(stat, device, [](engine::DiContainer&) {}); }

    /// The drill of `stat`, running; `beforeReload` prepares the project (stats, state) before
    /// the scene is loaded for the run.
    template <typename Drill, typename Prepare>
    Drill* Start(MainStats stat, Device device, Prepare beforeReload) {
        if (device != Device::Headless) screen = std::make_unique<Screen>(device);
        harness = std::make_unique<engine::testing::Harness>();
        // The wave bags shuffle with a generator of their own, seeded from the clock: seeded here
        // (the harness seeds the shared one), so a run draws the same waves every time.
        RUzevivur::ZBExtCollection::Rng().Seed(kShuffleSeed);
        if (screen) screen->Attach(harness->Platform());
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        RUzevivur::UserSettings::ApplyKeyboardLayout();
        harness->GetWorld().LoadSceneNow("Training");
        harness->Step(60);
        const std::string name(engine::Str(stat));
        RUzevivur::GameStats::Set(name + "InstructionDone", 1);
        project.Container().Resolve<Training::TrainingState*>()->Unlocked().Set(name, true);
        beforeReload(project.Container());
        harness->GetWorld().LoadSceneNow("Training");
        harness->Step(5);
        auto* main = harness->GetWorld().FindObjectOfType<Training::MainTraining>();
        manager = main->Manager(stat);
        auto* drill = static_cast<Drill*>(manager);
        Training::MainTraining::SetRunning(true);
        Training::MainTraining::SetCurrent(stat);
        drill->start();
        drill->Progress()->SetCombo(450);
        return drill;
    }
    ~DrillRun() {
        harness.reset();
        screen.reset();
    }
};

/// A run's frames after it reached steady play, against the empty frame measured in the same run.
template <typename Run>
void MeasureDrill(benchmark::State& state, Device device, engine::Vector3 camera, float size) {
    const double empty = EmptyFrameSeconds(camera, size, device);
    Run run(device);
    for (int i = 0; i < 240; ++i) run.Frame();  // into steady play
    MeasureFrames(state, empty, [&] {
        run.Frame();
        return run.drill->Enabled();  // still in the drill, not back in the lobby
    });
    state.counters["combo"] = run.drill->Progress()->Combo();
}

}  // namespace bench
