#include "persistence/SaveSystem.h"

#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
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

engine::Json DecodeRecord(const std::string& text) {
    std::string json;
    json.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '*') {
            json += '"';
            ++i;
        } else {
            json += text[i];
        }
    }
    engine::Json record;
    try {
        record = engine::Json::parse(json);
    } catch (const std::exception& e) {
        throw SaveRecordError(std::string("a record value is not valid JSON: ") + e.what());
    }
    // A float field that was not finite is written as null (JSON has no such numbers): it reads
    // back as NaN, which the owner's checks replace, rather than failing the whole record.
    NullsToNaN(record);
    return record;
}

}  // namespace save_detail

namespace {

struct State {
    bool encrypt = false;
    std::string buffer = "{";
    engine::Json jsonData = engine::Json::object();
    int currentSlot = -1;
    int lastLoadedSlot = -1;
    bool currentUnreadable = false;
};

State& S() {
    static State state;
    return state;
}

std::filesystem::path WithSuffix(int slot, const char* suffix) {
    std::filesystem::path p = SaveSystem::SlotPath(slot);
    p += suffix;
    return p;
}

bool LooksEncrypted(const std::string& text) { return !text.empty() && text.rfind("{\"", 0) != 0; }

/// The plain text of a slot file's bytes, or nothing when they cannot be decrypted.
std::optional<std::string> PlainText(const std::string& bytes) {
    if (!LooksEncrypted(bytes)) return bytes;
    return EncryptionSystem::Decrypt(bytes);
}

std::string AtRest(const std::string& plain) { return S().encrypt ? EncryptionSystem::Encrypt(plain) : plain; }

/// With encryption on, the encryption of a file's content found plain on disk; nothing when
/// the bytes found may stay as they are.
std::optional<std::string> Reencrypted(const std::string& bytes, const std::string& plain) {
    if (!S().encrypt || LooksEncrypted(bytes)) return std::nullopt;
    return AtRest(plain);
}

/// A file read plain while encryption is on is encrypted in place.
void EncryptIfPlain(const std::filesystem::path& file, const std::string& bytes, const std::string& plain) {
    if (std::optional<std::string> encrypted = Reencrypted(bytes, plain)) slot_files::WriteAtomic(file, *encrypted);
}

engine::Json ParseRecord(const std::string& text, const std::string& what) {
    if (text.empty()) return engine::Json::object();
    engine::Json j;
    try {
        j = engine::Json::parse(text);
    } catch (const std::exception& e) {
        throw SaveRecordError(what + " is not a save record: " + e.what());
    }
    if (!j.is_object()) throw SaveRecordError(what + " is not a save record");
    return j;
}

/// Keeps a damaged slot file beside it before anything can replace it.
void KeepCorrupt(int slot, const std::string& bytes) {
    if (!slot_files::WriteAtomic(WithSuffix(slot, ".corrupt"), bytes))
        engine::Log::Error("Could not keep the damaged save slot " + std::to_string(slot) + " as slot" +
                           std::to_string(slot) + ".corrupt");
}

/// Reads one file as a record. Plain records are encrypted on disk when encryption is on.
/// Throws SaveRecordError when the file cannot be decrypted or parsed.
engine::Json ReadRecordFile(const std::filesystem::path& file, const std::string& what) {
    std::optional<std::string> bytes = slot_files::Read(file);
    if (!bytes) return engine::Json::object();  // a missing file reads as an empty record
    std::optional<std::string> plain = PlainText(*bytes);
    if (!plain) throw SaveRecordError(what + " cannot be decrypted");
    engine::Json record = ParseRecord(*plain, what);
    EncryptIfPlain(file, *bytes, *plain);
    return record;
}

/// The record of a slot; on a fault the damaged file is kept and its backup is read instead.
/// Nothing when neither can be read.
std::optional<engine::Json> ReadSlotRecord(int slot) {
    std::string name = "save slot " + std::to_string(slot);
    try {
        return ReadRecordFile(SaveSystem::SlotPath(slot), name);
    } catch (const SaveRecordError& e) {
        if (auto bytes = slot_files::Read(SaveSystem::SlotPath(slot))) KeepCorrupt(slot, *bytes);
        engine::Log::Error(std::string(e.what()) + "; kept as slot" + std::to_string(slot) + ".corrupt");
    }
    std::filesystem::path bak = WithSuffix(slot, ".bak");
    if (!slot_files::Exists(bak)) return std::nullopt;
    try {
        engine::Json record = ReadRecordFile(bak, name + " backup");
        engine::Log::Warning("Save slot " + std::to_string(slot) + " could not be read: its backup was read instead");
        return record;
    } catch (const SaveRecordError& e) {
        engine::Log::Error(e.what());
        return std::nullopt;
    }
}

}  // namespace

std::filesystem::path SaveSystem::SlotPath(int slot) {
    return engine::Paths::DataFolder() / ("slot" + std::to_string(slot));
}

void SaveSystem::Setup(unsigned nbSlot, bool encrypt) {
    S().encrypt = encrypt;
    for (unsigned slot = 0; slot < nbSlot; ++slot)
        if (!SlotExists(static_cast<int>(slot))) CleanSlot(static_cast<int>(slot));
    SetCurrentSlot(0);
}

bool SaveSystem::SlotExists(int slot) {
    std::optional<std::string> bytes = slot_files::Read(SlotPath(slot));
    if (!bytes) return false;
    std::optional<std::string> plain = PlainText(*bytes);
    if (!plain) {
        // Not empty, only unreadable: it counts as a slot so that nothing replaces it unasked.
        KeepCorrupt(slot, *bytes);
        engine::Log::Error("Save slot " + std::to_string(slot) + " cannot be decrypted; kept as slot" +
                           std::to_string(slot) + ".corrupt");
        return true;
    }
    EncryptIfPlain(SlotPath(slot), *bytes, *plain);
    return !plain->empty();
}

void SaveSystem::CleanSlot(int slot) {
    S().lastLoadedSlot = -1;
    if (!slot_files::WriteAtomic(SlotPath(slot), AtRest("")))
        engine::Log::Error("Save slot " + std::to_string(slot) + " could not be emptied");
    slot_files::Remove(WithSuffix(slot, ".bak"));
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

    // The file being replaced becomes the backup when it holds a record (it decrypts to one;
    // a full parse would double the cost of every save).
    std::filesystem::path file = SlotPath(slot);
    if (std::optional<std::string> old = slot_files::Read(file)) {
        std::optional<std::string> plain = PlainText(*old);
        bool holdsRecord = plain && plain->rfind("{\"", 0) == 0;
        if (holdsRecord &&
            !slot_files::WriteAtomic(WithSuffix(slot, ".bak"), Reencrypted(*old, *plain).value_or(*old)))
            engine::Log::Warning("Save slot " + std::to_string(slot) + ": its backup could not be written");
    }
    if (!slot_files::WriteAtomic(file, AtRest(record))) {
        engine::Log::Error("Save slot " + std::to_string(slot) + " could not be written; the previous save is kept");
        return false;
    }
    return true;
}

const engine::Json& SaveSystem::checkLoadedSlot() {
    State& s = S();
    if (s.currentSlot != s.lastLoadedSlot) {
        std::optional<engine::Json> record = ReadSlotRecord(s.currentSlot);
        s.currentUnreadable = !record;
        if (!record) engine::Log::Error("Save slot " + std::to_string(s.currentSlot) + " is unreadable: its defaults are used");
        s.jsonData = record ? std::move(*record) : engine::Json::object();
        s.lastLoadedSlot = s.currentSlot;
    }
    return s.jsonData;
}

bool SaveSystem::CurrentSlotUnreadable() {
    checkLoadedSlot();
    return S().currentUnreadable;
}

engine::Json SaveSystem::ReadSlotForPreview(int slot) {
    std::optional<engine::Json> record = ReadSlotRecord(slot);
    return record ? std::move(*record) : engine::Json::object();
}

void SaveSystem::ReportPreviewFault(int slot, const std::string& id, const std::string& what) {
    engine::Log::Error("Save slot " + std::to_string(slot) + ": " + what);
}

void SaveSystem::ResetForTests() { S() = State{}; }

}  // namespace RUzevivur
