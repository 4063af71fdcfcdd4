#pragma once
// The audio manager of a world: named sound groups with variations, group volumes and fades,
// playlist controllers for music, master volumes, and pause and resume of everything.
//
// It is an engine::System (World::GetSystem<AudioSystem>(), or AudioSystem::Current()) that
// advances its voices, delays and fades before each frame's updates, on unscaled time. While
// everything is paused, the paused voices, their delays and every fade stand still; sounds
// started during the pause (the pause menu's clicks) play as usual.
//
// Voice gains: a sound is played at master sound volume x group volume x its own volume (values
// above 1 amplify); music at master playlist volume x controller volume x the clip's volume.
// The books (durations, positions, is-playing) are the same with a device or headless, where the
// silent backend stands in and no device is opened.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"

namespace engine {

class AudioSystem;

/// What a play did: whether a sound started (or waits for its delay), which variation, and the
/// voice, for pan and stop.
struct SoundPlayResult {
    bool played = false;
    std::string variation;
    uint64_t voice = 0;
    explicit operator bool() const { return played; }
};

/// A volume moving linearly to a target over unscaled seconds.
struct VolumeFade {
    bool active = false;
    float from = 0, to = 0, seconds = 0, elapsed = 0;
};

/// Music: plays the clips of a playlist, one at a time.
class PlaylistController {
public:
    PlaylistController(AudioSystem& audio, std::string name) : audio_(audio), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool HasPlaylist(std::string_view playlist) const;
    /// Makes a playlist current and plays its first clip. False (logged) when it is unknown.
    bool StartPlaylist(std::string_view playlist);
    const std::string& PlaylistName() const { return playlist_; }
    /// Plays a clip of the current playlist from its start. False (logged) when it has no such clip.
    bool TriggerClip(std::string_view clip);
    /// The clip last triggered ("" before any); it stays current after it ends or stops.
    const std::string& CurrentClipName() const { return clip_; }
    bool HasCurrentClip() const { return asset_ != nullptr; }
    /// The current clip's length in seconds (0 without one).
    float CurrentClipLength() const;
    bool IsPlaying() const { return playing_; }
    /// Seconds into the current clip.
    float PlayPosition() const { return static_cast<float>(position_); }
    /// Moves within the current clip (clamped to it); plays on from there if it was playing.
    void SetPlayPosition(float seconds);

    float Volume() const { return volume_; }
    /// Sets the volume at once, ending a fade.
    void SetVolume(float volume);
    /// Moves the volume to `target` over `seconds` of unscaled time.
    void FadeVolume(float target, float seconds);
    bool IsFading() const { return fade_.active; }
    void Stop();

private:
    friend class AudioSystem;
    void StartVoice(size_t offsetFrames);
    void StopVoice();
    void Advance(float dt, bool paused);
    float Gain() const;

    AudioSystem& audio_;
    std::string name_;
    std::string playlist_;
    std::string clip_;
    SoundAsset* asset_ = nullptr;
    double position_ = 0;
    bool playing_ = false;
    bool pausedByAll_ = false;
    int handle_ = -1;
    float volume_ = 1;
    VolumeFade fade_;
};

class AudioSystem : public System {
public:
    AudioSystem();
    /// With a given backend (tests).
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    /// The current world's audio system.
    static AudioSystem& Current() { return World::Current().GetSystem<AudioSystem>(); }
    /// Whether new audio systems may open the SDL_mixer device. By default they do when SDL's
    /// video runs on a real display (a windowed app) and SDL_AUDIODRIVER is not "dummy";
    /// headless and off-screen never.
    static void SetDeviceAllowed(std::optional<bool> allowed);

    int Order() const override { return -50; }
    void PreUpdate() override;
    /// The sounds the loaded scene never played are given back (SoundLibrary::OnSceneLoaded); the
    /// clips of every controller's playlist go on with it.
    void OnSceneLoaded(Scene& scene) override;
    /// Moves voices, delays and fades on by `dt` seconds (PreUpdate does, with the unscaled delta).
    void Advance(float dt);

    // ---- sound groups ----
    bool GroupExists(std::string_view group);
    /// Plays a variation of a group (a random one unless named), at `volume` times the group's
    /// volume, at a pitch (1 when omitted; rounded to 0.02), after `delay` unscaled seconds.
    /// A missing group logs "<name> sound group doesn't exists" and plays nothing; "" is silent.
    SoundPlayResult Play(std::string_view group, float volume = 1, std::optional<float> pitch = std::nullopt,
                         float delay = 0, std::string_view variation = {});
    /// A voice of the group sounds or waits for its delay.
    bool IsPlaying(std::string_view group) const;
    bool IsVoicePlaying(uint64_t voice) const;
    /// Stops every voice of a group.
    void Stop(std::string_view group);
    void StopVoice(uint64_t voice);
    /// Stereo position of a voice, -1 (left) to 1 (right).
    void SetPan(uint64_t voice, float pan);

    /// The group's volume (its recipe's until set).
    float GroupVolume(std::string_view group);
    /// Sets the group's volume at once, ending a fade.
    void SetGroupVolume(std::string_view group, float volume);
    /// Moves the group's volume to `target` over `seconds`, then stops its voices if asked.
    void FadeGroupVolume(std::string_view group, float target, float seconds, bool stopAtEnd = false);

    /// Seconds a variation lasts at a pitch (0 when unknown): the books' durations.
    double SoundLength(std::string_view group, std::string_view variation = {}, float pitch = 1);

    // ---- music ----
    /// The controller of that name, made on first use.
    PlaylistController& GetPlaylistController(std::string_view name);
    /// An existing controller, or nullptr with an error.
    PlaylistController* FindPlaylistController(std::string_view name);
    bool HasPlaylistController(std::string_view name) const;

    // ---- everything ----
    float MasterSoundVolume() const { return masterSounds_; }
    void SetMasterSoundVolume(float volume) { masterSounds_ = volume; }
    float MasterPlaylistVolume() const { return masterPlaylists_; }
    void SetMasterPlaylistVolume(float volume) { masterPlaylists_ = volume; }
    void PauseAll();
    void ResumeAll();
    bool IsPaused() const { return paused_; }
    /// Stops every sound and every controller's music.
    void StopAll();

    // ---- reverb ----
    /// The named reverb presets: "Plain", "Cave", "Forest", "Quarry", "Mountains", "Room".
    static const ReverbSettings* FindReverbPreset(std::string_view name);
    /// Puts a preset on the mix ("" takes it off). An unknown name is logged and takes it off.
    /// Headless, only the name is kept.
    void SetReverbPreset(std::string_view name);
    const std::string& ReverbPreset() const { return reverbPreset_; }

    SoundLibrary& Library() { return library_; }
    AudioBackend& Backend() { return *backend_; }
    bool IsSilent() const { return !backend_->NeedsSamples(); }

private:
    friend class PlaylistController;
    struct Voice {
        uint64_t id = 0;
        std::string_view group;  // the name kept by the group's state (never erased)
        SoundAsset* asset = nullptr;
        size_t variation = 0;
        int pitchSteps = Synth::StepsPerUnit;
        double length = 0;    // seconds
        double position = 0;  // seconds since it started sounding
        float delay = 0;      // seconds left before it starts
        float volume = 1;
        float pan = 0;
        bool loop = false;
        bool pausedByAll = false;
        int handle = -1;
    };
    struct Group {
        float volume = 1;
        VolumeFade fade;
        bool stopAtEnd = false;
    };
    /// The group's state by name, made at its first use; the name it is kept under.
    std::pair<const std::string, Group>& GroupState(std::string_view name, SoundAsset& asset);
    Group* FindGroupState(std::string_view name);
    float VoiceGain(const Voice& v) const;
    void StartVoice(Voice& v, double offsetSeconds);
    void EndVoice(Voice& v, bool stop);
    void RemoveFinished();

    std::unique_ptr<AudioBackend> backend_;
    SoundLibrary library_;
    std::vector<Voice> voices_;  // in start order
    std::map<std::string, Group, std::less<>> groups_;
    std::vector<std::unique_ptr<PlaylistController>> controllers_;
    uint64_t nextVoice_ = 1;
    float masterSounds_ = 1, masterPlaylists_ = 1;
    bool paused_ = false;
    std::string reverbPreset_;
};

}  // namespace engine
