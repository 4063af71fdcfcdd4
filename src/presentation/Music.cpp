/*
 * Drives the playlist controller, looking it up again on every call, so no pointer outlives its
 * world; without a world the playlist calls do nothing. Play and Stop report a missing controller,
 * while the fades pass over it silently. Battle and town music both go through Play, and jingles
 * go through Sfx.
 */
#include "presentation/Music.h"

#include "engine/audio/AudioSystem.h"
#include "library/UserSettings.h"
#include "presentation/Sfx.h"

namespace {
engine::PlaylistController* Controller(bool report) {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return nullptr;
    engine::AudioSystem& audio = world->GetSystem<engine::AudioSystem>();
    // Only the audio scene makes the controller; a missing one is reported by the lookup.
    return report ? audio.FindPlaylistController(Music::PlaylistControler)
                  : (audio.HasPlaylistController(Music::PlaylistControler)
                         ? &audio.GetPlaylistController(Music::PlaylistControler)
                         : nullptr);
}
bool HasPlaylist(const engine::PlaylistController& c) { return !c.PlaylistName().empty(); }
}  // namespace

void Music::Play(std::string_view id, bool restart) {
    engine::PlaylistController* c = Controller(true);
    if (!c) return;
    if (!HasPlaylist(*c)) c->StartPlaylist(PlaylistId);
    // Returns before the volume step too, so a clip already playing keeps a volume lowered by
    // Fade.
    if (c->HasCurrentClip() && c->CurrentClipName() == id) return;
    c->TriggerClip(id);
    if (restart) c->SetPlayPosition(0);
    if (c->Volume() != 1) c->FadeVolume(1, 0.4f);
}

void Music::PlayBattle(bool storyBoss, NpcId boss) {
    if (boss == NpcId::Zaze) {
        Play(BattleFinal1, true);
    } else if (boss == NpcId::Trainer || storyBoss) {
        Play(BattleStory, true);
    } else {
        Play(std::string(Battle) + std::to_string(battleTrackNum_), true);
        // Alternates 0, 1, 0 and so on. Boss and story fights leave the turn where it was.
        battleTrackNum_ = battleTrackNum_ >= 1 ? 0 : battleTrackNum_ + 1;
    }
}

void Music::PlayBattleEnd(bool victory, ::Map::StageState stageStateInit) {
    if (victory) {
        Fade(0, 0.5f);
        Sfx::Play(stageStateInit == ::Map::StageState::Complete ? JingleVictorySoft : JingleVictory,
                  RUzevivur::UserSettings::MusicVolume());
    } else {
        Stop();
        Sfx::Play(JingleDefeat, RUzevivur::UserSettings::MusicVolume());
    }
}

void Music::Stop() {
    if (engine::PlaylistController* c = Controller(true)) c->Stop();
}

void Music::Fade(float toVolume, float duration) {
    engine::PlaylistController* c = Controller(false);
    if (c && HasPlaylist(*c)) c->FadeVolume(toVolume, duration);
}

void Music::FadeInside(float toVolume) {
    // Play comes first because it may itself ask for a fade back to 1; the lower volume has to be
    // requested after it.
    Play(Town, false);
    engine::PlaylistController* c = Controller(false);
    if (c && HasPlaylist(*c)) c->FadeVolume(toVolume, 2);
}
