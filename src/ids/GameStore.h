#pragma once
// The storefront a build serves (Standalone: none).

#include "engine/core/Enum.h"

enum class GameStore { Steam = 0, Kartridge = 1, Gog = 2, Standalone = 3 };
ENGINE_ENUM_NAMES(GameStore, Steam, Kartridge, Gog, Standalone)
