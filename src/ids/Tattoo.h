#pragma once
// A face part of the Vize skeleton; the face slots store the number as decimal text.

#include "engine/core/Enum.h"

namespace AnimationArmature {

enum class Tattoo : int {
    None = 0,
    Scar,
    ScarMulti,
    ScarClaw,
    ScarMetal,
    TattooStripes,
    TattooDots,
    TattooClown,
    TattooEgypt,
    TattooMask
};
ENGINE_ENUM_NAMES(Tattoo, None, Scar, ScarMulti, ScarClaw, ScarMetal, TattooStripes, TattooDots, TattooClown,
                  TattooEgypt, TattooMask)

}  // namespace AnimationArmature
