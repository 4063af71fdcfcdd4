#pragma once
// The kinds of alert icon; their names name the icons' sprites ("Icon" + name).

#include "engine/core/Enum.h"

enum class AlertId {
    Dialog = 0,
    Vizeon = 1,
    Clover = 2,
    Coupon = 3,
    PetFood = 4,
    Purse = 5,
    Book = 6,
    Pet = 7,
    Quest = 8
};
ENGINE_ENUM_NAMES(AlertId, Dialog, Vizeon, Clover, Coupon, PetFood, Purse, Book, Pet, Quest)
