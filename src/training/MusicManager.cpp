/*
 * Plays a track as six sound groups started together and builds it up by volume alone, which keeps
 * the layers in step. Play records the groups' own volumes and enables the component, Update
 * counts time and layers and rewrites the volumes, and Stop puts the recorded ones back.
 */
#include "training/MusicManager.h"

#include <map>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "library/GlobalManager.h"
#include "library/UserSettings.h"
#include "presentation/Music.h"
#include "state/TrainingState.h"

ENGINE_REGISTER(Training::MusicManager)

namespace Training {

float MusicManager::LayerInterval(const std::string& track) {
    static const std::map<std::string, float, std::less<>> intervals{
        {"TrainingA", 9.1f}, {"TrainingB", 8.34f}, {"TrainingC", 8.f}};
    auto it = intervals.find(track);
    // An interval of 0 switches off both the adding of layers and the delay in ResetLayers.
    return it != intervals.end() ? it->second : 0.f;
}

void MusicManager::Awake() {
    ZBBehaviour::Awake();
    SetEnabled(false);
}

void MusicManager::Play() {
    Music::Stop();
    track_ = TrainingState::GetNextMusic();
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    for (int j = 0; j < NbLayersMax; ++j) {
        const std::string group = LayerGroup(j);
        if (!audio.GroupExists(group)) {
            recipeVolume_[static_cast<size_t>(j)] = 0;
            audio.Play(group);  // reports the missing group
            continue;
        }
        // During play the groups hold volumes written by this class, so reading them again would
        // take a muted or scaled value for the original.
        if (!playing_) recipeVolume_[static_cast<size_t>(j)] = audio.GroupVolume(group);
        audio.SetGroupVolume(group, 0);
        audio.Play(group);
    }
    playing_ = true;
    nbLayer_ = 0;
    SetEnabled(true);
    time_ = 0;
}

void MusicManager::Update() {
    if (!RUzevivur::GlobalManager::GamePaused()) time_ += engine::Time::UnscaledDeltaTime();
    const float interval = LayerInterval(track_);
    if (interval > 0 && time_ >= interval) {
        time_ = 0;
        if (nbLayer_ < NbLayersMax) ++nbLayer_;
    }
    applyVolumes();
}

void MusicManager::applyVolumes() {
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    const float on = UserSettings::MasterVolume() * UserSettings::MusicVolume();
    for (int j = 0; j < NbLayersMax; ++j) {
        const std::string group = LayerGroup(j);
        if (!audio.GroupExists(group)) continue;
        // With nbLayer_ at 2, layers 0, 1 and 2 sound. The user's volumes are read at each update,
        // so a changed setting is heard at once.
        audio.SetGroupVolume(group, nbLayer_ < j ? 0.f : on * recipeVolume_[static_cast<size_t>(j)]);
    }
}

void MusicManager::ResetLayers() {
    nbLayer_ = 0;
    const float interval = LayerInterval(track_);
    // With an 8 s interval, a miss at 5 s (0.625) sets the clock to -3, leaving 11 s to wait; at 3
    // s (0.375) it runs on. A negative clock fails the test, so repeated misses do not add up.
    if (interval > 0 && time_ / interval > 0.4f) time_ -= interval;
}

void MusicManager::Stop() {
    SetEnabled(false);
    if (!playing_) return;
    playing_ = false;
    // On destruction the world or its audio system may already be gone, so both are looked up
    // before Current() is used.
    if (engine::World* w = engine::World::TryCurrent(); w && w->FindSystem<engine::AudioSystem>()) {
        engine::AudioSystem& audio = engine::AudioSystem::Current();
        for (int j = 0; j < NbLayersMax; ++j) {
            const std::string group = LayerGroup(j);
            if (!audio.GroupExists(group)) continue;
            audio.Stop(group);
            audio.SetGroupVolume(group, recipeVolume_[static_cast<size_t>(j)]);
        }
    }
}

void MusicManager::OnDestroy() {
    Stop();
    ZBBehaviour::OnDestroy();
}

}  // namespace Training
