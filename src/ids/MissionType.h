#pragma once
// The kinds of training mission.

#include "engine/core/Enum.h"

namespace Training {
enum class MissionType { Combo = 0, ComboStar = 1, Star = 2, NoMistake = 3, StatsUp = 4 };
ENGINE_ENUM_NAMES(MissionType, Combo, ComboStar, Star, NoMistake, StatsUp)
}  // namespace Training
