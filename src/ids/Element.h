#pragma once
// The damage kind of an action.

#include "engine/core/Enum.h"

namespace Combat {

enum class Element : int { Phy = 0, Mag = 1, Fir = 2, Thu = 3 };
ENGINE_ENUM_NAMES(Element, Phy, Mag, Fir, Thu)

}  // namespace Combat
