#pragma once
// Sound recipes are read on a group's first play. A fight or a drill reads them all as it starts
// (a few milliseconds, once per world), so that no blow waits for a file.

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace RUzevivur {

inline void ReadAllSoundRecipes() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return;
    engine::SoundLibrary& sounds = world->GetSystem<engine::AudioSystem>().Library();
    for (const std::string& group : engine::SoundLibrary::GroupNames()) sounds.Group(group);
}

}  // namespace RUzevivur
