#pragma once
// A face part of the Vize skeleton; the face slots store the number as decimal text.

#include "engine/core/Enum.h"

namespace AnimationArmature {

enum class Accesory : int {
    None = 0,
    HeadBand,
    HeadRope,
    HeadChain,
    HeadPearl,
    Tiara,
    EyePatch,
    Glasses,
    Monocle
};
ENGINE_ENUM_NAMES(Accesory, None, HeadBand, HeadRope, HeadChain, HeadPearl, Tiara, EyePatch, Glasses, Monocle)

}  // namespace AnimationArmature
