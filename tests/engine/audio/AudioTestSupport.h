#pragma once
// Shared pieces of the audio tests: the test recipes folder, and a backend that records what the
// manager asked of the device.

#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace audiotest {

/// Points the assets at tests/engine/audio/assets for the lifetime of a test.
class TestAssets {
public:
    TestAssets() : previous_(engine::Paths::AssetsRoot()) {
        engine::Paths::SetAssetsRoot(AUDIO_TEST_ASSETS);
        engine::Log::SetConsoleEnabled(false);
    }
    ~TestAssets() {
        engine::Paths::SetAssetsRoot(previous_);
        engine::Log::SetConsoleEnabled(true);
    }

private:
    std::filesystem::path previous_;
};

class RecordingBackend : public engine::AudioBackend {
public:
    struct Voice {
        std::shared_ptr<const engine::DeviceSound> sound;
        size_t offset = 0;
        bool loop = false;
        float gain = 0, pan = 0;
        bool paused = false, stopped = false, released = false;
    };
    std::map<int, Voice> voices;
    int prepared = 0;  // sounds made for this device

    bool NeedsSamples() const override { return true; }
    std::shared_ptr<const engine::DeviceSound> Prepare(const engine::Pcm& pcm) override {
        auto sound = std::make_shared<engine::DeviceSound>();
        sound->frames = pcm.Frames();
        sound->bytes = pcm.Frames() * sizeof(float);
        ++prepared;
        return sound;
    }
    int Start(std::shared_ptr<const engine::DeviceSound> sound, size_t offset, bool loop, float gain, float pan) override {
        voices[next_] = {std::move(sound), offset, loop, gain, pan};
        return next_++;
    }
    void SetGain(int h, float gain, float pan) override {
        voices.at(h).gain = gain;
        voices.at(h).pan = pan;
    }
    void SetPaused(int h, bool paused) override { voices.at(h).paused = paused; }
    void Stop(int h) override { voices.at(h).stopped = true; }
    void Release(int h) override { voices.at(h).released = true; }

    /// The voice started last.
    Voice& Last() { return voices.rbegin()->second; }
    int Sounding() const {
        int n = 0;
        for (auto& [h, v] : voices) n += !v.stopped && !v.released;
        return n;
    }

private:
    int next_ = 0;
};

}  // namespace audiotest
