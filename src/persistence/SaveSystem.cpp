#include "persistence/SaveSystem.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RunState.h"
#include "persistence/EncryptionSystem.h"
#include "persistence/SlotFiles.h"

namespace RUzevivur {

namespace save_detail {

std::string EncodeRecord(const engine::Json& recordJson) {
    // '*' can only stand inside strings of the record JSON; as \u002a it can never pair up into
    // the "**" that stands for a quote.
    std::string json = recordJson.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    std::string out;
    out.reserve(json.size() + 8);
    for (char c : json) {
        if (c == '*') out += "\\u002a";
        else if (c == '"') out += "**";
        else out += c;
    }
    return out;
}

namespace {
void NullsToNaN(engine::Json& j) {
    if (j.is_null()) j = std::numeric_limits<double>::quiet_NaN();
    else if (j.is_structured())
        for (auto& child : j) NullsToNaN(child);
}
}  // namespace

engine::Json DecodeRecord(std::string_view text) {
    if (std::optional<engine::Json> direct = ReadRecordValue(text)) return std::move(*direct);
    // Each "**" stands for a quote mark (paired from the left): the runs between are copied whole.
    std::string json;
    json.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find("**"); at != std::string_view::npos; at = text.find("**", from)) {
        json.append(text, from, at - from);
        json += '"';
        from = at + 2;
    }
    json.append(text, from, std::string_view::npos);
    std::string fault;
    std::optional<engine::Json> parsed = engine::ParseJson(json, "a record value", engine::JsonKind::Save, &fault);
    if (!parsed) throw SaveRecordError(fault);
    engine::Json record = std::move(*parsed);
    // A float field that was not finite is written as null (JSON has no such numbers): it reads
    // back as NaN, which the owner's checks replace, rather than failing the whole record. A text
    // without a null needs no walk.
    if (json.find("null") != std::string::npos) NullsToNaN(record);
    return record;
}

}  // namespace save_detail

namespace {

namespace fs = std::filesystem;

/// Where the loaded record came from.
enum class Source { Nothing, Slot, Backup };

struct State {
    bool encrypt = false;
    std::string buffer = "{";
    save_detail::LoadedRecord jsonData;
    int currentSlot = -1;
    int lastLoadedSlot = -1;
    bool currentUnreadable = false;
    Source source = Source::Nothing;
    size_t sourceHash = 0;
    /// Per slot, the hash of the file bytes known to be a good save: read cleanly (and no entry
    /// found of the wrong shape since) or written in this run. Only such a file becomes the backup.
    std::map<int, size_t> goodBytes;
    /// Slots whose backup stays as it is until a load of the slot needs no repair.
    std::set<int> heldBackups;
    /// What the readers and checks noted since the notes were last taken.
    std::vector<save_detail::LoadNote> notes;
    /// The entry, element and table key under reading.
    std::string readingId, readingKey;
    size_t readingIndex = 0;
    /// The slot's own record while its backup is on trial.
    std::optional<save_detail::LoadedRecord> setAside;
    size_t setAsideHash = 0;
};

engine::RunVar<State> state;

State& S() {
    return state.Value();
}

constexpr int kOlderCorruptKept = 3;

size_t Hash(const std::string& bytes) { return std::hash<std::string>{}(bytes); }

fs::path WithSuffix(int slot, const std::string& suffix) {
    fs::path p = SaveSystem::SlotPath(slot);
    p += suffix;
    return p;
}

std::string SlotName(int slot) { return "slot" + std::to_string(slot); }

bool LooksEncrypted(const std::string& text) { return !text.empty() && text.rfind("{\"", 0) != 0; }

/// The plain text of a slot file's bytes, or nothing (with the reason) when they are damaged:
/// they cannot be decrypted, or there are none where even an empty slot is written encrypted.
std::optional<std::string> PlainText(const std::string& bytes, std::string* fault) {
    if (bytes.empty()) {
        if (!S().encrypt) return bytes;
        *fault = "is empty";
        return std::nullopt;
    }
    if (!LooksEncrypted(bytes)) return bytes;
    std::optional<std::string> plain = EncryptionSystem::Decrypt(bytes);
    if (!plain) *fault = "cannot be decrypted";
    return plain;
}

std::string AtRest(const std::string& plain) { return S().encrypt ? EncryptionSystem::Encrypt(plain) : plain; }

/// With encryption on, the encryption of a file's content found plain on disk; nothing when
/// the bytes found may stay as they are.
std::optional<std::string> Reencrypted(const std::string& bytes, const std::string& plain) {
    if (!S().encrypt || LooksEncrypted(bytes)) return std::nullopt;
    return AtRest(plain);
}

/// A file read plain while encryption is on is encrypted in place; the bytes now on disk.
std::string EncryptIfPlain(const fs::path& file, const std::string& bytes, const std::string& plain) {
    std::optional<std::string> encrypted = Reencrypted(bytes, plain);
    if (!encrypted || !slot_files::WriteAtomic(file, *encrypted)) return bytes;
    return *encrypted;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

/// The older damaged copies of a slot ("slotN.corrupt.<time>"), oldest first.
std::vector<fs::path> OlderCorruptCopies(int slot) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::string prefix = SlotName(slot) + ".corrupt.";
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(SaveSystem::SlotPath(slot).parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            std::error_code timeEc;
            found.emplace_back(fs::last_write_time(entry.path(), timeEc), entry.path());
        }
    std::sort(found.begin(), found.end());
    std::vector<fs::path> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

/// Keeps a damaged slot file as "slotN.corrupt" before anything can replace it. A different
/// copy already kept there moves aside under the time it is moved; the oldest of those go once
/// there are more than a few.
void KeepCorrupt(int slot, const std::string& bytes) {
    fs::path corrupt = WithSuffix(slot, ".corrupt");
    if (std::optional<std::string> kept = slot_files::Read(corrupt)) {
        if (*kept == bytes) return;
        fs::path aside = WithSuffix(slot, ".corrupt." + TimeStamp());
        for (int n = 2; slot_files::Exists(aside); ++n) aside = WithSuffix(slot, ".corrupt." + TimeStamp() + "-" + std::to_string(n));
        if (slot_files::WriteAtomic(aside, *kept)) {
            std::vector<fs::path> older = OlderCorruptCopies(slot);
            for (size_t i = 0; i + kOlderCorruptKept < older.size(); ++i) slot_files::Remove(older[i]);
        }
    }
    if (!slot_files::WriteAtomic(corrupt, bytes))
        engine::Log::Error("Could not keep the damaged save slot " + std::to_string(slot) + " as " + SlotName(slot) +
                           ".corrupt");
}

struct ReadFile {
    save_detail::LoadedRecord record;
    size_t hash = 0;  // of the bytes on disk
    bool holdsRecord = false;
};

/// Reads one existing file as a record. Plain records are encrypted on disk when encryption is on.
/// Throws SaveRecordError when the file is damaged.
ReadFile ReadRecordFile(const std::string& bytes, const fs::path& file, const std::string& what) {
    std::string fault;
    std::optional<std::string> plain = PlainText(bytes, &fault);
    if (!plain) throw SaveRecordError(what + " " + fault);
    ReadFile read;
    read.record = save_detail::LoadedRecord::Read(*plain, what);
    read.holdsRecord = !plain->empty();
    read.hash = Hash(EncryptIfPlain(file, bytes, *plain));
    return read;
}

/// The backup's record, or nothing (logged) when there is none or it is damaged too.
std::optional<save_detail::LoadedRecord> ReadBackup(int slot) {
    fs::path bak = WithSuffix(slot, ".bak");
    std::optional<std::string> bytes = slot_files::Read(bak);
    if (!bytes) return std::nullopt;
    try {
        save_detail::LoadedRecord record = ReadRecordFile(*bytes, bak, "save slot " + std::to_string(slot) + " backup").record;
        engine::Log::Warning("Save slot " + std::to_string(slot) + " could not be read: its backup was read instead");
        return record;
    } catch (const SaveRecordError& e) {
        engine::Log::Error(e.what());
        return std::nullopt;
    }
}

struct SlotRecord {
    save_detail::LoadedRecord record;
    Source source = Source::Nothing;
    size_t hash = 0;
};

/// The record of a slot; on a fault the damaged file is kept and its backup is read instead (a
/// missing slot file beside a backup reads the backup too). Nothing when neither can be read.
std::optional<SlotRecord> ReadSlotRecord(int slot) {
    std::string name = "save slot " + std::to_string(slot);
    fs::path file = SaveSystem::SlotPath(slot);
    std::optional<std::string> bytes = slot_files::Read(file);
    if (bytes) {
        try {
            ReadFile read = ReadRecordFile(*bytes, file, name);
            SlotRecord out{std::move(read.record), read.holdsRecord ? Source::Slot : Source::Nothing, read.hash};
            return out;
        } catch (const SaveRecordError& e) {
            KeepCorrupt(slot, *bytes);
            engine::Log::Error(std::string(e.what()) + "; kept as " + SlotName(slot) + ".corrupt");
        }
    } else if (!slot_files::Exists(WithSuffix(slot, ".bak"))) {
        return SlotRecord{};  // a missing slot reads as empty
    } else {
        engine::Log::Error("Save slot " + std::to_string(slot) + " is missing");
    }
    std::optional<save_detail::LoadedRecord> backup = ReadBackup(slot);
    if (!backup) return std::nullopt;
    return SlotRecord{std::move(*backup), Source::Backup, 0};
}

}  // namespace

std::filesystem::path SaveSystem::SlotPath(int slot) {
    return engine::Paths::DataFolder() / ("slot" + std::to_string(slot));
}

void SaveSystem::Setup(unsigned nbSlot, bool encrypt) {
    S().encrypt = encrypt;
    for (unsigned i = 0; i < nbSlot; ++i) {
        int slot = static_cast<int>(i);
        // Only a slot with neither file is made (empty); an empty or damaged file stays as it is
        // and a backup is never touched here.
        if (!SlotExists(slot) && !slot_files::Exists(SlotPath(slot)) &&
            !slot_files::WriteAtomic(SlotPath(slot), AtRest("")))
            engine::Log::Error("Save slot " + std::to_string(slot) + " could not be made");
    }
    SetCurrentSlot(0);
}

bool SaveSystem::SlotExists(int slot) {
    std::optional<std::string> bytes = slot_files::Read(SlotPath(slot));
    if (!bytes) return slot_files::Exists(WithSuffix(slot, ".bak"));  // its load reads the backup
    std::string fault;
    std::optional<std::string> plain = PlainText(*bytes, &fault);
    if (!plain) {
        // Not empty, only unreadable: it counts as a slot so that nothing replaces it unasked.
        KeepCorrupt(slot, *bytes);
        engine::Log::Error("Save slot " + std::to_string(slot) + " " + fault + "; kept as " + SlotName(slot) +
                           ".corrupt");
        return true;
    }
    EncryptIfPlain(SlotPath(slot), *bytes, *plain);
    return !plain->empty();
}

void SaveSystem::CleanSlot(int slot) {
    State& s = S();
    s.lastLoadedSlot = -1;
    s.goodBytes.erase(slot);
    s.heldBackups.erase(slot);
    // The backup and damaged copies go first: a crash in between leaves the save, never a lone
    // old backup beside an empty slot.
    slot_files::Remove(WithSuffix(slot, ".bak"));
    slot_files::Remove(WithSuffix(slot, ".corrupt"));
    for (const fs::path& older : OlderCorruptCopies(slot)) slot_files::Remove(older);
    if (!slot_files::WriteAtomic(SlotPath(slot), AtRest("")))
        engine::Log::Error("Save slot " + std::to_string(slot) + " could not be emptied");
}

void SaveSystem::SetCurrentSlot(int slot) { S().currentSlot = slot; }
int SaveSystem::CurrentSlot() { return S().currentSlot; }

bool SaveSystem::isEncrypted(int slot) {
    std::optional<std::string> bytes = slot_files::Read(SlotPath(slot));
    return bytes && LooksEncrypted(*bytes);
}

void SaveSystem::Append(const std::string& id, const std::string& body, bool single) {
    std::string& b = S().buffer;
    b += engine::Json(id).dump();
    b += " : [";
    if (single) b += "{" + body + "}";
    else b += body;
    b += "],";
}

bool SaveSystem::Push(int slot) {
    State& s = S();
    if (slot == -1) slot = s.currentSlot;
    if (s.buffer == "{") {
        engine::Log::Error("Push: no entry was written since the last Push; nothing was saved");
        return false;
    }
    std::string record = s.buffer.substr(0, s.buffer.size() - 1) + "}";
    s.buffer = "{";
    s.lastLoadedSlot = -1;

    // The file being replaced becomes the backup only when it is known to be a good save;
    // anything else (damaged, or changed since it was read) leaves the backup as it is. The
    // backup is that very file under a second name (no copy to write and sync), unless it is a
    // plain record while encryption is on: then an encrypted copy is written first.
    std::filesystem::path file = SlotPath(slot);
    std::string bytes = AtRest(record);
    std::optional<std::string> old = slot_files::Read(file);
    auto good = s.goodBytes.find(slot);
    bool keepOld = old && good != s.goodBytes.end() && good->second == Hash(*old) && !s.heldBackups.count(slot);
    s.goodBytes.erase(slot);
    bool written = false;
    bool backupKept = true;
    if (keepOld && s.encrypt && !LooksEncrypted(*old)) {
        backupKept = slot_files::WriteAtomic(WithSuffix(slot, ".bak"), AtRest(*old));
        written = slot_files::WriteAtomic(file, bytes);
    } else if (keepOld) {
        written = slot_files::WriteKeepingBackup(file, bytes, WithSuffix(slot, ".bak"), *old, backupKept);
    } else {
        written = slot_files::WriteAtomic(file, bytes);
    }
    if (!backupKept) engine::Log::Warning("Save slot " + std::to_string(slot) + ": its backup could not be written");
    if (!written) {
        engine::Log::Error("Save slot " + std::to_string(slot) + " could not be written; the previous save is kept");
        return false;
    }
    s.goodBytes[slot] = Hash(bytes);
    return true;
}

const save_detail::LoadedRecord& SaveSystem::checkLoadedSlot() {
    State& s = S();
    if (s.currentSlot != s.lastLoadedSlot) {
        std::optional<SlotRecord> read = ReadSlotRecord(s.currentSlot);
        s.currentUnreadable = !read;
        if (!read) engine::Log::Error("Save slot " + std::to_string(s.currentSlot) + " is unreadable: its defaults are used");
        s.jsonData = read ? std::move(read->record) : save_detail::LoadedRecord();
        s.source = read ? read->source : Source::Nothing;
        s.sourceHash = read ? read->hash : 0;
        if (s.source == Source::Slot) s.goodBytes[s.currentSlot] = s.sourceHash;
        s.lastLoadedSlot = s.currentSlot;
    }
    return s.jsonData;
}

bool SaveSystem::CurrentSlotUnreadable() {
    checkLoadedSlot();
    return S().currentUnreadable;
}

save_detail::LoadedRecord SaveSystem::ReadSlotForPreview(int slot) {
    std::optional<SlotRecord> read = ReadSlotRecord(slot);
    return read ? std::move(read->record) : save_detail::LoadedRecord();
}

void SaveSystem::DistrustLoadedSlot() {
    State& s = S();
    if (s.source == Source::Slot) s.goodBytes.erase(s.lastLoadedSlot);
}

bool SaveSystem::RejectLoadedRecord(const std::string& why) {
    State& s = S();
    const int slot = s.lastLoadedSlot;
    Source from = s.source;
    s.source = Source::Nothing;
    s.jsonData = save_detail::LoadedRecord();
    if (from == Source::Slot) {
        s.goodBytes.erase(slot);
        if (std::optional<std::string> bytes = slot_files::Read(SlotPath(slot))) KeepCorrupt(slot, *bytes);
        engine::Log::Error("Save slot " + std::to_string(slot) + " holds a damaged record (" + why + "); kept as " +
                           SlotName(slot) + ".corrupt");
        if (std::optional<save_detail::LoadedRecord> backup = ReadBackup(slot)) {
            s.jsonData = std::move(*backup);
            s.source = Source::Backup;
            s.currentUnreadable = false;
            return true;
        }
    } else if (from == Source::Backup) {
        engine::Log::Error("The backup of save slot " + std::to_string(slot) + " holds a damaged record too (" + why +
                           ")");
    }
    s.currentUnreadable = true;
    s.lastLoadedSlot = -1;  // the next load reads the files again (and reports them again)
    return false;
}

void SaveSystem::ReportPreviewFault(int slot, const std::string& id, const std::string& what) {
    engine::Log::Error("Save slot " + std::to_string(slot) + ": " + what);
}

void SaveSystem::ResetForTests() { S() = State{}; }

// Repairs and the choice between a slot and its backup.

void SaveSystem::Reading(const std::string& id, size_t index) {
    State& s = S();
    if (s.readingId != id || s.readingIndex != index) s.readingKey.clear();
    s.readingId = id;
    s.readingIndex = index;
}

void SaveSystem::ReadingKey(const std::string& key) { S().readingKey = key; }

void SaveSystem::ReportRepair(const std::string& id, const std::string& what) {
    engine::Log::Warning("Save slot " + std::to_string(S().currentSlot) + ", entry '" + id + "': " + what);
    S().notes.push_back({save_detail::LoadNote::Kind::Repaired, id, {}, {}});
}

void SaveSystem::Lacking(const std::string& id, const std::string& key) {
    S().notes.push_back({save_detail::LoadNote::Kind::Lacking, id, key, {}});
}

std::vector<save_detail::LoadNote> SaveSystem::TakeNotes() { return std::exchange(S().notes, {}); }

bool SaveSystem::LoadedHolds(const save_detail::LoadNote& note) {
    const save_detail::LoadedRecord& root = checkLoadedSlot();
    if (!root.Contains(note.id)) return false;
    // Looking only: what this reading notes is not the load's.
    std::vector<save_detail::LoadNote> kept = TakeNotes();
    bool holds = false;
    try {
        const save_detail::EntryRef entry = root.Entry(note.id);
        if (note.key.empty() && note.field.empty()) {
            holds = entry.size() > 0;
        } else {
            for (size_t i = 0; i < entry.size() && !holds; ++i) {
                const bool pair = !note.key.empty();
                if (pair && ParseElement<std::string>(note.id, entry, i, false) != note.key) continue;
                holds = note.field.empty() ||
                        save_detail::DecodeRecord(ParseElement<std::string>(note.id, entry, i, pair)).contains(note.field);
                if (!pair) break;
            }
        }
    } catch (const SaveRecordError&) {
        holds = false;
    }
    S().notes = std::move(kept);
    return holds;
}

void SaveSystem::ForgetLoadedRecord() {
    State& s = S();
    s.lastLoadedSlot = -1;
    s.setAside.reset();
}

bool SaveSystem::LoadedFromSlot() {
    checkLoadedSlot();
    return S().source == Source::Slot;
}

bool SaveSystem::ReadBackupInstead() {
    State& s = S();
    checkLoadedSlot();
    if (s.source != Source::Slot) return false;
    const int slot = s.currentSlot;
    fs::path bak = WithSuffix(slot, ".bak");
    std::optional<std::string> bytes = slot_files::Read(bak);
    if (!bytes) return false;
    try {
        ReadFile read = ReadRecordFile(*bytes, bak, "save slot " + std::to_string(slot) + " backup");
        if (!read.holdsRecord) return false;
        s.setAside.emplace(std::exchange(s.jsonData, std::move(read.record)));
        s.setAsideHash = s.sourceHash;
        s.source = Source::Backup;
        return true;
    } catch (const SaveRecordError& e) {
        engine::Log::Error(e.what());
        return false;
    }
}

void SaveSystem::BackToSlot() {
    State& s = S();
    if (!s.setAside) return;
    s.jsonData = std::move(*s.setAside);
    s.setAside.reset();
    s.source = Source::Slot;
    s.sourceHash = s.setAsideHash;
    s.currentUnreadable = false;
    s.lastLoadedSlot = s.currentSlot;
}

void SaveSystem::KeepSlotAsDamaged(const std::string& why, bool holdBackup) {
    State& s = S();
    const int slot = s.currentSlot;
    s.goodBytes.erase(slot);
    if (holdBackup) s.heldBackups.insert(slot);
    if (std::optional<std::string> bytes = slot_files::Read(SlotPath(slot))) KeepCorrupt(slot, *bytes);
    engine::Log::Error("Save slot " + std::to_string(slot) + " needed repairs (" + why + "); kept as " +
                       SlotName(slot) + ".corrupt" +
                       (s.source == Source::Backup ? ": its backup is loaded instead" : "") +
                       (holdBackup ? std::string(s.source == Source::Backup ? " and" : ":") +
                                         " the backup stays until a load of the slot needs no repair"
                                   : ""));
}

void SaveSystem::LoadWasClean() { S().heldBackups.erase(S().currentSlot); }

namespace save_detail {

void NoteValueRepaired(const std::string& what) {
    const State& s = S();
    SaveSystem::ReportRepair(s.readingId, (s.readingKey.empty() ? "" : "the value of '" + s.readingKey + "': ") + what);
}

void NoteLackingField(const std::string& field) {
    State& s = S();
    s.notes.push_back({LoadNote::Kind::Lacking, s.readingId, s.readingKey, field});
}

}  // namespace save_detail

}  // namespace RUzevivur
