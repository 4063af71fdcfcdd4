/*
 * Numbers the hair colours for lookup by index.
 */
#pragma once
// The 30 hair colours; the numbers are indexes into ColorPalette's list.

#include "engine/core/Enum.h"

// Only Blond1 has an explicit value and the rest count up from it, so White is 7 and Pink5 is 29.
// Inserting or reordering entries shifts every later index into the palette.
enum class HairColor : int {
    Blond1 = 0,
    Blond2,
    Blond3,
    Brown1,
    Brown2,
    Brown3,
    Brown4,
    White,
    Grey1,
    Grey2,
    Black,
    Blue1,
    Blue2,
    Blue3,
    Blue4,
    Blue5,
    Green1,
    Green2,
    Green3,
    Green4,
    Red1,
    Red2,
    Red3,
    Red4,
    Red5,
    Pink1,
    Pink2,
    Pink3,
    Pink4,
    Pink5,
};
ENGINE_ENUM_NAMES(HairColor, Blond1, Blond2, Blond3, Brown1, Brown2, Brown3, Brown4, White, Grey1, Grey2,
                  Black, Blue1, Blue2, Blue3, Blue4, Blue5, Green1, Green2, Green3, Green4, Red1, Red2, Red3,
                  Red4, Red5, Pink1, Pink2, Pink3, Pink4, Pink5)
