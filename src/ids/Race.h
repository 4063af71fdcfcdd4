#pragma once
// The race of a fighter kind.

#include "engine/core/Enum.h"

enum class Race : int { Vize = 0, Other = 1, GreenSkin = 2, Beast = 3, Rock = 4 };
ENGINE_ENUM_NAMES(Race, Vize, Other, GreenSkin, Beast, Rock)
