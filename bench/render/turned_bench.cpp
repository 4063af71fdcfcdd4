// Turned copies on SDL's software renderer at 1920x1080: the three ways to draw a set of pictures
// all turned by the same small angle (a camera's roll), in one run, each a frame of the same
// pictures and each read back so the device has finished:
//   upright                      SDL_RenderCopyF, no turn: the frame every way is compared with
//   way 1 (copy_ex)              SDL_RenderCopyExF with the angle, one call a picture (SDL makes a
//                                smoothed turned surface for each)
//   way 2 (geometry)             SDL_RenderGeometry, two triangles a picture, the turn in the vertices
//   way 3 (target once)          upright into a frame-sized target, then the target turned once
//   way 4 (layer, own turn)      upright into a layer that holds the turned frame's corners, read
//                                back and turned once by our own bilinear pass (TurnedLayer), one
//                                plain copy to the output: what the render system does for a roll
// Counters: ms a frame (median) and its ratio to the upright frame.
// BM_Flash: a screen's colour flash over the frame of 140 pictures, by SDL's blended fill against
// our own pass (OverlayPass), each against the frame without it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/render/OverlayPass.h"
#include "engine/render/TurnedLayer.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr double kAngle = 2.0;  // degrees: a hit's roll

struct Device {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    SDL_Texture* target = nullptr;
    engine::TurnedLayer layer;
    engine::OverlayPass overlay;
    std::vector<uint32_t> readback = std::vector<uint32_t>(static_cast<size_t>(kW) * kH);

    Device() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("turned", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        if (!window) return;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return;
        // A 200x200 picture with a soft edge, as the game's are.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
        auto* px = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                uint8_t* p = px + y * s->pitch + 4 * x;
                const float d = std::hypot(x - 100.f, y - 100.f);
                p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 128;
                p[3] = static_cast<uint8_t>(std::clamp((100 - d) * 40.f, 0.f, 255.f));
            }
        picture = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
        SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    }
    ~Device() {
        layer.Release();
        overlay.Release();
        if (target) SDL_DestroyTexture(target);
        if (picture) SDL_DestroyTexture(picture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool Ok() const { return picture && target; }
    void Finish() { SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, readback.data(), kW * 4); }
};

enum Way { Upright, CopyEx, Geometry, TargetOnce, OwnTurn };

// `count` pictures in a grid over the frame.
void Frame(Device& d, Way way, int count) {
    SDL_Renderer* r = d.renderer;
    SDL_SetRenderDrawColor(r, 40, 44, 60, 255);
    if (way == TargetOnce) SDL_SetRenderTarget(r, d.target);
    const engine::TurnedLayer::Size size = engine::TurnedLayer::For(kW, kH, kAngle);
    if (way == OwnTurn) d.layer.Begin(r, size);
    SDL_RenderClear(r);
    const int cols = 16;
    const double a = kAngle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    static std::vector<SDL_Vertex> verts;
    static std::vector<int> idx;
    verts.clear();
    idx.clear();
    for (int i = 0; i < count; ++i) {
        const SDL_FRect dst{static_cast<float>((i % cols) * 118), static_cast<float>((i / cols % 9) * 118), 200, 200};
        if (way == Upright || way == TargetOnce || way == OwnTurn) {
            SDL_FRect at = dst;
            if (way == OwnTurn) at.x += static_cast<float>(size.marginX), at.y += static_cast<float>(size.marginY);
            SDL_RenderCopyF(r, d.picture, nullptr, &at);
        } else if (way == CopyEx) {
            SDL_RenderCopyExF(r, d.picture, nullptr, &dst, kAngle, nullptr, SDL_FLIP_NONE);
        } else {
            const float cx = dst.x + 100, cy = dst.y + 100;
            const float corner[4][2] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            const int base = static_cast<int>(verts.size());
            for (int k = 0; k < 4; ++k) {
                const float x = corner[k][0], y = corner[k][1];
                verts.push_back({{static_cast<float>(cx + x * c - y * s), static_cast<float>(cy + x * s + y * c)},
                                 {255, 255, 255, 255},
                                 {uv[k][0], uv[k][1]}});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
        }
    }
    if (way == Geometry)
        SDL_RenderGeometry(r, d.picture, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
    if (way == TargetOnce) {
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopyEx(r, d.target, nullptr, nullptr, kAngle, nullptr, SDL_FLIP_NONE);
    }
    if (way == OwnTurn) {
        // From the view's pixels to the layer's: turned about the middle.
        engine::PixelMap m;
        m.ux = c, m.uy = s, m.vx = -s, m.vy = c;
        const double mx = kW / 2.0, my = kH / 2.0;
        m.u0 = mx + size.marginX - c * mx - s * my;
        m.v0 = my + size.marginY + s * mx - c * my;
        d.layer.End(r, 0, 0, kW, kH, m);
    }
    d.Finish();
}

// The median of `frames` runs of `frame`, in ms.
template <typename F>
double MedianMs(int frames, F&& frame) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double MedianMs(Device& d, Way way, int count, int frames) {
    return MedianMs(frames, [&] { Frame(d, way, count); });
}

void BM_TurnedCopies(benchmark::State& state) {
    Device d;
    if (!d.Ok()) {
        state.SkipWithError("no software renderer here");
        return;
    }
    const Way way = static_cast<Way>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    for (Way w : {Upright, way}) Frame(d, w, count);  // first use
    double upright = 0, turned = 0;
    for (auto _ : state) {
        // Alternated, so that the machine's moods fall on both.
        upright += MedianMs(d, Upright, count, 5);
        turned += MedianMs(d, way, count, 5);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms"] = turned / n;
    state.counters["upright_ms"] = upright / n;
    state.counters["over_upright"] = upright > 0 ? turned / upright : 0;
}

void Ways(benchmark::internal::Benchmark* b) {
    b->ArgNames({"way", "pictures"});
    for (int way : {CopyEx, Geometry, TargetOnce, OwnTurn})
        for (int count : {40, 140}) b->Args({way, count});
}
BENCHMARK(BM_TurnedCopies)->Apply(Ways)->Iterations(6)->Unit(benchmark::kMillisecond);

enum Flash { NoFlash, SdlFill, OwnPass };

double FlashMs(Device& d, Flash flash, int frames) {
    return MedianMs(frames, [&] {
        Frame(d, Upright, 140);
        if (flash == SdlFill) {
            SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(d.renderer, 255, 250, 235, 110);
            SDL_RenderFillRect(d.renderer, nullptr);
        } else if (flash == OwnPass) {
            d.overlay.Draw(d.renderer, kW, kH, SDL_GetWindowPixelFormat(d.window), 255, 250, 235, 110);
        }
        d.Finish();
    });
}

void BM_Flash(benchmark::State& state) {
    Device d;
    if (!d.Ok()) {
        state.SkipWithError("no software renderer here");
        return;
    }
    for (Flash f : {NoFlash, SdlFill, OwnPass}) FlashMs(d, f, 1);  // first use
    double none = 0, fill = 0, own = 0;
    for (auto _ : state) {
        none += FlashMs(d, NoFlash, 5);
        fill += FlashMs(d, SdlFill, 5);
        own += FlashMs(d, OwnPass, 5);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = none / n;
    state.counters["sdl_fill_extra_ms"] = (fill - none) / n;
    state.counters["own_pass_extra_ms"] = (own - none) / n;
}
BENCHMARK(BM_Flash)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
