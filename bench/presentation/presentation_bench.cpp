// A busy presentation frame against an empty frame measured in the same run: 50 dressed figures
// with slot fills, 40 live effects from the pool, 100 bouncing objects and a five-layer parallax
// drifting with the pointer, headless; with heap allocations per steady frame. And the particle
// pool's start-up (every template's copies) against the load of an empty scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AllocationCounter.h"
#include "BenchScene.h"
#include "engine/core/Core.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "presentation/AnimId.h"
#include "state/HeroSkinDefault.h"
#include "presentation/ObjectSpawner.h"
#include "presentation/ParalaxManager.h"
#include "presentation/Particles.h"
#include "state/VizeSkin.h"
#include "library/ZBAnimation.h"

namespace {

using namespace engine;
using RUzevivur::ZBAnimation;

// Same position and size arguments as EmptyFrameSeconds below; change both together or the busy
// frame is compared with a different view.
void MakeCamera() { bench::MakeCamera({0, 0, -10}, 8); }

void MakeBusyScene() {
    const char* sets[] = {"Basic", "Leather", "Chitin", "Iron", "Bronze", "RedPlate", "MageBlue", "Bone", "Pirate", "MageDark"};
    for (int i = 0; i < 50; ++i) {
        auto* a = SceneObject::Create("Figure" + std::to_string(i))->AddComponent<ZBAnimation>();
        // Ten columns by five rows: figure 37 is in column 7, row 3, at (6.2, 0.5).
        a->GetTransform().SetPosition({-12.f + (i % 10) * 2.6f, -4.f + (i / 10) * 1.5f, 0});
        a->GetTransform().SetLocalScale(0.4f);
        a->SetFromResources(a->Owner().Name(), "fighters", "Animation/Character/Vize/Vize_SkeletonData");
        AnimationArmature::VizeSkin skin;
        skin.SetSlotState(Hero::HeroSkinDefault::Default());
        // The set repeats every ten figures, so each column wears one set: figure 37 takes "Bone"
        // in all five slots and "SwordBone" as its weapon.
        for (const char* slot : {"Body", "Foot1", "Hand1", "Shoulder1", "Helmet"}) skin.SetAttachment(slot, sets[i % 10]);
        skin.SetAttachment("Weapon", std::string("Sword") + sets[i % 10]);
        skin.Apply(a, false);
        a->SetDefaultMix(0.15f);
        a->Play(i % 3 == 0 ? AnimId::AtkMelee : AnimId::IdleFight, true);
        // Staggers the clips so the figures don't share one pose: figure 37 starts 1.369 s in.
        a->GoToTime(0.037f * i);
        // Fill amounts cycle through 0, 0.1, 0.2, 0.3 and 0.4.
        a->FillAllSlots(Color(1, 0.2f, 0.2f, 1), 0.1f * (i % 5));
    }
    // 40 effects kept alive (their systems loop) from the pool.
    const ParticleId ids[] = {ParticleId::BlueFlame, ParticleId::Heal, ParticleId::Fountain, ParticleId::WaterSkimLoop,
                              ParticleId::MusicNote};
    // Setting BENCH_NO_EFFECTS to any value, even an empty one, drops the effects. Otherwise each
    // of the five ids is played eight times; a null from Play is skipped, so the live count can be
    // lower than 40.
    for (int i = 0; i < (std::getenv("BENCH_NO_EFFECTS") ? 0 : 40); ++i)
        if (ParticleSystem* p = RUzevivur::Particles::Play(ids[i % 5], {-10.f + i * 0.5f, 2, 0}))
            for (ParticleSystem* s : p->Owner().GetComponentsInChildren<ParticleSystem>()) s->main.loop = true;
    // 100 objects bouncing for ever (no damping).
    for (int i = 0; i < 100; ++i) {
        SceneObject* o = SceneObject::Create("Coin");
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::Load("Sprites/Resources/moneyBig1"));
        auto* b = o->AddComponent<RUzevivur::BouncingObject>();
        b->bounceSlowCoef = 1;
        o->GetTransform().SetPosition({-10.f + i * 0.2f, -3, 0});
        // Start velocities vary with the index, -3 to 3 sideways and 8 to 12 upwards, so the coins
        // don't all land on the same frame. Object 37 gets (-1, 10).
        b->Spawn({(i % 7) - 3.f, 8.f + (i % 5), 0}, -3.5f, -3);
    }
    SceneObject* bg = SceneObject::Create("Background");
    // Kept inactive while the layers are made and listed; the last line activates it with all five
    // in place.
    bg->SetActive(false);
    auto* paralax = bg->AddComponent<RUzevivur::ParalaxManager>();
    paralax->trackingSpeed = 2;
    for (int i = 0; i < 5; ++i) {
        SceneObject* layer = SceneObject::Create("Layer" + std::to_string(i), bg);
        auto* s = layer->AddComponent<SpriteRenderer>();
        s->SetSprite(Sprite::Load("Sprites/Shell/LayerHills"));
        s->SetSortingLayerName("Background");
        s->SetSortingOrder(i);
        paralax->layers.emplace_back(0.2f * i, layer->AddComponent<RUzevivur::ZBBehaviour>());
    }
    bg->SetActive(true);
}

double EmptyFrameSeconds() { return bench::EmptyFrameSeconds({0, 0, -10}, 8); }

void BM_EmptyFrame(benchmark::State& state) {
    engine::testing::Harness h;
    MakeCamera();
    h.Step(3);
    for (auto _ : state) h.Step();
}
BENCHMARK(BM_EmptyFrame);

// Read once at program start; any value of BENCH_STILL_POINTER keeps the pointer still and so
// takes its movement out of the measured load.
bool kMovePointer = std::getenv("BENCH_STILL_POINTER") == nullptr;

void BM_BusyFrame(benchmark::State& state) {
    // Taken before this benchmark makes its own harness and scene, so none of the busy objects can
    // be in the baseline.
    const double empty = EmptyFrameSeconds();
    engine::testing::Harness h;
    MakeCamera();
    MakeBusyScene();
    h.StepSeconds(4);  // every effect at its steady particle count
    bool left = false;
    long before = bench::AllocationCount(), frames = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Jumps between two far corners every 60 frames, starting at frame 0 with (200, 300), so
        // the parallax keeps getting a new target to drift to.
        if (kMovePointer && frames % 60 == 0) h.MovePointer((left = !left) ? Vector2{200, 300} : Vector2{1700, 800});
        h.Step();
        ++frames;
    }
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / frames;
    state.counters["ms_per_frame"] = perFrame * 1e3;
    state.counters["frame_vs_empty"] = perFrame / empty;
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

/// An assets folder whose resources are the game's and whose one scene is empty.
std::filesystem::path EmptySceneRoot() {
    // The folder outlives the run. The scene file is rewritten on each call, but the link is made
    // only when absent, since creating it over an existing one would throw.
    auto root = std::filesystem::temp_directory_path() / "vize-bench-presentation";
    std::filesystem::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes/Empty.json") << R"({"name": "Empty", "objects": []})";
    if (!std::filesystem::exists(root / "Resources"))
        std::filesystem::create_directory_symlink(Paths::ResourcesRoot(), root / "Resources");
    return root;
}

// Compares making the particle pool with loading an empty scene, both on the wall clock. The
// temporary folder is prepared before the assets root is switched to it, because EmptySceneRoot
// links to the resources root in force at that moment.
void BM_PoolStartUp(benchmark::State& state) {
    const auto root = EmptySceneRoot();
    engine::testing::Harness h;
    Paths::SetAssetsRoot(root);
    MakeCamera();
    double sceneLoad = 0;
    {
        // The mean of 20 loads, to steady a short measurement.
        const int n = 20;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) h.LoadScene("Empty");
        sceneLoad = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
    }
    long builds = 0;
    double total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        SceneObject* o = SceneObject::Create("Particles");
        o->AddComponent<RUzevivur::Particles>();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++builds;
        state.PauseTiming();
        // Destroyed at once and outside both clocks, so each iteration builds a whole new pool and
        // teardown isn't counted.
        h.GetWorld().DestroyImmediate(o);
        state.ResumeTiming();
    }
    state.counters["startup_ms"] = total / builds * 1e3;
    state.counters["empty_scene_load_ms"] = sceneLoad * 1e3;
    // With 50 ms in total over 5 builds and 2 ms per scene load, this reports 5.
    state.counters["startup_vs_scene_load"] = total / builds / sceneLoad;
    // The root is process-wide state, so the temporary folder must not stay set after this
    // benchmark.
    Paths::SetAssetsRoot({});
}
BENCHMARK(BM_PoolStartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
