#pragma once
// A face part of the Vize skeleton; the face slots store the number as decimal text.

#include "engine/core/Enum.h"

namespace AnimationArmature {

enum class Hair : int {
    None = 0,
    Messy,
    Tied,
    PonyBald1,
    PonyBald2,
    Punk1,
    Punk2,
    Punk3,
    Bowl,
    Dbz,
    Old,
    Half,
    LongPony1,
    LongPony2,
    Long,
    LongBraded,
    Long2,
    Emo,
    Fringe,
    Parting
};
ENGINE_ENUM_NAMES(Hair, None, Messy, Tied, PonyBald1, PonyBald2, Punk1, Punk2, Punk3, Bowl, Dbz, Old, Half,
                  LongPony1, LongPony2, Long, LongBraded, Long2, Emo, Fringe, Parting)

}  // namespace AnimationArmature
