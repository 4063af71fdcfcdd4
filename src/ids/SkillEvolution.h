#pragma once
// The form in which one use of an active skill comes out.

#include "engine/core/Enum.h"

enum class SkillEvolution : int { Normal = 0, Super = 1, Mega = 2 };
ENGINE_ENUM_NAMES(SkillEvolution, Normal, Super, Mega)
