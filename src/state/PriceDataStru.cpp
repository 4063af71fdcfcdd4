/*
 * Works out a price that rises with the step between two bounds, each converted to absolute money
 * first.
 */
#include "state/PriceDataStru.h"

#include <algorithm>
#include <cmath>

#include "state/MoneyHelper.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Reflect.h"

namespace resources {

float PriceDataStru::Min() const {
    return MoneyHelper::GetAbsolute(priceMin, priceMinCurrency);
}

float PriceDataStru::Max() const {
    return MoneyHelper::GetAbsolute(priceMax, priceMaxCurrency);
}

float PriceDataStru::Get(float step, float stepTotal, float coef) const {
    const float min = Min();
    const float max = Max();
    if (step == 0 || stepTotal <= 0) return min * coef;
    // The nested powers give max^(step / stepTotal): with min 10, max 1000, stepTotal 3 and coef
    // 1, step 1 gives 10 + 10 = 20 before rounding.
    float v = (min + std::pow(std::pow(max, 1.f / stepTotal), step)) * coef;
    Relative relative = MoneyHelper::GetRelative(v);
    relative.Value = engine::format::RoundHalfEven(relative.Value);
    v = MoneyHelper::GetAbsolute(relative);
    if (v < Currency::Step) v = engine::format::RoundHalfEven(v);
    // std::clamp needs ordered bounds, so a max below min is raised to min.
    return std::clamp(v, min, std::max(min, max));
}

}  // namespace resources

void resources::PriceDataStru::Reflect(engine::StructFields<resources::PriceDataStru>& f) {
    f.Field("priceMin", &PriceDataStru::priceMin)
        .Field("priceMinCurrency", &PriceDataStru::priceMinCurrency)
        .Field("priceMax", &PriceDataStru::priceMax)
        .Field("priceMaxCurrency", &PriceDataStru::priceMaxCurrency);
}
