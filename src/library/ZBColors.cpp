/*
 * Builds an opaque random colour from three successive draws of Maths::Rand.
 */
#include "library/ZBColors.h"

#include "library/Maths.h"

namespace RUzevivur {

engine::Color ZBColors::Random() {
    float r = Maths::Rand();
    float g = Maths::Rand();
    float b = Maths::Rand();
    return {r, g, b, 1};
}

}  // namespace RUzevivur
