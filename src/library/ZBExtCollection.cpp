/*
 * Fetches the shuffle's generator from engine::RandomStream with one fixed constant.
 */
#include "library/ZBExtCollection.h"

#include "engine/core/RandomStream.h"

namespace RUzevivur {

engine::RandomGenerator& ZBExtCollection::Rng() {
    return engine::RandomStream(0x5a0ff1eu);
}

}  // namespace RUzevivur
