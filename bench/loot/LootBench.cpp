// Making a battle chest (its money, its tier pieces and four armour parts), and a frame in which
// the loot manager walks 100 resting pieces with the pointer beside them, against an empty frame
// of the same world measured in the same run; and the first build of the NPC tables (fighters,
// skins, gallery order), one cold pass each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "AllocationCounter.h"
#include "BenchScene.h"
#include "LootBindings.h"
#include "presentation/Loot.h"
#include "state/Money.h"
#include "state/NpcFighterData.h"
#include "state/NpcOrder.h"
#include "state/NpcSkinData.h"
#include "engine/di/Contexts.h"
#include "state/SkillState.h"
#include "state/Tutorial.h"
#include "ui/PopupEquipment.h"

namespace {

using resources::Loot;
using resources::LootFactory;

/// A headless world with the project container of the loot tests.
struct LootWorld {
    engine::testing::Harness harness;
    engine::DiContainer& c = engine::ProjectContext::Get().Container();
    LootFactory* factory = nullptr;
    resources::LootManager* manager = nullptr;

    LootWorld() {
        bench::MakeCamera({0, 0, -10}, 5.4f);
        c.Bind<Tutorial>().AsSingle();
        c.Bind<resources::Money>().AsSingle();
        c.Bind<SkillState>().AsSingle();
        c.Bind<EquipmentState>().AsSingle();
        c.Bind<ItemState>().AsSingle();
        c.Bind<RUzevivur::UI::PopupEquipment>()
            .FromTemplate(RUzevivur::UI::PopupEquipment::TemplatePath)
            .AsSingle();
        c.Resolve<SkillState*>()->SetState(SkillState::DefaultState());
        c.Resolve<ItemState*>()->SetState(ItemState::DefaultState());
        gametest::BindLootFactory(c);
        factory = c.Resolve<LootFactory*>();
        manager = c.Resolve<engine::Ref<resources::LootManager>>().Get();
        harness.Step(2);
    }
    /// Destroys the pieces and lets the manager drop them.
    void Clear(const LootFactory::Pieces& pieces) {
        for (Loot* l : pieces) harness.GetWorld().DestroyImmediate(&l->Owner());
        harness.Step();
    }
};

// The chest of the stage whose money makes the most pieces (up to 40, at the top of a currency
// tier), with four armour parts of a set not owned; the tier pieces add up to a few more.
void BM_BattleChest(benchmark::State& state) {
    LootWorld w;
    const Map::StageData& table = *w.c.Resolve<Map::StageData*>();
    const auto& prices = *w.c.Resolve<engine::Ref<resources::MoneySettings>>().Get();
    const resources::LootData& data = *w.c.Resolve<resources::LootData*>();
    std::string best = "Combat0";
    int most = 0;
    for (const auto& [id, s] : *table.Data()) {
        if (!s->Combat()) continue;
        const float a = prices.battleWon.Get(static_cast<float>(s->CombatNum()),
                                             static_cast<float>(table.TotalNbCombat()), 1);
        const int n = resources::LootCount::NbPieces(data, resources::LootType::Money, a,
                                                     resources::LootSource::Chest, -1);
        if (n > most) most = n, best = id;
    }
    Map::StageDataStru stage = *table.Get(best);
    stage.SetStoryBoss(false);
    stage.SetLootType(EquipmentLoot::Armor);
    stage.SetLootNb(4);
    stage.SetLootId(SetId::Bronze);
    size_t pieces = 0;
    long before = bench::AllocationCount();
    for (auto _ : state) {
        const LootFactory::Pieces list = w.factory->BattleChest(stage);
        pieces += list.size();
        state.PauseTiming();
        w.Clear(list);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pieces"] = static_cast<double>(pieces) / n;
    state.counters["main_bundle"] = most;
    state.counters["allocs_per_chest"] = static_cast<double>(bench::AllocationCount() - before) / n;
}
BENCHMARK(BM_BattleChest)->Unit(benchmark::kMicrosecond);

// Preparing the free pieces a fight's biggest wave can drop, for waves of 1x, 10x and 100x the
// enemies of a real one (three): the time per enemy must stay flat (linear in the wave).
void BM_PrepareEnemyDrops(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<LootWorld>();
        state.ResumeTiming();
        w->factory->PrepareEnemyDrops(enemies);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["enemies"] = enemies;
    state.counters["seconds_per_enemy"] = benchmark::Counter(static_cast<double>(state.iterations()) * enemies,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrepareEnemyDrops)->Arg(3)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

// The reference: a frame of the same world, with the manager and nothing in its pool.
void BM_EmptyFrame(benchmark::State& state) {
    LootWorld w;
    for (auto _ : state) w.harness.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// 100 coins at rest in rows under the pointer's side of the screen; the pointer stays just out of
// reach, so every frame tests all of them and collects none.
void BM_FrameWith100RestingPieces(benchmark::State& state) {
    LootWorld w;
    const LootFactory::Pieces coins =
        w.factory->createResourceBundle(resources::LootType::Money, 100, resources::LootSource::Dialog, -1, 100, "");
    for (size_t i = 0; i < coins.size(); ++i) {
        coins[i]->Owner().SetActive(true);
        coins[i]->GetTransform().SetPosition(
            {-7.5f + 0.75f * static_cast<float>(i % 20), -4 + 0.5f * static_cast<float>(i / 20), 0});
    }
    w.harness.Platform().PushPointer({960, 1000});  // high above the rows (origin bottom-left)
    w.harness.Step(2);
    long before = bench::AllocationCount();
    for (auto _ : state) w.harness.Step();
    state.counters["pool"] = static_cast<double>(w.manager->PoolSize());
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWith100RestingPieces)->Unit(benchmark::kMicrosecond);

// The tables are built by their first lookup and kept: one cold pass each.
template <typename F>
void Cold(benchmark::State& state, F first) {
    for (auto _ : state) benchmark::DoNotOptimize(first());
}
void BM_FirstBuildFighterTable(benchmark::State& state) {
    Cold(state, [] { return &NpcFighterData::Get(NpcId::GoblinStaff); });
}
BENCHMARK(BM_FirstBuildFighterTable)->Iterations(1)->Unit(benchmark::kMicrosecond);
void BM_FirstBuildSkinTable(benchmark::State& state) {
    Cold(state, [] { return NpcSkinData::Get(NpcId::GoblinStaff); });
}
BENCHMARK(BM_FirstBuildSkinTable)->Iterations(1)->Unit(benchmark::kMicrosecond);
void BM_FirstBuildGalleryOrder(benchmark::State& state) {
    Cold(state, [] { return NpcOrder::List().size(); });
}
BENCHMARK(BM_FirstBuildGalleryOrder)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
