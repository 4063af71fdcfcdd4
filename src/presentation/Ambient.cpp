/*
 * Starts and fades looping sound groups that are addressed by name. Both Play overloads end in
 * PlayGroup, and StopAll rebuilds the same names to find the loops to lower.
 */
#include "presentation/Ambient.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioManager.h"

void Ambient::Play(AmbientId ambientId) { PlayGroup(GroupOf(ambientId)); }
void Ambient::Play(Map::EnvironmentId environment) { PlayGroup(GroupOf(environment)); }

void Ambient::PlayGroup(const std::string& group) {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return;
    engine::AudioSystem& audio = world->GetSystem<engine::AudioSystem>();
    if (!audio.GroupExists(group)) return;
    audio.Play(group, 1);
    // Setting 0 before the fade gives it a silent start; a group that is already playing drops to
    // 0 too and rises again.
    audio.SetGroupVolume(group, 0);
    audio.FadeGroupVolume(group, 1, FadeDuration);
}

void Ambient::StopAll() {
    if (!engine::AudioManager::Exists()) return;
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    for (AmbientId id : engine::EnumValues<AmbientId>()) {
        const std::string group = GroupOf(id);
        if (audio.IsPlaying(group)) audio.FadeGroupVolume(group, 0, FadeDuration);
    }
}
