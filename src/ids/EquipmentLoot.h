#pragma once
// What a stage's battle chest gives of its equipment set: nothing, armour parts or the set's ring.

#include "engine/core/Enum.h"

enum class EquipmentLoot : int { None = 0, Armor = 1, Ring = 2 };
ENGINE_ENUM_NAMES(EquipmentLoot, None, Armor, Ring)
