// Cost of 50 Vize figures per frame: animation alone (update, mix, apply, world transforms),
// a whole headless frame (that plus the draw list), and a frame drawn by SDL's software
// renderer. Each reports the time per skeleton and its ratio to an empty frame measured in the
// same run; the allocation counter shows whether a steady-state frame allocates.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchScene.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/GoldenImage.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/testing/Harness.h"


namespace {

using namespace engine;
constexpr int kFigures = 50;
const char* kVize = "Animation/Character/Vize/Vize_SkeletonData";
const char* kSets[] = {"Basic", "Leather", "Chitin", "Iron", "Bronze", "RedPlate", "MageBlue", "Bone", "Pirate", "MageDark"};

void MakeCamera() { bench::MakeCamera({0, 3, -10}, 8); }

/// Fifty dressed figures in a crowd, fighting and idling out of step.
void MakeCrowd() {
    for (int i = 0; i < kFigures; ++i) {
        SceneObject* o = SceneObject::Create("Vize");
        o->GetTransform().SetPosition({-12.f + (i % 10) * 2.6f, -2.f + (i / 10) * 1.5f, 0});
        o->GetTransform().SetLocalScale(0.4f);
        auto* w = o->AddComponent<WorldSkeleton>();
        w->Initialize(kVize);
        w->SetSortingLayerName("fighters");
        w->SetSortingOrder(i);
        Skeleton& s = *w->GetSkeleton();
        const char* set = kSets[i % 10];
        for (const char* slot : {"Body", "Foot1", "Foot2", "Hand1", "Hand2", "Shoulder1", "Shoulder2", "Helmet"})
            s.SetAttachment(slot, set);
        s.SetAttachment("Weapon", (std::string("Sword") + set).c_str());
        AnimationState& a = *w->GetAnimationState();
        a.Data().SetDefaultMix(0.15f);
        auto e = a.SetAnimation(0, i % 3 == 0 ? "attackMelee" : "idleFight", true);
        e->SetTrackTime(0.037f * i);
    }
}

double EmptyFrameSeconds() { return bench::EmptyFrameSeconds({0, 3, -10}, 8); }

void Report(benchmark::State& state, double seconds, long frames, long allocs, double empty) {
    const double perFrame = seconds / static_cast<double>(frames);
    state.counters["us_per_skeleton"] = perFrame / kFigures * 1e6;
    state.counters["frame_vs_empty"] = perFrame / empty;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}

void BM_EmptyFrame(benchmark::State& state) {
    engine::testing::Harness h;
    MakeCamera();
    h.Step(3);
    for (auto _ : state) h.Step();
}
BENCHMARK(BM_EmptyFrame);

// Animation only: each figure's update, mixes, apply and world transforms.
void BM_Animate50(benchmark::State& state) {
    const double empty = EmptyFrameSeconds();
    engine::testing::Harness h;
    MakeCamera();
    MakeCrowd();
    h.Step(5);
    std::vector<WorldSkeleton*> figures = h.GetWorld().FindObjectsOfType<WorldSkeleton>();
    long before = bench::AllocationCount(), frames = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (WorldSkeleton* w : figures) w->Instance().Advance(1.f / 120.f);
        ++frames;
    }
    Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), frames,
           bench::AllocationCount() - before, empty);
}
BENCHMARK(BM_Animate50);

// A whole headless frame: animation plus the sorted draw list of every slot.
void BM_Frame50Headless(benchmark::State& state) {
    const double empty = EmptyFrameSeconds();
    engine::testing::Harness h;
    MakeCamera();
    MakeCrowd();
    h.Step(5);
    long before = bench::AllocationCount(), frames = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        h.Step();
        ++frames;
    }
    Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), frames,
           bench::AllocationCount() - before, empty);
}
BENCHMARK(BM_Frame50Headless);

// The same frame drawn by the software renderer at 960x540 (pixels included).
void BM_Frame50Software(benchmark::State& state) {
    const double empty = EmptyFrameSeconds();
    engine::testing::golden::Canvas canvas(960, 540);
    engine::testing::Harness h;
    canvas.Attach(h.Platform());
    MakeCamera();
    MakeCrowd();
    h.Step(5);
    long before = bench::AllocationCount(), frames = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        h.Step();
        ++frames;
    }
    Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), frames,
           bench::AllocationCount() - before, empty);
}
BENCHMARK(BM_Frame50Software)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
