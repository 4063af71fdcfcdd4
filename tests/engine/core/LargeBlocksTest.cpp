/*
 * Exercises an allocator that hands small requests to a set of fallback functions and maps large
 * ones itself. Each test builds its own LargeBlocks over counting functions and then reads two
 * sources: the static counters tell which calls reached the fallback, and Figures() tells what the
 * large side holds. The counters are shared by the tests and start again from zero whenever a new
 * set of functions is made.
 */
#include "engine/core/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// The allocator the small blocks go to, counting its calls.
struct Counted {
    static inline int allocations = 0, frees = 0;
    static LargeBlocks::Fallback Functions() {
        // The counters outlive a test, so they are zeroed here. A second call while a LargeBlocks
        // is in use would wipe its counts.
        allocations = frees = 0;
        LargeBlocks::Fallback f;
        f.allocate = [](size_t n) { ++allocations; return std::malloc(n); };
        f.allocateZeroed = [](size_t n, size_t size) { ++allocations; return std::calloc(n, size); };
        // Not counted: growing a fallback block leaves both counters as they were.
        f.reallocate = [](void* p, size_t n) { return std::realloc(p, n); };
        f.free = [](void* p) { ++frees; std::free(p); };
        return f;
    }
};

constexpr size_t kMb = size_t{1} << 20;

TEST(LargeBlocks, SmallBlocksGoToTheFallbackAndLargeOnesAreMappedOnHugePageBounds) {
    LargeBlocks blocks(Counted::Functions());
    // One byte under the threshold, so this request must raise the count to 1, and the 9 MB
    // request after it must leave it there.
    void* small = blocks.Allocate(LargeBlocks::kLarge - 1);
    EXPECT_EQ(Counted::allocations, 1);
    auto* large = static_cast<unsigned char*>(blocks.Allocate(9 * kMb));
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(Counted::allocations, 1);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(large) % 64, 0u);
    std::memset(large, 0xab, 9 * kMb);  // every byte of it is there to write
    EXPECT_EQ(large[9 * kMb - 1], 0xab);
    const LargeBlocks::Counts c = blocks.Figures();
    EXPECT_EQ(c.liveBlocks, 1u);
    EXPECT_GE(c.liveBytes, 9 * kMb);
    // The figure may exceed the request through rounding or bookkeeping, but by less than 8192
    // bytes.
    EXPECT_LT(c.liveBytes, 9 * kMb + 8192);

    blocks.Free(small);
    EXPECT_EQ(Counted::frees, 1);
    blocks.Free(large);
    EXPECT_EQ(Counted::frees, 1);
    EXPECT_EQ(blocks.Figures().liveBlocks, 0u);
    EXPECT_EQ(blocks.AllocateZeroed(SIZE_MAX / 2, 4), nullptr);  // a size that wraps
}

TEST(LargeBlocks, AFreedBlockGoesBackAtOnceAndANewOneReadsZero) {
    LargeBlocks blocks(Counted::Functions());
    auto* first = static_cast<unsigned char*>(blocks.Allocate(12 * kMb));
    std::memset(first, 0x5a, 12 * kMb);
    blocks.Free(first);
    LargeBlocks::Counts c = blocks.Figures();
    EXPECT_EQ(c.liveBlocks, 0u);
    EXPECT_EQ(c.liveBytes, 0u);

    auto* second = static_cast<unsigned char*>(blocks.AllocateZeroed(10 * kMb, 1));
    ASSERT_NE(second, nullptr);
    // A step of 4093 is just below 4096, so each 4096-byte stretch of the block is sampled, at a
    // shifting offset. A byte of 0x5a left from the first block would show up here.
    for (size_t i = 0; i < 10 * kMb; i += 4093) ASSERT_EQ(second[i], 0) << i;
    c = blocks.Figures();
    EXPECT_EQ(c.liveBlocks, 1u);
    // A running total: the freed 12 MB block still counts beside the live one.
    EXPECT_EQ(c.mapped, 2u);
    EXPECT_EQ(Counted::allocations, 0);
    blocks.Free(second);
}

TEST(LargeBlocks, ReallocatingKeepsTheContentsAndLeavesOtherBlocksToTheFallback) {
    LargeBlocks blocks(Counted::Functions());
    auto* block = static_cast<unsigned char*>(blocks.Allocate(5 * kMb));
    // Each sampled byte holds the low byte of its index, for example 997 % 256 = 229 at index 997,
    // so moved or lost contents are noticed after the growth.
    for (size_t i = 0; i < 5 * kMb; i += 997) block[i] = static_cast<unsigned char>(i);
    EXPECT_EQ(blocks.Reallocate(block, 4 * kMb), block);  // smaller: the same block
    auto* grown = static_cast<unsigned char*>(blocks.Reallocate(block, 7 * kMb));
    ASSERT_NE(grown, nullptr);
    for (size_t i = 0; i < 5 * kMb; i += 997) ASSERT_EQ(grown[i], static_cast<unsigned char>(i)) << i;
    EXPECT_EQ(blocks.Figures().liveBlocks, 1u);
    blocks.Free(grown);

    // A block of the fallback's, grown large, stays the fallback's.
    void* theirs = std::malloc(64);
    void* grownTheirs = blocks.Reallocate(theirs, 6 * kMb);
    ASSERT_NE(grownTheirs, nullptr);
    EXPECT_EQ(blocks.Figures().liveBlocks, 0u);
    // Freeing must follow who made the block, not how large it has become.
    blocks.Free(grownTheirs);
    EXPECT_EQ(Counted::frees, 1);
}

}  // namespace
}  // namespace engine
