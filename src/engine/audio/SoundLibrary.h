#pragma once
// The sounds a world can play: sound groups from assets/Sounds/<Group>.sound, music clips from
// assets/Sounds/Music/<Clip>.sound and playlists from assets/Sounds/Playlists.json
// ({"<playlist>": {"clips": ["<Clip>", ...]}}). Recipes are read on first use and kept; PCM is
// rendered only when a device needs samples, and each pitch's resampled copy is cached.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"
#include "engine/core/OrderedMap.h"

namespace engine {

/// A loaded recipe with its variations' lengths and rendered copies.
class SoundAsset {
public:
    explicit SoundAsset(SoundRecipe recipe);
    const SoundRecipe& Recipe() const { return recipe_; }
    const std::string& Name() const { return recipe_.name; }
    size_t VariationCount() const { return recipe_.variations.size(); }
    /// Frames of a variation at a pitch (in Synth pitch steps).
    size_t Frames(size_t variation, int pitchSteps) const;
    double Seconds(size_t variation, int pitchSteps) const {
        return static_cast<double>(Frames(variation, pitchSteps)) / Synth::SampleRate;
    }
    /// The samples of a variation at a pitch, rendered on first use.
    std::shared_ptr<const Pcm> Samples(size_t variation, int pitchSteps);
    /// Bytes of the samples rendered so far (every variation and pitch).
    size_t RenderedBytes() const;

private:
    SoundRecipe recipe_;
    std::vector<size_t> frames_;
    std::vector<std::map<int, std::shared_ptr<const Pcm>>> rendered_;  // per variation, by pitch
};

struct Playlist {
    std::string name;
    std::vector<std::string> clips;
};

class SoundLibrary {
public:
    /// A sound group, or nullptr when it has no recipe (or a broken one, reported as an error).
    SoundAsset* Group(std::string_view name);
    /// A music clip, or nullptr.
    SoundAsset* Clip(std::string_view name);
    /// A playlist, or nullptr.
    const Playlist* FindPlaylist(std::string_view name);

    /// The names of every sound group and music clip recipe (for tools), sorted.
    static std::vector<std::string> GroupNames();
    static std::vector<std::string> ClipNames();
    /// Reads every recipe and the playlists, returning one line per fault (for the validator).
    static std::vector<std::string> Validate();
    /// Bytes of every rendered sample kept by the groups and clips.
    size_t RenderedBytes() const;

private:
    /// Recipes by name, found by a view of the name (no text built per lookup).
    using Cache = std::unordered_map<std::string, std::unique_ptr<SoundAsset>, StringHash, std::equal_to<>>;
    SoundAsset* Load(Cache& cache, const std::string& folder, std::string_view name);
    void LoadPlaylists();

    Cache groups_, clips_;  // null: none
    std::vector<Playlist> playlists_;
    bool playlistsLoaded_ = false;
};

}  // namespace engine
