#pragma once
// The scene navigator, as far as the foundation library reads it: the id of the active scene, and
// the transition flag that holds the UI input gate while a black fade runs.

#include <optional>

#include "app/ScenesId.h"
#include "engine/core/World.h"

class ScenesManager {
public:
    /// The engine's active scene name parsed as a ScenesId; throws std::invalid_argument when the
    /// scene is not named after an id (the splash scene).
    static ScenesId ActiveScene() { return engine::ToEnum<ScenesId>(engine::World::Current().ActiveSceneName()); }
    /// The same without the error: nullopt when the active scene is not named after an id.
    static std::optional<ScenesId> TryActiveScene() {
        engine::World* world = engine::World::TryCurrent();
        if (!world) return std::nullopt;
        return engine::TryToEnum<ScenesId>(world->ActiveSceneName());
    }

    /// Set from the start of a navigation's black fade-in until its fade-out completes.
    static bool Transitioning() { return transitioning_; }
    static void SetTransitioning(bool transitioning) { transitioning_ = transitioning; }

private:
    static inline bool transitioning_ = false;
};
