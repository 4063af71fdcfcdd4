#pragma once
// Resources by path: templates and settings objects under assets/Resources/, and the file lookup
// that other modules (sprites, particles, skeletons) use. A missing resource returns none and logs.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/JsonFwd.h"

namespace engine {

class SceneObject;

/// Where content lives. The assets folder is found, in order: the VIZE_ASSETS environment
/// variable, an "assets" folder beside the executable, then the source tree's.
class Paths {
public:
    static std::filesystem::path AssetsRoot();
    static void SetAssetsRoot(std::filesystem::path root);
    static std::filesystem::path ResourcesRoot() { return AssetsRoot() / "Resources"; }
    static std::filesystem::path ScenesRoot() { return AssetsRoot() / "Scenes"; }
    /// The per-user data folder (set by the app from the platform, or by tests).
    static std::filesystem::path DataFolder();
    static void SetDataFolder(std::filesystem::path folder);
    /// Changes whenever SetDataFolder is called: readers that cache a file of the data folder
    /// compare it instead of building the folder's path on every lookup.
    static unsigned DataFolderVersion();
    static void SetExecutablePath(const std::filesystem::path& exe);
};

/// The per-world cache of loaded assets.
class ResourceCache {
public:
    Asset* Load(std::string_view path);
    void Clear() {
        assets_.clear();
        heldBytes_ = 0;
    }
    /// Assets held, and about what the heap took for them as they loaded (the allocator's bytes
    /// in use before and after each outermost load; zero where it cannot tell).
    size_t Count() const { return assets_.size(); }
    size_t HeldBytes() const { return heldBytes_; }
    /// Adds an asset made in code under a path (tests, generated content).
    Asset* Put(std::string path, std::unique_ptr<Asset> asset);

private:
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;
    std::vector<std::string> loading_;  // paths being loaded, to report cycles
    size_t heldBytes_ = 0;
    Asset* LoadNew(const std::string& path);
};

class Resources {
public:
    /// A template or settings object by resource path ("UI/Popup/PopupConfirmation"), or nullptr.
    static Asset* Load(std::string_view path);
    template <typename T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path));
    }
    static Template* LoadTemplate(std::string_view path) { return Load<Template>(path); }
    /// Reads assets/Resources/<path>.json as a JSON document (no cache), or nullopt (logged).
    static std::optional<Json> LoadJson(std::string_view path);
    /// The file of a resource with one of the extensions (".svg", ".png", ...), or nullopt.
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         std::initializer_list<std::string_view> extensions);
    /// Resource paths of the files in a folder with one of the extensions, sorted by name.
    static std::vector<std::string> List(std::string_view folder, std::initializer_list<std::string_view> extensions);
    /// Resource paths of every template and settings file (for the content validator).
    static std::vector<std::string> AllJsonResources();
};

/// A new copy of a template, woken unless its root is inactive. nullptr (logged) on a fault.
SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);
SceneObject* Instantiate(const Template& source, Vector3 position, SceneObject* parent = nullptr);
/// A new copy of a template by resource path.
SceneObject* Instantiate(std::string_view resourcePath, SceneObject* parent = nullptr);
/// A copy of a live object with its components' field values. References inside the copied
/// tree point into the copy; references outside it stay.
SceneObject* Instantiate(SceneObject& original, SceneObject* parent = nullptr);

}  // namespace engine
