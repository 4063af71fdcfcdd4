// A full save and a full load of a slot through the save manager (every state object of a played
// game), against json::parse of the same plain record in the same run. BM_LoadVsReference times
// a load against the two steps no load can avoid (reading and decrypting the slot, and one
// json::parse of its plain text), alternating (goal: at most 1.15x). BM_SaveFullSlot reports the
// mean and 95th percentile of a save's wall time beside google benchmark's CPU time.
#include <benchmark/benchmark.h>

#include "CpuTime.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>
#include <iterator>

#include "state/Money.h"
#include "state/XpHero.h"
#include "engine/core/Json.h"
#include "engine/testing/Harness.h"
#include "state/EquipmentState.h"
#include "state/HeroState.h"
#include "state/ItemState.h"
#include "state/SkillState.h"
#include "library/GameStats.h"
#include "state/EndlessState.h"
#include "state/StagesState.h"
#include "state/MuseumStashState.h"
#include "persistence/EncryptionSystem.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/SavedGame.h"
#include "state/VizeSkin.h"
#include "state/DialogState.h"
#include "state/HomeState.h"
#include "state/MercState.h"
#include "state/PetState.h"
#include "state/TownState.h"
#include "state/MissionState.h"
#include "state/TrainingState.h"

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
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        g.manager.Save();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double m : ms) sum += m;
    state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
    state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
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

void BM_LoadVsReference(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::testing::Harness h;
    Game g;
    g.manager.Save();
    double load = 0, reference = 0, loadCpu = 0, referenceCpu = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double c0 = bench::ProcessCpuSeconds();
        {
            std::ifstream in(SaveSystem::SlotPath(0), std::ios::binary);
            auto plain = EncryptionSystem::Decrypt({std::istreambuf_iterator<char>(in), {}});
            benchmark::DoNotOptimize(engine::Json::parse(*plain));
        }
        auto t1 = Clock::now();
        double c1 = bench::ProcessCpuSeconds();
        SaveSystem::SetCurrentSlot(1);  // the read cache goes stale: every load reads the file again
        SaveSystem::CurrentSlotUnreadable();
        SaveSystem::SetCurrentSlot(0);
        g.manager.Load();
        auto t2 = Clock::now();
        double c2 = bench::ProcessCpuSeconds();
        reference += std::chrono::duration<double>(t1 - t0).count();
        load += std::chrono::duration<double>(t2 - t1).count();
        referenceCpu += c1 - c0;
        loadCpu += c2 - c1;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = load / n * 1e3;
    state.counters["decrypt_and_parse_ms"] = reference / n * 1e3;
    state.counters["ratio"] = load / reference;
    state.counters["cpu_ratio"] = loadCpu / referenceCpu;
}
BENCHMARK(BM_LoadVsReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
