#pragma once
// A face part of the Vize skeleton; the face slots store the number as decimal text.

#include "engine/core/Enum.h"

namespace AnimationArmature {

enum class Mouth : int { None = 0, Happy, Grumpy, Full, Light };
ENGINE_ENUM_NAMES(Mouth, None, Happy, Grumpy, Full, Light)

}  // namespace AnimationArmature
