#pragma once
// The sounds a world can play: sound groups from assets/Sounds/<Group>.sound, music clips from
// assets/Sounds/Music/<Clip>.sound and playlists from assets/Sounds/Playlists.json
// ({"<playlist>": {"clips": ["<Clip>", ...]}}). Recipes are read on first use and kept; PCM is
// rendered only when a device needs samples, handed to the device once per pitch and kept only
// in the form the device plays (the PCM itself is not kept).
//
// Those copies belong to the scenes that play them, as pictures do: at a scene change the copies
// of every sound the coming scene has not played (on this visit's load or an earlier visit) are
// given back, unless a voice still plays them; a sound played again is made again.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synth.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/SceneBits.h"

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
    /// The samples of a variation at a pitch, rendered now and kept by no one.
    Pcm Render(size_t variation, int pitchSteps) const;
    /// A variation at a pitch as `device` plays it, made on first use and kept.
    std::shared_ptr<const DeviceSound> Sound(size_t variation, int pitchSteps, AudioBackend& device);
    /// Bytes the devices hold for this sound (every variation and pitch made so far).
    size_t RenderedBytes() const;
    /// How many variation-and-pitch copies are held.
    size_t SoundCount() const;
    /// Gives back the copies no voice plays now; the bytes given back.
    size_t Release();
    /// How many copies were made again after being given back.
    int Remade() const { return remade_; }

private:
    friend class SoundLibrary;
    uint64_t used_ = 0;    // the frame serial it was last played in
    uint64_t scenes_ = 0;  // every scene that played it, one bit each
    bool givenBack_ = false;  // copies were given back: a copy made now is made again
    int remade_ = 0;
    SoundRecipe recipe_;
    std::vector<size_t> frames_;
    std::vector<std::map<int, std::shared_ptr<const DeviceSound>>> rendered_;  // per variation, by pitch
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
    /// Bytes the device holds for the groups' sounds and for the music clips, and how many
    /// variation-and-pitch copies each holds.
    size_t SoundBytes() const;
    size_t MusicBytes() const;
    size_t SoundCopies() const;
    size_t MusicCopies() const;
    size_t RenderedBytes() const { return SoundBytes() + MusicBytes(); }

    // ---- what the sounds take ----
    /// A frame begins (the serial plays are stamped with).
    void BeginFrame() { ++serial_; }
    /// The sound is played now: it belongs to the scene playing it.
    void Use(SoundAsset& asset) { asset.used_ = serial_; }
    /// A scene has loaded: what was played since the last load belongs to the scene left, what
    /// was played in this frame to the one loaded; the copies of every sound the loaded scene
    /// never played are given back (those a voice still plays stay). The bytes given back.
    size_t OnSceneLoaded(std::string_view scene);
    /// How many copies were made again after being given back (tests, the breakdown).
    int Remade() const;

private:
    /// Recipes by name, found by a view of the name (no text built per lookup).
    using Cache = std::unordered_map<std::string, std::unique_ptr<SoundAsset>, StringHash, std::equal_to<>>;
    SoundAsset* Load(Cache& cache, const std::string& folder, std::string_view name);
    void LoadPlaylists();

    Cache groups_, clips_;  // null: none
    std::vector<Playlist> playlists_;
    bool playlistsLoaded_ = false;
    uint64_t serial_ = 1;        // frames begun, plus one
    uint64_t sceneSerial_ = 0;   // the serial of the last scene load
    std::string scene_;          // the scene loaded last
    SceneBits sceneBits_;
};

}  // namespace engine
