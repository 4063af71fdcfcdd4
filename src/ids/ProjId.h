#pragma once
// The kinds of training projectiles; a projectile shows the child sprite named after its kind.

#include "engine/core/Enum.h"

enum class ProjId { None = 0, Apple = 1, AppleGolden = 2, AppleMagic = 3, AppleHalf = 4, Arrow = 5, Knife = 6, Shuriken = 7, Star = 8 };
ENGINE_ENUM_NAMES(ProjId, None, Apple, AppleGolden, AppleMagic, AppleHalf, Arrow, Knife, Shuriken, Star)

/// The apples of every kind (the ones the apple count counts).
constexpr bool IsApple(ProjId id) {
    return id == ProjId::Apple || id == ProjId::AppleGolden || id == ProjId::AppleMagic ||
           id == ProjId::AppleHalf;
}
