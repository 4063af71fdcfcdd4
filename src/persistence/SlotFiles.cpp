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

bool Exists(const std::filesystem::path& file) { return engine::Files::Exists(file); }
void Remove(const std::filesystem::path& file) { engine::Files::Remove(file); }

}  // namespace RUzevivur::slot_files
