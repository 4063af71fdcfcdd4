#pragma once
// The special property a complete armour set would give.

#include "engine/core/Enum.h"

enum class ArmorSpecial : int { None = 0, FireProof = 1, FireResistance = 2 };
ENGINE_ENUM_NAMES(ArmorSpecial, None, FireProof, FireResistance)
