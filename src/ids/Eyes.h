#pragma once
// A face part of the Vize skeleton; the face slots store the number as decimal text.

#include "engine/core/Enum.h"

namespace AnimationArmature {

enum class Eyes : int {
    Normal = 0,
    Sad,
    Small,
    Weary,
    Bad,
    Big,
    Blind,
    GirlSimple,
    GirlNormal,
    GirlBig,
    GirlSad
};
ENGINE_ENUM_NAMES(Eyes, Normal, Sad, Small, Weary, Bad, Big, Blind, GirlSimple, GirlNormal, GirlBig, GirlSad)

}  // namespace AnimationArmature
