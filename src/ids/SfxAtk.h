#pragma once
// The kinds of melee attack sound; a fighter's weapon part picks one.

#include "engine/core/Enum.h"

enum class SfxAtk : int {
    Sword = 0,
    Axe = 1,
    Club = 2,
    Fist = 3,
    Arrow = 4,
    Dagger = 5,
    Great = 6,
    Slap = 7
};
ENGINE_ENUM_NAMES(SfxAtk, Sword, Axe, Club, Fist, Arrow, Dagger, Great, Slap)
