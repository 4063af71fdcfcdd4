/*
 * Turns layer names into draw positions: a name's index in an ordered list held per world, or in
 * one static list when no world is current. The list loads on first lookup and being empty is what
 * marks it as not loaded, so IndexOf and Names call EnsureLoaded before reading it. One version
 * counter serves all the tables and rises on each load and each Set.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine {

namespace {
unsigned version = 1;

// The table is read from the assets of the world that asks, once per world.
struct LayerTable {
    std::vector<std::string> names;
    std::set<std::string, std::less<>> reported;  // unknown names warned about
};
LayerTable& State() {
    if (World* world = World::TryCurrent()) return world->Local<LayerTable>();
    static LayerTable outsideAnyWorld;
    return outsideAnyWorld;
}
std::vector<std::string>& Table() { return State().names; }
void EnsureLoaded() {
    auto& names = Table();
    if (!names.empty()) return;
    ++version;
    std::filesystem::path file = Paths::ResourcesRoot() / "Settings" / "SortingLayers.json";
    std::error_code ec;
    std::optional<Json> read =
        std::filesystem::is_regular_file(file, ec) ? ReadJsonFile(file, JsonKind::Content) : std::nullopt;
    if (read) {
        try {
            for (auto& n : read->at("layers")) names.push_back(n.get<std::string>());
        } catch (const std::exception& e) {
            Log::Error(std::string("Settings/SortingLayers.json: ") + e.what());
            // Names read before the bad entry go too, so a half-read order is not used.
            names.clear();
        }
    }
    // Also keeps the list from staying empty, which would reload it on each call. A file listing
    // A, B gives Default 0, A 1, B 2.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    EnsureLoaded();
    auto& names = Table();
    if (name.empty()) name = "Default";
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    if (State().reported.insert(std::string(name)).second)
        Log::Warning("Unknown sorting layer '" + std::string(name) + "': drawn as Default");
    return IndexOf("Default");
}

const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return Table();
}

void SortingLayers::Set(std::vector<std::string> names) {
    Table() = std::move(names);
    ++version;
}

// Doesn't load the table itself: after an empty Set, the next lookup raises the number again.
unsigned SortingLayers::Version() { return version; }

}  // namespace engine
