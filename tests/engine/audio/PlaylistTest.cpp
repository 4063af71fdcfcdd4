// The playlist controller: playlists, clips, positions, loops, fades and the master volume.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;
using audiotest::RecordingBackend;

namespace {

// One step is 1/120 s, so Run(1.5f) makes 180 Advance calls.
constexpr float Frame = 1.f / 120.f;

// The backend belongs to the AudioSystem and music points into that same system, so device and
// music are valid only as long as audio lives. The assets member comes first, so the test recipes
// are in place before SetUp builds the system and stay there until audio is destroyed.
class PlaylistTest : public ::testing::Test {
protected:
    audiotest::TestAssets assets;
    LogCapture logs;
    RecordingBackend* device = nullptr;
    std::unique_ptr<AudioSystem> audio;
    PlaylistController* music = nullptr;

    void SetUp() override {
        auto backend = std::make_unique<RecordingBackend>();
        device = backend.get();
        audio = std::make_unique<AudioSystem>(std::move(backend));
        music = &audio->GetPlaylistController("PlaylistController1");
    }
    void Run(float seconds) {
        // Rounded, not truncated: the float quotient may land just under a whole number, and the
        // run would then be a step short.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / Frame)); i < n; ++i) audio->Advance(Frame);
    }
};

TEST_F(PlaylistTest, ControllersAreFoundByName) {
    EXPECT_EQ(audio->FindPlaylistController("PlaylistController1"), music);
    EXPECT_EQ(&audio->GetPlaylistController("PlaylistController1"), music);
    // Find creates nothing and logs an error for an unknown name, whereas Get makes the controller
    // on first use and hands back the same one afterwards.
    EXPECT_EQ(audio->FindPlaylistController("PlaylistController2"), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "PlaylistController2"));
    EXPECT_TRUE(music->HasPlaylist("playlist"));
    EXPECT_FALSE(music->HasPlaylist("Playlist"));
}

TEST_F(PlaylistTest, StartingAPlaylistPlaysItsFirstClipInALoop) {
    ASSERT_TRUE(music->StartPlaylist("playlist"));
    EXPECT_EQ(music->PlaylistName(), "playlist");
    EXPECT_EQ(music->CurrentClipName(), "Theme");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->CurrentClipLength(), 2.f);
    EXPECT_TRUE(device->Last().loop);
    Run(1.5f);
    EXPECT_NEAR(music->PlayPosition(), 1.5f, 0.001f);
    Run(1.f);
    // 2.5 s into a 2 s clip is 0.5 s into its second round.
    EXPECT_NEAR(music->PlayPosition(), 0.5f, 0.001f);  // round again
    EXPECT_TRUE(music->IsPlaying());

    music->SetPlayPosition(1.75f);
    EXPECT_NEAR(music->PlayPosition(), 1.75f, 1e-4f);
    // A seek stops the sounding voice and starts another at the new offset. Handles grow with each
    // start, so begin() is the voice from StartPlaylist.
    EXPECT_TRUE(device->voices.begin()->second.stopped);
    EXPECT_EQ(device->Last().offset, static_cast<size_t>(1.75 * Synth::SampleRate));
    music->SetPlayPosition(0);  // rewind
    EXPECT_EQ(device->Last().offset, 0u);
}

TEST_F(PlaylistTest, TriggeringSwitchesClipAndAClipWithoutLoopEnds) {
    ASSERT_TRUE(music->StartPlaylist("playlist"));
    Run(0.5f);
    ASSERT_TRUE(music->TriggerClip("Jingle"));
    EXPECT_EQ(device->Sounding(), 1);  // the theme stopped
    EXPECT_EQ(music->CurrentClipName(), "Jingle");
    EXPECT_EQ(music->PlayPosition(), 0.f);
    EXPECT_FALSE(device->Last().loop);
    // The jingle lasts 1 s, or 120 steps: it still plays after 119 and has ended after 121.
    Run(1.f - Frame);
    EXPECT_TRUE(music->IsPlaying());
    Run(2 * Frame);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->CurrentClipName(), "Jingle");
    // A clip that ran out is released, not stopped, and its name stays current.
    EXPECT_TRUE(device->Last().released);

    EXPECT_FALSE(music->TriggerClip("Battle"));  // not in the playlist
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "has no clip 'Battle'"));
    EXPECT_FALSE(music->TriggerClip("Unwritten"));  // listed, but no recipe
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "'Unwritten' has no recipe"));
    EXPECT_FALSE(music->StartPlaylist("nothing"));
    // A failed start leaves the earlier playlist in place.
    EXPECT_EQ(music->PlaylistName(), "playlist");

    EXPECT_TRUE(music->StartPlaylist("quiet"));  // an empty playlist plays nothing
    EXPECT_FALSE(music->IsPlaying());
    PlaylistController& fresh = audio->GetPlaylistController("Fresh");
    EXPECT_FALSE(fresh.TriggerClip("Theme"));  // no playlist started
}

TEST_F(PlaylistTest, VolumeFadesAndTheMasterVolumeScaleTheMusic) {
    audio->SetMasterPlaylistVolume(0.5f);
    ASSERT_TRUE(music->StartPlaylist("playlist"));
    EXPECT_FLOAT_EQ(device->Last().gain, 0.5f);
    music->FadeVolume(0.f, 1.f);
    EXPECT_TRUE(music->IsFading());
    Run(0.5f);
    EXPECT_NEAR(music->Volume(), 0.5f, 0.01f);
    EXPECT_NEAR(device->Last().gain, 0.25f, 0.01f);

    audio->PauseAll();
    Run(1.f);
    EXPECT_NEAR(music->Volume(), 0.5f, 0.01f);  // the fade waits with the music
    float at = music->PlayPosition();
    EXPECT_TRUE(device->Last().paused);
    audio->ResumeAll();
    EXPECT_FALSE(device->Last().paused);
    // Half of the fade was left at the pause. The extra 0.1 s carries it past its end, where the
    // volume is exactly 0 while the position still moves on.
    Run(0.6f);
    EXPECT_EQ(music->Volume(), 0.f);
    EXPECT_FALSE(music->IsFading());
    EXPECT_NEAR(music->PlayPosition(), at + 0.6f, 0.01f);

    // The fade left the volume at 0, which would hide the clip and master factors checked next.
    music->SetVolume(1.f);
    ASSERT_TRUE(music->TriggerClip("Jingle"));  // the clip's own volume is 0.5
    EXPECT_FLOAT_EQ(device->Last().gain, 0.5f * 0.5f);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(device->Sounding(), 0);
}

}  // namespace
