#pragma once
// The kinds of rising damage numbers.

#include "engine/core/Enum.h"

namespace Combat {

enum class DmgText { Block = 0, Normal = 1, Dot = 2, Critic = 3, SuperCritic = 4 };
ENGINE_ENUM_NAMES(DmgText, Block, Normal, Dot, Critic, SuperCritic)

}  // namespace Combat
