#pragma once
// Rand: a whole number drawn between a minimum and an upper bound that is maxStart below the
// hardest combo (400) and maxFinal from it on. The wave tables of the drills are made of these.

#include <string>

namespace Training {

class Rand {
public:
    Rand() = default;
    /// Logs an error naming both bounds when maxStart > maxFinal; the object is built anyway.
    Rand(float min, float maxStart, float maxFinal);

    float min = 0;
    float maxStart = 0;
    float maxFinal = 0;

    /// The upper bound at this combo: maxStart below 400, maxFinal from 400 on (the ramp ratio is
    /// combo / 400 in whole numbers, so there is nothing in between).
    float UpperBound(int combo) const;
    /// A uniform draw in [min, UpperBound(combo)], rounded to the nearest whole number, halves to even.
    int GetRand(int combo) const;
    std::string ToString() const;
};

}  // namespace Training
