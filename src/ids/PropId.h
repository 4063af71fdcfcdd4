#pragma once
// The properties a combat action can carry; their names also name the property sound groups.

#include "engine/core/Enum.h"

enum class PropId { Cure = 0, Dispel = 1, Death = 2, Heal = 3, Undodgeable = 4, Unblockable = 5 };
ENGINE_ENUM_NAMES(PropId, Cure, Dispel, Death, Heal, Undodgeable, Unblockable)
