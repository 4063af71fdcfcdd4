#include "engine/storage/Files.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/FileLayer.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::atomic<unsigned> tempCounter{0};
/// When this run began, as the file clock reads it (set while the module loads).
const fs::file_time_type runStart = fs::file_time_type::clock::now();

/// ".<name>.tmp-<pid>-<n>": a temporary file of ours.
bool IsOurTemporaryName(const std::string& name) {
    size_t tmp = name.rfind(".tmp-");
    if (name.size() < 2 || name[0] != '.' || tmp == std::string::npos || tmp < 2) return false;
    size_t dash = name.find('-', tmp + 5);
    auto digits = [&](size_t from, size_t to) {
        if (from >= to) return false;
        for (size_t i = from; i < to; ++i)
            if (name[i] < '0' || name[i] > '9') return false;
        return true;
    };
    return dash != std::string::npos && digits(tmp + 5, dash) && digits(dash + 1, name.size());
}

/// ".<name>.tmp-" (built by appending: GCC 12 warns wrongly about "." + string).
std::string TemporaryPrefix(const fs::path& path) {
    std::string prefix(1, '.');
    prefix += path.filename().string();
    prefix += ".tmp-";
    return prefix;
}

fs::path TemporaryFor(const fs::path& path) {
    std::string name = TemporaryPrefix(path);
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(tempCounter.fetch_add(1));
    return path.parent_path() / name;
}

template <typename Buffer>
std::optional<Buffer> ReadAll(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open '" + path.string() + "'";
        return std::nullopt;
    }
    // A folder opens too, and reports a size of no real file.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        if (error) *error = "'" + path.string() + "' is not a file";
        return std::nullopt;
    }
    Buffer out;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), size);
        out.resize(static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) {
        if (error) *error = "cannot read '" + path.string() + "'";
        return std::nullopt;
    }
    return out;
}
}  // namespace

fs::path Files::DataFolder() {
    fs::path folder = Paths::DataFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Warning("The data folder '" + folder.string() + "' cannot be created: " + ec.message());
    return folder;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& path, std::string* error) {
    return ReadAll<std::vector<uint8_t>>(path, error);
}

std::optional<std::string> Files::ReadText(const fs::path& path, std::string* error) {
    return ReadAll<std::string>(path, error);
}

namespace {

void MakeFolderOf(const fs::path& path) {
    if (path.parent_path().empty()) return;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
}

/// Writes the bytes to a new temporary file beside `path`, synced and closed: its name, or nothing
/// (the reason in `error`; the temporary file is gone again).
std::optional<fs::path> WriteTemporary(FileLayer& layer, const fs::path& path, std::span<const uint8_t> bytes,
                                       std::string& error) {
    fs::path temp = TemporaryFor(path);
    int fd = layer.CreateExclusive(temp, error);
    if (fd < 0) return std::nullopt;
    auto abandon = [&](bool open) -> std::optional<fs::path> {
        std::string ignored;
        if (open) layer.Close(fd, ignored);
        layer.Remove(temp, ignored);
        return std::nullopt;
    };
    if (!layer.Write(fd, bytes.data(), bytes.size(), error)) return abandon(true);
    if (!layer.Sync(fd, error)) return abandon(true);
    if (!layer.Close(fd, error)) return abandon(false);
    return temp;
}

/// Puts a written temporary file under the real name and makes that last: false (the reason in
/// `error`, the temporary file gone) when the old file is still there.
bool Publish(FileLayer& layer, const fs::path& temp, const fs::path& path, std::string& error) {
    if (!layer.Rename(temp, path, error)) {
        std::string ignored;
        layer.Remove(temp, ignored);
        return false;
    }
    // The new file is in place; only its survival of a power cut is in doubt.
    std::string folderError;
    if (!layer.SyncFolder(path.parent_path(), folderError)) {
        std::string message = path.string();
        message += " was replaced but its folder could not be synced: ";
        message += folderError;
        Log::Warning(message);
    }
    return true;
}

}  // namespace

FileResult Files::WriteBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    FileLayer& layer = FileLayer::Current();
    MakeFolderOf(path);
    FileResult result;
    std::optional<fs::path> temp = WriteTemporary(layer, path, bytes, result.error);
    result.ok = temp && Publish(layer, *temp, path, result.error);
    return result;
}

FileResult Files::WriteKeepingPrevious(const fs::path& path, std::span<const uint8_t> bytes, const fs::path& previous,
                                       std::span<const uint8_t> previousBytes, FileResult* keptPrevious) {
    FileLayer& layer = FileLayer::Current();
    MakeFolderOf(path);
    FileResult result;
    std::optional<fs::path> temp = WriteTemporary(layer, path, bytes, result.error);
    if (!temp) return result;
    // The file being replaced gets `previous` as a second name, swapped in over the old one in one
    // step: the very bytes already on the disk, with nothing to copy or sync. The folder sync of
    // the new file below makes both names last.
    FileResult kept;
    fs::path second = TemporaryFor(previous);
    std::string linkError;
    if (layer.Link(path, second, linkError)) {
        kept.ok = layer.Rename(second, previous, kept.error);
        if (!kept.ok) layer.Remove(second, linkError);
    } else {
        kept = WriteBytes(previous, previousBytes);  // no second names here: a copy, synced
    }
    if (keptPrevious) *keptPrevious = std::move(kept);
    result.ok = Publish(layer, *temp, path, result.error);
    return result;
}

FileResult Files::WriteText(const fs::path& path, std::string_view text) {
    return WriteBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Files::Remove(const fs::path& path) {
    std::string error;
    return FileLayer::Current().Remove(path, error);
}

FileResult Files::Copy(const fs::path& from, const fs::path& to) {
    std::string error;
    auto bytes = ReadBytes(from, &error);
    if (!bytes) return {false, error};
    return WriteBytes(to, *bytes);
}

int Files::RemoveStaleTemporaries(const fs::path& folderIn) {
    fs::path folder = folderIn.empty() ? Paths::DataFolder() : folderIn;
    int removed = 0;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folder, ec)) {
        std::error_code fileEc;
        if (!entry.is_regular_file(fileEc) || !IsOurTemporaryName(entry.path().filename().string())) continue;
        // A write of a game running beside this one is younger than this run: it stays.
        auto touched = fs::last_write_time(entry.path(), fileEc);
        if (fileEc || touched >= runStart) continue;
        if (Remove(entry.path())) ++removed;
    }
    if (removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " left by an interrupted write in " + folder.string());
    return removed;
}

bool Files::IsTemporaryOf(const fs::path& candidate, const fs::path& path) {
    std::string prefix = TemporaryPrefix(path);
    return candidate.parent_path() == path.parent_path() && candidate.filename().string().rfind(prefix, 0) == 0;
}

}  // namespace engine
