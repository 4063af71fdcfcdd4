// Sprites a frame through our batcher (sprite renderers -> draw list -> sort -> SDL submission)
// against a raw SDL_RenderCopyF loop of the same sprites on the same renderer, in the same run.
//
// Arguments: the renderer (0: SDL's software renderer on an offscreen 1920x1080 canvas; 1: SDL's
// opengl renderer on a 1920x1080 window, which needs a display: run under Xvfb, where it is Mesa's
// llvmpipe) and the number of sprites (1k, 5k, 20k).
//
//   BM_BatcherVsRaw   both loops alternate frame by frame; reports both rates and their ratio in
//                     wall time, in processor time and from each side's median frame
//                     (`median_ratio`, which a stall of the driver's every few frames does not
//                     move) (goal: at least 0.95), and each loop's
//                     frame split into handing it to SDL (_queue_ms, and the median frame's
//                     _queue_median_ms) and the device drawing it (_device_ms)
//   BM_RawVsRaw       the same comparison with the raw loop on both sides: the ratio it gives
//                     (1 within noise) is how far the comparison itself can be trusted
//   BM_RawTrianglesVsRaw  the same sprites as one SDL_RenderGeometry call of indexed quads
//                     against the raw loop: what drawing them as triangles costs by itself, with
//                     no batcher work (on opengl the device's share of the batcher's ratio)
//   BM_DrawListOnly   the batcher's own work without a device (drawables, sort, no submission);
//                     ns/sprite should stay flat from 1k to 20k
//   BM_Batcher        our frame alone, with heap allocations per steady-state frame
//   BM_Raw            the raw loop alone (profile it beside BM_Batcher)
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchScreen.h"
#include "CpuTime.h"
#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/app/HeadlessPlatform.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

namespace {

using namespace engine;
namespace golden = engine::testing::golden;
constexpr float kScale = 0.24f;  // 24-pixel sprites: the per-sprite cost, not the fill, dominates
constexpr int kWidth = 1920, kHeight = 1080;

enum Device { kSoftware = 0, kOpenGL = 1 };

// An opengl renderer on a window of the display (Xvfb here).
using bench::GlWindow;

struct Scene {
    int sprites;
    int device;
    std::unique_ptr<GlWindow> gl;
    std::unique_ptr<golden::Canvas> canvas;
    std::unique_ptr<engine::testing::Harness> h;
    std::vector<SDL_FRect> rects;  // the same sprites for the raw loop
    SDL_Texture* texture = nullptr;
    SDL_Renderer* renderer = nullptr;

    Scene(int count, int dev) : sprites(count), device(dev) {
        Paths::SetAssetsRoot(RENDER_BENCH_ASSETS);
        if (device == kOpenGL) {
            gl = std::make_unique<GlWindow>(kWidth, kHeight);
            if (!gl->ok) return;
            renderer = gl->renderer;
        } else {
            canvas = std::make_unique<golden::Canvas>(kWidth, kHeight);
            renderer = static_cast<SDL_Renderer*>(canvas->Renderer());
        }
        h = std::make_unique<engine::testing::Harness>();
        h->Platform().SetScreenSize(kWidth, kHeight);
        World::Current().Input().OnScreenSize(kWidth, kHeight);
        RenderSystem::Get().SetRenderer(renderer);
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        Sprite* sprite = Sprite::Load("Shapes/Box");
        texture = static_cast<SDL_Texture*>(sprite->GetTexture()->Native());
        RandomGenerator rng(7);
        for (int i = 0; i < sprites; ++i) {
            float x = rng.Range(-9.f, 9.f), y = rng.Range(-5.f, 5.f);
            SceneObject* o = SceneObject::Create("Sprite");
            o->GetTransform().SetPosition({x, y, 0});
            o->GetTransform().SetLocalScale(kScale);
            auto* r = o->AddComponent<SpriteRenderer>();
            r->SetSprite(sprite);
            r->SetSortingOrder(i % 7);  // the sort has real work to do
            float size = 100 * kScale;
            rects.push_back({960 + x * 100 - size / 2, 540 - y * 100 - size / 2, size, size});
        }
        h->Step(3);
    }
    ~Scene() {
        if (h) RenderSystem::Get().SetRenderer(nullptr);
        h.reset();
        canvas.reset();
        gl.reset();
        Paths::SetAssetsRoot({});
    }
    bool Ok() const { return renderer != nullptr; }

    // The frame's work is finished before the clock stops: flushed to the device, and on opengl
    // one pixel read back so that the driver has drawn everything.
    void Finish() {
        SDL_RenderFlush(renderer);
        if (device == kOpenGL) {
            Uint32 pixel;
            SDL_Rect one{0, 0, 1, 1};
            SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        }
    }
    // Where a frame's time goes: handing it to SDL (ours: the drawables, the sort and the
    // submission) and the device drawing it (Finish).
    struct Phases {
        double queue = 0, device = 0;
        std::vector<double> queues;  // each frame's queue time, when kept (not in BM_Batcher: it counts allocations)
        bool keep = false;
    };
    Phases oursPhases, rawPhases;
    template <class Queue>
    void Frame(Phases& phases, Queue&& queue) {
        using Clock = std::chrono::steady_clock;
        auto t0 = Clock::now();
        queue();
        auto t1 = Clock::now();
        Finish();
        phases.queue += std::chrono::duration<double>(t1 - t0).count();
        if (phases.keep) phases.queues.push_back(std::chrono::duration<double>(t1 - t0).count());
        phases.device += std::chrono::duration<double>(Clock::now() - t1).count();
    }
    void BatcherFrame() {
        Frame(oursPhases, [] { RenderSystem::Get().Render(); });
    }
    void RawFrame() { RawFrame(rawPhases); }
    // The same sprites as triangles in one call (the buffers are kept from frame to frame).
    std::vector<SDL_Vertex> quadVertices;
    std::vector<int> quadIndices;
    void RawTrianglesFrame(Phases& phases) {
        Frame(phases, [this] {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            quadVertices.clear();
            quadIndices.clear();
            const SDL_Color white{255, 255, 255, 255};
            for (const SDL_FRect& r : rects) {
                const int b = static_cast<int>(quadVertices.size());
                quadVertices.push_back({{r.x, r.y + r.h}, white, {0, 1}});
                quadVertices.push_back({{r.x + r.w, r.y + r.h}, white, {1, 1}});
                quadVertices.push_back({{r.x + r.w, r.y}, white, {1, 0}});
                quadVertices.push_back({{r.x, r.y}, white, {0, 0}});
                for (int k : {0, 1, 2, 0, 2, 3}) quadIndices.push_back(b + k);
            }
            SDL_RenderGeometry(renderer, texture, quadVertices.data(), static_cast<int>(quadVertices.size()),
                               quadIndices.data(), static_cast<int>(quadIndices.size()));
        });
    }
    void RawFrame(Phases& phases) {
        Frame(phases, [this] {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            for (const SDL_FRect& rect : rects) SDL_RenderCopyF(renderer, texture, nullptr, &rect);
        });
    }
};

const char* DeviceName(int device) { return device == kOpenGL ? "opengl" : "software"; }

void BM_Batcher(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    if (!s.Ok()) {
        state.SkipWithError("no opengl renderer (run under a display, e.g. Xvfb)");
        return;
    }
    state.SetLabel(DeviceName(s.device));
    long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        s.BatcherFrame();
        ++frames;
    }
    state.SetItemsProcessed(frames * s.sprites);
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["drawcalls"] = RenderSystem::Get().Stats().geometryCalls;
}

// The raw loop alone (to profile against BM_Batcher).
void BM_Raw(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    if (!s.Ok()) {
        state.SkipWithError("no opengl renderer (run under a display, e.g. Xvfb)");
        return;
    }
    state.SetLabel(DeviceName(s.device));
    for (auto _ : state) s.RawFrame();
    state.SetItemsProcessed(state.iterations() * s.sprites);
}

// Both loops take turns frame by frame, so that the machine's state is the same for each. The
// "batcher" side is ours, or the raw loop again (a check of the comparison itself: ratio 1), or
// the raw triangles.
enum class Side { Batcher, Raw, RawTriangles };
void Compare(benchmark::State& state, Side side) {
    Scene s(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    if (!s.Ok()) {
        state.SkipWithError("no opengl renderer (run under a display, e.g. Xvfb)");
        return;
    }
    state.SetLabel(DeviceName(s.device));
    using Clock = std::chrono::steady_clock;
    double ours = 0, raw = 0, oursCpu = 0, rawCpu = 0;
    long frames = 0;
    std::vector<double> oursFrames, rawFrames;
    // The first frame drawn and read back after the scene is made takes some 100 ms more (the
    // driver makes what it needs on first use); it is not a steady frame, and it fell on whichever
    // side went first. A few frames of each side are drawn before the clock runs.
    auto frame = [&](bool batcher) {
        if (!batcher) s.RawFrame();
        else if (side == Side::Raw) s.RawFrame(s.oursPhases);
        else if (side == Side::RawTriangles) s.RawTrianglesFrame(s.oursPhases);
        else s.BatcherFrame();
    };
    for (int warm = 0; warm < 3; ++warm) frame(true), frame(false);
    s.oursPhases = {};
    s.rawPhases = {};
    s.oursPhases.keep = s.rawPhases.keep = true;
    std::FILE* trace = nullptr;
    if (const char* f = std::getenv("VIZE_BENCH_TRACE")) trace = std::fopen(f, "w");
    // Which goes first follows the Thue-Morse sequence (frame n is ours when n has an even number
    // of set bits): each side gets the same number of every k-th frame for any k a power of two,
    // so a driver's stall that comes back every few frames (Mesa's llvmpipe here has one every
    // fourth frame) falls as often on either side, which turns drawn at random do not promise.
    for (auto _ : state) {
        const bool batcherFirst = (std::popcount(static_cast<unsigned long>(frames)) & 1) == 0;
        for (int k = 0; k < 2; ++k) {
            const bool batcher = (k == 0) == batcherFirst;
            auto t0 = Clock::now();
            double c0 = bench::ProcessCpuSeconds();
            frame(batcher);
            double dt = std::chrono::duration<double>(Clock::now() - t0).count();
            double dc = bench::ProcessCpuSeconds() - c0;
            (batcher ? ours : raw) += dt;
            (batcher ? oursCpu : rawCpu) += dc;
            (batcher ? oursFrames : rawFrames).push_back(dt);
            if (trace) std::fprintf(trace, "%ld %s %.3f\n", 2 * frames + k, batcher ? "ours" : "raw", dt * 1000);
        }
        ++frames;
    }
    if (trace) std::fclose(trace);
    double oursRate = frames * s.sprites / ours, rawRate = frames * s.sprites / raw;
    state.counters["batcher_sprites/s"] = oursRate;
    state.counters["raw_sprites/s"] = rawRate;
    state.counters["ratio"] = oursRate / rawRate;
    // The same from each side's median frame: a stall of the driver's that comes back every few
    // frames can fall more often on one side in a run of a few dozen frames; the median of each
    // side's frames does not see it.
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    if (frames > 0) state.counters["median_ratio"] = median(rawFrames) / median(oursFrames);
    if (frames > 0) {
        // Each side's median time to hand a frame to SDL: the mean below moves with every
        // preemption on a busy machine, the median hardly.
        state.counters["batcher_queue_median_ms"] = median(s.oursPhases.queues) * 1000;
        state.counters["raw_queue_median_ms"] = median(s.rawPhases.queues) * 1000;
    }
    state.counters["batcher_queue_ms"] = s.oursPhases.queue * 1000 / static_cast<double>(frames);
    state.counters["batcher_device_ms"] = s.oursPhases.device * 1000 / static_cast<double>(frames);
    state.counters["raw_queue_ms"] = s.rawPhases.queue * 1000 / static_cast<double>(frames);
    state.counters["raw_device_ms"] = s.rawPhases.device * 1000 / static_cast<double>(frames);
    // The same ratio in processor time (the driver's threads included): on a machine shared with
    // other work, time spent waiting for a processor does not count against either side.
    state.counters["cpu_ratio"] = rawCpu / oursCpu;
}

void BM_BatcherVsRaw(benchmark::State& state) { Compare(state, Side::Batcher); }
void BM_RawVsRaw(benchmark::State& state) { Compare(state, Side::Raw); }
void BM_RawTrianglesVsRaw(benchmark::State& state) { Compare(state, Side::RawTriangles); }

// The batcher's own work (drawables, sort) without a device.
void BM_DrawListOnly(benchmark::State& state) {
    Scene s(static_cast<int>(state.range(0)), kSoftware);
    RenderSystem::Get().SetRenderer(nullptr);
    for (auto _ : state) RenderSystem::Get().Render();
    state.SetItemsProcessed(state.iterations() * s.sprites);
    state.counters["time/sprite"] = benchmark::Counter(static_cast<double>(state.iterations() * s.sprites),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int device : {kSoftware, kOpenGL})
        for (int n : {1000, 5000, 20000}) b->Args({device, n});
    b->ArgNames({"renderer", "sprites"});
}

// The comparisons run long enough for the turns to even out (iterations are counted in
// this thread's processor time; on opengl the driver's threads do most of the drawing).
BENCHMARK(BM_BatcherVsRaw)->Apply(Sizes)->MinTime(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawVsRaw)->Apply(Sizes)->MinTime(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawTrianglesVsRaw)->Apply(Sizes)->MinTime(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batcher)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Raw)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawListOnly)->Arg(1000)->Arg(5000)->Arg(20000)->ArgName("sprites")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
