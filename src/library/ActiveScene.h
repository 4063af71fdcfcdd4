#pragma once
// The scene the engine runs, as a scene id.

#include <optional>

#include "ids/ScenesId.h"

/// The engine's active scene as an id, telling a scene without id (nullopt: the splash, or no
/// world) from None.
std::optional<ScenesId> TryActiveSceneId();
