#pragma once
// The kinds of training medal; their names form the medal icon names.

#include "engine/core/Enum.h"

enum class MedalId : int { Combo = 0, ComboStar = 1, Mission = 2 };
ENGINE_ENUM_NAMES(MedalId, Combo, ComboStar, Mission)
