// The sound facade over the silent audio backend: sound groups by name, loops, the music
// playlist and the ambient loops, and a recipe behind every name the game plays.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "presentation/Ambient.h"
#include "presentation/Music.h"
#include "presentation/Sfx.h"

namespace shell {
namespace {

class Sound : public ShellTest {
protected:
    // The manager and the playlist controller are set up before any test plays music; without them
    // the music calls log errors, as the last test of the file shows.
    Sound() : ShellTest(false) {
        auto* manager = engine::SceneObject::Create("Audio")->AddComponent<engine::AudioManager>();
        (void)manager;
        engine::AudioSystem::Current().GetPlaylistController(Music::PlaylistControler);
        Sfx().Initialize();
    }
    engine::AudioSystem& Audio() { return engine::AudioSystem::Current(); }
    engine::PlaylistController& Playlist() { return Audio().GetPlaylistController(Music::PlaylistControler); }
    // Compares whole messages, so the wording here must match the logged text exactly, grammar
    // included.
    int Missing(const std::string& name) {
        int n = 0;
        for (const auto& e : H().Logs().Entries())
            if (e.message == name + " sound group doesn't exists") ++n;
        return n;
    }
};

TEST_F(Sound, AMissingGroupIsReportedAtEveryCallTheEmptyNameNever) {
    Sfx::Play("NoSuchGroup");
    Sfx::Play("NoSuchGroup", 0.5f);
    Sfx::Play(Sfx::None);
    EXPECT_EQ(Missing("NoSuchGroup"), 2);
    // The total over both levels is also 2, so the empty name logged nothing, not even under
    // another text.
    EXPECT_EQ(H().Logs().Count(engine::LogLevel::Info) + H().Logs().Count(engine::LogLevel::Warning), 2);
}

TEST_F(Sound, ALoopIsNotRestartedAndStoppingASilentOneDoesNothing) {
    Sfx::PlayLoop(Sfx::Fishing::ReelContinuous, 0.5f);
    // 0.6 s outlasts the 0.5 s fade-in, so the volume is full. The second PlayLoop is checked
    // without a step between: a restart would have begun the fade again and lowered it.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Audio().GroupVolume(Sfx::Fishing::ReelContinuous), 1);
    Sfx::PlayLoop(Sfx::Fishing::ReelContinuous, 0.5f);
    EXPECT_FLOAT_EQ(Audio().GroupVolume(Sfx::Fishing::ReelContinuous), 1);
    Sfx::StopLoop(Sfx::UI::ButtonDown, 0.5f);
    EXPECT_FALSE(Audio().IsPlaying(Sfx::UI::ButtonDown));
}

TEST_F(Sound, OrdinaryBattlesAlternateTheirTwoTracksAndAStoryBattleDoesNotCount) {
    struct Case {
        bool story;
        NpcId boss;
        const char* clip;
    };
    // The order matters, as the alternation carries from fight to fight. The first, third and
    // fifth are ordinary and give Battle0, Battle1, Battle0. The Trainer gets the story track even
    // with story false, and does not advance the count either.
    const std::vector<Case> fights = {{false, NpcId::BatBlack, "Battle0"}, {true, NpcId::BatBlack, "BattleStory"},
                                      {false, NpcId::None, "Battle1"},     {false, NpcId::Trainer, "BattleStory"},
                                      {false, NpcId::None, "Battle0"},     {true, NpcId::Zaze, "BattleFinal1"}};
    for (const Case& c : fights) {
        Music::PlayBattle(c.story, c.boss);
        EXPECT_EQ(Playlist().CurrentClipName(), c.clip);
    }
}

TEST_F(Sound, PlayingTheCurrentClipNeverRewindsItAnotherComesBackToFullVolume) {
    Music::Play(Music::Lullaby, true);
    Seconds(1);
    const float at = Playlist().PlayPosition();
    EXPECT_GT(at, 0.9f);
    Music::Play(Music::Lullaby, true);
    // No frame runs between the two reads, so the position must be exactly equal; a rewind would
    // show as 0.
    EXPECT_FLOAT_EQ(Playlist().PlayPosition(), at);
    Music::Fade(0, 0.1f);
    // Lets the 0.1 s fade reach silence first, so the full volume at the end can only come from
    // playing another clip.
    Seconds(0.2f);
    Music::Play(Music::Town, false);
    EXPECT_EQ(Playlist().CurrentClipName(), "Town");
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Playlist().Volume(), 1);
}

TEST_F(Sound, StopAllLowersThePlaceLoopsWithoutStoppingThemAndPlayBringsThemBack) {
    const std::string town = Ambient::GroupOf(AmbientId::Town);
    const std::string forest = Ambient::GroupOf(Map::EnvironmentId::Forest);
    Ambient::Play(AmbientId::Town);
    Ambient::Play(Map::EnvironmentId::Forest);
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(Audio().GroupVolume(town), 1);
    Ambient::StopAll();
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(Audio().GroupVolume(town), 0);
    EXPECT_TRUE(Audio().IsPlaying(town));
    EXPECT_FLOAT_EQ(Audio().GroupVolume(forest), 1);  // environments are not place loops
    // The loop was never stopped, only lowered to 0, so this raises it again. The fade takes 2 s:
    // after 1 s the volume is about 0.5, and the 2.1 s waits above see it finished.
    Ambient::Play(AmbientId::Town);
    Seconds(1);
    EXPECT_NEAR(Audio().GroupVolume(town), 0.5f, 0.05f);
}

TEST_F(Sound, TheJingleOfAVictoryOnACompleteStageIsTheSoftOne) {
    // Starts the playlist so that the last check means something: the battle's end has to silence
    // it.
    Music::Play(Music::Map, false);
    Music::PlayBattleEnd(true, Map::StageState::Complete);
    EXPECT_TRUE(Audio().IsPlaying(Music::JingleVictorySoft));
    Music::PlayBattleEnd(false, Map::StageState::Unlocked);
    EXPECT_TRUE(Audio().IsPlaying(Music::JingleDefeat));
    EXPECT_FALSE(Playlist().IsPlaying());
}

TEST_F(Sound, EveryNameTheGamePlaysHasARecipe) {
    engine::SoundLibrary& library = Audio().Library();
    std::vector<std::string> groups = Sfx::GroupNames();
    for (const char* jingle : {Music::JingleDefeat, Music::JingleVictory, Music::JingleVictorySoft})
        groups.emplace_back(jingle);
    for (AmbientId id : engine::EnumValues<AmbientId>()) groups.push_back(Ambient::GroupOf(id));
    // None is the one environment left out, while every AmbientId must have a group.
    for (Map::EnvironmentId id : engine::EnumValues<Map::EnvironmentId>())
        if (id != Map::EnvironmentId::None) groups.push_back(Ambient::GroupOf(id));
    // Guards against the loop below passing on a list that came out nearly empty.
    EXPECT_GE(groups.size(), 210u);
    for (const std::string& g : groups) EXPECT_NE(library.Group(g), nullptr) << g;

    const engine::Playlist* playlist = library.FindPlaylist(Music::PlaylistId);
    ASSERT_NE(playlist, nullptr);
    for (const char* clip : {"Adventure", "Battle0", "Battle1", "BattleFinal1", "BattleFinal2", "BattleStory", "Lullaby",
                             "Revelation", "Training", "TrainingA", "TrainingB", "Map", "Town"}) {
        EXPECT_NE(std::find(playlist->clips.begin(), playlist->clips.end(), clip), playlist->clips.end()) << clip;
        EXPECT_NE(library.Clip(clip), nullptr) << clip;
    }
    // Validate returns its complaints as text, so an empty list means it found none.
    EXPECT_EQ(engine::SoundLibrary::Validate(), std::vector<std::string>{});
}

// Uses a bare harness, because ShellTest would fail at teardown on the logged errors. Of the three
// calls only two log one, so the count is 2 and not 3.
TEST(SoundWithoutAudioScene, MusicWithoutItsControllerLogsAnErrorAndReturns) {
    engine::testing::Harness h;
    Music::Play(Music::Town, false);
    Music::Stop();
    Music::Fade(0, 1);
    EXPECT_EQ(h.Logs().Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace shell
