#pragma once
// Sound recipes are read, and a group's mixing state made, on the group's first play. A fight or
// a drill does both for every group as it starts (a few milliseconds, once per world), so that no
// blow waits for a file.

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace RUzevivur {

inline void ReadAllSoundRecipes() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return;
    engine::AudioSystem& audio = world->GetSystem<engine::AudioSystem>();
    for (const std::string& group : engine::SoundLibrary::GroupNames()) audio.GroupVolume(group);  // reads, makes
}

}  // namespace RUzevivur
