// 5,000 sprites a frame through our batcher (sprite renderers -> draw list -> sort -> one
// SDL_RenderGeometry per texture run) against a raw SDL_RenderCopyF loop of the same sprites on
// the same renderer, in the same run. BM_BatcherVsRaw reports both rates and their ratio
// (target: at least 0.9). The renderer is SDL's software renderer on an offscreen 1920x1080
// canvas, the one every machine here has; allocations of a steady-state frame are counted too.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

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
constexpr int kSprites = 5000;
constexpr float kScale = 0.24f;  // 24-pixel sprites: the per-sprite cost, not the fill, dominates

struct Scene {
    golden::Canvas canvas{1920, 1080};
    std::unique_ptr<engine::testing::Harness> h;
    std::vector<SDL_FRect> rects;  // the same sprites for the raw loop
    SDL_Texture* texture = nullptr;

    explicit Scene(int sprites) {
        Paths::SetAssetsRoot(RENDER_BENCH_ASSETS);
        h = std::make_unique<engine::testing::Harness>();
        canvas.Attach(h->Platform());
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
        h.reset();
        Paths::SetAssetsRoot({});
    }
    SDL_Renderer* R() const { return static_cast<SDL_Renderer*>(canvas.Renderer()); }

    void BatcherFrame() {
        RenderSystem::Get().Render();
        SDL_RenderFlush(R());
    }
    void RawFrame() {
        SDL_SetRenderDrawColor(R(), 0, 0, 0, 255);
        SDL_RenderClear(R());
        for (const SDL_FRect& rect : rects) SDL_RenderCopyF(R(), texture, nullptr, &rect);
        SDL_RenderFlush(R());
    }
};

void BM_Batcher(benchmark::State& state) {
    Scene s(kSprites);
    long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        s.BatcherFrame();
        ++frames;
    }
    state.SetItemsProcessed(frames * kSprites);
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["drawcalls"] = RenderSystem::Get().Stats().geometryCalls;
}
BENCHMARK(BM_Batcher)->Unit(benchmark::kMillisecond);

void BM_RawRenderCopy(benchmark::State& state) {
    Scene s(kSprites);
    long frames = 0;
    for (auto _ : state) {
        s.RawFrame();
        ++frames;
    }
    state.SetItemsProcessed(frames * kSprites);
}
BENCHMARK(BM_RawRenderCopy)->Unit(benchmark::kMillisecond);

// Both loops alternate frame by frame, so that the machine's state is the same for each.
void BM_BatcherVsRaw(benchmark::State& state) {
    Scene s(kSprites);
    using Clock = std::chrono::steady_clock;
    double ours = 0, raw = 0;
    long frames = 0;
    for (auto _ : state) {
        // Which goes first alternates, so that neither always inherits the other's caches.
        for (int k = 0; k < 2; ++k) {
            bool batcher = (k == 0) == (frames % 2 == 0);
            auto t0 = Clock::now();
            if (batcher) s.BatcherFrame();
            else s.RawFrame();
            double dt = std::chrono::duration<double>(Clock::now() - t0).count();
            (batcher ? ours : raw) += dt;
        }
        ++frames;
    }
    double oursRate = frames * kSprites / ours, rawRate = frames * kSprites / raw;
    state.counters["batcher_sprites/s"] = oursRate;
    state.counters["raw_sprites/s"] = rawRate;
    state.counters["ratio"] = oursRate / rawRate;
}
BENCHMARK(BM_BatcherVsRaw)->Unit(benchmark::kMillisecond);

// The batcher's own work (drawables, sort, mapping) without a device.
void BM_DrawListOnly(benchmark::State& state) {
    Scene s(kSprites);
    RenderSystem::Get().SetRenderer(nullptr);
    for (auto _ : state) RenderSystem::Get().Render();
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DrawListOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
