#pragma once
// Whole files: reads of bytes and text, and writes that replace a file atomically. A write goes
// to a temporary file in the same folder, is flushed and synced, then renamed over the old file,
// and the folder is synced, so that a crash at any moment leaves either the old or the new file
// under the real name, never a part of one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The outcome of a write: ok, or why not.
struct FileResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

class Files {
public:
    /// The per-user data folder (engine::Paths::DataFolder()), created when missing.
    static std::filesystem::path DataFolder();
    /// A file in the data folder.
    static std::filesystem::path DataPath(std::string_view name) { return DataFolder() / std::string(name); }

    static bool Exists(const std::filesystem::path& path);
    /// The whole file, or nullopt (with the reason in `error`) when it cannot be read.
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path,
                                                         std::string* error = nullptr);
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::string* error = nullptr);

    /// Replaces the file atomically (creating its folder when missing).
    static FileResult WriteBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static FileResult WriteText(const std::filesystem::path& path, std::string_view text);
    /// Replaces `path` atomically as WriteBytes does, first keeping the file it replaces under the
    /// name `previous` (replacing that one in one step too). The kept file is the replaced file
    /// itself under a second name, as safe on the disk as it already was, with no copy and no
    /// sync of its own; where the file system has no second names, `previousBytes` (the replaced
    /// file's bytes) are written there as a synced copy. `keptPrevious` tells how that went.
    /// `path` must exist.
    static FileResult WriteKeepingPrevious(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                           const std::filesystem::path& previous,
                                           std::span<const uint8_t> previousBytes, FileResult* keptPrevious = nullptr);
    /// Removes a file; true when it is gone (also when it never was).
    static bool Remove(const std::filesystem::path& path);
    /// Copies a file over another, atomically. False when the source cannot be read.
    static FileResult Copy(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Removes the temporary files that writes into the folder (the data folder when empty) left
    /// behind when their process died: our own names only, last touched before this run began.
    /// Logged; returns how many went. Called once at start-up.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder = {});

    /// The temporary name a write of `path` uses: hidden, in the same folder, never the real name.
    static bool IsTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& path);
};

}  // namespace engine
