/*
 * Wraps the POSIX file calls used for atomic writes, and adds a layer that makes chosen calls
 * fail. Callers reach the active layer through Current, which Install can redirect. The real
 * methods report failure by return value and put the reason in error, which they leave alone on
 * success. The fault-injecting overrides first ask ShouldFail and otherwise pass the call to the
 * base class.
 */
#include "engine/storage/FileLayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
FileLayer realLayer;
// Not owned; null means that realLayer is used.
FileLayer* installed = nullptr;

// Reads errno, so call it straight after the failed call, before another call can change it.
std::string Describe(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(errno);
}
}  // namespace

FileLayer& FileLayer::Current() { return installed ? *installed : realLayer; }
void FileLayer::Install(FileLayer* layer) { installed = layer; }

int FileLayer::CreateExclusive(const std::filesystem::path& path, std::string& error) {
    int fd;
    do {
        // O_EXCL makes the call fail when the path exists, so an existing file is never opened or
        // truncated. The caller has to close the returned descriptor.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) error = Describe("cannot create", path);
    return fd;
}

bool FileLayer::Write(int fd, const void* data, size_t size, std::string& error) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // write may take fewer bytes than asked: if 60 of 100 are taken, the next round offers the
        // other 40. On an error the bytes already written stay in the file.
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("cannot write: ") + std::strerror(errno);
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool FileLayer::Sync(int fd, std::string& error) {
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    if (r != 0) error = std::string("cannot flush to disk: ") + std::strerror(errno);
    return r == 0;
}

bool FileLayer::Close(int fd, std::string& error) {
    // A close interrupted by a signal has still released the descriptor on Linux: no retry.
    if (::close(fd) != 0 && errno != EINTR) {
        error = std::string("cannot close: ") + std::strerror(errno);
        return false;
    }
    return true;
}

bool FileLayer::Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    // POSIX rename replaces an existing target atomically, but fails when the two paths are on
    // different file systems.
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = Describe("cannot rename over", to);
        return false;
    }
    return true;
}

bool FileLayer::SyncFolder(const std::filesystem::path& folder, std::string& error) {
    // An empty folder path, as a bare file name has for its parent, means the current directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open folder", folder);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    // The message is built before the close below, which could overwrite errno.
    if (!ok) error = Describe("cannot flush folder", folder);
    ::close(fd);
    return ok;
}

bool FileLayer::Remove(const std::filesystem::path& path, std::string& error) {
    // A file that is already gone counts as removed, so clean-up can be repeated.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = Describe("cannot remove", path);
        return false;
    }
    return true;
}

bool FileLayer::Link(const std::filesystem::path& existing, const std::filesystem::path& name, std::string& error) {
    if (::link(existing.c_str(), name.c_str()) != 0) {
        error = Describe("cannot give a second name", name);
        return false;
    }
    return true;
}

// ---- fault injection ----

void FaultInjectingFileLayer::FailAt(FileStep step, bool crash, int skip) {
    armed_ = true;
    failStep_ = step;
    crashAfter_ = crash;
    skip_ = skip;
}

// The counts are kept, so Count goes on from its earlier totals.
void FaultInjectingFileLayer::Heal() {
    armed_ = false;
    crashed_ = false;
}

bool FaultInjectingFileLayer::ShouldFail(FileStep step, std::string& error) {
    ++counts_[static_cast<int>(step)];
    // Checked before the armed fault, so after a crash every step fails until Heal. The attempts
    // are still counted.
    if (crashed_) {
        error = "the process is gone";
        return true;
    }
    // skip_ goes down only when the chosen step comes up. With skip 2, the first two occurrences
    // see 2 and 1 and pass; the third sees 0 and fails.
    if (armed_ && step == failStep_ && skip_-- == 0) {
        // Disarmed once fired, so without a crash the next occurrence of the step works again.
        armed_ = false;
        crashed_ = crashAfter_;
        error = "injected fault at " + Str(step);
        return true;
    }
    return false;
}

int FaultInjectingFileLayer::CreateExclusive(const std::filesystem::path& path, std::string& error) {
    if (ShouldFail(FileStep::Open, error)) return -1;
    return FileLayer::CreateExclusive(path, error);
}

bool FaultInjectingFileLayer::Write(int fd, const void* data, size_t size, std::string& error) {
    // Read before ShouldFail, which may set crashed_ itself. The write that causes the crash still
    // leaves half its bytes, 4 of 9 for instance, while later writes leave none.
    bool wasCrashed = crashed_;
    if (ShouldFail(FileStep::Write, error)) {
        if (!wasCrashed) {
            std::string ignored;
            FileLayer::Write(fd, data, size / 2, ignored);  // a torn write
        }
        return false;
    }
    return FileLayer::Write(fd, data, size, error);
}

bool FaultInjectingFileLayer::Sync(int fd, std::string& error) {
    if (ShouldFail(FileStep::Sync, error)) return false;
    return FileLayer::Sync(fd, error);
}

bool FaultInjectingFileLayer::Close(int fd, std::string& error) {
    if (ShouldFail(FileStep::Close, error)) {
        std::string ignored;
        FileLayer::Close(fd, ignored);  // the descriptor is released either way (a dead process's too)
        return false;
    }
    return FileLayer::Close(fd, error);
}

bool FaultInjectingFileLayer::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                                     std::string& error) {
    // An injected failure returns before the base call, so both paths stay as they were.
    if (ShouldFail(FileStep::Rename, error)) return false;
    return FileLayer::Rename(from, to, error);
}

bool FaultInjectingFileLayer::SyncFolder(const std::filesystem::path& folder, std::string& error) {
    if (ShouldFail(FileStep::SyncFolder, error)) return false;
    return FileLayer::SyncFolder(folder, error);
}

bool FaultInjectingFileLayer::Remove(const std::filesystem::path& path, std::string& error) {
    // After a crash this fails too, so files that clean-up would have deleted stay on disk, as
    // they would after a real one.
    if (ShouldFail(FileStep::Remove, error)) return false;
    return FileLayer::Remove(path, error);
}

bool FaultInjectingFileLayer::Link(const std::filesystem::path& existing, const std::filesystem::path& name,
                                   std::string& error) {
    if (ShouldFail(FileStep::Link, error)) return false;
    return FileLayer::Link(existing, name, error);
}

}  // namespace engine
