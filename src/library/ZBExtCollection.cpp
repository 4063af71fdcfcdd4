#include "library/ZBExtCollection.h"

#include <chrono>

namespace RUzevivur {

engine::RandomGenerator& ZBExtCollection::Rng() {
    static engine::RandomGenerator rng(static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count()));
    return rng;
}

}  // namespace RUzevivur
