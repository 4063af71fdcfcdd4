// Setting up one hero figure (the Vize rig loaded into a fresh wrapper, then the hero's cut
// restrictions and the 37 mix rows over its animations, and the main weapons shown) and one
// dressing of its 41 slots by the hero's skin, against the plain load of the same rig into a
// wrapper measured in the same run: combat and training set a figure up at every start.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "HeroModelObjects.h"
#include "presentation/HeroBase.h"
#include "presentation/HeroDisplay.h"
#include "library/ZBAnimation.h"

namespace {

using Hero::HeroBase;
using RUzevivur::ZBAnimation;

// A mid-game hero: an armour set, a sword and a shield, two rings.
struct MidGameHero : herotest::HeroModelObjects {
    MidGameHero() {
        Wire();
        for (const char* slot : {"Body", "Foot1", "Hand1", "Shoulder1", "Helmet"}) skin.SetAttachment(slot, "Iron");
        skin.SetAttachment("Weapon", "SwordIron");
        skin.SetAttachment("Shield", "Iron");
        skin.SetAttachment("Ring1", "RingBBlack");
        skin.SetAttachment("Ring2", "RingALeather");
    }
    void Destroy(engine::SceneObject& o) { harness.GetWorld().DestroyImmediate(&o); }
};

void Report(benchmark::State& state, long allocsBefore) {
    state.counters["allocs_per_setup"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - allocsBefore) / static_cast<double>(state.iterations()));
}

// The reference: the rig into a wrapper, nothing else.
void BM_SetFromResources(benchmark::State& state) {
    MidGameHero h;
    long before = bench::AllocationCount();
    for (auto _ : state) {
        auto* a = engine::SceneObject::Create("Figure")->AddComponent<ZBAnimation>();
        a->SetFromResources("Figure", "fighters", Hero::HeroDisplay::SkeletonPath);
        benchmark::DoNotOptimize(a->AnimationState());
        h.Destroy(a->Owner());
    }
    Report(state, before);
}
BENCHMARK(BM_SetFromResources);

// A hero figure: the same load through a HeroBase, which adds the cuts, the mixes and the weapons;
// dressed by the hero's skin afterwards, as every scene does next, when `dress`.
void HeroFigure(benchmark::State& state, bool dress) {
    MidGameHero h;
    long before = bench::AllocationCount();
    for (auto _ : state) {
        auto* base = engine::SceneObject::Create("HeroBase")->AddComponent<HeroBase>();
        auto* a = engine::SceneObject::Create("Wrapper")->AddComponent<ZBAnimation>();
        base->Bind(&h.xp, h.hub.get(), &h.hero, &h.skillStats, &h.equipStats, &h.equip, h.settings, &h.skin, a);
        a->SetFromResources("Hero", "fighters", Hero::HeroDisplay::SkeletonPath);
        if (dress) h.skin.Apply(a, false);
        benchmark::DoNotOptimize(a->CutRestrictions().size());
        h.Destroy(base->Owner());
    }
    Report(state, before);
}
void BM_HeroFigureSetUp(benchmark::State& state) { HeroFigure(state, false); }
BENCHMARK(BM_HeroFigureSetUp);
void BM_HeroFigureSetUpAndDress(benchmark::State& state) { HeroFigure(state, true); }
BENCHMARK(BM_HeroFigureSetUpAndDress);

// One dressing of a figure that stands.
void BM_SkinApply(benchmark::State& state) {
    MidGameHero h;
    auto* a = engine::SceneObject::Create("Figure")->AddComponent<ZBAnimation>();
    a->SetFromResources("Figure", "fighters", Hero::HeroDisplay::SkeletonPath);
    long before = bench::AllocationCount();
    for (auto _ : state) h.skin.Apply(a, false);
    Report(state, before);
}
BENCHMARK(BM_SkinApply);

}  // namespace

BENCHMARK_MAIN();
