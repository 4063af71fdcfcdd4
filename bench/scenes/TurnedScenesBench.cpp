// Turned frames on SDL's software renderer at 1920x1080, each against upright frames of the same
// scene measured in the same run, alternated in short blocks so that the machine's moods fall on
// both:
//   fight   a fight of three enemies (bench/combat_scene/FightRun.h) whose camera rolls as a hit's
//           shake rolls it (a new angle every frame, up to the shake's largest), against the same
//           fight with the camera level;
//   map     the world map's opening (its first three seconds after the load: the camera settling
//           over the fog, each cloud turned its own way) for a new game and for mid game (two
//           chapters won, less fog), against the same opening with every cloud upright.
// Counters: processor time per frame (median and 99th percentile) of both, their ratios, the fill
// per frame against the screen's area and the copies drawn turned in a frame. With
// VIZE_BENCH_TRACE=file, the fight's frames in the order drawn, one a line: "upright" or "turned",
// the frame's place in its block of 20, its processor time and wall time (ms) and its fill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchScene.h"
#include "BenchScreen.h"
#include "CpuTime.h"
#include "FightRun.h"
#include "GameBench.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "library/CameraShake.h"
#include "library/UserSettings.h"
#include "map/Cloud.h"
#include "state/StagesState.h"

namespace {

/// Frame times of one way of drawing, and what its frames drew.
struct Side {
    std::vector<double> cpu;
    double fill = 0, turned = 0;
    int frames = 0;

    void Add(double seconds) {
        cpu.push_back(seconds);
        const engine::RenderStats& s = engine::RenderSystem::Get().Stats();
        const engine::Vector2 screen = engine::Camera::ScreenSize();
        if (screen.x > 0 && screen.y > 0) fill += s.pixelsFilled / (screen.x * screen.y);
        turned += s.turnedCopies;
        ++frames;
    }
    double At(double q) {
        std::sort(cpu.begin(), cpu.end());
        return cpu.empty()
                   ? 0
                   : cpu[std::min(cpu.size() - 1, static_cast<size_t>(q * static_cast<double>(cpu.size())))];
    }
};

template <typename Frame>
double Timed(Frame&& frame) {
    const double t0 = bench::ProcessCpuSeconds();
    frame();
    bench::FinishFrame();
    return bench::ProcessCpuSeconds() - t0;
}

void Report(benchmark::State& state, Side& upright, Side& turned) {
    const double u50 = upright.At(0.5), u99 = upright.At(0.99), t50 = turned.At(0.5), t99 = turned.At(0.99);
    state.counters["upright_p50_ms"] = u50 * 1e3;
    state.counters["upright_p99_ms"] = u99 * 1e3;
    state.counters["turned_p50_ms"] = t50 * 1e3;
    state.counters["turned_p99_ms"] = t99 * 1e3;
    state.counters["turned_over_upright_p50"] = u50 > 0 ? t50 / u50 : 0;
    state.counters["turned_p99_over_upright_p50"] = u50 > 0 ? t99 / u50 : 0;
    state.counters["fill_over_screen"] = turned.frames ? turned.fill / turned.frames : 0;
    state.counters["turned_copies"] = turned.frames ? turned.turned / turned.frames : 0;
    state.counters["upright_turned_copies"] = upright.frames ? upright.turned / upright.frames : 0;
}

// ---- the fight's roll ----

void BM_FightRollSoftware1080p(benchmark::State& state) {
    bench::FightRun run(bench::Device::Software);
    if (!run.Ready()) {
        state.SkipWithError("the fight did not start");
        return;
    }
    // The rolls come from here alone: the fight's own hits leave the camera as it is.
    UserSettings::SetScreenShake(false);
    for (int i = 0; i < 600; ++i) run.Frame();
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) {
        state.SkipWithError("no camera");
        return;
    }
    engine::Transform& t = cam->GetTransform();
    Side upright, turned;
    FILE* trace =
        std::getenv("VIZE_BENCH_TRACE") ? std::fopen(std::getenv("VIZE_BENCH_TRACE"), "w") : nullptr;
    auto measured = [&](Side& side, const char* name, int k) {
        const auto w0 = std::chrono::steady_clock::now();
        side.Add(Timed([&] { run.Frame(); }));
        if (!trace) return;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
        const engine::Vector2 screen = engine::Camera::ScreenSize();
        std::fprintf(trace, "%s %d %.3f %.3f %.2f\n", name, k, side.cpu.back() * 1e3, wall,
                     engine::RenderSystem::Get().Stats().pixelsFilled / std::max(1.f, screen.x * screen.y));
    };
    int frame = 0;
    for (auto _ : state) {
        for (int k = 0; k < 20; ++k, ++frame) {
            t.SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
            measured(upright, "upright", k);
        }
        for (int k = 0; k < 20; ++k, ++frame) {
            // A punch's swing: a new angle each frame, within the largest roll.
            const float angle = RUzevivur::CameraShake::MaxRoll * std::sin(static_cast<float>(frame) * 0.7f);
            t.SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
            measured(turned, "turned", k);
        }
    }
    if (trace) std::fclose(trace);
    t.SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    Report(state, upright, turned);
}
BENCHMARK(BM_FightRollSoftware1080p)->Iterations(25)->Unit(benchmark::kMillisecond);

// ---- the map's opening ----

struct MapOpening {
    bench::Screen screen{bench::Device::Software};  // outlives the world
    bench::GameWorld game;

    explicit MapOpening(int stagesWon) {
        screen.Attach(game.h.Platform());
        auto* stages = game.Resolve<Map::StagesState>();
        for (int i = 0; i < stagesWon; ++i)
            stages->SetState("Combat" + std::to_string(i), Map::StageState::Complete);
        game.Load("Map");  // the persistent scenes boot once
        game.Load("Empty");
    }
    /// Loads the map and draws its first three seconds into `side`, its clouds turned or upright.
    bool Open(Side& side, bool turnClouds) {
        if (!game.Load("Map")) return false;
        if (!turnClouds)
            for (Map::Cloud* c : game.h.GetWorld().FindObjectsOfType<Map::Cloud>(true))
                if (engine::SpriteRenderer* s = c->sprite.Get())
                    s->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
        for (int i = 0; i < 180; ++i) side.Add(Timed([&] { game.h.Step(); }));
        return game.Load("Empty");
    }
};

void BM_MapOpeningSoftware1080p(benchmark::State& state) {
    MapOpening map(static_cast<int>(state.range(0)));
    Side upright, turned;
    Side warm;
    map.Open(warm, true);  // first visits: pictures rasterised
    for (auto _ : state) {
        if (!map.Open(upright, false) || !map.Open(turned, true)) {
            state.SkipWithError("the map did not load");
            return;
        }
    }
    Report(state, upright, turned);
}
BENCHMARK(BM_MapOpeningSoftware1080p)
    ->ArgName("won")
    ->Arg(0)
    ->Arg(27)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
