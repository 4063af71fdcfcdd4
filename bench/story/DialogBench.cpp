// The dialog box typing three lines (Neutral, Shout, Declaim) against the same empty scene with
// the box hidden, in the same run, drawn at 1920x1080 by SDL's software renderer: CPU time, heap
// allocations and text-texture rebuilds per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "AllocationCounter.h"
#include "app/GlobalInstaller.h"
#include "engine/di/Contexts.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "library/ZBGlobalInstaller.h"
#include "scenes/Dialog.h"

namespace {

struct Screen {
    Screen() : picture(1920, 1080) {
        harness = std::make_unique<engine::testing::Harness>();
        picture.Attach(harness->Platform());
        engine::RenderSystem::Get();
        auto& project = engine::ProjectContext::Get();
        project.AddInstaller<RUzevivur::ZBGlobalInstaller>();
        project.AddInstaller<GlobalInstaller>();
        project.Install();
        harness->GetWorld().LoadSceneNow("Empty");
        box = project.Container().Resolve<engine::Ref<Dialog>>().Get();
        harness->Step(3);
    }
    int TextBuilds() const {
        int n = 0;
        for (engine::Text* t : box->Owner().GetComponentsInChildren<engine::Text>(true)) n += t->TextureBuilds();
        return n;
    }
    engine::testing::golden::Canvas picture;  // outlives the world
    std::unique_ptr<engine::testing::Harness> harness;
    Dialog* box = nullptr;
};

const std::vector<std::string> kLines{
    "Your stance is getting better. Your face, less so. Keep your guard up, and your chin down.",
    "[shout]NOW SWING! HARDER! AGAIN!",
    "[declaim]A blade is only as sharp as the hand that swings it."};

void Report(benchmark::State& state, double seconds, long frames, long allocs, int builds) {
    state.counters["ms_per_frame"] = seconds / static_cast<double>(frames) * 1e3;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["text_builds_per_frame"] = static_cast<double>(builds) / static_cast<double>(frames);
}

void BM_BoxHidden(benchmark::State& state) {
    Screen s;
    const long allocs0 = bench::AllocationCount();
    const int builds0 = s.TextBuilds();
    long frames = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        s.harness->Step();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    Report(state, seconds, frames, bench::AllocationCount() - allocs0, s.TextBuilds() - builds0);
}
BENCHMARK(BM_BoxHidden)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_BoxTypingThreeLines(benchmark::State& state) {
    Screen s;
    const bool figure = state.range(0) != 0;
    s.box->Begin("Trainer", "", 0, nullptr, 0.5f, true, figure, kLines);
    s.harness->StepSeconds(0.6f);  // the slide in and the first allocations of the figure
    const long allocs0 = bench::AllocationCount();
    const int builds0 = s.TextBuilds();
    long frames = 0;
    bool pressed = false;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A click on each finished line; the dialog begins again when it has closed.
        if (pressed) s.harness->ReleaseMouse(0), pressed = false;
        else if (s.box->LineComplete()) s.harness->PressMouse(0), pressed = true;
        if (!Dialog::Running() && !s.box->Owner().ActiveSelf())
            s.box->Begin("Trainer", "", 0, nullptr, 0.5f, true, figure, kLines);
        s.harness->Step();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    Report(state, seconds, frames, bench::AllocationCount() - allocs0, s.TextBuilds() - builds0);
}
// With the speaker's figure (1) and without (0).
BENCHMARK(BM_BoxTypingThreeLines)->Unit(benchmark::kMillisecond)->Iterations(600)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
