#pragma once
// A drill running in the real training scene, started as the lobby starts it, its instruction
// already read and a combo of 450: headless, or drawn by the software renderer at 1920x1080.

#include <memory>
#include <string>

#include "app/GlobalInstaller.h"
#include "engine/core/Enum.h"
#include "engine/di/Contexts.h"
#include "engine/render/GoldenImage.h"
#include "engine/testing/Harness.h"
#include "library/GameStats.h"
#include "library/UserSettings.h"
#include "library/ZBGlobalInstaller.h"
#include "training/MainTraining.h"
#include "training/ProgressManager.h"
#include "training/TrainingManager.h"
#include "state/TrainingState.h"

namespace bench {

struct DrillRun {
    std::unique_ptr<engine::testing::golden::Canvas> picture;
    std::unique_ptr<engine::testing::Harness> harness;

    /// The drill of `stat`, running; `beforeReload` prepares the project (stats, state) before
    /// the scene is loaded for the run.
    template <typename Drill, typename Prepare>
    Drill* Start(MainStats stat, bool draw, Prepare beforeReload) {
        if (draw) picture = std::make_unique<engine::testing::golden::Canvas>(1920, 1080);
        harness = std::make_unique<engine::testing::Harness>();
        if (picture) picture->Attach(harness->Platform());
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
        auto* drill = static_cast<Drill*>(main->Manager(stat));
        Training::MainTraining::SetRunning(true);
        Training::MainTraining::SetCurrent(stat);
        drill->start();
        drill->Progress()->SetCombo(450);
        return drill;
    }
    ~DrillRun() {
        harness.reset();
        picture.reset();
    }
};

}  // namespace bench
