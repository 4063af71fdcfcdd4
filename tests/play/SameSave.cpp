// play_same_save A B: whether two save slot files hold the same record, entry by entry (the
// window's run of a recorded input against the harness's run that recorded it). A dictionary
// entry is compared as its pairs, whose order the dictionary does not keep; of the game's
// statistics the time played is left out, since it goes on with the wall clock of each run.
// Prints each entry that differs and exits with 1; 2 when a file does not read.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "library/GameStats.h"
#include "persistence/EncryptionSystem.h"
#include "persistence/SaveId.h"

namespace {

std::optional<engine::Json> Record(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::optional<std::string> plain = EncryptionSystem::Decrypt(bytes);
    if (!in.is_open() || !plain) return std::nullopt;
    engine::Json record = engine::Json::parse(*plain, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    return record;
}

/// A dictionary entry as its pairs (key and value in their JSON notation); none for another kind.
std::optional<std::map<std::string, std::string>> Pairs(const engine::Json& entry) {
    if (!entry.is_array()) return std::nullopt;
    std::map<std::string, std::string> out;
    for (const auto& e : entry) {
        if (!e.is_object() || !e.contains("Key") || !e.contains("Value")) return std::nullopt;
        out[e["Key"].dump()] = e["Value"].dump();
    }
    return out;
}

std::string Text(const std::map<std::string, std::string>& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) out += "\n    " + key + ": " + value;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: play_same_save <slot file> <slot file>\n");
        return 2;
    }
    const std::optional<engine::Json> a = Record(argv[1]), b = Record(argv[2]);
    for (auto [record, path] : {std::pair{&a, argv[1]}, std::pair{&b, argv[2]}})
        if (!*record) {
            std::fprintf(stderr, "%s does not hold a readable record\n", path);
            return 2;
        }
    const std::string played = engine::Json(engine::Str(GameStatsId::TotalGameTime)).dump();
    int differing = 0;
    auto differs = [&](const std::string& key, const std::string& was, const std::string& is) {
        ++differing;
        std::printf("%s differs:\n  in %s:%s\n  in %s:%s\n", key.c_str(), argv[1], was.c_str(), argv[2], is.c_str());
    };
    for (const auto& [key, entry] : a->items()) {
        if (!b->contains(key)) {
            differs(key, " " + entry.dump(), " (none)");
            continue;
        }
        const engine::Json& other = (*b)[key];
        auto was = Pairs(entry), is = Pairs(other);
        if (!was || !is) {
            if (entry != other) differs(key, " " + entry.dump(), " " + other.dump());
            continue;
        }
        if (key == System::SaveId::gameStats) {
            was->erase(played);
            is->erase(played);
        }
        if (*was != *is) differs(key, Text(*was), Text(*is));
    }
    for (const auto& [key, entry] : b->items())
        if (!a->contains(key)) differs(key, " (none)", " " + entry.dump());
    std::printf("%d of %zu entries differ\n", differing, a->size());
    return differing == 0 ? 0 : 1;
}
