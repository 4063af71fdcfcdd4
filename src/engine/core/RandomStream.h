#pragma once
// engine::RandomStream: a generator of its own for draws kept apart from the shared one (a
// shuffle), one for each `salt`. It is seeded from the clock until Random::InitState is called;
// from then on from that seed and the salt, so that a seeded run draws the same from it each time.

#include <cstdint>

#include "engine/core/Random.h"

namespace engine {

RandomGenerator& RandomStream(uint32_t salt);
/// The seed the stream of `salt` starts from, for a generator its owner keeps (a particle
/// system's): from the clock before Random::InitState, then from that seed and the salt.
uint32_t RandomStreamSeed(uint32_t salt);

}  // namespace engine
