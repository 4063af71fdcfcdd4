#pragma once
// A face part of the Vize skeleton; the face slots store the number as decimal text.

#include "engine/core/Enum.h"

namespace AnimationArmature {

enum class Beard : int { None = 0, Goatee, Side, Full, Mustach, Chinese };
ENGINE_ENUM_NAMES(Beard, None, Goatee, Side, Full, Mustach, Chinese)

}  // namespace AnimationArmature
