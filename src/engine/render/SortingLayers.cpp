#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
std::vector<std::string>& Table() {
    static std::vector<std::string> names;
    return names;
}
void EnsureLoaded() {
    auto& names = Table();
    if (!names.empty()) return;
    std::filesystem::path file = Paths::ResourcesRoot() / "Settings" / "SortingLayers.json";
    std::error_code ec;
    std::optional<Json> read =
        std::filesystem::is_regular_file(file, ec) ? ReadJsonFile(file, JsonKind::Content) : std::nullopt;
    if (read) {
        try {
            for (auto& n : read->at("layers")) names.push_back(n.get<std::string>());
        } catch (const std::exception& e) {
            Log::Error(std::string("Settings/SortingLayers.json: ") + e.what());
            names.clear();
        }
    }
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    EnsureLoaded();
    auto& names = Table();
    if (name.empty()) name = "Default";
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        Log::Warning("Unknown sorting layer '" + std::string(name) + "': drawn as Default");
    return IndexOf("Default");
}

const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return Table();
}

namespace {
unsigned version = 1;
}

void SortingLayers::Set(std::vector<std::string> names) {
    Table() = std::move(names);
    ++version;
}

unsigned SortingLayers::Version() { return version; }

}  // namespace engine
