#pragma once
// The seven money tiers, each worth 1000 of the one before.

#include "engine/core/Enum.h"

namespace resources {

enum class CurrencyId : int {
    Copper = 0,
    Silver = 1,
    Gold = 2,
    Platinum = 3,
    Sapphir = 4,
    Emerald = 5,
    Ruby = 6
};
ENGINE_ENUM_NAMES(CurrencyId, Copper, Silver, Gold, Platinum, Sapphir, Emerald, Ruby)

}  // namespace resources
