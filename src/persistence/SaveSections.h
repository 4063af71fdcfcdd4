#pragma once
// SaveSections: the save sections of a run, each owning some of the record's entries. The
// record's order is given (SaveOrder by default, another for tests); the registry tells which
// section writes each entry, which entries nobody writes, and in which order the sections read.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/SaveId.h"

namespace System {

class SaveSection;
class SaveEntryBase;

/// The run's saved states with their sections, made all together when the save manager is made:
/// the shell binds the one that names them, so that nothing saved is made before the first scene
/// asks for the save manager, and the save manager includes no state.
class SavedStates {
public:
    virtual ~SavedStates() = default;
};

class SaveSections {
public:
    SaveSections() : SaveSections(SaveOrder) {}
    explicit SaveSections(std::span<const char* const> order) : order_(order.begin(), order.end()) {}
    SaveSections(const SaveSections&) = delete;
    SaveSections& operator=(const SaveSections&) = delete;

    /// Adds a section. Refused (logged) when it is in already, or when one of its keys belongs to
    /// another section or has no place in the record.
    bool Add(SaveSection& section);
    void Remove(SaveSection& section);

    /// The record's keys, in order, that no section writes.
    std::vector<std::string> Unwritten() const;
    /// Whether a section holds every save right now.
    bool HoldSaves() const;
    /// Has every entry written by its section, in the record's order (a key without a section is
    /// skipped: see Unwritten).
    void Write() const;
    /// The sections owning keys, by the place of their first key in the record.
    std::vector<SaveSection*> InRecordOrder() const;
    /// The entry of a key, when its section is made of entries.
    SaveEntryBase* Entry(std::string_view key) const;

private:
    /// The key's place in the record, or npos.
    size_t Place(std::string_view key) const;
    SaveSection* Owner(std::string_view key) const;

    std::vector<std::string> order_;
    std::vector<SaveSection*> sections_;
    std::vector<std::pair<std::string, SaveSection*>> owners_;
};

}  // namespace System
