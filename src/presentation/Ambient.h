#pragma once
// Ambient: the ambient loops of a scene, the groups "Ambient" + an AmbientId or map environment
// name. A loop comes in over 2 s; StopAll lowers the place loops to silence without stopping them.

#include <string>

#include "ids/EnvironmentId.h"
#include "ids/AmbientId.h"

class Ambient {
public:
    static constexpr const char* Prefix = "Ambient";
    static constexpr float FadeDuration = 2;

    /// When the group exists: played at full volume, its group volume faded from 0 to 1. A
    /// missing group is skipped without a message.
    static void Play(AmbientId ambientId);
    static void Play(Map::EnvironmentId environment);
    /// Fades every playing AmbientId loop to 0 (they keep playing); environments are untouched.
    static void StopAll();

    static std::string GroupOf(AmbientId id) { return Prefix + std::string(engine::Str(id)); }
    static std::string GroupOf(Map::EnvironmentId id) { return Prefix + std::string(engine::Str(id)); }

private:
    static void PlayGroup(const std::string& group);
};
