/*
 * Adds reverberation in place to interleaved 16-bit stereo. Each side feeds four comb filters in
 * parallel, then passes their sum through two all-pass filters in series and mixes the result with
 * the original sample. Settings reach Process through relaxed atomics, while the delay buffers and
 * their positions are plain state that it advances sample by sample.
 */
#include "engine/audio/Reverb.h"

#include <algorithm>

namespace engine {

namespace {
// Mutually prime delays (in samples at 44.1 kHz) so that the echoes do not pile up; the right
// channel is a little longer for width.
constexpr int CombDelays[4] = {1116, 1188, 1277, 1356};
constexpr int AllPassDelays[2] = {556, 441};
constexpr int StereoSpread = 23;
constexpr float AllPassFeedback = 0.5f;
constexpr float InputGain = 0.25f;  // four combs add up
}  // namespace

// Delays scale with the device rate: at 48000 Hz the first left comb gets 1116 * 1.088 = 1214,
// plus 1. That extra sample keeps every buffer non-empty, which the filters' reads rely on.
Reverb::Reverb(int sampleRate) {
    const float scale = static_cast<float>(sampleRate) / 44100.f;
    for (int ch = 0; ch < 2; ++ch) {
        for (int i = 0; i < 4; ++i)
            combs_[ch][i].buffer.assign(static_cast<size_t>((CombDelays[i] + ch * StereoSpread) * scale) + 1, 0.f);
        for (int i = 0; i < 2; ++i)
            allPasses_[ch][i].buffer.assign(static_cast<size_t>((AllPassDelays[i] + ch * StereoSpread) * scale) + 1, 0.f);
    }
}

void Reverb::SetSettings(const ReverbSettings* s) {
    if (!s) {
        on_.store(false, std::memory_order_relaxed);
        return;
    }
    // Feedback must stay below 1, or the echoes would never die away.
    feedback_.store(std::clamp(s->feedback, 0.f, 0.98f), std::memory_order_relaxed);
    damping_.store(std::clamp(s->damping, 0.f, 1.f), std::memory_order_relaxed);
    wet_.store(std::max(0.f, s->wet), std::memory_order_relaxed);
    dry_.store(std::max(0.f, s->dry), std::memory_order_relaxed);
    on_.store(true, std::memory_order_relaxed);
}

float Reverb::RunComb(Comb& c, float in, float feedback, float damping) {
    const float out = c.buffer[c.at];
    // A low-pass inside the loop dulls each repeat: with damping 0.25, an output of 100 after
    // silence stores 75.
    c.store = out * (1 - damping) + c.store * damping;
    c.buffer[c.at] = in + c.store * feedback;
    if (++c.at == c.buffer.size()) c.at = 0;
    return out;
}

// A lone 1 comes out as -1 at once, then as 1, 0.5, 0.25, one buffer length apart.
float Reverb::RunAllPass(AllPass& a, float in) {
    const float buffered = a.buffer[a.at];
    a.buffer[a.at] = in + buffered * AllPassFeedback;
    if (++a.at == a.buffer.size()) a.at = 0;
    return buffered - in;
}

void Reverb::Process(int16_t* stereo, int frames) {
    if (!On()) return;
    const float feedback = feedback_.load(std::memory_order_relaxed);
    const float damping = damping_.load(std::memory_order_relaxed);
    const float wet = wet_.load(std::memory_order_relaxed);
    const float dry = dry_.load(std::memory_order_relaxed);
    for (int i = 0; i < frames; ++i) {
        for (int ch = 0; ch < 2; ++ch) {
            int16_t& sample = stereo[2 * i + ch];
            const float in = static_cast<float>(sample) * InputGain;
            float out = 0;
            for (Comb& c : combs_[ch]) out += RunComb(c, in, feedback, damping);
            for (AllPass& a : allPasses_[ch]) out = RunAllPass(a, out);
            const float mixed = static_cast<float>(sample) * dry + out * wet;
            // Clamped before the cast, since converting an out-of-range float to an integer is
            // undefined.
            sample = static_cast<int16_t>(std::clamp(mixed, -32768.f, 32767.f));
        }
    }
}

}  // namespace engine
