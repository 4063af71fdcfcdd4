#pragma once
// A save section: the record entries one saved state owns. The section writes its entries, reads
// them back into staged values, checks those, and only then hands them to its state, so that a
// load can read and check the whole record before any state changes.
//
// Most sections are a few SaveEntry values declared by the state itself
// (`State::DeclareSaveEntries`, in the state's own .cpp) and made by StateSection<State>. The save
// manager never sees the states: it walks the registered sections (SaveSections) in the record's
// fixed order (SaveOrder in SaveId.h).

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/di/DiContainer.h"
#include "persistence/SaveSystem.h"

namespace System {

class SaveSections;
class SaveEntryBase;

/// Reads one entry onto its default, or gives the default itself when not reading (a record that
/// could not be read at all).
class SaveReader {
public:
    explicit SaveReader(bool read) : read_(read) {}
    bool Reading() const { return read_; }
    template <typename T>
    T Value(const char* id, T stateDefault) const {
        return read_ ? RUzevivur::SaveSystem::Load<T>(id, std::move(stateDefault)) : stateDefault;
    }
    template <typename T>
    std::vector<T> List(const char* id, std::vector<T> stateDefault) const {
        return read_ ? RUzevivur::SaveSystem::LoadList<T>(id, std::move(stateDefault)) : stateDefault;
    }
    template <typename V>
    engine::OrderedMap<std::string, V> Dictionary(const char* id, engine::OrderedMap<std::string, V> stateDefault,
                                                  RUzevivur::SaveSystem::Merge merge) const {
        return read_ ? RUzevivur::SaveSystem::LoadDictionary<V>(id, std::move(stateDefault), merge) : stateDefault;
    }

private:
    bool read_;
};

/// Checks of loaded values that would break the game later. Each bad value takes its default,
/// with a warning naming the slot and the entry, and counts as a repair of the load.
class SaveChecker {
public:
    /// The largest amount or count a save may hold (money, experience, seconds played, a stat):
    /// far beyond any played game (a trillion), and small enough that every figure drawn from it
    /// stays inside a whole number's range.
    static constexpr float MaxAmount = 1e12f;

    explicit SaveChecker(int slot) : slot_(slot) {}

    /// A repair: the value named by `what` took its default.
    void Warn(const char* id, const std::string& what) const;
    /// A list that play never empties was found empty (noted like an entry the record lacks).
    void Emptied(const char* id) const;
    static bool Count(float v) { return std::isfinite(v) && v >= 0 && v <= MaxAmount; }
    /// Any finite figure within MaxAmount either way.
    static bool Figure(float v) { return std::isfinite(v) && std::fabs(v) <= MaxAmount; }

    void NonNegative(const char* id, int& v, int def) const;
    void NonNegative(const char* id, float& v, float def) const;
    void InRange(const char* id, int& v, int min, int max, int def) const;
    /// Replaces every value failing `ok` by the value of the same key in the default table, which
    /// is only built when a value fails.
    template <typename V, typename MakeDefaults, typename Ok>
    void Values(const char* id, engine::OrderedMap<std::string, V>& values, MakeDefaults makeDefaults, Ok ok) const {
        std::optional<engine::OrderedMap<std::string, V>> defaults;
        for (auto& [key, value] : values) {
            if (ok(key, value)) continue;
            if (!defaults) defaults.emplace(makeDefaults());
            const V* def = defaults->Find(key);
            Warn(id, "the value of '" + key + "' is out of its range");
            value = def ? *def : V{};
        }
    }

private:
    int slot_;
};

/// The entries one state owns in the record. It joins its registry when the container starts it
/// (or when its owner calls Initialize) and leaves it when destroyed.
class SaveSection : public engine::Initializable {
public:
    explicit SaveSection(std::shared_ptr<SaveSections> sections);
    ~SaveSection() override;
    SaveSection(const SaveSection&) = delete;
    SaveSection& operator=(const SaveSection&) = delete;

    /// Joins the registry; a second call is reported there.
    void Initialize() final;

    /// The keys of the entries this section writes (each written at its own place in the record).
    virtual std::vector<const char*> Keys() const = 0;
    /// Writes the entry of one of its keys from the state's current value.
    virtual void Write(std::string_view key) const = 0;
    /// Stages every entry: from the loaded record, or the defaults when not reading. May throw on
    /// an entry of the wrong shape (the whole record is then rejected).
    virtual void Read(const SaveReader& reader) = 0;
    /// Checks the staged values (bad ones take their defaults, with a warning).
    virtual void Check(const SaveChecker& checker) = 0;
    /// Hands the staged values to the state.
    virtual void Commit() = 0;
    /// True while nothing may be saved (the state is in a passing condition the record must not keep).
    virtual bool HoldsSaves() const { return false; }
    /// The entry of one of its keys, when the section is made of entries.
    virtual SaveEntryBase* Entry(std::string_view) { return nullptr; }

private:
    std::shared_ptr<SaveSections> sections_;
};

/// One entry of a section, type-erased.
class SaveEntryBase {
public:
    virtual ~SaveEntryBase() = default;
    virtual const char* Key() const = 0;
    virtual void Write() const = 0;
    virtual void Read(const SaveReader& reader) = 0;
    virtual void Check(const SaveChecker& checker) = 0;
    virtual void Commit() = 0;
};

namespace save_section_detail {
template <typename T>
struct Shape {
    static constexpr bool list = false, dictionary = false;
};
template <typename T>
struct Shape<std::vector<T>> {
    static constexpr bool list = true, dictionary = false;
    using Element = T;
};
template <typename V>
struct Shape<engine::OrderedMap<std::string, V>> {
    static constexpr bool list = false, dictionary = true;
    using Element = V;
};
}  // namespace save_section_detail

/// One value of type T under one key: written from the state's getter, read onto a default made
/// for each load (a list or a dictionary by the record's own list and dictionary entries), checked,
/// and committed through the state's setter.
template <typename T>
class SaveEntry final : public SaveEntryBase {
public:
    using Shape = save_section_detail::Shape<T>;
    using Checks = std::function<void(const SaveChecker&, const char* key, T& value)>;
    using Reads = std::function<T(const SaveReader&, const char* key)>;

    template <typename Get, typename MakeDefault, typename Set>
    SaveEntry(const char* key, Get get, MakeDefault makeDefault, Set set)
        : key_(key),
          write_([get](const char* id) { WriteValue(id, get()); }),
          default_(std::move(makeDefault)),
          set_(std::move(set)) {}

    /// A check of the staged value of its own.
    SaveEntry& Checked(Checks check) {
        checks_.push_back(std::move(check));
        return *this;
    }
    /// A negative count or amount takes the default.
    SaveEntry& NonNegative() {
        return Checked([def = default_](const SaveChecker& c, const char* id, T& v) { c.NonNegative(id, v, def()); });
    }
    SaveEntry& InRange(int min, int max) {
        return Checked([def = default_, min, max](const SaveChecker& c, const char* id, T& v) {
            c.InRange(id, v, min, max, def());
        });
    }
    /// Every value of a dictionary failing `ok(key, value)` takes the default table's value.
    template <typename Ok>
    SaveEntry& ValuesWhere(Ok ok) {
        return Checked([def = default_, ok](const SaveChecker& c, const char* id, T& v) { c.Values(id, v, def, ok); });
    }
    /// A list that play only ever grows: found empty, it is noted as lacking (the backup may
    /// hold it).
    SaveEntry& NeverEmptied() {
        return Checked([](const SaveChecker& c, const char* id, T& v) {
            if (v.empty()) c.Emptied(id);
        });
    }
    /// A read of its own in place of the plain one onto the default.
    SaveEntry& ReadBy(Reads read) {
        read_ = std::move(read);
        return *this;
    }

    /// The value staged by the last Read (and Check).
    T& Staged() { return *staged_; }
    bool HasStaged() const { return staged_.has_value(); }
    T MakeDefault() const { return default_(); }

    const char* Key() const override { return key_; }
    void Write() const override { write_(key_); }
    void Read(const SaveReader& r) override {
        staged_.reset();
        if (read_) staged_.emplace(read_(r, key_));
        else if constexpr (Shape::list) staged_.emplace(r.List(key_, default_()));
        else if constexpr (Shape::dictionary)
            staged_.emplace(r.Dictionary(key_, default_(), RUzevivur::SaveSystem::Merge::DefaultKeys));
        else staged_.emplace(r.Value(key_, default_()));
    }
    void Check(const SaveChecker& c) override {
        for (auto& check : checks_) check(c, key_, *staged_);
    }
    void Commit() override { set_(std::move(*staged_)); }

private:
    template <typename U>
    static void WriteValue(const char* id, const U& value) {
        using RUzevivur::SaveSystem;
        if constexpr (Shape::list) SaveSystem::WriteList<typename Shape::Element>(id, value);
        else if constexpr (Shape::dictionary) SaveSystem::WriteDictionary<typename Shape::Element>(id, value);
        else SaveSystem::Write<T>(id, value);
    }

    const char* key_;
    std::function<void(const char*)> write_;
    std::function<T()> default_;
    std::function<void(T&&)> set_;
    Reads read_;
    std::vector<Checks> checks_;
    std::optional<T> staged_;  // built in place: some saved states are not assignable
};

/// A section made of entries, read, checked and committed in the order they were added (their
/// places in the record come from the record's order, not from this one).
class EntrySection : public SaveSection {
public:
    using SaveSection::SaveSection;

    template <typename T>
    SaveEntry<T>& Add(SaveEntry<T> entry) {
        auto owned = std::make_unique<SaveEntry<T>>(std::move(entry));
        SaveEntry<T>& added = *owned;
        entries_.push_back(std::move(owned));
        return added;
    }
    /// A check run after every entry's own, for values that depend on one another.
    void CheckAfter(std::function<void(const SaveChecker&)> check) { checkAfter_ = std::move(check); }
    /// What the state does once every entry is committed.
    void CommitAfter(std::function<void()> commit) { commitAfter_ = std::move(commit); }

    SaveEntryBase* Entry(std::string_view key) override;
    std::vector<const char*> Keys() const override;
    void Write(std::string_view key) const override;
    void Read(const SaveReader& reader) override;
    void Check(const SaveChecker& checker) override;
    void Commit() override;

private:
    std::vector<std::unique_ptr<SaveEntryBase>> entries_;
    std::function<void(const SaveChecker&)> checkAfter_;
    std::function<void()> commitAfter_;
};

/// The section of a saved state that declares its own entries: `void DeclareSaveEntries(
/// System::EntrySection&)`, defined beside the state. The container makes one per state at
/// start-up (bound to engine::Initializable).
template <typename State>
class StateSection final : public EntrySection {
public:
    using InjectConstructor = void(std::shared_ptr<SaveSections>, State&);
    StateSection(std::shared_ptr<SaveSections> sections, State& state) : EntrySection(std::move(sections)) {
        state.DeclareSaveEntries(*this);
    }
};

}  // namespace System
