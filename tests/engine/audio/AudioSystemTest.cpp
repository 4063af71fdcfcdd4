// Sound groups: missing groups, durations and is-playing, pitch, delays, variations, voice
// limits, volumes and fades, pause and resume.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using audiotest::RecordingBackend;

namespace {

constexpr float Frame = 1.f / 120.f;

class AudioSystemTest : public ::testing::Test {
protected:
    audiotest::TestAssets assets;
    LogCapture logs;
    AudioSystem audio{std::make_unique<SilentAudioBackend>()};

    /// Advances frame by frame for about `seconds`.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / Frame)); i < n; ++i) audio.Advance(Frame);
    }
    /// How long a group keeps playing, frame by frame.
    float TimePlaying(std::string_view group, float limit = 10) {
        float t = 0;
        while (audio.IsPlaying(group) && t < limit) {
            audio.Advance(Frame);
            t += Frame;
        }
        return t;
    }
};

TEST(AudioHeadlessTest, AHeadlessWorldIsSilentButKeepsTheBooks) {
    audiotest::TestAssets assets;
    engine::testing::Harness harness;
    AudioSystem& audio = AudioSystem::Current();
    EXPECT_TRUE(audio.IsSilent());
    ASSERT_TRUE(audio.Play("Beep"));
    harness.StepSeconds(0.5f - 2 * Frame);
    EXPECT_TRUE(audio.IsPlaying("Beep"));
    harness.Step(3);
    EXPECT_FALSE(audio.IsPlaying("Beep"));
}

TEST_F(AudioSystemTest, AMissingGroupLogsOnceAndPlaysNothing) {
    SoundPlayResult r = audio.Play("Nope");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.voice, 0u);
    EXPECT_FALSE(audio.IsPlaying("Nope"));
    ASSERT_EQ(logs.Entries().size(), 1u);
    EXPECT_EQ(logs.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(logs.Entries()[0].message, "Nope sound group doesn't exists");
    EXPECT_FALSE(audio.GroupExists("Nope"));

    logs.Clear();
    EXPECT_FALSE(audio.Play(""));  // no sound asked for: not even a line
    EXPECT_FALSE(audio.GroupExists(""));
    EXPECT_FALSE(audio.Play("../Sounds/Beep"));  // names are not paths
    EXPECT_EQ(logs.Entries().size(), 1u);

    logs.Clear();
    EXPECT_FALSE(audio.Play("Broken"));  // its recipe's faults were reported once, at load
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Broken.sound:1:"));
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Broken sound group doesn't exists"));
}

TEST_F(AudioSystemTest, PlaysForTheSoundsDurationAtItsPitch) {
    struct Case {
        std::optional<float> pitch;
        double seconds;
    } cases[] = {{std::nullopt, 0.5}, {1.f, 0.5}, {0.7f, 0.5 / 0.7}, {1.25f, 0.5 / 1.25}, {2.f, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch.value_or(-1));
        EXPECT_NEAR(audio.SoundLength("Beep", {}, c.pitch.value_or(1)), c.seconds, 1.0 / Synth::SampleRate);
        SoundPlayResult r = audio.Play("Beep", 1, c.pitch);
        ASSERT_TRUE(r);
        EXPECT_EQ(r.variation, "Default");
        EXPECT_TRUE(audio.IsVoicePlaying(r.voice));
        EXPECT_NEAR(TimePlaying("Beep"), c.seconds, Frame);
        EXPECT_FALSE(audio.IsVoicePlaying(r.voice));
    }
}

TEST_F(AudioSystemTest, ADelayedSoundCountsAsPlayingFromTheCall) {
    ASSERT_TRUE(audio.Play("Beep", 1, std::nullopt, 0.25f));
    EXPECT_TRUE(audio.IsPlaying("Beep"));
    EXPECT_NEAR(TimePlaying("Beep"), 0.75f, Frame);
}

TEST_F(AudioSystemTest, PicksVariationsByNameOrAtRandom) {
    EXPECT_EQ(audio.Play("Pair", 1, {}, 0, "High").variation, "High");
    EXPECT_NEAR(TimePlaying("Pair"), 0.75f, Frame);
    EXPECT_EQ(audio.Play("Pair", 1, {}, 0, "Low").variation, "Low");
    EXPECT_NEAR(TimePlaying("Pair"), 0.25f, Frame);

    EXPECT_FALSE(audio.Play("Pair", 1, {}, 0, "Middle"));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Pair sound group has no variation Middle"));

    Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) seen.insert(audio.Play("Pair").variation);
    EXPECT_EQ(seen, (std::set<std::string>{"High", "Low"}));
}

TEST_F(AudioSystemTest, TheOldestVoiceGivesWayAtTheGroupsLimit) {
    uint64_t first = audio.Play("Limited").voice;
    Run(0.1f);
    uint64_t second = audio.Play("Limited").voice;
    uint64_t third = audio.Play("Limited").voice;
    EXPECT_FALSE(audio.IsVoicePlaying(first));
    EXPECT_TRUE(audio.IsVoicePlaying(second));
    EXPECT_TRUE(audio.IsVoicePlaying(third));
    audio.Stop("Limited");
    EXPECT_FALSE(audio.IsPlaying("Limited"));
    EXPECT_TRUE(audio.Play("Beep"));
    audio.StopVoice(audio.Play("Beep").voice);
    EXPECT_TRUE(audio.IsPlaying("Beep"));  // only that voice stopped
}

// A voice names its group by itself: the text the group was asked for by may be gone.
TEST_F(AudioSystemTest, AVoiceOutlivesTheNameItWasPlayedBy) {
    auto name = std::make_unique<std::string>("Limited");
    uint64_t first = audio.Play(*name).voice;
    Run(0.1f);
    audio.Play(std::string_view(*name));
    name.reset();
    EXPECT_TRUE(audio.IsPlaying("Limited"));
    EXPECT_TRUE(audio.Play("Limited"));  // the group's limit counts the earlier voices
    EXPECT_FALSE(audio.IsVoicePlaying(first));
    audio.Stop("Limited");
    EXPECT_FALSE(audio.IsPlaying("Limited"));
}

TEST_F(AudioSystemTest, VoiceGainIsMasterTimesGroupTimesVolume) {
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend& device = *backend;
    AudioSystem mixed(std::move(backend));
    mixed.SetMasterSoundVolume(0.5f);
    ASSERT_TRUE(mixed.Play("Pair", 2.f, 0.7f, 0, "Low"));  // Pair's own volume is 0.5
    RecordingBackend::Voice& v = device.Last();
    EXPECT_FLOAT_EQ(v.gain, 0.5f * 0.5f * 2.f);
    ASSERT_TRUE(v.sound);
    EXPECT_EQ(v.sound->frames, Synth::ResampledFrames(Synth::SampleRate / 4, Synth::PitchSteps(0.7f)));  // rendered at pitch 0.7

    mixed.SetGroupVolume("Pair", 1.f);
    mixed.SetMasterSoundVolume(1.f);
    mixed.Advance(Frame);
    EXPECT_FLOAT_EQ(v.gain, 2.f);  // above 1: the device amplifies
    uint64_t id = mixed.Play("Pair", 0.3f, {}, 0, "High").voice;
    mixed.SetPan(id, -0.5f);
    EXPECT_FLOAT_EQ(device.Last().gain, 0.3f);
    EXPECT_FLOAT_EQ(device.Last().pan, -0.5f);

    // The same pitch reuses the same copy the device made: a play makes nothing.
    mixed.Play("Beep", 1, 0.801f);
    auto soundA = device.Last().sound;
    const int prepared = device.prepared;
    mixed.Play("Beep", 1, 0.8f);
    EXPECT_EQ(device.Last().sound, soundA);
    EXPECT_EQ(device.prepared, prepared);
    EXPECT_EQ(mixed.Library().SoundBytes(), mixed.Library().RenderedBytes() - mixed.Library().MusicBytes());
    EXPECT_GT(mixed.Library().SoundCopies(), 0u);
    mixed.StopAll();
    EXPECT_EQ(device.Sounding(), 0);
}

TEST_F(AudioSystemTest, GroupFadesMoveTheVolumeAndMayStopAtTheEnd) {
    ASSERT_TRUE(audio.Play("Hum"));  // loops
    EXPECT_FLOAT_EQ(audio.GroupVolume("Hum"), 1.f);
    audio.FadeGroupVolume("Hum", 0.f, 1.f);
    Run(0.5f);
    EXPECT_NEAR(audio.GroupVolume("Hum"), 0.5f, 0.01f);
    Run(0.6f);
    EXPECT_EQ(audio.GroupVolume("Hum"), 0.f);
    EXPECT_TRUE(audio.IsPlaying("Hum"));  // silent but still going

    audio.FadeGroupVolume("Hum", 1.f, 2.f);
    Run(1.f);
    audio.FadeGroupVolume("Hum", 0.f, 0.5f, true);  // a new fade starts from where the last one was
    Run(0.25f);
    EXPECT_NEAR(audio.GroupVolume("Hum"), 0.25f, 0.01f);
    Run(0.3f);
    EXPECT_FALSE(audio.IsPlaying("Hum"));

    audio.SetGroupVolume("Hum", 0.7f);
    EXPECT_FLOAT_EQ(audio.GroupVolume("Hum"), 0.7f);
    logs.Clear();
    audio.FadeGroupVolume("Ghost", 1.f, 2.f);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Ghost sound group doesn't exists"));
}

TEST_F(AudioSystemTest, PauseFreezesWhatPlayedAndLetsNewSoundsThrough) {
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend& device = *backend;
    AudioSystem paused(std::move(backend));
    auto runFor = [&](float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / Frame)); ++i) paused.Advance(Frame);
    };
    ASSERT_TRUE(paused.Play("Beep"));
    RecordingBackend::Voice* beep = &device.Last();
    ASSERT_TRUE(paused.Play("Limited", 1, {}, 0.5f));  // waiting for its delay
    paused.Play("Hum");
    paused.FadeGroupVolume("Hum", 0.f, 1.f);
    runFor(0.25f);

    paused.PauseAll();
    EXPECT_TRUE(paused.IsPaused());
    EXPECT_TRUE(beep->paused);
    ASSERT_TRUE(paused.Play("Pair", 1, {}, 0, "Low"));  // a click in the pause menu
    EXPECT_FALSE(device.Last().paused);
    runFor(2.f);
    EXPECT_TRUE(paused.IsPlaying("Beep"));     // frozen a quarter second before its end
    EXPECT_TRUE(paused.IsPlaying("Limited"));  // its delay too
    EXPECT_FALSE(paused.IsPlaying("Pair"));    // the new sound ran its course
    EXPECT_NEAR(paused.GroupVolume("Hum"), 0.75f, 0.01f);

    paused.ResumeAll();
    EXPECT_FALSE(beep->paused);
    runFor(0.25f + 2 * Frame);
    EXPECT_FALSE(paused.IsPlaying("Beep"));
    EXPECT_TRUE(beep->released);
    runFor(0.25f);
    EXPECT_TRUE(paused.IsPlaying("Limited"));
    EXPECT_LT(device.Last().offset, Synth::SampleRate / 120 + 1u);  // from where its delay ran out
}

// Sounds belong to the scenes that play them: a scene change gives back what the coming scene
// never played, and a sound given back plays again, made anew, when a later scene asks for it.
TEST_F(AudioSystemTest, ASoundGivenBackAtASceneChangePlaysAgainWhenALaterSceneNeedsIt) {
    auto backend = std::make_unique<RecordingBackend>();
    RecordingBackend& device = *backend;
    AudioSystem owned(std::move(backend));
    auto runFor = [&](float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / Frame)); ++i) owned.Advance(Frame);
        // The device lets go of what its voices finished.
        for (auto& [handle, voice] : device.voices)
            if (voice.released || voice.stopped) voice.sound.reset();
    };
    auto load = [&](const char* name) {
        Scene scene(name, false);
        owned.OnSceneLoaded(scene);
    };
    auto bytes = [&](const char* group) { return owned.Library().Group(group)->RenderedBytes(); };
    load("Town");
    ASSERT_TRUE(owned.Play("Beep"));
    ASSERT_TRUE(owned.Play("Hum"));  // loops on into the next scene
    runFor(1.f);
    ASSERT_GT(bytes("Beep"), 0u);

    load("Map");
    EXPECT_EQ(bytes("Beep"), 0u);  // the town's, ended
    EXPECT_GT(bytes("Hum"), 0u);   // still sounding
    ASSERT_TRUE(owned.Play("Beep"));
    EXPECT_NE(device.Last().sound, nullptr);
    EXPECT_EQ(device.Last().sound->frames, static_cast<size_t>(Synth::SampleRate / 2));
    EXPECT_EQ(owned.Library().Remade(), 1);
    owned.Stop("Hum");
    runFor(1.f);

    load("Town");  // the town played both: they stay
    EXPECT_GT(bytes("Beep"), 0u);
    EXPECT_GT(bytes("Hum"), 0u);
    const int prepared = device.prepared;
    ASSERT_TRUE(owned.Play("Beep"));
    EXPECT_EQ(device.prepared, prepared);
    runFor(1.f);

    load("Camp");  // it played neither
    EXPECT_EQ(bytes("Beep") + bytes("Hum"), 0u);
    ASSERT_TRUE(owned.Play("Hum"));
    EXPECT_NE(device.Last().sound, nullptr);
    EXPECT_EQ(owned.Library().Remade(), 2);
}

}  // namespace
