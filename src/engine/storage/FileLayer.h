#pragma once
// The file operations an atomic write is made of, behind an interface so that tests can make any
// single step fail (or make everything fail from a step on, as a crash would) and check that the
// old file survives.

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/core/Enum.h"

namespace engine {

/// The steps of an atomic write, in the order they happen (Link: a second name for a file).
enum class FileStep { Open, Write, Sync, Close, Rename, SyncFolder, Remove, Link };
ENGINE_ENUM_NAMES(FileStep, Open, Write, Sync, Close, Rename, SyncFolder, Remove, Link)

class FileLayer {
public:
    virtual ~FileLayer() = default;
    /// Creates a new file for writing (fails when it exists). Returns a descriptor, or -1.
    virtual int CreateExclusive(const std::filesystem::path& path, std::string& error);
    /// Writes every byte (retrying short writes). False on failure.
    virtual bool Write(int fd, const void* data, size_t size, std::string& error);
    virtual bool Sync(int fd, std::string& error);
    virtual bool Close(int fd, std::string& error);
    /// Replaces `to` with `from` in one step.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
    /// Makes a rename in the folder durable.
    virtual bool SyncFolder(const std::filesystem::path& folder, std::string& error);
    virtual bool Remove(const std::filesystem::path& path, std::string& error);
    /// Gives the file `existing` the second name `name` (a hard link; fails when `name` exists or
    /// the file system has no second names).
    virtual bool Link(const std::filesystem::path& existing, const std::filesystem::path& name, std::string& error);

    /// The layer every write goes through (the real one unless a test installed another).
    static FileLayer& Current();
    /// Installs a layer (nullptr restores the real one). The caller keeps it alive while installed.
    static void Install(FileLayer* layer);
};

/// A layer that fails chosen steps. `FailAt(step)` fails the next occurrence of that step (or the
/// one after `skip` more); with `crash` every later operation fails too, as if the process had
/// died there (no clean-up runs). A failing write first writes half of its bytes, as a torn
/// write would.
class FaultInjectingFileLayer : public FileLayer {
public:
    void FailAt(FileStep step, bool crash = false, int skip = 0);
    void Heal();
    bool Crashed() const { return crashed_; }
    /// How many times each step ran (failed ones included).
    int Count(FileStep step) const { return counts_[static_cast<int>(step)]; }

    int CreateExclusive(const std::filesystem::path& path, std::string& error) override;
    bool Write(int fd, const void* data, size_t size, std::string& error) override;
    bool Sync(int fd, std::string& error) override;
    bool Close(int fd, std::string& error) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) override;
    bool SyncFolder(const std::filesystem::path& folder, std::string& error) override;
    bool Remove(const std::filesystem::path& path, std::string& error) override;
    bool Link(const std::filesystem::path& existing, const std::filesystem::path& name, std::string& error) override;

private:
    bool ShouldFail(FileStep step, std::string& error);
    bool armed_ = false;
    bool crashAfter_ = false;
    bool crashed_ = false;
    FileStep failStep_ = FileStep::Open;
    int skip_ = 0;
    int counts_[8] = {};
};

/// Installs a layer for the lifetime of a scope.
class ScopedFileLayer {
public:
    explicit ScopedFileLayer(FileLayer& layer) { FileLayer::Install(&layer); }
    ~ScopedFileLayer() { FileLayer::Install(nullptr); }
    ScopedFileLayer(const ScopedFileLayer&) = delete;
    ScopedFileLayer& operator=(const ScopedFileLayer&) = delete;
};

}  // namespace engine
