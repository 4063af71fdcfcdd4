#pragma once
// Designer values of particle systems:
//   FloatRange     a number, or [min, max] picked at random per particle;
//   ColorRange     a colour, or [colorA, colorB] mixed at random per particle;
//   FloatCurve     [[t, value], ...] over a particle's life (t from 0 to 1), straight between keys;
//   ColorGradient  [[t, colour], ...] likewise.

#include <vector>

#include "engine/core/FieldTraitsFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a range
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(RandomGenerator& rng) const { return min == max ? min : rng.Range(min, max); }
    constexpr float Middle() const { return (min + max) / 2; }
    constexpr bool operator==(const FloatRange&) const = default;
};

struct ColorRange {
    Color a = Color::White(), b = Color::White();
    constexpr ColorRange() = default;
    constexpr ColorRange(Color c) : a(c), b(c) {}  // NOLINT
    constexpr ColorRange(Color x, Color y) : a(x), b(y) {}
    Color Pick(RandomGenerator& rng) const { return a == b ? a : Color::Lerp(a, b, rng.Value()); }
};

struct FloatCurve {
    struct Key {
        float time = 0, value = 1;
    };
    std::vector<Key> keys;  // ascending time; none means 1 throughout
    float Evaluate(float t) const;
};

struct ColorGradient {
    struct Key {
        float time = 0;
        Color color = Color::White();
    };
    std::vector<Key> keys;  // ascending time; none means white throughout
    Color Evaluate(float t) const;
};

template <>
struct FieldTraits<FloatRange> {
    static void Read(const Json& j, FloatRange& v, LoadContext& ctx);
    static Json Write(const FloatRange& v, SaveContext& ctx);
};
template <>
struct FieldTraits<ColorRange> {
    static void Read(const Json& j, ColorRange& v, LoadContext& ctx);
    static Json Write(const ColorRange& v, SaveContext& ctx);
};
template <>
struct FieldTraits<FloatCurve> {
    static void Read(const Json& j, FloatCurve& v, LoadContext& ctx);
    static Json Write(const FloatCurve& v, SaveContext& ctx);
};
template <>
struct FieldTraits<ColorGradient> {
    static void Read(const Json& j, ColorGradient& v, LoadContext& ctx);
    static Json Write(const ColorGradient& v, SaveContext& ctx);
};

}  // namespace engine
