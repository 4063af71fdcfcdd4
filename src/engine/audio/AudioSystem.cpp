/*
 * Plays sound groups and playlist clips while keeping its own record of each voice's position and
 * end, advanced by frame time rather than read from the device. Play enters a voice in voices_ and
 * StartVoice hands it to the backend, at once or after its delay. Advance then runs once a frame:
 * fades first, then voice positions and endings, then the gains, and last the playlist
 * controllers, which keep one clip each. A voice that ends is marked with id 0 and erased by
 * RemoveFinished after the loop, so that no loop erases from the list it walks.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Unset lets ShouldOpenDevice decide from SDL's state; a value overrides that for the whole
// process.
std::optional<bool> deviceAllowed;

// The override is asked first, then the drivers. SDL's video must already be running when an
// AudioSystem is made, or it is taken for headless and stays silent.
bool ShouldOpenDevice() {
    if (deviceAllowed) return *deviceAllowed;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;  // headless
    // Nobody listens to a window drawn off screen (image tests), nor to the dummy driver.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0)) return false;
    const char* audio = SDL_getenv("SDL_AUDIODRIVER");
    return !(audio && std::strcmp(audio, "dummy") == 0);
}

// A device that fails to open ends in the silent backend just as one that is not wanted, so
// callers need no test for a missing backend.
std::unique_ptr<AudioBackend> ChooseBackend() {
    if (ShouldOpenDevice())
        if (auto mixer = OpenMixerBackend()) return mixer;
    return std::make_unique<SilentAudioBackend>();
}

// Used ahead of the range checks, as std::clamp hands a NaN back unchanged and std::max lets
// infinity through.
float Finite(float v, float otherwise) { return std::isfinite(v) ? v : otherwise; }

/// Advances a fade; true on the frame it ends.
bool StepFade(VolumeFade& fade, float& value, float dt) {
    // Each step is worked out from the start value, so rounding does not build up, and the last
    // one sets the target exactly. From 1 to 0 over 2 s, 0.5 s in gives 1 + (0 - 1) * 0.25 = 0.75.
    // The division is sound because BeginFade activates a fade only with seconds above zero.
    if (!fade.active) return false;
    fade.elapsed += dt;
    if (fade.elapsed >= fade.seconds) {
        value = fade.to;
        fade.active = false;
        return true;
    }
    value = fade.from + (fade.to - fade.from) * (fade.elapsed / fade.seconds);
    return false;
}

// Starts from the present value, so a fade that replaces a running one continues without a jump. A
// time that is zero, negative, infinite or NaN sets the target at once and leaves no fade active.
void BeginFade(VolumeFade& fade, float& value, float target, float seconds) {
    target = std::max(0.f, Finite(target, 0));
    seconds = Finite(seconds, 0);
    if (seconds <= 0) {
        value = target;
        fade.active = false;
        return;
    }
    fade = {true, value, target, seconds, 0};
}

}  // namespace

// Takes effect for systems made afterwards, as the backend is chosen in the constructor; nullopt
// gives the decision back to ShouldOpenDevice.
void AudioSystem::SetDeviceAllowed(std::optional<bool> allowed) { deviceAllowed = allowed; }

AudioSystem::AudioSystem() : AudioSystem(ChooseBackend()) {}
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    voices_.reserve(kMixerVoices);  // more overlapping sounds than ever before grow no list in play
}

// The device is shared between worlds and may outlive this system, so its voices are stopped here
// rather than left sounding.
AudioSystem::~AudioSystem() { StopAll(); }

// ---- groups ----

std::pair<const std::string, AudioSystem::Group>& AudioSystem::GroupState(std::string_view name, SoundAsset& asset) {
    // A group's state is made on first use with the recipe's volume; from then on the volume set
    // in play counts, not the recipe's.
    auto it = groups_.find(name);
    if (it == groups_.end()) it = groups_.emplace(std::string(name), Group{asset.Recipe().volume, {}, false}).first;
    return *it;
}

// An empty name gives nullptr silently, an unknown one is logged. For a known group that was not
// used yet, the state is made here.
AudioSystem::Group* AudioSystem::FindGroupState(std::string_view name) {
    if (name.empty()) return nullptr;
    SoundAsset* asset = library_.Group(name);
    if (!asset) {
        Log::Info(std::string(name) + " sound group doesn't exists");
        return nullptr;
    }
    return &GroupState(name, *asset).second;
}

bool AudioSystem::GroupExists(std::string_view group) { return !group.empty() && library_.Group(group) != nullptr; }

// Three factors: master 0.5, group 0.8 and voice 1 give 0.4. A group without state counts as 1.
float AudioSystem::VoiceGain(const Voice& v) const {
    auto it = groups_.find(v.group);
    float group = it == groups_.end() ? 1.f : it->second.volume;
    return masterSounds_ * group * v.volume;
}

// Also serves voices whose delay ran out, hence the offset: 0.5 s skips half of SampleRate frames.
// If the device has no voice free the handle is -1, and the voice still runs its length in the
// books and counts as playing.
void AudioSystem::StartVoice(Voice& v, double offsetSeconds) {
    v.delay = 0;
    v.position = offsetSeconds;
    std::shared_ptr<const DeviceSound> sound;
    library_.Use(*v.asset);
    if (backend_->NeedsSamples()) sound = v.asset->Sound(v.variation, v.pitchSteps, *backend_);
    size_t offset = static_cast<size_t>(offsetSeconds * Synth::SampleRate);
    v.handle = backend_->Start(std::move(sound), offset, v.loop, VoiceGain(v), v.pan);
}

// Stop cuts a voice short; Release gives back the slot of one that ran to its end. A voice still
// waiting, or refused by the device, has no handle and is just marked. Callers follow with
// RemoveFinished once their loop is over.
void AudioSystem::EndVoice(Voice& v, bool stop) {
    if (v.handle >= 0) stop ? backend_->Stop(v.handle) : backend_->Release(v.handle);
    v.handle = -1;
    v.id = 0;  // removed after the loop that ended it
}

void AudioSystem::RemoveFinished() {
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

// Everything that can refuse the sound comes before the first change, so an unknown group or
// variation stops no voice. With no variation named, one is picked at random.
SoundPlayResult AudioSystem::Play(std::string_view group, float volume, std::optional<float> pitch, float delay,
                                  std::string_view variation) {
    if (group.empty()) return {};
    SoundAsset* asset = library_.Group(group);
    if (!asset) {
        Log::Info(std::string(group) + " sound group doesn't exists");
        return {};
    }
    const SoundRecipe& recipe = asset->Recipe();
    int index = variation.empty() ? Random::CosmeticRange(0, static_cast<int>(asset->VariationCount()))
                                  : recipe.FindVariation(variation);
    if (index < 0) {
        Log::Warning(std::string(group) + " sound group has no variation " + std::string(variation));
        return {};
    }
    const std::string& name = GroupState(group, *asset).first;

    // The group's voice limit: the oldest voices give way.
    int sounding = 0;
    // Voices still waiting out their delay count towards the limit too.
    for (const Voice& v : voices_) sounding += v.id != 0 && v.group == group;
    // New voices are appended and erasing keeps the order, so the first matches are the oldest.
    // With a limit of 3 and 3 sounding, one is stopped and the new voice makes 3 again. A limit of
    // 0 stops them all, yet the new voice still plays.
    for (Voice& v : voices_) {
        if (sounding < recipe.voices) break;
        if (v.id != 0 && v.group == group) {
            EndVoice(v, true);
            --sounding;
        }
    }
    RemoveFinished();

    Voice v;
    v.id = nextVoice_++;
    v.group = name;
    v.asset = asset;
    v.variation = static_cast<size_t>(index);
    // The pitch is rounded to a step, and the length is taken at that same step, because the books
    // end the voice by this length.
    v.pitchSteps = Synth::PitchSteps(pitch.value_or(1.f));
    v.length = asset->Seconds(v.variation, v.pitchSteps);
    v.volume = std::max(0.f, Finite(volume, 0));
    v.loop = recipe.loop;
    v.delay = std::max(0.f, Finite(delay, 0));
    // A delayed voice enters the list now, with its id, and is started by Advance.
    if (v.delay <= 0) StartVoice(v, 0);
    voices_.push_back(std::move(v));
    // v has been moved from, so the id is read from the stored voice.
    return {true, recipe.variations[static_cast<size_t>(index)].name, voices_.back().id};
}

// True as well for voices that are paused or still waiting to start.
bool AudioSystem::IsPlaying(std::string_view group) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id != 0 && v.group == group; });
}

bool AudioSystem::IsVoicePlaying(uint64_t voice) const {
    return voice != 0 && std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

void AudioSystem::Stop(std::string_view group) {
    for (Voice& v : voices_)
        if (v.id != 0 && v.group == group) EndVoice(v, true);
    RemoveFinished();
}

void AudioSystem::StopVoice(uint64_t voice) {
    // 0 is the mark of an ended voice, so it is refused as an id.
    for (Voice& v : voices_)
        if (voice != 0 && v.id == voice) EndVoice(v, true);
    RemoveFinished();
}

void AudioSystem::SetPan(uint64_t voice, float pan) {
    for (Voice& v : voices_)
        if (voice != 0 && v.id == voice) {
            // From -1 to 1, with 0 for a value that is not finite. A voice not yet started keeps
            // the pan, and StartVoice passes it on.
            v.pan = std::clamp(Finite(pan, 0), -1.f, 1.f);
            if (v.handle >= 0) backend_->SetGain(v.handle, VoiceGain(v), v.pan);
        }
}

float AudioSystem::GroupVolume(std::string_view group) {
    Group* g = FindGroupState(group);
    return g ? g->volume : 0.f;
}

void AudioSystem::SetGroupVolume(std::string_view group, float volume) {
    // A running fade is cancelled along with its stop; otherwise the next Advance would write over
    // the new volume. Voices already sounding take the volume on at that Advance.
    if (Group* g = FindGroupState(group)) {
        g->volume = std::max(0.f, Finite(volume, 0));
        g->fade.active = false;
        g->stopAtEnd = false;
    }
}

void AudioSystem::FadeGroupVolume(std::string_view group, float target, float seconds, bool stopAtEnd) {
    Group* g = FindGroupState(group);
    if (!g) return;
    BeginFade(g->fade, g->volume, target, seconds);
    // Replaces the wish of an earlier fade, so a new fade without stopAtEnd also calls off a
    // pending stop.
    g->stopAtEnd = stopAtEnd;
    // A fade without length is over inside BeginFade, and StepFade will not report its end, so the
    // stop happens here.
    if (!g->fade.active && stopAtEnd) Stop(group);
}

// With no variation named it measures the first, whereas Play picks one at random. An unknown
// group or variation gives 0.
double AudioSystem::SoundLength(std::string_view group, std::string_view variation, float pitch) {
    SoundAsset* asset = group.empty() ? nullptr : library_.Group(group);
    if (!asset) return 0;
    int index = variation.empty() ? 0 : asset->Recipe().FindVariation(variation);
    if (index < 0) return 0;
    return asset->Seconds(static_cast<size_t>(index), Synth::PitchSteps(pitch));
}

// ---- frame ----

void AudioSystem::PreUpdate() { Advance(Time::UnscaledDeltaTime()); }

// The clips of the controllers' playlists are marked as used before the library handles the new
// scene, so that music carrying on across the load counts as needed.
void AudioSystem::OnSceneLoaded(Scene& scene) {
    for (const auto& controller : controllers_)
        if (const Playlist* p = controller->playlist_.empty() ? nullptr : library_.FindPlaylist(controller->playlist_))
            for (const std::string& clip : p->clips)
                if (SoundAsset* a = library_.Clip(clip)) library_.Use(*a);
    // The sounds' pages go back to the system rather than stay with the allocator.
    if (library_.OnSceneLoaded(scene.Name()) > 0) malloc_trim(0);
}

// Group fades stand still while paused_ is set, but voices are held by their own pausedByAll. A
// voice begun after PauseAll therefore plays on through the pause.
void AudioSystem::Advance(float dt) {
    library_.BeginFrame();
    dt = std::max(0.f, Finite(dt, 0));
    if (!paused_) {
        for (auto& [name, g] : groups_)
            if (StepFade(g.fade, g.volume, dt) && g.stopAtEnd) {
                g.stopAtEnd = false;
                for (Voice& v : voices_)
                    if (v.id != 0 && v.group == name) EndVoice(v, true);
            }
    }
    for (Voice& v : voices_) {
        if (v.id == 0 || v.pausedByAll) continue;
        if (v.delay > 0) {
            v.delay -= dt;
            // With 0.010 s left and a frame of 0.016 s the delay falls to -0.006, so the voice
            // starts 0.006 s in. It is not advanced again this frame.
            if (v.delay <= 0) StartVoice(v, -v.delay);  // it began part-way through this frame
            continue;
        }
        v.position += dt;
        // Released, not stopped, as the device comes to the end by itself. A looping voice has no
        // end here and runs until something stops it.
        if (!v.loop && v.position >= v.length) EndVoice(v, false);
    }
    RemoveFinished();
    // Sent each frame after the fades and endings, which is how changes of master, group and fade
    // volumes reach voices already sounding.
    for (Voice& v : voices_)
        if (v.handle >= 0) backend_->SetGain(v.handle, VoiceGain(v), v.pan);
    for (auto& c : controllers_) c->Advance(dt, paused_);
}

// ---- everything ----

void AudioSystem::PauseAll() {
    // Calling it again while paused also catches the voices begun since. The flag on each voice
    // and controller lets ResumeAll wake just those paused here.
    paused_ = true;
    for (Voice& v : voices_) {
        if (v.id == 0 || v.pausedByAll) continue;
        v.pausedByAll = true;
        if (v.handle >= 0) backend_->SetPaused(v.handle, true);
    }
    for (auto& c : controllers_)
        if (c->playing_ && !c->pausedByAll_) {
            c->pausedByAll_ = true;
            if (c->handle_ >= 0) backend_->SetPaused(c->handle_, true);
        }
}

void AudioSystem::ResumeAll() {
    paused_ = false;
    for (Voice& v : voices_) {
        if (!v.pausedByAll) continue;
        v.pausedByAll = false;
        // A voice still waiting has no handle; clearing its flag is enough for its delay to run
        // on.
        if (v.handle >= 0) backend_->SetPaused(v.handle, false);
    }
    for (auto& c : controllers_)
        if (c->pausedByAll_) {
            c->pausedByAll_ = false;
            if (c->handle_ >= 0) backend_->SetPaused(c->handle_, false);
        }
}

void AudioSystem::StopAll() {
    // Leaves paused_ as it is, so stopping everything does not end a pause.
    for (Voice& v : voices_)
        if (v.id != 0) EndVoice(v, true);
    RemoveFinished();
    for (auto& c : controllers_) c->Stop();
}

PlaylistController& AudioSystem::GetPlaylistController(std::string_view name) {
    for (auto& c : controllers_)
        if (c->Name() == name) return *c;
    // Held by pointer, so references given out earlier stay valid when the list grows.
    controllers_.push_back(std::make_unique<PlaylistController>(*this, std::string(name)));
    return *controllers_.back();
}

PlaylistController* AudioSystem::FindPlaylistController(std::string_view name) {
    for (auto& c : controllers_)
        if (c->Name() == name) return c.get();
    Log::Error("There is no playlist controller named '" + std::string(name) + "'");
    return nullptr;
}

bool AudioSystem::HasPlaylistController(std::string_view name) const {
    for (const auto& c : controllers_)
        if (c->Name() == name) return true;
    return false;
}

// ---- playlist controller ----

bool PlaylistController::HasPlaylist(std::string_view playlist) const {
    return audio_.library_.FindPlaylist(playlist) != nullptr;
}

// An unknown name leaves the present playlist and clip running. An empty playlist is accepted: it
// stops the music and counts as started.
bool PlaylistController::StartPlaylist(std::string_view playlist) {
    const Playlist* p = audio_.library_.FindPlaylist(playlist);
    if (!p) {
        Log::Error(name_ + ": there is no playlist named '" + std::string(playlist) + "'");
        return false;
    }
    playlist_ = p->name;
    if (audio_.backend_->NeedsSamples())
        for (const std::string& clip : p->clips)  // rendered now rather than at a later trigger
            if (SoundAsset* a = audio_.library_.Clip(clip)) {
                audio_.library_.Use(*a);
                // The same variation and pitch that StartVoice asks for later.
                a->Sound(0, Synth::StepsPerUnit, *audio_.backend_);
            }
    if (p->clips.empty()) {
        Stop();
        return true;
    }
    return TriggerClip(p->clips.front());
}

// All checks come before StopVoice, so a clip that is refused does not interrupt the one playing.
bool PlaylistController::TriggerClip(std::string_view clip) {
    const Playlist* p = playlist_.empty() ? nullptr : audio_.library_.FindPlaylist(playlist_);
    if (!p) {
        Log::Error(name_ + ": no playlist is started, so the clip '" + std::string(clip) + "' cannot play");
        return false;
    }
    if (std::find(p->clips.begin(), p->clips.end(), clip) == p->clips.end()) {
        Log::Error(name_ + ": the playlist '" + playlist_ + "' has no clip '" + std::string(clip) + "'");
        return false;
    }
    SoundAsset* asset = audio_.library_.Clip(clip);
    if (!asset) {
        Log::Error(name_ + ": the clip '" + std::string(clip) + "' has no recipe in Sounds/Music/");
        return false;
    }
    StopVoice();
    clip_ = std::string(clip);
    asset_ = asset;
    position_ = 0;
    playing_ = true;
    // Cleared before StartVoice, which reads it: a clip triggered during a pause is heard at once.
    pausedByAll_ = false;
    StartVoice(0);
    return true;
}

float PlaylistController::CurrentClipLength() const {
    return asset_ ? static_cast<float>(asset_->Seconds(0, Synth::StepsPerUnit)) : 0.f;
}

// The backend has no seek, so the voice is stopped and started anew at the offset. The position is
// clamped to the very length it is compared with, so asking for the end or beyond finishes a clip
// that does not loop. When nothing plays, just the position is noted.
void PlaylistController::SetPlayPosition(float seconds) {
    if (!asset_) return;
    position_ = std::clamp(static_cast<double>(Finite(seconds, 0)), 0.0, static_cast<double>(CurrentClipLength()));
    if (!playing_) return;
    StopVoice();
    if (!asset_->Recipe().loop && position_ >= CurrentClipLength()) {
        playing_ = false;
        return;
    }
    StartVoice(static_cast<size_t>(position_ * Synth::SampleRate));
}

void PlaylistController::SetVolume(float volume) {
    // Ends a running fade, which would otherwise overwrite this volume at the next Advance.
    volume_ = std::max(0.f, Finite(volume, 0));
    fade_.active = false;
}

void PlaylistController::FadeVolume(float target, float seconds) { BeginFade(fade_, volume_, target, seconds); }

// clip_ and asset_ are kept, so CurrentClipLength still answers after a stop.
void PlaylistController::Stop() {
    StopVoice();
    playing_ = false;
    pausedByAll_ = false;
    position_ = 0;
}

float PlaylistController::Gain() const {
    return audio_.masterPlaylists_ * volume_ * (asset_ ? asset_->Recipe().volume : 1.f);
}

void PlaylistController::StartVoice(size_t offsetFrames) {
    std::shared_ptr<const DeviceSound> sound;
    audio_.library_.Use(*asset_);
    if (audio_.backend_->NeedsSamples()) sound = asset_->Sound(0, Synth::StepsPerUnit, *audio_.backend_);
    handle_ = audio_.backend_->Start(std::move(sound), offsetFrames, asset_->Recipe().loop, Gain(), 0);
    // Reached when SetPlayPosition moves a paused clip: the fresh voice must start out paused like
    // the old one.
    if (pausedByAll_ && handle_ >= 0) audio_.backend_->SetPaused(handle_, true);
}

void PlaylistController::StopVoice() {
    if (handle_ >= 0) audio_.backend_->Stop(handle_);
    handle_ = -1;
}

void PlaylistController::Advance(float dt, bool paused) {
    // The fade waits during a pause, while a clip triggered since then still moves on below.
    if (!paused) StepFade(fade_, volume_, dt);
    if (playing_ && !pausedByAll_) {
        position_ += dt;
        double length = CurrentClipLength();
        if (asset_->Recipe().loop) {
            // Wraps the position: 10.01 s into a 10 s loop becomes 0.01. A length of zero is left
            // out, since fmod would give NaN.
            if (length > 0) position_ = std::fmod(position_, length);
        } else if (position_ >= length) {
            // The position rests at the end, and the handle is given up so that no later call
            // reaches a slot the device may reuse.
            position_ = length;
            playing_ = false;
            if (handle_ >= 0) audio_.backend_->Release(handle_);
            handle_ = -1;
        }
    }
    if (handle_ >= 0) audio_.backend_->SetGain(handle_, Gain(), 0);
}

}  // namespace engine

namespace engine {

// The result points into a static table and stays valid for the life of the process; nullptr means
// an unknown name.
const ReverbSettings* AudioSystem::FindReverbPreset(std::string_view name) {
    // Open air has a faint tail; stone rings long and bright; trees and rooms swallow the highs.
    static const std::pair<std::string_view, ReverbSettings> presets[] = {
        {"Plain", {0.45f, 0.55f, 0.08f, 1.0f}},     {"Cave", {0.86f, 0.25f, 0.38f, 0.85f}},
        {"Forest", {0.62f, 0.65f, 0.16f, 0.95f}},   {"Quarry", {0.78f, 0.2f, 0.3f, 0.9f}},
        {"Mountains", {0.8f, 0.35f, 0.24f, 0.9f}},  {"Room", {0.55f, 0.7f, 0.2f, 0.95f}},
    };
    for (const auto& [n, s] : presets)
        if (n == name) return &s;
    return nullptr;
}

void AudioSystem::SetReverbPreset(std::string_view name) {
    // An empty name switches the reverb off quietly, an unknown one does so with a warning, and in
    // both cases reverbPreset_ ends up empty.
    const ReverbSettings* settings = name.empty() ? nullptr : FindReverbPreset(name);
    if (!name.empty() && !settings) Log::Warning("No reverb preset named '" + std::string(name) + "': reverb off");
    reverbPreset_ = settings ? std::string(name) : std::string();
    backend_->SetReverb(settings);
}

}  // namespace engine
