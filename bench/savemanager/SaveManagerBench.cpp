// A full save and a full load of a slot through the save manager (every state object of a played
// game), against json::parse of the same plain record in the same run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "data/Money.h"
#include "data/XpHero.h"
#include "engine/core/Json.h"
#include "engine/testing/Harness.h"
#include "hero/EquipmentState.h"
#include "hero/HeroState.h"
#include "hero/ItemState.h"
#include "hero/SkillState.h"
#include "library/GameStats.h"
#include "map/EndlessState.h"
#include "map/StagesState.h"
#include "museum/MuseumStashState.h"
#include "persistence/EncryptionSystem.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/SavedGame.h"
#include "presentation/VizeSkin.h"
#include "story/DialogState.h"
#include "town/HomeState.h"
#include "town/MercState.h"
#include "town/PetState.h"
#include "town/TownState.h"
#include "training/MissionState.h"
#include "training/TrainingState.h"

using RUzevivur::SaveSystem;

namespace {

/// Slots of a fresh run, before the save manager sets them up.
struct FreshSlots {
    FreshSlots() { SaveSystem::ResetForTests(); }
};

struct Game : FreshSlots, SavedGame {
    /// A game some hours in: a slot of the size a player's would have.
    Game() {
        manager.Load();
        for (int i = 0; i < 60; ++i)
            stagesState.State().At("Combat" + std::to_string(i)).State = Map::StageState::Complete;
        for (auto& [id, piece] : equipmentState.State()) piece.owned = true;
        for (auto& [key, value] : *RUzevivur::GameStats::State()) value = 12345.5f;
        for (int i = 0; i < 40; ++i) dialogState.Said().push_back("BarmanChat" + std::to_string(i));
        money.SetValue(123456789.f);
        xpHero.SetValue(987654.f);
    }
};

std::string PlainRecord() {
    std::ifstream in(SaveSystem::SlotPath(0), std::ios::binary);
    return *EncryptionSystem::Decrypt({std::istreambuf_iterator<char>(in), {}});
}

void BM_JsonParseOfTheSameRecord(benchmark::State& state) {
    engine::testing::Harness h;
    Game g;
    g.manager.Save();
    std::string plain = PlainRecord();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::parse(plain));
    state.counters["bytes"] = static_cast<double>(plain.size());
}
BENCHMARK(BM_JsonParseOfTheSameRecord)->Unit(benchmark::kMillisecond);

void BM_SaveFullSlot(benchmark::State& state) {
    engine::testing::Harness h;
    Game g;
    for (auto _ : state) g.manager.Save();
}
BENCHMARK(BM_SaveFullSlot)->Unit(benchmark::kMillisecond);

void BM_LoadFullSlot(benchmark::State& state) {
    engine::testing::Harness h;
    Game g;
    g.manager.Save();
    for (auto _ : state) {
        SaveSystem::SetCurrentSlot(1);  // the read cache goes stale: every load reads the file again
        SaveSystem::CurrentSlotUnreadable();
        SaveSystem::SetCurrentSlot(0);
        g.manager.Load();
    }
}
BENCHMARK(BM_LoadFullSlot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
