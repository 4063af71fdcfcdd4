#pragma once
// The side of a fighter that a blow lands on; selects the impact spot.

#include "engine/core/Enum.h"

namespace Combat {

enum class Direction : int { Front = 0, Down = 1, Up = 2, Back = 3, None = 4 };
ENGINE_ENUM_NAMES(Direction, Front, Down, Up, Back, None)

}  // namespace Combat
