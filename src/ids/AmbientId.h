#pragma once
// The ambient loops of places that are not map environments ("Ambient" + name).

#include "engine/core/Enum.h"

enum class AmbientId {
    Fishing = 0,
    Blacksmith1 = 1,
    Blacksmith2 = 2,
    Home = 3,
    Market = 4,
    Sea = 5,
    Ship = 6,
    Tavern = 7,
    TavernFire = 8,
    Town = 9,
};
ENGINE_ENUM_NAMES(AmbientId, Fishing, Blacksmith1, Blacksmith2, Home, Market, Sea, Ship, Tavern, TavernFire, Town)
