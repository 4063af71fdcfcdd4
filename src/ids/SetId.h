#pragma once
// The twelve equipment sets, in order of strength: a piece's default level is its set's value + 1.

#include "engine/core/Enum.h"

enum class SetId : int {
    Basic = 0,
    Leather = 1,
    Chitin = 2,
    Iron = 3,
    Bronze = 4,
    RedPlate = 5,
    MageBlue = 6,
    Bone = 7,
    Pirate = 8,
    MageDark = 9,
    Antic = 10,
    Black = 11,
};
ENGINE_ENUM_NAMES(SetId, Basic, Leather, Chitin, Iron, Bronze, RedPlate, MageBlue, Bone, Pirate, MageDark,
                  Antic, Black)
