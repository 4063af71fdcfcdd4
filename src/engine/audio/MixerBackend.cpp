// The SDL_mixer backend. Every voice is a mixer channel playing a chunk in the device's own
// format (16-bit stereo at its rate), converted once from our mono PCM when the sound is made:
// the PCM is not kept, and a play converts and copies nothing. Gain and pan are applied by a
// channel effect, so gains above 1 amplify (and clip) instead of saturating at the mixer's
// maximum volume; gain changes ramp across one buffer so that fades do not click.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Reverb.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int ChannelCount = kMixerVoices;
constexpr int FrameBytes = 4;  // 16-bit stereo

/// A sound as the mixer plays it: the device's frames, and a chunk over them.
struct MixerSound : DeviceSound {
    std::vector<Uint8> data;
    Mix_Chunk* chunk = nullptr;
    MixerSound() = default;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;
    ~MixerSound() override {
        if (chunk) Mix_FreeChunk(chunk);  // a quick-loaded chunk: its data stays ours
    }
};

/// A loop started part-way by less than this starts at its beginning: what a listener hears is
/// the same, and it needs no turned copy of the whole loop.
constexpr double kLoopOffsetHeard = 0.05;  // seconds

struct ChannelState {
    std::atomic<float> left{1}, right{1};  // target gains, written by the game thread
    float currentLeft = 1, currentRight = 1;  // the audio thread's ramp
    uint32_t generation = 0;
    bool inUse = false;
    const void* owner = nullptr;
    std::shared_ptr<const MixerSound> sound;  // kept while the channel may still play it
    Mix_Chunk* ownChunk = nullptr;  // a chunk made for this start (an offset or a rotation)
    std::vector<Uint8> ownData;
};

void GainEffect(int, void* stream, int len, void* udata) {
    auto* st = static_cast<ChannelState*>(udata);
    auto* s = static_cast<Sint16*>(stream);
    int frames = len / FrameBytes;
    if (frames <= 0) return;
    float tl = st->left.load(std::memory_order_relaxed), tr = st->right.load(std::memory_order_relaxed);
    float l = st->currentLeft, r = st->currentRight;
    float dl = (tl - l) / frames, dr = (tr - r) / frames;
    for (int i = 0; i < frames; ++i) {
        l += dl;
        r += dr;
        s[2 * i] = static_cast<Sint16>(std::clamp(s[2 * i] * l, -32768.f, 32767.f));
        s[2 * i + 1] = static_cast<Sint16>(std::clamp(s[2 * i + 1] * r, -32768.f, 32767.f));
    }
    st->currentLeft = tl;
    st->currentRight = tr;
}

void PanGains(float gain, float pan, float& left, float& right) {
    gain = std::isfinite(gain) ? std::max(0.f, gain) : 0.f;
    pan = std::isfinite(pan) ? std::clamp(pan, -1.f, 1.f) : 0.f;
    left = gain * (pan > 0 ? 1 - pan : 1);
    right = gain * (pan < 0 ? 1 + pan : 1);
}

/// The open device, shared by every backend of the process.
class MixerDevice {
public:
    static std::shared_ptr<MixerDevice> Acquire() {
        static std::weak_ptr<MixerDevice> shared;
        if (auto d = shared.lock()) return d;
        auto d = std::shared_ptr<MixerDevice>(new MixerDevice());
        if (!d->open_) return nullptr;
        shared = d;
        return d;
    }

    ~MixerDevice() {
        if (!open_) return;
        Mix_HaltChannel(-1);
        for (ChannelState& c : channels_) {
            if (c.ownChunk) Mix_FreeChunk(c.ownChunk);
            c.sound.reset();
        }
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Start(const void* owner, std::shared_ptr<const DeviceSound> sound, size_t offset, bool loop, float gain, float pan) {
        // Only this device's sounds reach it (the manager asks it to make them).
        auto conv = std::static_pointer_cast<const MixerSound>(std::move(sound));
        if (!conv || !conv->chunk) return -1;
        int ch = FreeChannel();
        if (ch < 0) return -1;
        ChannelState& st = channels_[ch];
        if (st.ownChunk) {
            Mix_FreeChunk(st.ownChunk);
            st.ownChunk = nullptr;
            st.ownData = {};
        }
        if (loop && offset < static_cast<size_t>(kLoopOffsetHeard * Synth::SampleRate)) offset = 0;
        size_t total = conv->data.size() / FrameBytes;
        size_t at = std::min(total, static_cast<size_t>(static_cast<double>(offset) * frequency_ / Synth::SampleRate));
        Mix_Chunk* chunk = conv->chunk;
        if (at > 0 && at < total) {
            size_t cut = at * FrameBytes;
            if (loop) {
                // A loop started part-way repeats from that point: the same as a rotated buffer.
                st.ownData.assign(conv->data.begin() + static_cast<long>(cut), conv->data.end());
                st.ownData.insert(st.ownData.end(), conv->data.begin(), conv->data.begin() + static_cast<long>(cut));
                st.ownChunk = Mix_QuickLoad_RAW(st.ownData.data(), static_cast<Uint32>(st.ownData.size()));
            } else {
                st.ownChunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(conv->data.data()) + cut, static_cast<Uint32>(conv->data.size() - cut));
            }
            chunk = st.ownChunk;
        } else if (at >= total && !loop) {
            return -1;  // nothing left to hear
        }
        if (!chunk) return -1;
        float l, r;
        PanGains(gain, pan, l, r);
        st.left = l;
        st.right = r;
        st.currentLeft = l;
        st.currentRight = r;
        Mix_UnregisterAllEffects(ch);
        Mix_RegisterEffect(ch, GainEffect, nullptr, &st);
        if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
            Log::Warning(std::string("SDL_mixer could not play a sound: ") + Mix_GetError());
            return -1;
        }
        st.inUse = true;
        st.owner = owner;
        st.sound = std::move(conv);
        st.generation = (st.generation + 1) & 0x7fffff;
        return static_cast<int>((st.generation << 7) | static_cast<uint32_t>(ch));
    }

    int Channel(const void* owner, int handle) const {
        if (handle < 0) return -1;
        int ch = handle & 0x7f;
        if (ch >= ChannelCount) return -1;
        const ChannelState& st = channels_[ch];
        if (!st.inUse || st.owner != owner || st.generation != static_cast<uint32_t>(handle) >> 7) return -1;
        return ch;
    }

    void SetGain(int ch, float gain, float pan) {
        float l, r;
        PanGains(gain, pan, l, r);
        channels_[ch].left.store(l, std::memory_order_relaxed);
        channels_[ch].right.store(r, std::memory_order_relaxed);
    }
    void SetPaused(int ch, bool paused) { paused ? Mix_Pause(ch) : Mix_Resume(ch); }
    void Stop(int ch) {
        if (Mix_Paused(ch)) Mix_HaltChannel(ch);
        else Mix_FadeOutChannel(ch, 10);  // a few milliseconds, against the click
        channels_[ch].inUse = false;
    }
    void Release(int ch) { channels_[ch].inUse = false; }
    void ReleaseAllOf(const void* owner) {
        for (int ch = 0; ch < ChannelCount; ++ch)
            if (channels_[ch].inUse && channels_[ch].owner == owner) {
                Mix_HaltChannel(ch);
                channels_[ch].inUse = false;
            }
    }

private:
    MixerDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No sound: SDL cannot start its audio: ") + SDL_GetError());
            return;
        }
        if (Mix_OpenAudioDevice(Synth::SampleRate, AUDIO_S16SYS, 2, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
            Log::Warning(std::string("No sound: SDL_mixer cannot open a device: ") + Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency_, &format, &channels);
        Mix_AllocateChannels(ChannelCount);
        reverb_ = std::make_unique<Reverb>(frequency_);
        Mix_SetPostMix(ReverbPostMix, reverb_.get());
        open_ = true;
    }

    int FreeChannel() {
        for (int ch = 0; ch < ChannelCount; ++ch)
            if (!channels_[ch].inUse && !Mix_Playing(ch)) return ch;
        return -1;
    }

public:
    std::shared_ptr<const DeviceSound> Prepare(const Pcm& pcm) {
        if (pcm.Frames() == 0) return nullptr;
        SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, Synth::SampleRate, AUDIO_S16SYS, 2, frequency_);
        if (!stream) return nullptr;
        auto sound = std::make_shared<MixerSound>();
        SDL_AudioStreamPut(stream, pcm.samples.data(), static_cast<int>(pcm.samples.size() * sizeof(float)));
        SDL_AudioStreamFlush(stream);
        sound->data.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        int got = SDL_AudioStreamGet(stream, sound->data.data(), static_cast<int>(sound->data.size()));
        SDL_FreeAudioStream(stream);
        sound->data.resize(static_cast<size_t>(std::max(0, got)) / FrameBytes * FrameBytes);
        sound->data.shrink_to_fit();
        if (sound->data.empty()) return nullptr;
        sound->chunk = Mix_QuickLoad_RAW(sound->data.data(), static_cast<Uint32>(sound->data.size()));
        if (!sound->chunk) return nullptr;
        sound->frames = pcm.Frames();
        sound->bytes = sound->data.size();
        return sound;
    }

private:
    static void ReverbPostMix(void* udata, Uint8* stream, int len) {
        static_cast<Reverb*>(udata)->Process(reinterpret_cast<int16_t*>(stream), len / FrameBytes);
    }

public:
    void SetReverb(const ReverbSettings* settings) {
        if (reverb_) reverb_->SetSettings(settings);
    }

private:
    bool open_ = false;
    std::unique_ptr<Reverb> reverb_;
    int frequency_ = Synth::SampleRate;
    ChannelState channels_[ChannelCount];
};

class MixerBackend : public AudioBackend {
public:
    explicit MixerBackend(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {}
    ~MixerBackend() override { device_->ReleaseAllOf(this); }

    bool NeedsSamples() const override { return true; }
    std::shared_ptr<const DeviceSound> Prepare(const Pcm& pcm) override { return device_->Prepare(pcm); }
    int Start(std::shared_ptr<const DeviceSound> sound, size_t offset, bool loop, float gain, float pan) override {
        return device_->Start(this, std::move(sound), offset, loop, gain, pan);
    }
    void SetGain(int handle, float gain, float pan) override {
        if (int ch = device_->Channel(this, handle); ch >= 0) device_->SetGain(ch, gain, pan);
    }
    void SetPaused(int handle, bool paused) override {
        if (int ch = device_->Channel(this, handle); ch >= 0) device_->SetPaused(ch, paused);
    }
    void Stop(int handle) override {
        if (int ch = device_->Channel(this, handle); ch >= 0) device_->Stop(ch);
    }
    void Release(int handle) override {
        if (int ch = device_->Channel(this, handle); ch >= 0) device_->Release(ch);
    }
    void SetReverb(const ReverbSettings* settings) override { device_->SetReverb(settings); }

private:
    std::shared_ptr<MixerDevice> device_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend() {
    auto device = MixerDevice::Acquire();
    if (!device) return nullptr;
    return std::make_unique<MixerBackend>(std::move(device));
}

}  // namespace engine
