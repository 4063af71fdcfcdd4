#pragma once
// The synthesiser: renders a recipe's variation to mono PCM, and changes a sound's pitch by
// resampling it (a lower pitch is a longer sound, as on tape).

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

/// Mono samples in [-1, 1] at Synth::SampleRate.
struct Pcm {
    std::vector<float> samples;
    size_t Frames() const { return samples.size(); }
    double Seconds() const;
};

class Synth {
public:
    static constexpr int SampleRate = 44100;
    /// Pitches are rounded to this step, so that the resampled copies can be cached.
    static constexpr int StepsPerUnit = 100;  // a step of 0.01: every pitch the game uses (1.25 too) is exact
    static constexpr float MinPitch = 0.1f, MaxPitch = 4.f;

    /// The number of frames a variation renders to.
    static size_t Frames(const SoundVariation& variation);
    static Pcm Render(const SoundVariation& variation);

    /// The pitch as a whole number of steps (0.7 -> 35), clamped to the supported range.
    static int PitchSteps(float pitch);
    static double PitchOfSteps(int steps) { return static_cast<double>(steps) / StepsPerUnit; }
    /// The length of `frames` played at a pitch of `steps`.
    static size_t ResampledFrames(size_t frames, int steps);
    /// The sound played at a pitch of `steps` (linear interpolation).
    static Pcm Resample(const Pcm& source, int steps);
};

}  // namespace engine
