#pragma once
// Whole-file access for the slot files.

#include <filesystem>
#include <optional>
#include <string>

namespace RUzevivur::slot_files {

std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file so that a crash at any moment leaves the old or the new content.
bool WriteAtomic(const std::filesystem::path& file, const std::string& bytes);
bool Exists(const std::filesystem::path& file);
void Remove(const std::filesystem::path& file);

}  // namespace RUzevivur::slot_files
