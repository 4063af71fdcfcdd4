#pragma once
// The four equipment categories; their names also build sound names ("Equip" + name).

#include "engine/core/Enum.h"

enum class EquipmentCategory : int { Armor = 0, Melee = 1, Range = 2, Ring = 3 };
ENGINE_ENUM_NAMES(EquipmentCategory, Armor, Melee, Range, Ring)
