// The hero's statistics as combat reads them at every blow: all twelve derived statistics and
// every skill statistic evaluated by name, against the direct calls in the same run, with the heap
// allocations per evaluation (the target is none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <string>
#include <vector>

#include "HeroModelObjects.h"
#include "state/SkillData.h"
#include "state/SkillHelper.h"
#include "state/StatsHelper.h"

namespace {

// A mid-game hero: a long-named armour set, a staff, a bow, two rings and levelled skills.
struct MidGameHero : herotest::HeroModelObjects {
    // Collected once in the constructor, so that joining the names costs nothing inside the
    // measured loop.
    std::vector<std::string> skillNames;

    MidGameHero() {
        Wire();
        // Every statistic gets the same fixed value, so each benchmark evaluates an identical
        // hero.
        for (auto& [name, value] : hero.Stats()) value = 4321;
        for (auto& [name, skill] : skills.State()) skill.level = 2;
        for (const char* slot : {"Body", "Foot1", "Hand1", "Shoulder1", "Helmet"}) skin.SetAttachment(slot, "RedPlate");
        skin.SetAttachment("Weapon", "StaffMageBlue");
        skin.SetAttachment("Ring1", "RingBBlack");
        skin.SetAttachment("Ring2", "RingALeather");
        for (SkillId id : engine::EnumValues<SkillId>()) {
            for (const std::string& s : SkillData::Get(id).Stats) skillNames.push_back(s);
            // Besides its listed statistics each skill adds one name: its id with "Cooldown"
            // appended when it is active, the bare id otherwise.
            skillNames.push_back(SkillHelper::IsActive(id) ? engine::Str(id) + "Cooldown" : engine::Str(id));
        }
    }
};

// perIteration must equal the number of statistics one call of evaluate reads, as it divides the
// allocations: 24 allocations in a call that reads 12 show as 2.
template <typename F>
void Evaluations(benchmark::State& state, long perIteration, F&& evaluate) {
    long before = bench::AllocationCount();
    long iterations = 0;
    for (auto _ : state) {
        evaluate();
        ++iterations;
    }
    state.counters["allocs_per_eval"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(iterations * perIteration));
    // Gives a rate per statistic, which allows comparison between benchmarks that read different
    // numbers of them.
    state.SetItemsProcessed(iterations * perIteration);
}

void BM_DerivedDirect(benchmark::State& state) {
    MidGameHero h;
    Evaluations(state, 12, [&] {
        HeroStats& s = *h.hub;
        // Twelve calls, matching the 12 passed above. DoNotOptimize keeps the compiler from
        // dropping a sum that nobody reads.
        benchmark::DoNotOptimize(s.Health() + s.MeleeDmg() + s.RangeDmg() + s.ThrowChance() + s.MagicDmg() +
                                 s.MagicDmgStatsCoef() + s.SpellChargeSpeed() + s.BlockedDmg() + s.BlockCooldown() +
                                 s.DodgeCooldown() + s.CriticalChance() + s.Armor());
    });
}
BENCHMARK(BM_DerivedDirect);

void BM_DerivedByName(benchmark::State& state) {
    MidGameHero h;
    // The loop follows DerivedId::All while the 12 is written by hand, so a change to that list
    // needs the number changed too.
    Evaluations(state, 12, [&] {
        float sum = 0;
        for (const char* id : DerivedId::All) sum += h.hub->GetStatsDerivedValueFromString(id);
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_DerivedByName);

void BM_SkillDirect(benchmark::State& state) {
    MidGameHero h;
    // A fixed choice of ten statistics, not the whole of skillNames. Compare it with the lookup by
    // name per item, not per iteration.
    Evaluations(state, 10, [&] {
        SkillStats& s = h.skillStats;
        benchmark::DoNotOptimize(s.PickpocketChance() + s.RangeStack() + s.RangeCooldown() + s.BlockStack() +
                                 s.FireballCooldown() + s.ThunderDmgCoef() + s.HealRatio() + s.OmnivizeCooldown() +
                                 s.SuperCritDmgCoef() + s.BashCooldown());
    });
}
BENCHMARK(BM_SkillDirect);

void BM_SkillByName(benchmark::State& state) {
    MidGameHero h;
    // The divisor is taken from the list itself, so it follows when skills or their statistics are
    // added.
    Evaluations(state, static_cast<long>(h.skillNames.size()), [&] {
        float sum = 0;
        for (const std::string& name : h.skillNames) sum += StatsHelper::GetValueFromString(h.skillStats, name);
        benchmark::DoNotOptimize(sum);
    });
}
BENCHMARK(BM_SkillByName);

}  // namespace

BENCHMARK_MAIN();
