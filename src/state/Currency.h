#pragma once
// The currency tiers as numbers: each tier is worth 1000 of the one below, lowest first. Relative
// is an amount read in one tier ("1.5 Silver").

#include <string>

#include "ids/CurrencyId.h"
#include "engine/core/OrderedMap.h"

namespace resources {

class Currency {
public:
    static constexpr float Step = 1000;
    /// Worth in copper of each tier, lowest tier first.
    static const engine::OrderedMap<CurrencyId, float>& Values();
    static int Nb() { return static_cast<int>(Values().Count()); }
};

struct Relative {
    Relative(float value, int currency) : Value(value), Currency(currency) {}
    float Value;
    int Currency;
    /// "12 Gold", "1.5 Silver".
    std::string ToString() const;
};

}  // namespace resources
