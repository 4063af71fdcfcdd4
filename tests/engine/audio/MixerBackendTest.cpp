// The SDL_mixer backend on SDL's dummy driver: voices start, loop from an offset, change gain,
// pause and stop without touching freed memory, and the mix carries their samples.
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <atomic>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundRecipe.h"

using namespace engine;

namespace {

std::atomic<int> loudest{0};

void Listen(void*, Uint8* stream, int len) {
    auto* s = reinterpret_cast<Sint16*>(stream);
    int peak = 0;
    for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    loudest.store(peak);
}

/// Waits (bounded) until the mix's loudness meets the condition.
template <typename F>
bool WaitFor(F condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition(loudest.load())) return true;
        ::usleep(10000);
    }
    return false;
}

TEST(MixerBackendTest, PlaysThroughTheDummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);  // never a real sound card in a test
    auto backend = OpenMixerBackend();
    if (!backend) GTEST_SKIP() << "no audio device, not even the dummy one";
    Mix_SetPostMix(Listen, nullptr);

    std::vector<std::string> errors;
    auto recipe = SoundRecipeParser::Parse("tone square 441 0.5 attack=0 release=0 gain=0.25", "T", "T", errors);
    ASSERT_TRUE(recipe);
    const Pcm pcm = Synth::Render(recipe->variations[0]);
    std::shared_ptr<const DeviceSound> sound = backend->Prepare(pcm);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->frames, pcm.Frames());
    // Held as the device plays it (16-bit stereo at its rate), no more.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(channels, 2);
    EXPECT_NEAR(static_cast<double>(sound->bytes), pcm.Frames() * 4.0 * frequency / Synth::SampleRate, 64.0);

    int loop = backend->Start(sound, pcm.Frames() / 2, true, 1.f, 0.f);
    ASSERT_GE(loop, 0);
    EXPECT_TRUE(WaitFor([](int peak) { return peak > 6000 && peak < 10000; }));  // a quarter of full scale
    backend->SetGain(loop, 3.f, 0.f);  // amplified beyond the mixer's own maximum
    EXPECT_TRUE(WaitFor([](int peak) { return peak > 22000; }));
    backend->SetPaused(loop, true);
    EXPECT_TRUE(WaitFor([](int peak) { return peak == 0; }));
    backend->SetPaused(loop, false);
    backend->SetGain(loop, 1.f, 0.f);

    int once = backend->Start(sound, 0, false, 0.5f, 1.f);
    ASSERT_GE(once, 0);
    EXPECT_NE(once, loop);
    backend->Stop(loop);
    backend->Stop(loop);  // a stale handle is ignored
    backend->Release(once);
    EXPECT_EQ(backend->Start(sound, pcm.Frames(), false, 1.f, 0.f), -1);  // nothing left to hear
    sound.reset();  // the device keeps what it plays alive
    Mix_SetPostMix(nullptr, nullptr);
    backend.reset();
}

}  // namespace
