#pragma once
// The combat statuses; their names also name the status sound groups.

#include "engine/core/Enum.h"

enum class StatusId { Burn = 0, Confused = 1, Poison = 2, Shield = 3, Strong = 4, Stun = 5, Regen = 6, Weak = 7 };
ENGINE_ENUM_NAMES(StatusId, Burn, Confused, Poison, Shield, Strong, Stun, Regen, Weak)
