#pragma once
// Unique items are owned once; consumables are counted up to a maximum.

#include "engine/core/Enum.h"

enum class ItemCategory : int { Unique = 0, Consumable = 1 };
ENGINE_ENUM_NAMES(ItemCategory, Unique, Consumable)
