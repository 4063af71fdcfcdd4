/*
 * Computes gradient noise: each corner of the unit cell around the point gets a gradient picked
 * through a fixed permutation table, and the four corner values are blended with smoothed weights.
 * Sample is the entry; the table is built at its first call and only read afterwards.
 */
#include "engine/physics/PerlinNoise.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/Random.h"

namespace engine {

namespace {

// A fixed permutation of 0..255, twice over so that lookups need no wrap.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
        RandomGenerator g(0x9e3779b9u);
        // Shuffles by swapping each slot with one at or below it; the constant seed gives the same
        // table in every run.
        for (int i = 255; i > 0; --i) std::swap(p[i], p[g.NextU32() % static_cast<uint32_t>(i + 1)]);
        std::array<uint8_t, 512> t{};
        for (int i = 0; i < 512; ++i) t[i] = p[i & 255];
        return t;
    }();
    return table;
}

// Eases 0 to 0, 0.5 to 0.5 and 1 to 1 with flat ends, so neighbouring cells join without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// One of eight unit gradients, dotted with (x, y).
float Gradient(int hash, float x, float y) {
    constexpr float d = 0.70710678f;
    switch (hash & 7) {
        case 0:
            return x;
        case 1:
            return -x;
        case 2:
            return y;
        case 3:
            return -y;
        case 4:
            return d * (x + y);
        case 5:
            return d * (-x + y);
        case 6:
            return d * (x - y);
        default:
            return d * (-x - y);
    }
}

}  // namespace

float PerlinNoise::Sample(float x, float y) {
    const auto& p = Permutation();
    float fx = std::floor(x), fy = std::floor(y);
    int xi = static_cast<int>(fx) & 255, yi = static_cast<int>(fy) & 255;
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    // The largest index is 255 + 255 + 1 = 511, the last slot of the doubled table.
    int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1], ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    float x1 = Gradient(aa, dx, dy) + u * (Gradient(ba, dx - 1, dy) - Gradient(aa, dx, dy));
    float x2 = Gradient(ab, dx, dy - 1) + u * (Gradient(bb, dx - 1, dy - 1) - Gradient(ab, dx, dy - 1));
    float n = x1 + v * (x2 - x1);  // within about +-0.71 with unit gradients
    // Maps about -0.71..0.71 onto 0..1; the clamp below takes up rounding.
    float out = 0.5f + n * 0.70710678f;
    return out < 0 ? 0.f : (out > 1 ? 1.f : out);
}

}  // namespace engine
