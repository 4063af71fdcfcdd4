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

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

std::vector<std::string> RecipeNames(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".sound") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

SoundAsset::SoundAsset(SoundRecipe recipe) : recipe_(std::move(recipe)) {
    for (const SoundVariation& v : recipe_.variations) frames_.push_back(Synth::Frames(v));
    rendered_.resize(recipe_.variations.size());
}

size_t SoundAsset::Frames(size_t variation, int pitchSteps) const {
    size_t base = frames_.at(variation);
    return pitchSteps == Synth::StepsPerUnit ? base : Synth::ResampledFrames(base, pitchSteps);
}

std::shared_ptr<const Pcm> SoundAsset::Samples(size_t variation, int pitchSteps) {
    auto& byPitch = rendered_.at(variation);
    if (auto it = byPitch.find(pitchSteps); it != byPitch.end()) return it->second;
    if (pitchSteps == Synth::StepsPerUnit) {
        auto pcm = std::make_shared<const Pcm>(Synth::Render(recipe_.variations[variation]));
        byPitch[pitchSteps] = pcm;
        return pcm;
    }
    auto base = Samples(variation, Synth::StepsPerUnit);
    auto pcm = std::make_shared<const Pcm>(Synth::Resample(*base, pitchSteps));
    byPitch[pitchSteps] = pcm;
    return pcm;
}

SoundAsset* SoundLibrary::Load(Cache& cache, const std::string& folder, std::string_view name) {
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::string key(name);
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
    SoundLibrary library;
    LogCapture logs;
    library.LoadPlaylists();
    for (const LogEntry& e : logs.Entries())
        if (e.level == LogLevel::Error) errors.push_back(e.message);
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
        for (const auto& [pitch, pcm] : pitches)
            if (pcm) bytes += pcm->samples.size() * sizeof(float);
    return bytes;
}

size_t SoundLibrary::RenderedBytes() const {
    size_t bytes = 0;
    for (const Cache* cache : {&groups_, &clips_})
        for (const auto& [name, asset] : *cache)
            if (asset) bytes += asset->RenderedBytes();
    return bytes;
}

}  // namespace engine
