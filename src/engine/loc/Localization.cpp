/*
 * Holds the texts of the current language and answers lookups from them. Text and Terms go through
 * CurrentTable, which reads the files at the first need after a start, Reload or Reset;
 * SetLanguage reads the new table itself and swaps it in only when that worked. Language and table
 * share one per-run State, while the event behind LanguageChanged is a separate static that Reset
 * leaves alone. No lock is taken here, so calls must not overlap on several threads.
 */
#include "engine/loc/Localization.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>

#include "engine/core/Json.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RunState.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Looked up by any text form of a term, so that asking for one copies nothing.
struct TermHash {
    using is_transparent = void;
    size_t operator()(std::string_view term) const { return std::hash<std::string_view>{}(term); }
};

struct Table {
    std::unordered_map<std::string, std::string, TermHash, std::equal_to<>> texts;
    std::vector<std::string> order;
};

struct State {
    std::string language{Localization::DefaultLanguage};
    bool loaded = false;
    bool found = false;  // the language has a table
    Table table;
};

// The language and its loaded table belong to the run: a new run starts in the default language.
RunVar<State> state;
State& TheState() { return state.Value(); }

fs::path TableFile(std::string_view language) {
    return Paths::AssetsRoot() / "Localization" / (std::string(language) + ".json");
}

// Walks the object depth first and joins the keys with slashes: {"Common": {"Empty": "None"}}
// recurses with the prefix "Common" and stores "None" under "Common/Empty". An entry that is too
// long or no text is logged and passed over, so it does not cost the rest of the file.
void Flatten(const Json& node, const std::string& prefix, Table& out, const std::string& file) {
    for (auto& [key, value] : node.items()) {
        std::string path = prefix.empty() ? key : prefix + "/" + key;
        if (value.is_object()) {
            Flatten(value, path, out, file);
        } else if (value.is_string() && value.get_ref<const std::string&>().size() > Localization::MaxTermBytes) {
            Log::Error(file + ": the term '" + path + "' is " +
                       std::to_string(value.get_ref<const std::string&>().size()) + " bytes long, more than " +
                       std::to_string(Localization::MaxTermBytes) + "; it is left out");
        } else if (value.is_string()) {
            // A path met again, in this file or a later one, replaces the text but keeps its first
            // place in order.
            auto [it, added] = out.texts.insert_or_assign(path, value.get<std::string>());
            if (added) out.order.push_back(path);
            else Log::Warning(file + ": the term '" + path + "' is given twice; the last text is kept");
        } else {
            Log::Error(file + ": the term '" + path + "' has no text (" + std::string(value.type_name()) + ")");
        }
    }
}

bool ReadInto(const fs::path& file, Table& table) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    std::optional<Json> read = ReadJsonFile(file, JsonKind::Content);
    if (!read) return false;
    Json document = std::move(*read);
    if (!document.is_object()) {
        Log::Error(file.string() + ": a term table is an object of term paths");
        return false;
    }
    Flatten(document, "", table, file.string());
    return true;
}

/// The table of a language, or nullopt when it has no readable file. A language is its main file
/// ("English.json") plus, when present, the files of its folder ("English/*.json") in name order, so
/// each part of the game keeps its terms in a file of its own.
std::optional<Table> ReadTable(std::string_view language) {
    Table table;
    // The main file is required; a part that cannot be read is skipped below and the rest still
    // counts.
    if (!ReadInto(TableFile(language), table)) return std::nullopt;
    std::error_code ec;
    std::vector<fs::path> parts;
    for (auto& entry : fs::directory_iterator(Paths::AssetsRoot() / "Localization" / std::string(language), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") parts.push_back(entry.path());
    // Directory order is unspecified and a later part overrides an earlier one, so sorting fixes
    // which text of a repeated term wins.
    std::sort(parts.begin(), parts.end());
    for (const auto& part : parts) ReadInto(part, table);
    return table;
}

const Table& CurrentTable() {
    State& s = TheState();
    if (!s.loaded) {
        // Set before the read, so a language without a table is tried and warned about once, not
        // at each lookup.
        s.loaded = true;
        auto table = ReadTable(s.language);
        if (!table) Log::Warning("Localization: no term table for " + s.language);
        s.found = table.has_value();
        s.table = table ? std::move(*table) : Table{};
    }
    return s.table;
}

}  // namespace

const std::string& Localization::Language() { return TheState().language; }

bool Localization::SetLanguage(std::string_view language) {
    State& s = TheState();
    // Already the current language: no event is raised, and the answer is whether its table was
    // found, which reads it now if it is still unread.
    if (language == s.language) {
        CurrentTable();
        return s.found;
    }
    // Read into a local first, so a failure leaves the language, the table and pointers given out
    // by Text as they were.
    auto table = ReadTable(language);
    if (!table) {
        Log::Warning("Localization: no term table for " + std::string(language) + "; staying in " + s.language);
        return false;
    }
    s.language = std::string(language);
    s.table = std::move(*table);
    s.loaded = true;
    s.found = true;
    std::string name = s.language;  // handlers may switch again
    LanguageChanged().Invoke(name);
    return true;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(Paths::AssetsRoot() / "Localization", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

const std::string* Localization::Text(std::string_view term) {
    const Table& t = CurrentTable();
    auto it = t.texts.find(term);
    return it == t.texts.end() ? nullptr : &it->second;
}

std::optional<std::string> Localization::Find(std::string_view term) {
    if (const std::string* text = Text(term)) return *text;
    return std::nullopt;
}

std::string Localization::Get(std::string_view term) {
    const std::string* text = Text(term);
    return text ? *text : std::string();
}

namespace {
template <typename Terms>
std::string Joined(const Terms& terms) {
    std::string out;
    // A flag rather than out.empty(), since the first text may itself be empty: {"Missing", "B"}
    // gives " b", its blank kept.
    bool first = true;
    for (std::string_view term : terms) {
        if (!first) out += ' ';
        first = false;
        out += Localization::Get(term);
    }
    return out;
}
}  // namespace

std::string Localization::Get(std::span<const std::string> terms) { return Joined(terms); }
std::string Localization::Get(std::initializer_list<std::string_view> terms) { return Joined(terms); }

std::vector<std::string> Localization::Terms() { return CurrentTable().order; }

Event<const std::string&>& Localization::LanguageChanged() {
    static Event<const std::string&> event;
    return event;
}

// Only lowers the flag: the old table, and pointers into it, last until the next call that needs
// the table.
void Localization::Reload() { TheState().loaded = false; }

// Unlike Reload this drops the old table at once, so pointers from Text end here; like Reload it
// raises no event.
void Localization::Reset() {
    State& s = TheState();
    s.language = std::string(DefaultLanguage);
    s.loaded = false;
    s.found = false;
    s.table = {};
}

}  // namespace engine
