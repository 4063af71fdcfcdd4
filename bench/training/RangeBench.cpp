// The range drill at its busiest (a combo kept at 400 and more, every wave kind open, a scripted
// archer shooting the nearest live target several times a second): processor time per frame,
// median and 99th percentile, headless, against the empty frame measured in the same run; and heap
// allocations per steady frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "BenchScene.h"
#include "CpuTime.h"
#include "app/GlobalInstaller.h"
#include "engine/di/Contexts.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "library/GameStats.h"
#include "library/UserSettings.h"
#include "library/ZBGlobalInstaller.h"
#include "state/TrainingState.h"
#include "training/HeroBow.h"
#include "training/MainTraining.h"
#include "training/ProgressManager.h"
#include "training/TrainingRange.h"
#include "ui/ZBButton.h"

namespace {

struct RangeRun {
    std::unique_ptr<engine::testing::Harness> harness;
    Training::TrainingRange* drill = nullptr;
    int frame = 0;
    int peak = 0;
    std::vector<Training::TargetBase*> targets;  // kept: the player's own look at the field allocates nothing

    RangeRun() {
        harness = std::make_unique<engine::testing::Harness>();
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        RUzevivur::UserSettings::ApplyKeyboardLayout();
        harness->GetWorld().LoadSceneNow("Training");
        harness->Step(60);
        RUzevivur::GameStats::Set("RangeInstructionDone", 1);
        project.Container().Resolve<Training::TrainingState*>()->Unlocked().Set("Range", true);
        harness->GetWorld().LoadSceneNow("Training");
        harness->Step(5);
        auto* main = harness->GetWorld().FindObjectOfType<Training::MainTraining>();
        drill = static_cast<Training::TrainingRange*>(main->Manager(MainStats::Range));
        Training::MainTraining::SetRunning(true);
        Training::MainTraining::SetCurrent(MainStats::Range);
        drill->start();
        drill->Wave()->Pool().SetRank(4);  // every wave kind
        drill->Progress()->SetCombo(450);
    }
    static bool overButton(engine::Vector2 pixel) {
        const engine::RaycastHit hit = engine::EventSystem::Current().Raycast(pixel);
        const engine::Graphic* g = hit.graphic.Get();
        return g && g->Owner().GetComponentInParent<RUzevivur::UI::ZBButton>() != nullptr;
    }
    void Frame() {
        ++frame;
        if (frame % 10 == 0) {
            drill->AllTargets(targets);
            for (Training::TargetBase* t : targets)
                if (t->Owner().ActiveInHierarchy() && t->Enabled()) {
                    const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(t->GetTransform().Position());
                    // A target behind a button (the back button in its corner) is not shot at: the
                    // click would leave the drill and the frames measured would be the lobby's.
                    if (overButton({s.x, s.y})) continue;
                    harness->MovePointer({s.x, s.y});
                    break;
                }
            harness->PressMouse(0);
        } else if (frame % 10 == 1) {
            harness->ReleaseMouse(0);
        }
        if (drill->Progress()->Combo() < 400) drill->Progress()->SetCombo(450);
        harness->Step();
        int alive = 0;
        drill->AllTargets(targets);
        for (Training::TargetBase* t : targets) alive += t->Owner().ActiveInHierarchy() ? 1 : 0;
        peak = std::max(peak, alive);
    }
};

void BM_RangeBusiestWavesHeadless(benchmark::State& state) {
    const double empty = bench::EmptyFrameSeconds({0, 0, -10}, 8.4f);
    RangeRun run;
    // Into steady play: a minute of play, so that every kind of wave has come and the pools hold
    // the targets the busiest waves need (a pool that still grows is counted in the first run).
    for (int i = 0; i < 3600; ++i) run.Frame();
    bench::MeasureFrames(state, empty, [&] {
        run.Frame();
        return run.drill->Enabled();  // still in the drill, not back in the lobby
    });
    state.counters["targets_peak"] = run.peak;
    state.counters["arrows"] = static_cast<double>(run.drill->Bow()->ArrowPool()->Items().size());
}
BENCHMARK(BM_RangeBusiestWavesHeadless)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
