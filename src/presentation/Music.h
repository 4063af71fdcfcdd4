#pragma once
// Music: drives the audio manager's one playlist controller and chooses tracks by clip name.
// Jingles are sound groups, played at the user's music volume.

#include <string>
#include <string_view>

#include "ids/NpcId.h"
#include "state/TrainingState.h"
#include "engine/core/RunState.h"
#include "ids/StageState.h"

class Music {
public:
    static constexpr const char* PlaylistControler = "PlaylistController1";
    static constexpr const char* PlaylistId = "playlist";

    static constexpr const char* Adventure = "Adventure";
    /// The prefix of the two ordinary battle tracks ("Battle0", "Battle1").
    static constexpr const char* Battle = "Battle";
    static constexpr const char* BattleFinal1 = "BattleFinal1";
    static constexpr const char* BattleFinal2 = "BattleFinal2";
    static constexpr const char* BattleStory = "BattleStory";
    static constexpr const char* Map = "Map";
    static constexpr const char* Lullaby = "Lullaby";
    static constexpr const char* Revelation = "Revelation";
    static constexpr const char* Town = "Town";
    static constexpr const char* Training = "Training";
    static constexpr const auto& Trainings = Training::TrainingState::Musics;

    static constexpr const char* JingleChapter = "JingleChapter";
    static constexpr const char* JingleDefeat = "JingleDefeat";
    static constexpr const char* JingleVictory = "JingleVictory";
    static constexpr const char* JingleVictorySoft = "JingleVictorySoft";

    /// Plays a clip of the playlist (starting the playlist when none runs). The clip that already
    /// plays goes on untouched, whatever `restart` says; otherwise `restart` rewinds it, and the
    /// playlist volume comes back to 1 over 0.4 s. Without the controller: an error, nothing else.
    static void Play(std::string_view id, bool restart);
    /// The final boss's, the story's, or the next of the two ordinary battle tracks (restarted).
    static void PlayBattle(bool storyBoss, NpcId boss);
    /// Victory: the playlist fades out over 0.5 s and a victory jingle plays (the soft one on a
    /// stage already complete); defeat: the playlist stops and the defeat jingle plays.
    static void PlayBattleEnd(bool victory, ::Map::StageState stageStateInit);
    static void Stop();
    /// Fades the playlist volume when the controller has a playlist.
    static void Fade(float toVolume, float duration);
    /// The town's track, lowered to `toVolume` over 2 s (the town's buildings).
    static void FadeInside(float toVolume);

    /// Which ordinary battle track comes next (0 or 1); not saved.
    static int BattleTrackNum() { return battleTrackNum_; }
    static void ResetForTests() { battleTrackNum_ = 0; }

private:
    static inline engine::RunVar<int> battleTrackNum_{0};
};
