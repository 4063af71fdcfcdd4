// The rules of combat at the pace of a busy fight: melee blows with burn and poison, area blows on
// three targets and the statuses' ticks, on pooled headless fighters (real NPC figures, texts
// drawn from their pool), with the heap allocations per hit after warm-up, against a loop that
// reads the same action rows and computes the same damage in the same run; once with the hits back
// to back, once with a frame passing after every round of five. The target of none is the second's:
// no fight resolves a hit without frames, and back to back the blows' moves never end, so their
// tweens (and the tween pool) keep growing.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <vector>

#include "Arena.h"
#include "engine/testing/Harness.h"
#include "ui/TextPop.h"

using namespace Combat;

namespace {

struct Field {
    engine::testing::Harness harness;
    combattest::Arena arena;
    FighterEnemy* attacker = nullptr;
    std::vector<Fighter*> side;
    std::vector<Fighter*> current;

    Field() {
        arena.view->recording = false;  // the test view's lists are no part of the rules
        attacker = arena.Enemy(NpcId::OrcSword, 40, false, false, 0);
        for (int i = 0; i < 3; ++i) side.push_back(arena.Enemy(NpcId::GoblinSword, 60, false, false, i));
        attacker->ActionManager().TargetsFor = [this](Fighter&, const ActionDataStru&, std::vector<Fighter*>& out) {
            out.insert(out.end(), current.begin(), current.end());
        };
    }

    /// One blow of `id` on the current targets at a fixed power; the number of hits resolved.
    int blow(ActionId id) {
        attacker->ActionManager().Do(id);
        attacker->ActionManager().CurrPower = 6;
        attacker->ActionManager().tryHit();
        return static_cast<int>(current.size());
    }

    /// A round: two melee blows with burn and poison, an area blow, every target's tick; then the
    /// targets are made whole and their texts put back in the pool (as their life would). With
    /// `frame`, one frame passes too, as between blows in a fight: the tweens and delayed calls
    /// the blows killed go back to their pool.
    int round(bool frame = false) {
        int hits = 0;
        current.assign(1, side[0]);
        hits += blow(ActionId::AtkMeleeFire);
        current.assign(1, side[1]);
        hits += blow(ActionId::AtkMeleePoison);
        current.assign(side.begin(), side.end());
        hits += blow(ActionId::FireballMega);
        for (Fighter* f : side) {
            f->Status().CountTurn();
            f->HealthPool().Set(f->HealthPool().Max());
        }
        for (auto& ref : arena.texts->TextPool().Items())
            if (RUzevivur::TextPop* t = ref.Get(); t && t->Owner().ActiveSelf()) t->Sleep();
        if (frame) harness.Step();
        return hits;
    }
};

void ResolveHits(benchmark::State& state, bool frames) {
    Field field;
    for (int i = 0; i < 50; ++i) field.round(frames);  // warm-up: pools, hooks and vectors at their size
    long hits = 0;
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        int n = 0;
        while (n < 10000) n += field.round(frames);
        hits += n;
    }
    state.counters["allocs_per_hit"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(hits));
    state.counters["ns_per_hit"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kIsRate |
                                                                                     benchmark::Counter::kInvert);
    state.SetItemsProcessed(hits);
}
void BM_ResolveHits(benchmark::State& state) { ResolveHits(state, false); }
BENCHMARK(BM_ResolveHits)->Unit(benchmark::kMillisecond);
// The same with a frame after each round (five hits): what a fight's steady play allocates.
void BM_ResolveHitsWithFrames(benchmark::State& state) { ResolveHits(state, true); }
BENCHMARK(BM_ResolveHitsWithFrames)->Unit(benchmark::kMillisecond);

// The reference: the same rows read and the same damage formula computed, no fighter involved.
void BM_ReadRows(benchmark::State& state) {
    engine::testing::Harness harness;
    combattest::Arena arena;
    const ActionId ids[] = {ActionId::AtkMeleeFire, ActionId::AtkMeleePoison, ActionId::FireballMega};
    const int targets[] = {1, 1, 3};
    long hits = 0;
    for (auto _ : state) {
        int n = 0;
        float sum = 0;
        while (n < 10000)
            for (int k = 0; k < 3; ++k) {
                const ActionDataStru& row = arena.table->Get(ids[k]);
                for (int t = 0; t < targets[k]; ++t) {
                    sum += (6.f * 1.f - 0.f) * (1 - 0.f) * 1.f + (row.Status() ? row.Status()->size() : 0);
                    ++n;
                }
            }
        benchmark::DoNotOptimize(sum);
        hits += n;
    }
    state.counters["ns_per_hit"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kIsRate |
                                                                                     benchmark::Counter::kInvert);
    state.SetItemsProcessed(hits);
}
BENCHMARK(BM_ReadRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
