#pragma once
// Couple: a float range (the designers' ranges in every settings object). Quadron: a pair of
// ranges. Completion: an amount out of a total.

#include <string>

#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Math.h"

namespace RUzevivur {

struct Couple {
    float min = 0;
    float max = 0;

    constexpr Couple() = default;
    constexpr Couple(float min_, float max_) : min(min_), max(max_) {}

    float Min() const { return min; }
    float Max() const { return max; }
    float Difference() const { return max - min; }
    float Distance() const;
    float Sum() const { return min + max; }
    float Middle() const { return (min + max) * 0.5f; }
    bool IsZero() const { return min == 0 && max == 0; }
    /// A float draw between min and max (the engine's shared generator).
    float Rand() const;
    float ByRatio(float ratio, bool clampRatio) const;
    float Clamp(float value) const;
    /// The float clamp, then to the nearest whole number with halves to even.
    int Clamp(int value) const;
    /// min <= value <= max.
    bool Include(float value) const { return min <= value && value <= max; }
    void Multiply(float value) {
        min *= value;
        max *= value;
    }
    void Swap() {
        float t = min;
        min = max;
        max = t;
    }
    /// "(0.5;2)".
    std::string ToString() const;
    bool operator==(const Couple&) const = default;
};

struct Quadron {
    Couple x;
    Couple y;

    constexpr Quadron() = default;
    constexpr Quadron(Couple pX, Couple pY) : x(pX), y(pY) {}
    constexpr Quadron(float xMin, float xMax, float yMin, float yMax) : x(xMin, xMax), y(yMin, yMax) {}

    Couple X() const { return x; }
    Couple Y() const { return y; }
    /// (a draw in x, then a draw in y).
    engine::Vector2 Randomize() const;
    Quadron operator*(float v) const { return {x.min * v, x.max * v, y.min * v, y.max * v}; }
    friend Quadron operator*(float v, const Quadron& q) { return q * v; }
    bool operator==(const Quadron&) const = default;
};

struct Completion {
    float current = 0;
    float total = 0;

    constexpr Completion() = default;
    constexpr Completion(float current_, float total_) : current(current_), total(total_) {}

    float Current() const { return current; }
    void SetCurrent(float v) { current = v; }
    float Total() const { return total; }
    void SetTotal(float v) { total = v; }
    float Ratio() const { return current / total; }
    /// "3/4 = 0.75".
    std::string ToString() const;
};

}  // namespace RUzevivur

namespace engine {
/// A range is written as {"min": a, "max": b} or [a, b].
template <>
struct FieldTraits<RUzevivur::Couple> {
    static void Read(const Json& j, RUzevivur::Couple& v, LoadContext& ctx);
    static Json Write(const RUzevivur::Couple& v, SaveContext&);
};
}  // namespace engine
