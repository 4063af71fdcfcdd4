#pragma once
// How an action reaches its target: melee moves to it, range shoots or casts from the spot, none
// acts only on the actor's side.

#include "engine/core/Enum.h"

namespace Combat {

enum class Reach : int { Melee = 0, Range = 1, None = 2 };
ENGINE_ENUM_NAMES(Reach, Melee, Range, None)

}  // namespace Combat
