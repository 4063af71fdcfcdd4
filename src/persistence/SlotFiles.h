#pragma once
// Whole-file access for the slot files.

#include <filesystem>
#include <optional>
#include <string>

namespace RUzevivur::slot_files {

std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file so that a crash at any moment leaves the old or the new content.
bool WriteAtomic(const std::filesystem::path& file, const std::string& bytes);
/// Replaces the file as WriteAtomic does, first keeping the file it replaces (which holds
/// `oldBytes`) as `backup`, as durable as the replaced file was; `backupKept` tells whether the
/// backup is in place. False (logged) when the file could not be replaced.
bool WriteKeepingBackup(const std::filesystem::path& file, const std::string& bytes,
                        const std::filesystem::path& backup, const std::string& oldBytes, bool& backupKept);
bool Exists(const std::filesystem::path& file);
void Remove(const std::filesystem::path& file);

}  // namespace RUzevivur::slot_files
