#pragma once
// The hero menu's header tabs; their names are the tab objects' names in the header.

#include "engine/core/Enum.h"

enum class Tabs { STATS = 0, INVENTORY = 1, SKILLS = 2 };
ENGINE_ENUM_NAMES(Tabs, STATS, INVENTORY, SKILLS)
