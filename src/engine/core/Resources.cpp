/*
 * Locates the assets and data folders, and turns JSON files under the resources root into assets
 * owned by a cache. Load answers from the cache when it can; otherwise LoadNew reads the file and
 * either fills the registered type named by its "type" key or keeps the whole document as a
 * Template. Reading fields can load further assets, so the paths in progress are tracked in
 * loading_. A failed load returns nullptr and is not remembered, so the next request tries the
 * file again. The listing functions and LoadJson go to disk each time, and the Instantiate
 * overloads pass the work to ObjectBuilder.
 */
#include "engine/core/Resources.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/core/Json.h"
#include "engine/core/FieldTraits.h"

namespace engine {

ENGINE_REGISTER(Asset)
ENGINE_REGISTER(Template)

Template::Template() : root_(std::make_unique<Json>()) {}
Template::Template(std::string file, Json root)
    : file_(std::move(file)), root_(std::make_unique<Json>(std::move(root))) {}
// Defaulted here, where Json.h is included, because destroying the Json behind root_ needs the
// complete type.
Template::~Template() = default;

namespace fs = std::filesystem;

namespace {
fs::path assetsOverride;
fs::path executableDir;
fs::path dataFolder;
unsigned dataFolderVersion = 0;

// A folder counts only if it contains a "Scenes" directory. The error_code overload turns a file
// system error into false instead of an exception.
bool IsAssetsFolder(const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p / "Scenes", ec);
}
}  // namespace

// The order is the explicit override, the environment variable, the folder beside the executable,
// then the built-in fallback. Only the folder beside the executable is checked for its contents.
// The choice is made anew on each call, so a changed override affects later loads but not assets
// already cached.
fs::path Paths::AssetsRoot() {
    if (!assetsOverride.empty()) return assetsOverride;
    if (const char* env = std::getenv("VIZE_ASSETS"); env && *env) return env;
    if (IsAssetsFolder(executableDir / "assets")) return executableDir / "assets";
#ifdef VIZE_SOURCE_ASSETS
    return VIZE_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

void Paths::SetAssetsRoot(fs::path root) { assetsOverride = std::move(root); }
void Paths::SetExecutablePath(const fs::path& exe) {
    std::error_code ec;
    // Symbolic links are resolved, so starting through a link still finds the assets beside the
    // real executable. On an error the result is empty, and AssetsRoot then tests "assets"
    // relative to the working directory.
    executableDir = fs::weakly_canonical(exe, ec).parent_path();
}

// Only works out the path; it does not create the folder. Unset and empty environment variables
// are treated alike.
fs::path Paths::DataFolder() {
    if (!dataFolder.empty()) return dataFolder;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "RUzevivur" / "Vize";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "RUzevivur" / "Vize";
    return fs::temp_directory_path() / "RUzevivur-Vize";
}

void Paths::SetDataFolder(fs::path folder) {
    dataFolder = std::move(folder);
    // Goes up on every call, even for the same folder, so code holding data from the old folder
    // can notice by comparing versions. An empty folder restores the default lookup.
    ++dataFolderVersion;
}

unsigned Paths::DataFolderVersion() { return dataFolderVersion; }

// ---- cache ----

Asset* ResourceCache::Put(std::string path, std::unique_ptr<Asset> asset) {
    // The path is copied here because it is moved into the map below.
    asset->resourcePath_ = path;
    Asset* raw = asset.get();
    // Replacing an entry destroys the asset previously held under that path, so raw pointers to it
    // end here.
    assets_[std::move(path)] = std::move(asset);
    return raw;
}

Asset* ResourceCache::Load(std::string_view pathView) {
    std::string path(pathView);
    if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
    if (!loading_.empty()) return LoadNew(path);  // counted with the load that asked for it
    // The growth of the heap across the load is taken as the asset's size, including whatever it
    // loaded while reading its fields.
    const size_t before = mallinfo2().uordblks;
    Asset* loaded = LoadNew(path);
    const size_t after = mallinfo2().uordblks;
    // The sizes are unsigned, so if the heap shrank the subtraction would wrap to a huge number.
    if (loaded && after > before) heldBytes_ += after - before;
    return loaded;
}

Asset* ResourceCache::LoadNew(const std::string& path) {
    // An asset enters the cache only after its fields are read, so a cycle gets past the lookup in
    // Load. If A refers to B and B to A, loading_ holds A and B when A is requested again.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        Log::Error("Resources.Load: '" + path + "' refers to itself while loading");
        return nullptr;
    }
    fs::path file = Paths::ResourcesRoot() / (path + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::Warning("Resources.Load: no resource at '" + path + "'");
        return nullptr;
    }
    std::optional<Json> read = ReadJsonFile(file, JsonKind::Content);
    if (!read) return nullptr;
    Json document = std::move(*read);
    if (document.is_object() && document.contains("type")) {
        // A settings object.
        LoadContext ctx(file.string());
        const TypeInfo* type = document["type"].is_string() ? TypeRegistry::Find(document["type"].get<std::string>())
                                                            : nullptr;
        // The IsAsset check is what permits the static_cast from Object to Asset below.
        if (!type || !type->IsAsset() || !type->factory) {
            Log::Error(file.string() + ": unknown settings type " + JsonExcerpt(document["type"]));
            return nullptr;
        }
        std::unique_ptr<Object> made = type->factory();
        std::unique_ptr<Asset> asset(static_cast<Asset*>(made.release()));
        asset->resourcePath_ = path;
        // The name is the last part of the path: "UI/Theme" gives "Theme".
        asset->SetName(fs::path(path).filename().string());
        loading_.push_back(path);
        try {
            ObjectBuilder::ReadFields(document, *asset, ctx, false);
            ctx.ResolveFixups();
        } catch (const ContentError& e) {
            loading_.pop_back();
            Log::Error(e.what());
            return nullptr;
        }
        loading_.pop_back();
        Asset* raw = asset.get();
        assets_[path] = std::move(asset);
        // Called once the asset is cached, so a Load of the same path from inside the hook finds
        // it instead of starting over.
        raw->OnLoaded();
        return raw;
    }
    // Any document without a "type" key ends up here whatever its shape; its contents are not
    // checked at this point.
    auto tpl = std::make_unique<Template>(file.string(), std::move(document));
    tpl->SetName(fs::path(path).filename().string());
    return Put(path, std::move(tpl));
}

// ---- facade ----

Asset* Resources::Load(std::string_view path) { return World::Current().Resources().Load(path); }

std::optional<Json> Resources::LoadJson(std::string_view path) {
    fs::path file = Paths::ResourcesRoot() / (std::string(path) + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::Warning("Resources.Load: no resource at '" + std::string(path) + "'");
        return std::nullopt;
    }
    return ReadJsonFile(file, JsonKind::Content);
}

std::optional<fs::path> Resources::FindFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
    std::error_code ec;
    // The order of the extensions is the priority, and each must include its dot: with {".png",
    // ".jpg"} the PNG wins when both exist.
    for (auto ext : extensions) {
        fs::path file = Paths::ResourcesRoot() / (std::string(path) + std::string(ext));
        if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::initializer_list<std::string_view> extensions) {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path dir = Paths::ResourcesRoot() / std::string(folder);
    // Subfolders are not searched, and a missing folder gives an empty list.
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
        std::string f(folder);
        if (!f.empty() && f.back() != '/') f += '/';
        out.push_back(f + entry.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    // Files differing only in extension share a name, so "hit.wav" and "hit.ogg" yield one entry;
    // unique needs the sort before it.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::string> Resources::AllJsonResources() {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path root = Paths::ResourcesRoot();
    for (auto& entry : fs::recursive_directory_iterator(root, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        fs::path rel = fs::relative(entry.path(), root, ec);
        rel.replace_extension();
        // Forward slashes and no extension, the form that Load takes.
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

SceneObject* Instantiate(const Template& source, SceneObject* parent) {
    return ObjectBuilder::InstantiateTemplate(source, parent);
}

SceneObject* Instantiate(const Template& source, Vector3 position, SceneObject* parent) {
    return ObjectBuilder::InstantiateTemplate(source, parent, &position);
}

SceneObject* Instantiate(std::string_view resourcePath, SceneObject* parent) {
    Template* tpl = Resources::LoadTemplate(resourcePath);
    if (!tpl) {
        // Asking again separates an asset of another type, which is reported here, from a path
        // that loads nothing, which LoadNew has logged.
        if (Resources::Load(resourcePath)) Log::Error("Instantiate: '" + std::string(resourcePath) + "' is not a template");
        return nullptr;
    }
    return ObjectBuilder::InstantiateTemplate(*tpl, parent);
}

SceneObject* Instantiate(SceneObject& original, SceneObject* parent) { return ObjectBuilder::Clone(original, parent); }

}  // namespace engine
