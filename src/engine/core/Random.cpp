/*
 * Produces random numbers from generators kept apart by purpose: a shared one, a cosmetic one and
 * a map of streams keyed by salt, each created on first use. InitState reseeds them and remembers
 * the seed, so a stream first asked for afterwards starts just as it would have if it had existed
 * already. Their ranged draws all come down to NextU32, which advances four words of state. The
 * subtractive generator at the end stands alone, with its own table and two indices.
 */
#include "engine/core/Random.h"

#include "engine/core/RandomStream.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>

namespace engine {

namespace {
// k must lie in 1 to 31: with 0 the right shift would be by 32, which is undefined for a 32-bit
// value.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint32_t SplitMix(uint32_t& z) {
    z += 0x9e3779b9u;
    uint32_t r = z;
    r = (r ^ (r >> 16)) * 0x85ebca6bu;
    r = (r ^ (r >> 13)) * 0xc2b2ae35u;
    return r ^ (r >> 16);
}
}  // namespace

void RandomGenerator::Seed(uint32_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
    // An all-zero state would stay zero for good, since NextU32 only shifts, rotates, multiplies
    // and xors it.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomGenerator::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float RandomGenerator::Value() {
    // 24 bits over 2^24 - 1 steps: both 0 and 1 can come out.
    return static_cast<float>(NextU32() >> 8) / 16777215.f;
}

float RandomGenerator::Range(float a, float b) {
    // Returns without drawing, so an empty range leaves the sequence where it was.
    if (a == b) return a;
    return a + (b - a) * Value();
}

int RandomGenerator::Range(int a, int b) {
    if (b <= a) return a;
    // Widened first because b - a can overflow an int, as with INT_MIN and INT_MAX.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Unbiased: reject the top remainder.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // For a span of 10, 2^32 leaves 6 over, so limit is 4294967290 and the six highest draws are
    // repeated; keeping them would favour remainders 0 to 5. One call may therefore use several
    // draws.
    uint64_t r;
    do r = NextU32();
    while (r >= limit);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared;
    return shared;
}
RandomGenerator& Random::Cosmetic() {
    static RandomGenerator cosmetic(0xc05e71c5u);
    return cosmetic;
}
namespace {
std::optional<uint32_t> initSeed;  // the seed of the last InitState
std::map<uint32_t, RandomGenerator>& Streams() {
    static std::map<uint32_t, RandomGenerator> streams;
    return streams;
}
}  // namespace

uint32_t RandomStreamSeed(uint32_t salt) {
    if (initSeed) return *initSeed ^ salt;
    return static_cast<uint32_t>(
               std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
                   .count()) ^
           salt;
}

void Random::InitState(uint32_t seed) {
    Shared().Seed(seed);
    Cosmetic().Seed(seed ^ 0xc05e71c5u);
    // Must be set before the loop, because RandomStreamSeed reads it.
    initSeed = seed;
    for (auto& [salt, stream] : Streams()) stream.Seed(RandomStreamSeed(salt));
}
RandomGenerator& RandomStream(uint32_t salt) {
    // Map nodes do not move, so the returned reference outlives later insertions, and InitState
    // reseeds the same object in place.
    auto [it, made] = Streams().try_emplace(salt);
    if (made) it->second.Seed(RandomStreamSeed(salt));
    return it->second;
}
float Random::Value() { return Shared().Value(); }
float Random::Range(float a, float b) { return Shared().Range(a, b); }
int Random::Range(int a, int b) { return Shared().Range(a, b); }

// ---- subtractive generator ----

namespace {
constexpr int32_t kMBig = INT32_MAX;
constexpr int32_t kMSeed = 161803398;
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // std::abs cannot represent -INT32_MIN. Seeds n and -n give the same sequence.
    int32_t subtraction = seed == INT32_MIN ? INT32_MAX : std::abs(seed);
    int32_t mj = kMSeed - subtraction;
    seedArray_[0] = 0;
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once, in the order 21, 42, 8
        // and so on.
        int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += kMBig;
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k)
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] -= seedArray_[1 + (i + 30) % 55];
            if (seedArray_[i] < 0) seedArray_[i] += kMBig;
        }
    inext_ = 0;
    inextp_ = 21;
}

int32_t SubtractiveRandom::InternalSample() {
    int locINext = inext_ + 1;
    int locINextp = inextp_ + 1;
    if (locINext >= 56) locINext = 1;
    if (locINextp >= 56) locINextp = 1;
    int32_t ret = seedArray_[locINext] - seedArray_[locINextp];
    // Together with the next line this keeps the result below kMBig, so NextDouble stays under 1;
    // a difference of -1 becomes 2147483646.
    if (ret == kMBig) --ret;
    if (ret < 0) ret += kMBig;
    seedArray_[locINext] = ret;
    inext_ = locINext;
    inextp_ = locINextp;
    return ret;
}

int32_t SubtractiveRandom::Next() { return InternalSample(); }

double SubtractiveRandom::NextDouble() { return InternalSample() * (1.0 / kMBig); }

int32_t SubtractiveRandom::Next(int32_t minValue, int32_t maxValue) {
    if (maxValue <= minValue) return minValue;
    int64_t range = static_cast<int64_t>(maxValue) - minValue;
    return static_cast<int32_t>(static_cast<int64_t>(NextDouble() * static_cast<double>(range)) + minValue);
}

}  // namespace engine
