#pragma once
// SaveSystem: the save slots. One file per slot ("slot0".."slot3" in the data folder), each
// holding one record: {"id" : [ ... ],"id2" : [ ... ]}, built in memory entry by entry by the
// typed writers and written in one piece by Push, read back by the typed readers with a
// default for every entry the record lacks.
//
// Safety: slot files are encrypted and decrypted in memory and replaced atomically. A slot file
// that is empty where an empty slot is written encrypted, cannot be decrypted or parsed, or holds
// an entry of the wrong shape is damaged (never empty): it is kept as "slotN.corrupt" and the
// whole read falls back to "slotN.bak"; without a readable backup every read gives its default.
// The backup is only ever replaced by a file that loaded cleanly or was saved in this run.
//
// Repairs: every reader, codec and check reports what it had to mend in the loaded record (a value
// reset by its check, a text that is no value of its type, a key a table does not know) and what
// the record lacks (an entry, a table's key, a record's field), as LoadNotes. The save manager
// reads them to decide whether the load was clean (see SaveManager.h).

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/FieldTraits.h"
#include "engine/core/Json.h"
#include "engine/core/JsonFile.h"
#include "engine/core/OrderedMap.h"
#include "persistence/LoadedRecord.h"
#include "persistence/RecordText.h"

namespace RUzevivur {

namespace save_detail {

/// One thing a load had to mend or found missing in the loaded record.
struct LoadNote {
    enum class Kind {
        Repaired,  // a value not of its type or reset by its check, a key refused, an element dropped
        Lacking,   // an entry, a table's key or a record's field the record does not hold
    };
    Kind kind = Kind::Repaired;
    std::string id;     // the entry
    std::string key;    // the table's key, when the note is about one
    std::string field;  // the record's field, when the note is about one
};

/// A value under reading was mended (a warning names the entry and `what`).
void NoteValueRepaired(const std::string& what);
/// The record value under reading lacks `field`.
void NoteLackingField(const std::string& field);

template <typename T>
struct Codec;

/// Whole numbers and floats: their invariant text between double quotes.
template <typename T>
    requires std::is_same_v<T, int> || std::is_floating_point_v<T>
struct Codec<T> {
    static std::string Format(T v) { return "\"" + record::Format(v) + "\""; }
    static T Parse(const engine::Json& j) {
        T v = 0;
        if (!j.is_string() || !record::Parse(j.get_ref<const std::string&>(), v)) Fail(j);
        return v;
    }
    static T ParseText(std::string_view text) {
        T v = 0;
        if (!record::Parse(text, v)) Fail(engine::Json(std::string(text)));
        return v;
    }
    [[noreturn]] static void Fail(const engine::Json& j) {
        throw SaveRecordError(std::string(std::is_integral_v<T> ? "expected an integer text, found "
                                                                : "expected a number text, found ") +
                              engine::JsonExcerpt(j));
    }
};
template <>
struct Codec<bool> {
    static std::string Format(bool v) { return v ? "\"True\"" : "\"False\""; }
    static bool Parse(const engine::Json& j) {
        if (!j.is_string()) throw SaveRecordError("expected a boolean text, found " + engine::JsonExcerpt(j));
        return ParseText(j.get_ref<const std::string&>());
    }
    static bool ParseText(std::string_view text) {
        if (text == "True") return true;
        if (text != "False")
            NoteValueRepaired("the boolean text " + engine::JsonExcerpt(engine::Json(std::string(text))) +
                              " is neither \"True\" nor \"False\"; read as \"False\"");
        return false;
    }
};
template <>
struct Codec<std::string> {
    // A text that is not UTF-8 (a name cut inside a character) keeps its valid part, each
    // stray byte becoming U+FFFD, instead of failing the whole save.
    static std::string Format(const std::string& v) {
        return engine::Json(v).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    }
    static std::string Parse(const engine::Json& j) {
        if (!j.is_string()) throw SaveRecordError("expected a text, found " + engine::JsonExcerpt(j));
        return j.get<std::string>();
    }
    static std::string ParseText(std::string_view text) { return std::string(text); }
};
template <typename E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static std::string Format(E v) {
        return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(v)));
    }
    static E Parse(const engine::Json& j) {
        std::optional<std::underlying_type_t<E>> n = engine::JsonInteger<std::underlying_type_t<E>>(j);
        if (!j.is_number_integer() || !n)
            throw SaveRecordError("expected an enumeration number, found " + engine::JsonExcerpt(j));
        return static_cast<E>(*n);
    }
    static E ParseText(std::string_view text) { return Parse(engine::Json(std::string(text))); }
};

/// The record JSON of a saved record class, made safe to stand inside a record value.
std::string EncodeRecord(const engine::Json& recordJson);
engine::Json DecodeRecord(std::string_view text);

template <engine::ReflectedStruct S>
struct Codec<S> {
    static std::string Format(const S& v) {
        engine::SaveContext ctx;
        return engine::Json(EncodeRecord(engine::FieldTraits<S>::Write(v, ctx))).dump();
    }
    static S Parse(const engine::Json& j) {
        if (!j.is_string()) throw SaveRecordError("expected a record text, found " + engine::JsonExcerpt(j));
        return ParseText(j.get_ref<const std::string&>());
    }
    static S ParseText(std::string_view text) {
        S v{};
        engine::LoadContext ctx("save record");
        try {
            const engine::Json record = DecodeRecord(text);
            engine::FieldTraits<S>::Read(record, v, ctx);
            // A field an older save never wrote keeps its default; the save manager decides
            // whether that is an older save or a damaged one.
            for (const auto& f : engine::FieldTraits<S>::Fields().fields)
                if (!record.contains(f.name)) NoteLackingField(f.name);
        } catch (const engine::ContentError& e) {
            throw SaveRecordError(e.what());
        }
        return v;
    }
};

template <typename T>
concept Saveable = requires(const T& v, const engine::Json& j, std::string_view text) {
    { Codec<T>::Format(v) } -> std::convertible_to<std::string>;
    { Codec<T>::Parse(j) } -> std::convertible_to<T>;
    { Codec<T>::ParseText(text) } -> std::convertible_to<T>;
};

/// A value of the loaded record through its codec, whichever reading found it.
template <typename T>
T ParseValue(const ValueRef& v) {
    if (v.json) return Codec<T>::Parse(*v.json);
    if (v.scalar->isString) return Codec<T>::ParseText(v.scalar->text);
    return Codec<T>::Parse(v.scalar->ToJson());
}

}  // namespace save_detail

class SaveSystem {
public:
    static constexpr const char* TagKey = "Key";
    static constexpr const char* TagValue = "Value";
    static constexpr const char* JsQuoteMark = "**";
    static constexpr const char* QuoteMark = "\"";

    /// Prepares `nbSlot` slots (creating empty files where none exist) and selects slot 0.
    static void Setup(unsigned nbSlot, bool encrypt);
    /// True when the slot holds a record (also when it cannot be read: it is not empty).
    static bool SlotExists(int slot);
    /// Empties a slot on the player's request: its backup and kept damaged copies go too.
    static void CleanSlot(int slot);
    static void SetCurrentSlot(int slot);
    static int CurrentSlot();
    /// The slot's file is not empty and does not begin with {"
    static bool isEncrypted(int slot);

    // Lists and dictionaries have writers of their own: Write takes one value.
    template <save_detail::Saveable T>
    static void Write(const std::string& id, const T& value) {
        Append(id, formatData(id, value, false), true);
    }
    template <save_detail::Saveable T>
    static void WriteList(const std::string& id, const std::vector<T>& list) {
        std::string entry;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) entry += ", ";
            entry += "{\"Value\":" + formatData(id, list[i], true) + "}";
        }
        Append(id, entry, false);
    }
    template <save_detail::Saveable V>
    static void WriteDictionary(const std::string& id, const engine::OrderedMap<std::string, V>& dictionary) {
        std::string entry;
        bool first = true;
        for (auto& [key, value] : dictionary) {
            if (!first) entry += ", ";
            first = false;
            entry += "{\"Key\":" + formatData(id, key, true) + ", \"Value\":" + formatData(id, value, true) + "}";
        }
        Append(id, entry, false);
    }
    /// The value text of one value, with `"Key" : ` before it unless it stands in a collection.
    template <save_detail::Saveable T>
    static std::string formatData(const std::string& id, const T& value, bool inACollection) {
        std::string text = save_detail::Codec<T>::Format(value);
        return inACollection ? text : std::string("\"Key\" : ") + text;
    }

    /// Writes the record built since the last Push to the slot (-1: the current one). False
    /// (logged) when nothing was written or the file could not be replaced.
    static bool Push(int slot = -1);

    template <save_detail::Saveable T>
    static T Load(const std::string& id, T stateDefault) {
        const save_detail::LoadedRecord& root = checkLoadedSlot();
        if (!root.Contains(id)) return Lacking(id), stateDefault;
        return Guarded([&] { return parseData<T>(id, 0, false, root); });
    }
    template <save_detail::Saveable T>
    static std::vector<T> LoadList(const std::string& id, std::vector<T> stateDefault) {
        const save_detail::LoadedRecord& root = checkLoadedSlot();
        if (!root.Contains(id)) return Lacking(id), stateDefault;
        return Guarded([&] {
            const save_detail::EntryRef entry = root.Entry(id);
            std::vector<T> out;
            out.reserve(entry.size());
            for (size_t i = 0; i < entry.size(); ++i) out.push_back(ParseElement<T>(id, entry, i, true));
            return out;
        });
    }
    /// How the saved pairs of a dictionary meet its default table. Either way an empty saved key
    /// is refused, a repeated one rejects the entry, and the default's keys the record lacks are
    /// noted.
    enum class Merge {
        /// Exactly the default's keys, in its order: saved values where saved; a saved key the
        /// default lacks is refused.
        DefaultKeys,
        /// Every saved pair in the saved order, then the default's missing ones.
        SavedFirst,
        /// The default's keys in their places (saved values where saved), then the saved keys
        /// beyond them in the saved order.
        OverDefault,
    };
    template <save_detail::Saveable V>
    static engine::OrderedMap<std::string, V> LoadDictionary(const std::string& id,
                                                           engine::OrderedMap<std::string, V> stateDefault,
                                                           Merge merge) {
        const save_detail::LoadedRecord& root = checkLoadedSlot();
        if (!root.Contains(id)) return Lacking(id), stateDefault;
        if (merge == Merge::SavedFirst) return MergeSavedFirst<V>(id, root, std::move(stateDefault));
        return MergeInto<V>(id, root, std::move(stateDefault), merge == Merge::OverDefault);
    }
    /// With `hardBaseOnDefault`: Merge::DefaultKeys, without: Merge::SavedFirst.
    template <save_detail::Saveable V>
    static engine::OrderedMap<std::string, V> LoadDictionary(const std::string& id,
                                                           engine::OrderedMap<std::string, V> stateDefault,
                                                           bool hardBaseOnDefault) {
        return LoadDictionary<V>(id, std::move(stateDefault),
                                 hardBaseOnDefault ? Merge::DefaultKeys : Merge::SavedFirst);
    }
    /// Reads one value straight from a slot's file (previews); the zero value when absent or
    /// when the slot cannot be read (logged).
    template <save_detail::Saveable T>
    static T LoadFromSlot(const std::string& id, int slot) {
        save_detail::LoadedRecord root = ReadSlotForPreview(slot);
        if (!root.Contains(id)) return T{};
        try {
            return parseData<T>(id, 0, false, root);
        } catch (const SaveRecordError& e) {
            ReportPreviewFault(slot, id, e.what());
            return T{};
        }
    }
    template <save_detail::Saveable V>
    static engine::OrderedMap<std::string, V> LoadDictionaryFromSlot(const std::string& id, int slot) {
        save_detail::LoadedRecord root = ReadSlotForPreview(slot);
        if (!root.Contains(id)) return {};
        try {
            return ReadPairs<V>(id, root);
        } catch (const SaveRecordError& e) {
            ReportPreviewFault(slot, id, e.what());
            return {};
        }
    }

    template <save_detail::Saveable T>
    static T parseData(const std::string& id, size_t index, bool isValue, const save_detail::LoadedRecord& root) {
        return ParseElement<T>(id, root.Entry(id), index, isValue);
    }
    /// One element of an entry already found in the record (lists and dictionaries look their
    /// entry up once, not once per element).
    template <save_detail::Saveable T>
    static T ParseElement(const std::string& id, const save_detail::EntryRef& entry, size_t index, bool isValue) {
        save_detail::ValueRef value = entry.Value(id, index, isValue ? TagValue : TagKey);
        try {
            Reading(id, index);
            return save_detail::ParseValue<T>(value);
        } catch (const SaveRecordError& e) {
            throw SaveRecordError("entry '" + id + "': " + e.what());
        }
    }

    /// The file of a slot ("<data folder>/slotN").
    static std::filesystem::path SlotPath(int slot);
    /// Whether the last read of the current slot found neither the slot nor its backup readable
    /// (its readers then gave their defaults).
    static bool CurrentSlotUnreadable();
    /// The reader found the loaded record unusable (an entry of the wrong shape): the file it came
    /// from is kept as damaged, and when that was the slot and its backup reads, the backup is now
    /// the loaded record (true: read again). False when nothing readable is left (defaults).
    static bool RejectLoadedRecord(const std::string& why);
    /// Back to the state of a fresh run (tests).
    static void ResetForTests();

    // Repairs and the choice between a slot and its backup (the save manager's).

    /// A loaded value was mended: a warning "Save slot N, entry 'id': what", and a note.
    static void ReportRepair(const std::string& id, const std::string& what);
    /// The loaded record lacks the entry `id` (or its table's `key`).
    static void Lacking(const std::string& id, const std::string& key = {});
    /// The notes gathered since the last call.
    static std::vector<save_detail::LoadNote> TakeNotes();
    /// Whether the loaded record holds what `note` says is lacking (an entry with elements, a
    /// table's key, a record value with the field).
    static bool LoadedHolds(const save_detail::LoadNote& note);
    /// The next read of a slot reads its files again.
    static void ForgetLoadedRecord();
    /// Whether the loaded record is the current slot's own file.
    static bool LoadedFromSlot();
    /// The slot's backup becomes the loaded record for a trial (the slot's record is set aside);
    /// false when it has none that reads.
    static bool ReadBackupInstead();
    /// The slot's record set aside by ReadBackupInstead is the loaded record again.
    static void BackToSlot();
    /// The slot's file needed repairs: it is kept as "slotN.corrupt" and never becomes the
    /// backup; with `holdBackup`, the backup stays as it is (through every save of the run) until
    /// a load of the slot is clean.
    static void KeepSlotAsDamaged(const std::string& why, bool holdBackup);
    /// A load of the current slot needed no repair: its backup may rotate again.
    static void LoadWasClean();

private:
    /// The entry (and element) under reading, for the notes of the codecs.
    static void Reading(const std::string& id, size_t index);
    static void ReadingKey(const std::string& key);
    static void Append(const std::string& id, const std::string& body, bool single);
    /// A mis-shaped entry was met: the slot's file no longer counts as a good save.
    static void DistrustLoadedSlot();
    template <typename F>
    static auto Guarded(F&& read) {
        try {
            return read();
        } catch (const SaveRecordError&) {
            DistrustLoadedSlot();
            throw;
        }
    }
    static const save_detail::LoadedRecord& checkLoadedSlot();
    static save_detail::LoadedRecord ReadSlotForPreview(int slot);
    static void ReportPreviewFault(int slot, const std::string& id, const std::string& what);
    static void RefusedKey(const std::string& id, const std::string& key) {
        ReportRepair(id, key.empty() ? "an empty key is refused"
                                     : "the key '" + key + "' names nothing of its table; refused");
    }
    /// Whether the record's keys are the table's own, in its order (as a record written from a
    /// table of the same keys holds them), so that each saved value goes straight to its place.
    /// False on anything else, a fault included: the general reading reports that.
    template <typename V>
    static bool KeysInPlace(const std::string& id, const save_detail::EntryRef& entry,
                            const engine::OrderedMap<std::string, V>& table) {
        if (entry.size() > table.size()) return false;
        try {
            auto place = table.begin();
            for (size_t i = 0; i < entry.size(); ++i, ++place) {
                const save_detail::ValueRef key = entry.Value(id, i, TagKey);
                const bool same = key.scalar
                                      ? key.scalar->isString && key.scalar->text == place->first
                                      : key.json->is_string() && key.json->get_ref<const std::string&>() == place->first;
                if (!same) return false;
            }
        } catch (const SaveRecordError&) {
            return false;
        }
        return true;
    }
    /// The saved pairs laid over the default table (Merge::DefaultKeys or Merge::OverDefault).
    template <save_detail::Saveable V>
    static engine::OrderedMap<std::string, V> MergeInto(const std::string& id, const save_detail::LoadedRecord& root,
                                                        engine::OrderedMap<std::string, V> table, bool extend) {
        const save_detail::EntryRef entry = Guarded([&] { return root.Entry(id); });
        if (KeysInPlace(id, entry, table)) {
            Guarded([&] {
                auto place = table.begin();
                for (size_t i = 0; i < entry.size(); ++i, ++place) {
                    Reading(id, i);
                    ReadingKey(place->first);
                    place->second = ParseElement<V>(id, entry, i, true);
                }
            });
            for (auto place = table.begin() + static_cast<std::ptrdiff_t>(entry.size()); place != table.end(); ++place)
                Lacking(id, place->first);
            return table;
        }
        engine::OrderedMap<std::string, V> saved = Guarded([&] { return ReadPairs<V>(id, root); });
        for (auto& [key, value] : table)
            if (!saved.ContainsKey(key)) Lacking(id, key);
        for (auto& [key, value] : saved)
            if (key.empty() || (!extend && !table.ContainsKey(key))) RefusedKey(id, key);
        for (auto& [key, value] : saved)
            if (V* place = table.Find(key)) *place = std::move(value);
            else if (extend && !key.empty()) table.Set(key, std::move(value));
        return table;
    }
    template <save_detail::Saveable V>
    static engine::OrderedMap<std::string, V> MergeSavedFirst(const std::string& id,
                                                              const save_detail::LoadedRecord& root,
                                                              engine::OrderedMap<std::string, V> stateDefault) {
        engine::OrderedMap<std::string, V> saved = Guarded([&] { return ReadPairs<V>(id, root); });
        const bool emptyKey = saved.ContainsKey(std::string());
        for (auto& [key, value] : stateDefault)
            if (!saved.ContainsKey(key)) {
                Lacking(id, key);
                saved.Set(key, std::move(value));
            }
        if (emptyKey) {
            RefusedKey(id, {});
            saved.Remove(std::string());
        }
        return saved;
    }
    template <save_detail::Saveable V>
    static engine::OrderedMap<std::string, V> ReadPairs(const std::string& id, const save_detail::LoadedRecord& root) {
        const save_detail::EntryRef entry = root.Entry(id);
        engine::OrderedMap<std::string, V> saved;
        for (size_t i = 0; i < entry.size(); ++i) {
            std::string key = ParseElement<std::string>(id, entry, i, false);
            ReadingKey(key);
            if (!saved.TryAdd(key, ParseElement<V>(id, entry, i, true)))
                throw SaveRecordError("entry '" + id + "' repeats the key '" + key + "'");
        }
        return saved;
    }
};

}  // namespace RUzevivur
