/*
 * Draws whole numbers whose upper bound steps up with the combo: GetRand asks UpperBound for the
 * limit, draws a float and rounds it.
 */
#include "training/Rand.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "state/TrainingData.h"

namespace Training {

Rand::Rand(float min_, float maxStart_, float maxFinal_) : min(min_), maxStart(maxStart_), maxFinal(maxFinal_) {
    if (maxStart > maxFinal)
        engine::Log::Error("Rand: maxStart " + engine::format::Shortest(maxStart) + " is greater than maxFinal " +
                           engine::format::Shortest(maxFinal));
}

float Rand::UpperBound(int combo) const {
    // Integer division: a combo of 399 gives 0 and 400 gives 1. At 800 it gives 2, so bounds 3 and
    // 5 yield 3 + 2 * 2 = 7, which the clamp brings back to 5.
    const int q = combo / TrainingData::HardestPeak;
    const float up = maxStart + (maxFinal - maxStart) * static_cast<float>(q);
    // std::clamp requires low <= high, and the constructor lets reversed bounds through, hence the
    // min and max.
    return std::clamp(up, std::min(maxStart, maxFinal), std::max(maxStart, maxFinal));
}

int Rand::GetRand(int combo) const {
    // Rounding gives the end values half the weight of the inner ones: over [1, 3], 2 comes from
    // 1.5 to 2.5, but 1 only from 1 to 1.5.
    const float v = engine::Random::Range(min, UpperBound(combo));
    return static_cast<int>(engine::format::RoundHalfEven(v));
}

std::string Rand::ToString() const {
    return "Rand(" + engine::format::Shortest(min) + ", " + engine::format::Shortest(maxStart) + ", " +
           engine::format::Shortest(maxFinal) + ")";
}

}  // namespace Training
