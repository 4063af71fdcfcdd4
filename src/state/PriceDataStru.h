#pragma once
// PriceDataStru: a price curve from a minimum to a maximum amount, each written in a currency
// tier. A step out of a number of steps gives an amount in copper, rounded to a whole unit of its
// own tier and kept within the curve's bounds.

#include "ids/CurrencyId.h"
#include "engine/core/FieldTraitsFwd.h"
#include "library/Couple.h"

namespace resources {

struct PriceDataStru {
    float priceMin = 0;
    CurrencyId priceMinCurrency = CurrencyId::Copper;
    float priceMax = 0;
    CurrencyId priceMaxCurrency = CurrencyId::Copper;

    /// Step 0: min x coef, neither rounded nor clamped. Otherwise (min + max^(step/stepTotal)) x
    /// coef, rounded to a whole unit of its tier (and to a whole copper below one silver), then
    /// clamped to [min, max]. A positive step over no steps at all gives min x coef.
    float Get(float step, float stepTotal, float coef) const;
    float Get(const RUzevivur::Completion& completion) const {
        return Get(completion.Current(), completion.Total(), 1);
    }
    float Min() const;
    float Max() const;

    static void Reflect(engine::StructFields<PriceDataStru>& f);
};

}  // namespace resources
