/*
 * Turns a variation's events into mono samples, and plays finished samples at another pitch.
 * Render sizes one buffer by the variation's length, adds each event's filtered and enveloped wave
 * into it, then limits the sum. For another pitch, PitchSteps rounds the wanted value to whole
 * steps and Resample reads the source at that rate.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

double Pcm::Seconds() const { return static_cast<double>(Frames()) / Synth::SampleRate; }

namespace {
/// Whole frames covering `seconds`; a float's last-digit error does not add a frame.
size_t FramesFor(float seconds) { return static_cast<size_t>(std::max(0.0, std::ceil(seconds * double(Synth::SampleRate) - 0.01))); }
}  // namespace

size_t Synth::Frames(const SoundVariation& variation) { return FramesFor(variation.Length()); }

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

/// The envelope level at `t` seconds into a sound of `length` seconds.
float Envelope(const SoundEvent& e, float t) {
    float level;
    // With attack 0.1, decay 0.2 and sustain 0.5, the level at 0.2 s is 1 - 0.5 * 0.1 / 0.2 =
    // 0.75.
    if (e.attack > 0 && t < e.attack) level = t / e.attack;
    else if (e.decay > 0 && t < e.attack + e.decay) level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    else level = e.sustain;
    // The release fades the last part of the length rather than adding to it: with length 1 and
    // release 0.2, the factor at 0.9 s is 0.5.
    if (e.release > 0) level *= std::clamp((e.length - t) / e.release, 0.f, 1.f);
    return level;
}

void RenderEvent(const SoundEvent& e, std::vector<float>& out) {
    const size_t start = static_cast<size_t>(std::llround(static_cast<double>(e.at) * Synth::SampleRate));
    const size_t count = FramesFor(e.length);
    // Leaving here also keeps `steps` above zero for the divisions below.
    if (count == 0) return;
    // Sweeps are exponential: a constant factor per sample.
    const double steps = static_cast<double>(e.length) * Synth::SampleRate;
    const double pitchFactor = e.endHz == e.startHz ? 1 : std::pow(e.endHz / double(e.startHz), 1 / steps);
    const bool filter = e.lowpassStartHz > 0;
    const bool sweptFilter = filter && e.lowpassEndHz != e.lowpassStartHz;
    const double cutoffFactor = sweptFilter ? std::pow(e.lowpassEndHz / double(e.lowpassStartHz), 1 / steps) : 1;
    // Cents become a natural-log ratio, so exp(depth) is the peak factor: 100 cents give about
    // 0.0578, a factor of 1.0595.
    const double vibratoDepth = e.vibratoCents / 1200.0 * std::numbers::ln2;
    double hz = e.startHz, cutoff = e.lowpassStartHz;
    double alpha = filter ? 1 - std::exp(-TwoPi * cutoff / Synth::SampleRate) : 1;
    double phase = 0, filtered = 0;
    // The state depends on the seed alone, so an event renders the same noise each time.
    uint32_t noise = e.seed * 2654435761u + 1;
    for (size_t i = 0; i < count && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Synth::SampleRate;
        double x;
        switch (e.wave) {
            case Waveform::Sine: x = std::sin(TwoPi * phase); break;
            case Waveform::Square: x = phase < e.duty ? 1 : -1; break;
            case Waveform::Triangle: x = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
            case Waveform::Saw: x = 2 * phase - 1; break;
            case Waveform::Noise:
            default:
                noise = noise * 1664525u + 1013904223u;
                // The upper 24 bits divided by 2^23 span 0 to just under 2, so x lies in [-1, 1).
                x = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1;
                break;
        }
        // Vibrato bends a copy, so it does not build up in the sweep held by `hz`.
        double f = hz;
        if (vibratoDepth > 0) f *= std::exp(vibratoDepth * std::sin(TwoPi * e.vibratoHz * t));
        phase += f / Synth::SampleRate;
        // The square, triangle and saw formulas need a phase in [0, 1).
        phase -= std::floor(phase);
        hz *= pitchFactor;
        if (filter) {
            if (sweptFilter) {
                cutoff *= cutoffFactor;
                alpha = 1 - std::exp(-TwoPi * cutoff / Synth::SampleRate);
            }
            filtered += alpha * (x - filtered);
            x = filtered;
        }
        out[start + i] += static_cast<float>(x * e.gain * Envelope(e, static_cast<float>(t)));
    }
}

}  // namespace

Pcm Synth::Render(const SoundVariation& variation) {
    Pcm pcm;
    pcm.samples.assign(Frames(variation), 0.f);
    for (const SoundEvent& e : variation.events) RenderEvent(e, pcm.samples);
    // Limiting waits until all events are mixed, because a later event may bring an excessive sum
    // back into range.
    for (float& s : pcm.samples) s = std::clamp(s, -1.f, 1.f);
    return pcm;
}

int Synth::PitchSteps(float pitch) {
    // NaN would pass through the clamp and has no integer value; infinities also become pitch 1,
    // not the nearest limit.
    if (!std::isfinite(pitch)) pitch = 1;
    pitch = std::clamp(pitch, MinPitch, MaxPitch);
    return static_cast<int>(std::lround(static_cast<double>(pitch) * StepsPerUnit));
}

size_t Synth::ResampledFrames(size_t frames, int steps) {
    if (frames == 0) return 0;
    double pitch = PitchOfSteps(steps);
    // `steps` must be positive. 44100 frames at 50 steps become 88200, and a sound that is not
    // empty keeps at least one frame.
    return std::max<size_t>(1, static_cast<size_t>(std::llround(static_cast<double>(frames) / pitch)));
}

Pcm Synth::Resample(const Pcm& source, int steps) {
    Pcm out;
    const size_t n = source.Frames();
    out.samples.resize(ResampledFrames(n, steps));
    const double step = PitchOfSteps(steps);
    for (size_t i = 0; i < out.samples.size(); ++i) {
        double at = static_cast<double>(i) * step;
        size_t k = static_cast<size_t>(at);
        if (k + 1 >= n) {
            // Past the last sample the sound runs towards silence: with 3 frames at 50 steps,
            // output 5 reads position 2.5 and gets half of sample 2.
            out.samples[i] = k < n ? source.samples[k] * static_cast<float>(1 - (at - k)) : 0.f;
            continue;
        }
        double f = at - static_cast<double>(k);
        out.samples[i] = static_cast<float>(source.samples[k] * (1 - f) + source.samples[k + 1] * f);
    }
    return out;
}

}  // namespace engine
