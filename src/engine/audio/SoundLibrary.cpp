/*
 * Loads sound recipes by name, turns them into device copies when a sound is asked for, and drops
 * those copies at scene changes. Group and Clip share one loader that caches an asset per name;
 * the asset works out its lengths at once but renders PCM only when Sound needs a pitch it doesn't
 * hold. Each play stamps the asset with the frame serial, and OnSceneLoaded compares that stamp
 * with the serial of the last load to credit scenes and choose what to release. Playlists take a
 * separate path and are read once, on the first search.
 */
#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path SoundsRoot() { return Paths::AssetsRoot() / "Sounds"; }

// Names become part of a file path, so separators and dot names are refused: Group("Music/Theme")
// would otherwise load a clip's recipe as a group.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

// Looks at the folder itself, not its subfolders, so the listing of Sounds leaves out the clips in
// Sounds/Music. With the error code, a folder that can't be opened gives an empty list instead of
// an exception.
std::vector<std::string> RecipeNames(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".sound") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

// The parameter is empty after the move, so the body reads recipe_. frames_ and rendered_ get one
// entry per variation and share its index.
SoundAsset::SoundAsset(SoundRecipe recipe) : recipe_(std::move(recipe)) {
    for (const SoundVariation& v : recipe_.variations) frames_.push_back(Synth::Frames(v));
    rendered_.resize(recipe_.variations.size());
}

// Makes the same choice as Render: at StepsPerUnit the pitch is unchanged and the base length
// stands, otherwise the resampled length is worked out without rendering. An index out of range
// throws from at().
size_t SoundAsset::Frames(size_t variation, int pitchSteps) const {
    size_t base = frames_.at(variation);
    return pitchSteps == Synth::StepsPerUnit ? base : Synth::ResampledFrames(base, pitchSteps);
}

Pcm SoundAsset::Render(size_t variation, int pitchSteps) const {
    Pcm base = Synth::Render(recipe_.variations.at(variation));
    return pitchSteps == Synth::StepsPerUnit ? base : Synth::Resample(base, pitchSteps);
}

std::shared_ptr<const DeviceSound> SoundAsset::Sound(size_t variation, int pitchSteps, AudioBackend& device) {
    auto& byPitch = rendered_.at(variation);
    if (auto it = byPitch.find(pitchSteps); it != byPitch.end()) return it->second;
    // Another pitch renders the recipe again rather than keep its PCM for resampling: it is
    // played at far fewer pitches than it would hold bytes.
    std::shared_ptr<const DeviceSound> sound = device.Prepare(Render(variation, pitchSteps));
    // A null result is not stored, so the next call for this pitch tries the device again.
    if (sound) byPitch[pitchSteps] = sound;
    if (sound && givenBack_) ++remade_;
    return sound;
}

// A use count of one means that only rendered_ holds the copy. The recipe and frames_ stay, so
// lengths can still be asked for and Sound can make the copy anew.
size_t SoundAsset::Release() {
    size_t bytes = 0;
    for (auto& byPitch : rendered_)
        std::erase_if(byPitch, [&](const auto& entry) {
            // A voice holds its sound: it plays to its end and goes with it.
            if (entry.second.use_count() > 1) return false;
            bytes += entry.second->bytes;
            return true;
        });
    if (bytes > 0) givenBack_ = true;
    return bytes;
}

SoundAsset* SoundLibrary::Load(Cache& cache, const std::string& folder, std::string_view name) {
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::string key(name);
    // The empty slot goes in before any check, so a refused, missing or broken name is remembered
    // as null and later lookups neither touch the disk nor log again.
    std::unique_ptr<SoundAsset>& slot = cache[key];
    if (!IsPlainName(name)) return nullptr;
    fs::path file = SoundsRoot() / folder / (key + ".sound");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    std::vector<std::string> errors;
    auto recipe = SoundRecipeParser::ParseFile(file, errors);
    for (const std::string& e : errors) Log::Error(e);
    if (recipe) slot = std::make_unique<SoundAsset>(std::move(*recipe));
    return slot.get();
}

SoundAsset* SoundLibrary::Group(std::string_view name) { return Load(groups_, "", name); }
SoundAsset* SoundLibrary::Clip(std::string_view name) { return Load(clips_, "Music", name); }

void SoundLibrary::LoadPlaylists() {
    if (playlistsLoaded_) return;
    // Set before reading, so a missing or faulty file is not tried again on every search.
    playlistsLoaded_ = true;
    fs::path file = SoundsRoot() / "Playlists.json";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return;
    std::optional<Json> read = ReadJsonFile(file, JsonKind::Content);
    if (!read) return;
    Json doc = std::move(*read);
    if (!doc.is_object()) {
        Log::Error(file.string() + ": playlists are an object of {\"clips\": [...]} by name");
        return;
    }
    for (auto& [name, value] : doc.items()) {
        Playlist p{name, {}};
        const Json* clips = value.is_object() && value.contains("clips") ? &value["clips"] : nullptr;
        if (!clips || !clips->is_array()) {
            // A fault costs only its own part: a playlist without a list is dropped, while a clip
            // that isn't a string is skipped and the rest of its playlist kept.
            Log::Error(file.string() + ": the playlist '" + name + "' has no list of clips");
            continue;
        }
        for (const Json& c : *clips) {
            if (c.is_string()) p.clips.push_back(c.get<std::string>());
            else Log::Error(file.string() + ": the playlist '" + name + "' names a clip with " + JsonExcerpt(c));
        }
        playlists_.push_back(std::move(p));
    }
}

// The pointer goes into playlists_, which is filled before the search and not added to by later
// calls.
const Playlist* SoundLibrary::FindPlaylist(std::string_view name) {
    LoadPlaylists();
    for (const Playlist& p : playlists_)
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<std::string> SoundLibrary::GroupNames() { return RecipeNames(SoundsRoot()); }
std::vector<std::string> SoundLibrary::ClipNames() { return RecipeNames(SoundsRoot() / "Music"); }

std::vector<std::string> SoundLibrary::Validate() {
    std::vector<std::string> errors;
    for (const std::string& g : GroupNames()) SoundRecipeParser::ParseFile(SoundsRoot() / (g + ".sound"), errors);
    std::vector<std::string> clips = ClipNames();
    for (const std::string& c : clips) SoundRecipeParser::ParseFile(SoundsRoot() / "Music" / (c + ".sound"), errors);
    // A fresh library reads the playlists from disk, and the capture, which must exist before the
    // read, turns the errors LoadPlaylists logs into returned lines.
    SoundLibrary library;
    LogCapture logs;
    library.LoadPlaylists();
    for (const LogEntry& e : logs.Entries())
        if (e.level == LogLevel::Error) errors.push_back(e.message);
    // Clips are checked against file names, so a clip whose recipe has faults still counts as
    // present and is reported only by the parse above.
    for (const Playlist& p : library.playlists_)
        for (const std::string& c : p.clips)
            if (std::find(clips.begin(), clips.end(), c) == clips.end())
                errors.push_back("Sounds/Playlists.json: the playlist '" + p.name + "' names the clip '" + c +
                                 "', which has no recipe in Sounds/Music/");
    return errors;
}

}  // namespace engine

namespace engine {

size_t SoundAsset::RenderedBytes() const {
    size_t bytes = 0;
    for (const auto& pitches : rendered_)
        for (const auto& [pitch, sound] : pitches) bytes += sound->bytes;
    return bytes;
}

size_t SoundAsset::SoundCount() const {
    size_t n = 0;
    for (const auto& pitches : rendered_) n += pitches.size();
    return n;
}

namespace {
// Null slots stand for names without a usable recipe and add nothing.
template <typename Cache, typename F>
size_t Sum(const Cache& cache, F of) {
    size_t total = 0;
    for (const auto& [name, asset] : cache)
        if (asset) total += of(*asset);
    return total;
}
}  // namespace

int SoundLibrary::Remade() const {
    return static_cast<int>(Sum(groups_, [](const SoundAsset& a) { return static_cast<size_t>(a.Remade()); }) +
                            Sum(clips_, [](const SoundAsset& a) { return static_cast<size_t>(a.Remade()); }));
}

// Both bits are taken before scene_ is replaced; the first load has no scene to credit, so left is
// 0. Example: A loads at serial 10 and B at 40. A sound last used at 25 gets A's bit and is
// released unless it has B's from an earlier visit; one used at 40 gets B's bit and stays.
size_t SoundLibrary::OnSceneLoaded(std::string_view scene) {
    const uint64_t left = scene_.empty() ? 0 : sceneBits_.Bit(scene_), loaded = sceneBits_.Bit(scene);
    size_t bytes = 0;
    for (Cache* cache : {&groups_, &clips_})
        for (auto& [name, asset] : *cache) {
            if (!asset) continue;
            // The lower bound is inclusive because a sound played in the frame of the last load
            // belongs to the scene loaded then; scenes_ only gains bits, so earlier visits count.
            if (asset->used_ >= sceneSerial_ && asset->used_ < serial_) asset->scenes_ |= left;
            if (asset->used_ == serial_) asset->scenes_ |= loaded;
            // Past 64 scenes a scene has no bit: what it played stays.
            if ((asset->scenes_ & loaded) || loaded == 0) continue;
            bytes += asset->Release();
        }
    scene_ = std::string(scene);
    sceneSerial_ = serial_;
    return bytes;
}

size_t SoundLibrary::SoundBytes() const { return Sum(groups_, [](const SoundAsset& a) { return a.RenderedBytes(); }); }
size_t SoundLibrary::MusicBytes() const { return Sum(clips_, [](const SoundAsset& a) { return a.RenderedBytes(); }); }
size_t SoundLibrary::SoundCopies() const { return Sum(groups_, [](const SoundAsset& a) { return a.SoundCount(); }); }
size_t SoundLibrary::MusicCopies() const { return Sum(clips_, [](const SoundAsset& a) { return a.SoundCount(); }); }

}  // namespace engine
