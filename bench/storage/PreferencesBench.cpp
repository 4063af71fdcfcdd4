// Stored preferences of 100,000 entries: reading the file after a restart, against a plain
// (unordered) json::parse of the same text in the same run.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kEntries = 100000;

std::string ManyEntries() {
    std::string text = "{\n";
    for (int i = 0; i < kEntries; ++i) {
        text += "  \"Entry " + std::to_string(i) + "\": ";
        text += i % 3 == 0 ? std::to_string(i) : i % 3 == 1 ? "0.5" : "\"text " + std::to_string(i) + "\"";
        text += i + 1 < kEntries ? ",\n" : "\n";
    }
    return text + "}\n";
}

void BM_JsonParseOfTheFile(benchmark::State& state) {
    std::string text = ManyEntries();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParseOfTheFile)->Unit(benchmark::kMillisecond);

void BM_PreferencesLoad(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Files::WriteText(engine::Preferences::FilePath(), ManyEntries());
    for (auto _ : state) {
        engine::Preferences::Reload();  // as a restart does: the next use reads the file
        benchmark::DoNotOptimize(engine::Preferences::GetInt("Entry 99999", -1));
    }
}
BENCHMARK(BM_PreferencesLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
