/*
 * Does the arithmetic, random draws and text of ranges and amounts, and reads and writes ranges as
 * JSON. Draws come from the engine's shared generator, so their number and order affect what later
 * callers get.
 */
#include "library/Couple.h"

#include <cmath>

#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/FieldTraits.h"

namespace RUzevivur {

using engine::format::Shortest;

float Couple::Distance() const { return std::fabs(max - min); }

float Couple::Rand() const { return engine::Random::Range(min, max); }

// For (2;6), ratio 0.25 gives 3; ratio 1.5 gives 8 unclamped and 6 when clamped.
float Couple::ByRatio(float ratio, bool clampRatio) const {
    if (clampRatio) ratio = engine::math::Clamp01(ratio);
    return min + ratio * (max - min);
}

float Couple::Clamp(float value) const {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// With (0.5;2.5), 3 is cut to 2.5 and then rounds to 2.
int Couple::Clamp(int value) const {
    return static_cast<int>(engine::format::RoundHalfEven(Clamp(static_cast<float>(value))));
}

std::string Couple::ToString() const { return "(" + Shortest(min) + ";" + Shortest(max) + ")"; }

engine::Vector2 Quadron::Randomize() const {
    // Separate statements fix the order of the draws; swapping them would change the result for
    // the same generator state.
    float rx = engine::Random::Range(x.min, x.max);
    float ry = engine::Random::Range(y.min, y.max);
    return {rx, ry};
}

std::string Completion::ToString() const {
    return Shortest(current) + "/" + Shortest(total) + " = " + Shortest(Ratio());
}

}  // namespace RUzevivur

namespace engine {

void FieldTraits<RUzevivur::Couple>::Read(const Json& j, RUzevivur::Couple& v, LoadContext& ctx) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        v = {j[0].get<float>(), j[1].get<float>()};
    } else if (j.is_object()) {
        // A missing bound keeps the value already in v: {"max": 4} read over (1;2) gives (1;4).
        if (j.contains("min")) FieldTraits<float>::Read(j["min"], v.min, ctx);
        if (j.contains("max")) FieldTraits<float>::Read(j["max"], v.max, ctx);
    } else {
        detail::FieldFail(ctx, "a range {\"min\", \"max\"}", j);
    }
}

Json FieldTraits<RUzevivur::Couple>::Write(const RUzevivur::Couple& v, SaveContext&) {
    return Json{{"min", v.min}, {"max", v.max}};
}

}  // namespace engine
