#include "library/GlobalManager.h"

#include "app/ScenesManager.h"
#include "engine/audio/AudioSystem.h"
#include "library/ZBTime.h"

namespace RUzevivur {

namespace {
// A scene that is not named after an id (the splash) is not the title either.
bool OnTitleScene() { return ScenesManager::TryActiveScene() == ScenesId::MainTitle; }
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
    engine::World* world = engine::World::TryCurrent();
    engine::AudioSystem* audio = world ? world->FindSystem<engine::AudioSystem>() : nullptr;
    if (!audio) return;  // no audio manager: the flag and the time scale change all the same
    if (paused)
        audio->PauseAll();
    else
        audio->ResumeAll();
}

}  // namespace RUzevivur
