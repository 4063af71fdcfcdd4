#pragma once
// The kind of fighter an action picks, seen from the actor's side.

#include "engine/core/Enum.h"

namespace Combat {

enum class Target : int { Ally = 0, AllAllies = 1, AllOpponents = 2, AllyLow = 3, Any = 4, Attacker = 5, Opponent = 6, Self = 7 };
ENGINE_ENUM_NAMES(Target, Ally, AllAllies, AllOpponents, AllyLow, Any, Attacker, Opponent, Self)

}  // namespace Combat
