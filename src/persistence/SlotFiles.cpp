/*
 * Wraps engine::Files for the slot files, logging failed writes and reducing their results to
 * plain bools. The caller supplies both paths and all bytes; for a backup it also passes the old
 * content, since nothing is read back here. No state is kept between calls.
 */
#include "persistence/SlotFiles.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace RUzevivur::slot_files {

std::optional<std::string> Read(const std::filesystem::path& file) {
    if (!engine::Files::Exists(file)) return std::nullopt;
    return engine::Files::ReadText(file);
}

bool WriteAtomic(const std::filesystem::path& file, const std::string& bytes) {
    engine::FileResult r = engine::Files::WriteText(file, bytes);
    if (!r) engine::Log::Error("Could not write " + file.filename().string() + ": " + r.error);
    return r.ok;
}

namespace {
// The span only points into text, so the string must outlive it and stay unchanged while it is
// used.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
}  // namespace

bool WriteKeepingBackup(const std::filesystem::path& file, const std::string& bytes,
                        const std::filesystem::path& backup, const std::string& oldBytes, bool& backupKept) {
    engine::FileResult kept;
    engine::FileResult r = engine::Files::WriteKeepingPrevious(file, Bytes(bytes), backup, Bytes(oldBytes), &kept);
    // The two results are independent: a failed backup is reported through backupKept, yet the
    // return value is still true if the file itself was replaced.
    if (!kept) engine::Log::Error("Could not write " + backup.filename().string() + ": " + kept.error);
    if (!r) engine::Log::Error("Could not write " + file.filename().string() + ": " + r.error);
    backupKept = kept.ok;
    return r.ok;
}

bool Exists(const std::filesystem::path& file) { return engine::Files::Exists(file); }
void Remove(const std::filesystem::path& file) { engine::Files::Remove(file); }

}  // namespace RUzevivur::slot_files
