#include "library/GlobalManager.h"

#include "library/ActiveScene.h"
#include "engine/audio/AudioSystem.h"
#include "library/ZBTime.h"
#include "engine/audio/AudioManager.h"

namespace RUzevivur {

namespace {
// A scene that is not named after an id (the splash) is not the title either.
bool OnTitleScene() { return TryActiveSceneId() == ScenesId::MainTitle; }
}  // namespace

void GlobalManager::Pause() {
    gamePaused_ = true;
    ZBTime::SetScale(0);
    if (!OnTitleScene()) SetAudioPaused(true);
}

void GlobalManager::Resume() {
    gamePaused_ = false;
    ZBTime::SetScale(1);
    if (!OnTitleScene()) SetAudioPaused(false);
}

void GlobalManager::SetAudioPaused(bool paused) {
    if (!engine::AudioManager::Exists()) return;  // no audio manager: the flag and the time scale change all the same
    engine::AudioSystem* audio = engine::World::Current().FindSystem<engine::AudioSystem>();
    if (!audio) return;
    if (paused)
        audio->PauseAll();
    else
        audio->ResumeAll();
}

}  // namespace RUzevivur
