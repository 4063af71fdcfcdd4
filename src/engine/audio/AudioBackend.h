#pragma once
// What the audio manager asks of a device: start a buffer on a voice, change its gain and pan,
// pause, stop. The manager keeps all bookkeeping (durations, positions, is-playing) itself, so
// the silent backend used headless behaves the same as the SDL_mixer one, without a device.

#include <cstddef>
#include <memory>

#include "engine/audio/Synth.h"

namespace engine {

/// A small room reverb on the mix: parallel damped comb filters into two all-pass filters.
struct ReverbSettings {
    float feedback = 0.7f;  // how long the tail rings, 0..1
    float damping = 0.4f;   // how fast its highs die, 0..1
    float wet = 0.2f;       // level of the reverb in the mix
    float dry = 1.0f;       // level of the direct sound
    bool operator==(const ReverbSettings&) const = default;
};

/// A sound held as a device plays it, made once by that device from the sound's PCM (which is
/// not kept): what a voice starts.
struct DeviceSound {
    virtual ~DeviceSound() = default;
    size_t frames = 0;  // its length at Synth::SampleRate
    size_t bytes = 0;   // what the device holds for it
};

/// The most voices a device plays at once; the books keep room for as many from the start.
inline constexpr int kMixerVoices = 64;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// False for the silent backend: no PCM needs rendering.
    virtual bool NeedsSamples() const = 0;
    /// The sound in the form this device plays, made once (nullptr when it cannot hold it).
    virtual std::shared_ptr<const DeviceSound> Prepare(const Pcm& pcm) = 0;
    /// Starts a sound from frame `offset` (at Synth::SampleRate); a looping voice repeats the
    /// whole sound. Returns a handle, or -1 when no voice is free (the sound is then only kept in
    /// the books).
    virtual int Start(std::shared_ptr<const DeviceSound> sound, size_t offset, bool loop, float gain, float pan) = 0;
    /// Gain may exceed 1 (the samples are amplified, then clipped).
    virtual void SetGain(int handle, float gain, float pan) = 0;
    virtual void SetPaused(int handle, bool paused) = 0;
    /// Silences a voice now.
    virtual void Stop(int handle) = 0;
    /// The voice ended by itself; its slot may be reused.
    virtual void Release(int handle) = 0;
    /// The reverb on the whole mix; nullptr switches it off.
    virtual void SetReverb(const ReverbSettings* settings) { (void)settings; }
};

/// No device: every call is accepted and nothing sounds.
class SilentAudioBackend : public AudioBackend {
public:
    bool NeedsSamples() const override { return false; }
    std::shared_ptr<const DeviceSound> Prepare(const Pcm&) override { return nullptr; }
    int Start(std::shared_ptr<const DeviceSound>, size_t, bool, float, float) override { return next_++ & 0x3fffffff; }
    void SetGain(int, float, float) override {}
    void SetPaused(int, bool) override {}
    void Stop(int) override {}
    void Release(int) override {}

private:
    int next_ = 0;
};

/// The SDL_mixer device, or nullptr (logged) when it cannot be opened. One device is shared by
/// every world of the process.
std::unique_ptr<AudioBackend> OpenMixerBackend();

}  // namespace engine
