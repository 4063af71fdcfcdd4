#pragma once
// Shared pieces of the frame benchmarks: the main camera, and the empty frame every ratio is
// measured against in the same run.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchScreen.h"
#include "CpuTime.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

namespace bench {

inline void MakeCamera(engine::Vector3 position, float orthographicSize) {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().SetPosition(position);
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(orthographicSize);
}

/// Mean seconds of an empty frame with a camera, drawn on `device` (cleared and shown).
inline double EmptyFrameSeconds(engine::Vector3 cameraPosition, float orthographicSize, Device device = Device::Headless) {
    std::unique_ptr<Screen> screen;  // outlives the world
    engine::testing::Harness h;
    screen = AttachScreen(device, h.Platform());
    MakeCamera(cameraPosition, orthographicSize);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            h.Step();
            FinishFrame();
        }
    };
    frames(10);
    const int n = 300;
    auto t0 = std::chrono::steady_clock::now();
    frames(n);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
}

/// Runs `frame` once per benchmark iteration and sets the frame counters: processor time per
/// frame (median and 99th percentile), the empty frame's, their ratio, heap allocations per
/// frame (operator new's, and the C allocator's apart) and the number of frames that allocated. `frame`
/// returns false to stop the measure early (reported as an error). With VIZE_BENCH_TRACE=file, each frame's
/// processor time (ms) is written there, one a line, in frame order: where the slow frames fall. With
/// VIZE_BENCH_ALLOC_TRACE set, every allocation made in the measured frames writes its call stack to the
/// standard error: what allocates.
template <typename Frame>
void MeasureFrames(benchmark::State& state, double emptySeconds, Frame frame) {
    std::vector<double> cpu;
    cpu.reserve(static_cast<size_t>(std::max<benchmark::IterationCount>(state.max_iterations, 1)));
    std::vector<engine::RenderStats> drawn;
    const bool traced = std::getenv("VIZE_BENCH_TRACE") != nullptr;
    if (traced) drawn.reserve(cpu.capacity());
    long allocs = 0, mallocs = 0, frames = 0, allocating = 0;
    TraceAllocations(true);
    for (auto _ : state) {
        const long a0 = AllocationCount(), m0 = MallocCount();
        const double t0 = ProcessCpuSeconds();
        const bool going = frame();
        FinishFrame();
        cpu.push_back(ProcessCpuSeconds() - t0);
        if (traced) drawn.push_back(engine::RenderSystem::Get().Stats());
        const long made = AllocationCount() - a0;
        allocs += made;
        mallocs += MallocCount() - m0;
        allocating += made > 0 ? 1 : 0;
        ++frames;
        if (!going) {
            state.SkipWithError("the measured run ended early");
            break;
        }
    }
    TraceAllocations(false);
    if (const char* f = std::getenv("VIZE_BENCH_TRACE")) {
        if (FILE* out = std::fopen(f, "w")) {
            const engine::Vector2 screen = engine::Camera::ScreenSize();
            const double area = screen.x > 0 && screen.y > 0 ? static_cast<double>(screen.x) * screen.y : 1;
            for (size_t i = 0; i < cpu.size(); ++i)
                std::fprintf(out, "%.3f %d %d %d %.2f\n", cpu[i] * 1e3, drawn[i].copies, drawn[i].turnedCopies,
                             drawn[i].geometryCalls, drawn[i].pixelsFilled / area);
            std::fclose(out);
        }
    }
    std::sort(cpu.begin(), cpu.end());
    auto at = [&](double q) { return cpu.empty() ? 0.0 : cpu[std::min(cpu.size() - 1, static_cast<size_t>(q * cpu.size()))]; };
    state.counters["cpu_p50_ms"] = at(0.5) * 1e3;
    state.counters["cpu_p99_ms"] = at(0.99) * 1e3;
    state.counters["empty_frame_ms"] = emptySeconds * 1e3;
    state.counters["p50_over_empty"] = emptySeconds > 0 ? at(0.5) / emptySeconds : 0;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
    // The C allocator's blocks apart (Box2D's, SDL's, the libraries').
    state.counters["mallocs_per_frame"] =
        frames ? static_cast<double>(mallocs) / static_cast<double>(frames) : 0;
    // How many frames allocated at all: a few event frames (a medal, a pool growing) or every one.
    state.counters["allocating_frames"] = static_cast<double>(allocating);
}

/// A scene run (`Run(Device)` with `Frame()`, and `Ready()` when it can fail to start) measured frame by frame after `warmUp` frames, next
/// to the empty frame of a camera at `camera` with `size`. `after` runs once the frames are
/// measured, with the scene still up (more counters).
template <typename Run, typename After = void (*)(benchmark::State&)>
void MeasureScene(benchmark::State& state, Device device, engine::Vector3 camera, float size, int warmUp = 600,
                  After after = nullptr) {
    const double empty = EmptyFrameSeconds(camera, size, device);
    Run run(device);
    if (device != Device::Headless && !engine::RenderSystem::Get().Renderer()) {
        state.SkipWithError("no device (opengl needs a display, e.g. Xvfb)");
        return;
    }
    if constexpr (requires { run.Ready(); }) {
        if (!run.Ready()) {
            state.SkipWithError("the scene did not start");
            return;
        }
    }
    for (int i = 0; i < warmUp; ++i) {  // arrivals, pools and caches settle
        run.Frame();
        FinishFrame();
    }
    MeasureFrames(state, empty, [&] {
        run.Frame();
        return true;
    });
    if (after) after(state);
}

}  // namespace bench
