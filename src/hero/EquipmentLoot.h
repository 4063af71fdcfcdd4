#pragma once
// The kind of equipment a stage's battle chest gives: none, armour pieces of the stage's set, or
// the set's first ring.

#include "engine/core/Enum.h"

enum class EquipmentLoot : int { None = 0, Armor = 1, Ring = 2 };
ENGINE_ENUM_NAMES(EquipmentLoot, None, Armor, Ring)
