#pragma once
// Random numbers. `Random` is the engine's shared generator (seedable) for every draw that can
// change an outcome; `Random::Cosmetic` is a second stream, seeded with it, for draws that only
// change how things look or sound (shakes, sound variations, the launch of a floating text, the
// start time of an idle), so that extra visuals never shift a rule. `RandomGenerator` is an
// independent stream with the same draws; `SubtractiveRandom` is the subtractive generator
// (Knuth's, seed constant 161803398) whose exact sequence some content depends on.

#include <cstdint>

namespace engine {

/// A small fast generator (xoshiro128**).
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0x5eed1234u) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t NextU32();
    /// Uniform in [0, 1], both ends included.
    float Value();
    /// Uniform in [a, b], both ends included; a == b gives a.
    float Range(float a, float b);
    /// Uniform in [a, b), b excluded; b <= a gives a.
    int Range(int a, int b);

private:
    uint32_t s_[4];
};

class Random {
public:
    static void InitState(uint32_t seed);
    static float Value();
    static float Range(float a, float b);
    static int Range(int a, int b);
    static RandomGenerator& Shared();
    /// The cosmetic stream; InitState seeds it too (from the same seed, as a different stream).
    static RandomGenerator& Cosmetic();
    static float CosmeticRange(float a, float b) { return Cosmetic().Range(a, b); }
    static int CosmeticRange(int a, int b) { return Cosmetic().Range(a, b); }
};

/// The subtractive generator: Next() in [0, 2^31 - 1), NextDouble() in [0, 1).
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);
    int32_t Next();
    /// min + int((max - min) * NextDouble()) for max > min; min when max == min.
    int32_t Next(int32_t minValue, int32_t maxValue);
    int32_t Next(int32_t maxValue) { return Next(0, maxValue); }
    double NextDouble();

private:
    int32_t InternalSample();
    int32_t seedArray_[56];
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
