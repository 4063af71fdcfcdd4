#pragma once
// The hero's main stats; their names key the stats everywhere (state, save record, terms).

#include "engine/core/Enum.h"

enum class MainStats { None = 0, Melee = 1, Range = 2, Magic = 3, Defense = 4, Agility = 5 };
ENGINE_ENUM_NAMES(MainStats, None, Melee, Range, Magic, Defense, Agility)
