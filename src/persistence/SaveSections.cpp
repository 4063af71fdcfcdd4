/*
 * Keeps a table of which section owns which record key, and gives sections made of entries their
 * read, check and commit passes. A section joins through Initialize, which passes it to Add, and
 * its destructor takes it out again; the registry holds plain pointers and owns no section.
 * Writing follows the record's key order and finds the owner of each key, while loading goes
 * section by section through InRecordOrder. Within an EntrySection, Read must come before Check
 * and Commit, since both use the staged values.
 */
#include "persistence/SaveSections.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "persistence/SaveSection.h"

namespace System {

namespace {

std::string KeyList(const SaveSection& section) {
    std::string text;
    for (const char* key : section.Keys()) text += (text.empty() ? "'" : ", '") + std::string(key) + "'";
    return text.empty() ? "no entry" : text;
}

}  // namespace

// The registry.

size_t SaveSections::Place(std::string_view key) const {
    auto it = std::find(order_.begin(), order_.end(), key);
    return it == order_.end() ? std::string::npos : static_cast<size_t>(it - order_.begin());
}

SaveSection* SaveSections::Owner(std::string_view key) const {
    for (auto& [owned, section] : owners_)
        if (owned == key) return section;
    return nullptr;
}

bool SaveSections::Add(SaveSection& section) {
    if (std::find(sections_.begin(), sections_.end(), &section) != sections_.end()) {
        engine::Log::Error("The save section of " + KeyList(section) + " is registered twice: the second is ignored");
        return false;
    }
    // Every key is checked before either list changes, so a refused section leaves nothing half
    // registered.
    const std::vector<const char*> keys = section.Keys();
    for (const char* key : keys) {
        if (Place(key) == std::string::npos) {
            engine::Log::Error("Save entry '" + std::string(key) +
                               "' has no place in the record's order: its section is not registered");
            return false;
        }
        // The count catches a key this section lists twice itself, which Owner cannot see yet:
        // keys a, b, a give 2 for a.
        if (Owner(key) || std::count_if(keys.begin(), keys.end(),
                                        [key](const char* k) { return std::string_view(k) == key; }) > 1) {
            engine::Log::Error("Save entry '" + std::string(key) +
                               "' is written by two sections: the section of " + KeyList(section) +
                               " is not registered");
            return false;
        }
    }
    sections_.push_back(&section);
    for (const char* key : keys) owners_.emplace_back(key, &section);
    return true;
}

void SaveSections::Remove(SaveSection& section) {
    std::erase(sections_, &section);
    // Matches by pointer and does not ask for Keys(): this runs from the base destructor, when the
    // derived section is already gone.
    std::erase_if(owners_, [&section](const auto& owner) { return owner.second == &section; });
}

std::vector<std::string> SaveSections::Unwritten() const {
    std::vector<std::string> keys;
    for (const std::string& key : order_)
        if (!Owner(key)) keys.push_back(key);
    return keys;
}

bool SaveSections::HoldSaves() const {
    return std::any_of(sections_.begin(), sections_.end(), [](const SaveSection* s) { return s->HoldsSaves(); });
}

void SaveSections::Write() const {
    for (const std::string& key : order_)
        if (const SaveSection* owner = Owner(key)) owner->Write(key);
}

// With the order a, b, c, d, a section owning d and b has place 1 and one owning c has place 2, so
// the first comes first. npos is the largest size_t, so std::min replaces it at the first key
// found; a section without keys keeps it and is left out.
std::vector<SaveSection*> SaveSections::InRecordOrder() const {
    std::vector<std::pair<size_t, SaveSection*>> placed;
    for (SaveSection* section : sections_) {
        size_t first = std::string::npos;
        for (const char* key : section->Keys()) first = std::min(first, Place(key));
        if (first != std::string::npos) placed.emplace_back(first, section);
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SaveSection*> sections;
    for (auto& [place, section] : placed) sections.push_back(section);
    return sections;
}

SaveEntryBase* SaveSections::Entry(std::string_view key) const {
    SaveSection* owner = Owner(key);
    return owner ? owner->Entry(key) : nullptr;
}

// A section's membership.

SaveSection::SaveSection(std::shared_ptr<SaveSections> sections) : sections_(std::move(sections)) {}

SaveSection::~SaveSection() {
    if (sections_) sections_->Remove(*this);
}

// Add asks for Keys() here, once the derived section is built; an entry added later would have no
// owner in the registry.
void SaveSection::Initialize() {
    if (sections_) sections_->Add(*this);
}

// The checks.

void SaveChecker::Warn(const char* id, const std::string& what) const {
    RUzevivur::SaveSystem::ReportRepair(id, what + "; the default is used");
}

void SaveChecker::Emptied(const char* id) const { RUzevivur::SaveSystem::Lacking(id); }

void SaveChecker::NonNegative(const char* id, int& v, int def) const {
    if (v >= 0) return;
    // The warning goes first because it quotes the value about to be replaced.
    Warn(id, "the count " + std::to_string(v) + " is negative");
    v = def;
}

void SaveChecker::NonNegative(const char* id, float& v, float def) const {
    // Count is false for NaN too, so a field saved as null and read back as NaN takes its default
    // here.
    if (Count(v)) return;
    Warn(id, "the amount " + engine::format::Shortest(v) + " is not a positive number up to " +
                 engine::format::Shortest(MaxAmount));
    v = def;
}

void SaveChecker::InRange(const char* id, int& v, int min, int max, int def) const {
    // Both bounds are allowed: with 1..5, 1 and 5 stay, while 0 and 6 take the default.
    if (v >= min && v <= max) return;
    Warn(id, std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    v = def;
}

// Sections of entries.

SaveEntryBase* EntrySection::Entry(std::string_view key) {
    for (auto& entry : entries_)
        if (key == entry->Key()) return entry.get();
    return nullptr;
}

std::vector<const char*> EntrySection::Keys() const {
    std::vector<const char*> keys;
    for (auto& entry : entries_) keys.push_back(entry->Key());
    return keys;
}

void EntrySection::Write(std::string_view key) const {
    for (auto& entry : entries_)
        if (key == entry->Key()) entry->Write();
}

void EntrySection::Read(const SaveReader& reader) {
    // If an entry throws, earlier ones are already staged, but no setter has run: those are called
    // only from Commit.
    for (auto& entry : entries_) entry->Read(reader);
}

void EntrySection::Check(const SaveChecker& checker) {
    for (auto& entry : entries_) entry->Check(checker);
    // Runs last, so it sees values the entries' own checks have already repaired.
    if (checkAfter_) checkAfter_(checker);
}

void EntrySection::Commit() {
    // Staged values are moved out, so another Commit needs a new Read first.
    for (auto& entry : entries_) entry->Commit();
    if (commitAfter_) commitAfter_();
}

}  // namespace System
