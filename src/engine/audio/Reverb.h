#pragma once
// Reverb: a small room reverb over an interleaved 16-bit stereo mix, four damped comb filters in
// parallel into two all-pass filters per channel. The settings are written by the game thread
// and read by the audio thread; the filter state belongs to the audio thread.

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Reverb {
public:
    explicit Reverb(int sampleRate = 44100);

    /// nullptr switches the reverb off (the mix passes untouched).
    void SetSettings(const ReverbSettings* settings);
    bool On() const { return on_.load(std::memory_order_relaxed); }
    void Process(int16_t* stereo, int frames);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> buffer;
        size_t at = 0;
    };
    static float RunComb(Comb& c, float in, float feedback, float damping);
    static float RunAllPass(AllPass& a, float in);

    std::atomic<bool> on_{false};
    std::atomic<float> feedback_{0}, damping_{0}, wet_{0}, dry_{1};
    Comb combs_[2][4];
    AllPass allPasses_[2][2];
};

}  // namespace engine
