/*
 * Converts the active scene's name to an id on each call, caching nothing.
 */
#include "library/ActiveScene.h"

#include "engine/core/World.h"

std::optional<ScenesId> TryActiveSceneId() {
    engine::World* world = engine::World::TryCurrent();
    if (!world) return std::nullopt;
    return engine::TryToEnum<ScenesId>(world->ActiveSceneName());
}
