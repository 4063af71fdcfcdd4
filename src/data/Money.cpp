/*
 * Adds money in gains of at least 1: 0.3 counts as 1.
 */
#include "data/Money.h"

#include <algorithm>

namespace resources {

void Money::Increase(float value) {
    Resource::Increase(std::max(value, 1.f));
}

}  // namespace resources
