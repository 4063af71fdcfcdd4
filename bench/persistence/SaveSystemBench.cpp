// A 200 KB save record: serialise + encrypt + atomic write, and read + decrypt + parse, against
// json::parse of the same plain text in the same run.
#include <benchmark/benchmark.h>

#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"
#include "persistence/EncryptionSystem.h"
#include "persistence/SaveSystem.h"

using namespace RUzevivur;

namespace {

// 5,000 entries, "Statistic0" = 0 up to "Statistic4999" = 6248.75. Multiples of 1.25 in this range
// are exact in a float, so the values carry no rounding noise into the text.
engine::OrderedMap<std::string, float> BigTable() {
    engine::OrderedMap<std::string, float> table;
    for (int i = 0; i < 5000; ++i) table.Set("Statistic" + std::to_string(i), static_cast<float>(i) * 1.25f);
    return table;
}

void WriteRecord(const engine::OrderedMap<std::string, float>& table) {
    SaveSystem::Write("version", 0.882f);
    SaveSystem::WriteDictionary("gameStats", table);
}

// The baseline takes its text from a real save: the record is written, pushed to slot 0's file,
// read back and decrypted once before the loop. Only the parse is timed, and "bytes" reports the
// length of the decrypted text, not of the file.
void BM_JsonParseOfThePlainRecord(benchmark::State& state) {
    engine::testing::Harness h;
    SaveSystem::ResetForTests();
    SaveSystem::Setup(1, true);
    WriteRecord(BigTable());
    SaveSystem::Push();
    std::string plain = *EncryptionSystem::Decrypt(*engine::Files::ReadText(SaveSystem::SlotPath(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::parse(plain));
    state.counters["bytes"] = static_cast<double>(plain.size());
}
BENCHMARK(BM_JsonParseOfThePlainRecord)->Unit(benchmark::kMillisecond);

void BM_SaveRecord(benchmark::State& state) {
    engine::testing::Harness h;
    SaveSystem::ResetForTests();
    SaveSystem::Setup(1, true);
    auto table = BigTable();
    // The table is built before the loop, so its 5,000 key strings cost nothing here. Both writes
    // are repeated before each Push and are part of the time.
    for (auto _ : state) {
        WriteRecord(table);
        SaveSystem::Push();
    }
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMillisecond);

void BM_LoadRecord(benchmark::State& state) {
    engine::testing::Harness h;
    SaveSystem::ResetForTests();
    // The loop moves between slots 0 and 1, where the other benchmarks stay on slot 0 and pass 1
    // here.
    SaveSystem::Setup(2, true);
    auto table = BigTable();
    WriteRecord(table);
    SaveSystem::Push();
    for (auto _ : state) {
        SaveSystem::SetCurrentSlot(1);  // the cache goes stale: every round reads the file again
        SaveSystem::Load("version", 0.f);
        SaveSystem::SetCurrentSlot(0);
        benchmark::DoNotOptimize(SaveSystem::LoadDictionary("gameStats", table, true));
    }
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
