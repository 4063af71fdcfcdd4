#pragma once
// A save slot's record as the game wrote it, read back and compared entry by entry: the
// whole-game test's slot before and after it is continued, and the window's run of a recorded
// input against the harness's run that recorded it. A dictionary entry is compared as its pairs,
// whose order the dictionary does not keep; of the game's statistics the time played is left out,
// since it goes on with the clock of each run.

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "library/GameStats.h"
#include "persistence/EncryptionSystem.h"
#include "persistence/SaveId.h"

namespace play {

/// The plain record of a slot file; none when the file does not read or holds no record.
inline std::optional<engine::Json> ReadRecord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::optional<std::string> plain = EncryptionSystem::Decrypt(bytes);
    if (!plain) return std::nullopt;
    engine::Json record = engine::Json::parse(*plain, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    return record;
}

/// A dictionary entry as its pairs (key and value in their JSON notation); none for another kind.
inline std::optional<std::map<std::string, std::string>> Pairs(const engine::Json& entry) {
    if (!entry.is_array()) return std::nullopt;
    std::map<std::string, std::string> out;
    for (const auto& e : entry) {
        if (!e.is_object() || !e.contains("Key") || !e.contains("Value")) return std::nullopt;
        out[e["Key"].dump()] = e["Value"].dump();
    }
    return out;
}

/// One entry that differs between two records, as each holds it ("(none)" where it is missing).
struct EntryDifference {
    std::string key, was, is;
};

/// Every entry of either record that the other holds differently; the time played aside.
inline std::vector<EntryDifference> Differences(const engine::Json& a, const engine::Json& b) {
    const std::string played = engine::Json(engine::Str(GameStatsId::TotalGameTime)).dump();
    auto text = [](const std::map<std::string, std::string>& pairs) {
        std::string out;
        for (const auto& [key, value] : pairs) out += "\n    " + key + ": " + value;
        return out;
    };
    std::vector<EntryDifference> out;
    for (const auto& [key, entry] : a.items()) {
        if (!b.contains(key)) {
            out.push_back({key, " " + entry.dump(), " (none)"});
            continue;
        }
        const engine::Json& other = b[key];
        auto was = Pairs(entry), is = Pairs(other);
        if (!was || !is) {
            if (entry != other) out.push_back({key, " " + entry.dump(), " " + other.dump()});
            continue;
        }
        if (key == System::SaveId::gameStats) {
            was->erase(played);
            is->erase(played);
        }
        if (*was != *is) out.push_back({key, text(*was), text(*is)});
    }
    for (const auto& [key, entry] : b.items())
        if (!a.contains(key)) out.push_back({key, " (none)", " " + entry.dump()});
    return out;
}

}  // namespace play
