/*
 * Holds the preference entries in one JSON object in memory and mirrors it to a file. Getters look
 * a key up through Entry, while setters and deletions change the object and then rewrite the whole
 * file through Write. Both paths run Load first, because it fills the shared Store and fixes the
 * path that Write saves to. Reload and SetFilePath only reset the Store, so the file is read again
 * at the next use.
 */
#include "engine/storage/Preferences.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Json.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/RunState.h"
#include "engine/storage/Files.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// `entries` stays a JSON object at all times; Load's get_ref and the lookups by key depend on
// that.
struct Store {
    fs::path overridePath;
    fs::path loadedFrom;  // empty until read
    bool loaded = false;
    unsigned folderVersion = 0;  // the data folder's version when loadedFrom was last checked
    Json entries = Json::object();
};

// Read again in every run: a new run (a test's world) starts from what is on disk.
RunVar<Store> theStore;

Store& TheStore() {
    return theStore.Value();
}

fs::path CurrentPath() {
    Store& s = TheStore();
    if (!s.overridePath.empty()) return s.overridePath;
    return Paths::DataFolder() / std::string(Preferences::FileName);
}

// Admits only what the getters can convert later. Booleans, nulls, arrays and nested objects fall
// through to false, as do numbers out of range: 3000000000 is above the int maximum of 2147483647,
// and 1e39 is beyond a float.
bool IsStorable(const Json& value) {
    if (value.is_string()) return true;
    if (value.is_number_float()) {
        // Read back as a float: a number beyond its range would not convert.
        double d = value.get<double>();
        return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max();
    }
    if (value.is_number_integer()) {
        // Compared as unsigned: read as int64_t, 18446744073709551615 would turn into -1 and pass
        // the range check below.
        if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
        auto v = value.get<int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    return false;
}

// The original stays where it is until the next Write replaces it. An earlier ".corrupt" copy is
// overwritten, and a failed copy does not stop the load.
void KeepCorruptCopy(const fs::path& path) {
    fs::path aside = path;
    aside += ".corrupt";
    Files::Copy(path, aside);
}

void Load() {
    Store& s = TheStore();
    // Every lookup comes here: while neither the data folder nor the override changed, the file
    // read is the one to use, and no path is built.
    if (s.loaded && s.folderVersion == Paths::DataFolderVersion()) return;
    fs::path path = CurrentPath();
    // Noted even when the path turns out unchanged, as with an override in place, so that the
    // quick check above succeeds again next time.
    s.folderVersion = Paths::DataFolderVersion();
    if (s.loaded && s.loadedFrom == path) return;
    // Marked as loaded before anything can fail: a missing or damaged file then counts as an empty
    // set of entries, and later lookups neither read it nor warn again.
    s.loaded = true;
    s.loadedFrom = path;
    s.entries = Json::object();
    if (!Files::Exists(path)) return;
    std::error_code ec;
    // On an error file_size returns the largest possible value, so `!ec` keeps a failed query from
    // passing for an oversized file.
    if (std::filesystem::file_size(path, ec) > JsonSizeLimit(JsonKind::Preferences) && !ec) {
        Log::Warning("Preferences: '" + path.string() + "' is larger than any preferences file; using the defaults");
        KeepCorruptCopy(path);
        return;
    }
    std::string error;
    auto text = Files::ReadText(path, &error);
    if (!text) {
        Log::Warning("Preferences: " + error + "; using the defaults");
        return;
    }
    std::optional<Json> document = ParseJson(*text, path.string(), JsonKind::Preferences, &error);
    if (!document) {
        Log::Warning("Preferences: '" + path.string() + "' is damaged (" + error + "); using the defaults");
        KeepCorruptCopy(path);
        return;
    }
    if (!document->is_object()) {
        Log::Warning("Preferences: '" + path.string() + "' does not hold an object of entries; using the defaults");
        KeepCorruptCopy(path);
        return;
    }
    // The parsed members are taken over as they are (their keys are distinct), in one pass.
    auto& members = document->get_ref<Json::object_t&>();
    auto& entries = s.entries.get_ref<Json::object_t&>();
    entries.reserve(members.size());
    bool mistyped = false;
    for (auto& [key, value] : members) {
        if (IsStorable(value)) {
            entries.emplace_back(key, std::move(value));
        } else {
            Log::Warning("Preferences: the entry '" + key + "' has no float, int or string value; using its default");
            mistyped = true;
        }
    }
    // The good entries stay in use, but the next Write drops the refused ones from the file. One
    // copy covers them all.
    if (mistyped) KeepCorruptCopy(path);
}

// Saves to `loadedFrom` rather than to CurrentPath(), so entries go back to the file they came
// from. Load must have run, since the path is empty before that.
bool Write() {
    Store& s = TheStore();
    FileResult r = Files::WriteText(s.loadedFrom, s.entries.dump(2) + "\n");
    if (!r) Log::Warning("Preferences could not be saved: " + r.error);
    return r.ok;
}

// The pointer leads into the live entries: use it at once, before a change or a reload can
// invalidate it.
const Json* Entry(std::string_view key) {
    Load();
    auto& entries = TheStore().entries;
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &*it;
}

bool Set(std::string_view key, Json value) {
    Load();
    TheStore().entries[std::string(key)] = std::move(value);
    return Write();
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Entry(key) != nullptr; }

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const Json* e = Entry(key);
    if (!e || !e->is_number()) return defaultValue;
    return e->get<float>();
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const Json* e = Entry(key);
    if (!e || !e->is_number_integer()) return defaultValue;
    // Cannot overflow: Load refuses whole numbers outside int, and SetInt takes an int.
    return e->get<int>();
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const Json* e = Entry(key);
    if (!e || !e->is_string()) return std::string(defaultValue);
    return e->get<std::string>();
}

bool Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN. Refusing here leaves the key's earlier value untouched.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: '" + std::string(key) + "' cannot hold " + format::Shortest(value));
        return false;
    }
    // Stored through its shortest text, so 0.8f is written as 0.8 and reads back as 0.8f.
    std::string text = format::Shortest(value);
    // Widened directly, 0.8f would become about 0.800000012. The direct value is only the
    // fallback, as from_chars leaves `d` alone when it fails.
    double d = value;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return Set(key, Json(d));
}

bool Preferences::SetInt(std::string_view key, int value) { return Set(key, Json(value)); }
bool Preferences::SetString(std::string_view key, std::string_view value) { return Set(key, Json(std::string(value))); }

bool Preferences::DeleteKey(std::string_view key) {
    Load();
    auto& entries = TheStore().entries;
    auto it = entries.find(key);
    // A key that is not there counts as deleted, and the file is not rewritten.
    if (it == entries.end()) return true;
    entries.erase(it);
    return Write();
}

bool Preferences::DeleteAll() {
    // Needed even though the entries are thrown away: it sets the path for Write, and gives a
    // damaged file its copy before it is overwritten.
    Load();
    TheStore().entries = Json::object();
    return Write();
}

bool Preferences::Save() {
    Load();
    return Write();
}

void Preferences::Reload() {
    Store& s = TheStore();
    s.loaded = false;
    s.entries = Json::object();
}

fs::path Preferences::FilePath() { return CurrentPath(); }

void Preferences::SetFilePath(fs::path path) {
    // Load's quick check watches only the data folder's version, so without the Reload a new
    // override would go unnoticed. An empty path returns to the data folder's file.
    TheStore().overridePath = std::move(path);
    Reload();
}

}  // namespace engine
