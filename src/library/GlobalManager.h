#pragma once
// GlobalManager: the game's one pause switch. Pausing sets the time scale to 0 and pauses the
// audio (except on the title scene); resuming sets it back to 1 and resumes the audio.

#include "engine/core/RunState.h"

namespace RUzevivur {

class GlobalManager {
public:
    static bool GamePaused() { return gamePaused_; }
    static void SetGamePaused(bool paused) { gamePaused_ = paused; }
    static void Pause();
    static void Resume();

private:
    static void SetAudioPaused(bool paused);
    static inline engine::RunVar<bool> gamePaused_{false};
};

}  // namespace RUzevivur
