// What the frame loop costs with nothing to draw: an empty scene in the game's own window, through
// the game's own loop and pacer, for a fixed time. It prints the process's processor time over the
// second half of the run as a share of one core, and the frames run and presented in that half.
//
//   bench_pacing [--seconds S] [--size WxH] [--minimised] [--every-frame]
//
// Run it under the renderer to measure (SDL_RENDER_DRIVER=software or opengl). --minimised
// minimises the window after a second (a window manager must be running for that);
// --every-frame clears and presents every frame, as if the screen never stood still, so that
// only the pacing keeps the rate down.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "CpuTime.h"
#include "engine/app/App.h"
#include "engine/app/SdlPlatform.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

int main(int argc, char** argv) {
    double seconds = 20;
    int width = 1280, height = 720;
    bool minimised = false, everyFrame = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (std::strcmp(argv[i], "--minimised") == 0) minimised = true;
        else if (std::strcmp(argv[i], "--every-frame") == 0) everyFrame = true;
        else {
            std::fprintf(stderr, "usage: %s [--seconds S] [--size WxH] [--minimised] [--every-frame]\n", argv[0]);
            return 2;
        }
    }
    const auto root = std::filesystem::temp_directory_path() / "vize-bench-pacing";
    std::filesystem::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes" / "Empty.json") << R"({"objects": []})";
    engine::Paths::SetAssetsRoot(root);

    engine::AppConfig config;
    config.title = "Vize pacing";
    config.windowWidth = width;
    config.windowHeight = height;
    engine::App app(std::make_unique<engine::SdlPlatform>(), config);
    if (!app.Open()) return 1;
    engine::RenderSystem::Get();  // as the game makes it before its first scene
    if (everyFrame) engine::RenderSystem::Get().SetSkipUnchangedFrames(false);
    if (!app.GetWorld().LoadSceneNow("Empty")) return 1;

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    bool hid = false, measuring = false;
    double cpu0 = 0, wall0 = 0;
    long frames0 = 0, frames = 0, presented0 = 0;
    while (app.Step()) {
        ++frames;
        if (minimised && !hid && elapsed() > 1) {
            SDL_MinimizeWindow(static_cast<SDL_Window*>(app.GetPlatform().NativeWindow()));
            hid = true;
        }
        if (!measuring && elapsed() > seconds / 2) {
            measuring = true;
            cpu0 = bench::ProcessCpuSeconds();
            wall0 = elapsed();
            frames0 = frames;
            presented0 = app.FramesPresented();
        }
        if (elapsed() > seconds) break;
    }
    const double wall = elapsed() - wall0;
    std::printf("%dx%d%s%s: %.1f %% of a core, %.1f frames/s run, %.1f presented\n", width, height,
                minimised ? " minimised" : "", everyFrame ? " every frame" : "", 100 * (bench::ProcessCpuSeconds() - cpu0) / wall,
                static_cast<double>(frames - frames0) / wall,
                static_cast<double>(app.FramesPresented() - presented0) / wall);
    return 0;
}
