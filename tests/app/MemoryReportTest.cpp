// The developer memory breakdown's reading of the allocator's arenas (malloc_info's XML).

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/MemoryReport.h"

namespace {

// Two arenas and the totals after them, in the shape glibc writes.
const char* kTwoArenas = R"(<malloc version="1">
<heap nr="0">
<sizes>
  <size from="33" to="48" total="96" count="2"/>
  <unsorted from="2000" to="2000" total="2000" count="1"/>
</sizes>
<total type="fast" count="2" size="96"/>
<total type="rest" count="1" size="2000"/>
<system type="current" size="135168"/>
<system type="max" size="135168"/>
<aspace type="total" size="135168"/>
<aspace type="mprotect" size="135168"/>
</heap>
<heap nr="1">
<sizes>
</sizes>
<total type="fast" count="0" size="0"/>
<total type="rest" count="3" size="7000"/>
<system type="current" size="1048576"/>
<system type="max" size="1048576"/>
<aspace type="total" size="1048576"/>
<aspace type="mprotect" size="1048576"/>
</heap>
<total type="fast" count="2" size="96"/>
<total type="rest" count="4" size="9000"/>
<total type="mmap" count="5" size="4194304"/>
<system type="current" size="1183744"/>
<system type="max" size="1183744"/>
<aspace type="total" size="1183744"/>
<aspace type="mprotect" size="1183744"/>
</malloc>
)";

}  // namespace

// The overall totals use the same tags as each arena's own, so the parser has to tell them apart
// by place. Taking the first match would give 96 + 2000 free bytes, the first arena's, where 96 +
// 9000 is right.
TEST(HeapArenas, ReadsTheArenasAndTheirTotalsNotTheFirstArenasOwn) {
    struct Case {
        const char* name;
        std::string xml;
        int arenas;
        // system is the overall current size, 135168 + 1048576 = 1183744. free adds the fast and
        // rest totals, 9096 in all; the 4194304 mapped bytes count in neither. In the cut text the
        // overall system line is missing, and system must then be 0, not an arena's own figure.
        size_t system, free;
    };
    const std::string two = kTwoArenas;
    const std::vector<Case> cases = {
        {"two arenas", two, 2, 1183744, 96 + 9000},
        // Cut inside the totals: what is there is read, the rest is zero.
        {"cut short", two.substr(0, two.find("<total type=\"mmap\"")), 2, 0, 96 + 9000},
        {"empty", "", 0, 0, 0},
        {"not the allocator's", "<html><body>nothing</body></html>", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const System::HeapArenas h = System::HeapArenas::Parse(c.xml);
        EXPECT_EQ(h.arenas, c.arenas) << c.name;
        EXPECT_EQ(h.systemBytes, c.system) << c.name;
        EXPECT_EQ(h.freeBytes, c.free) << c.name;
    }
}

TEST(HeapArenas, ThisProcesssArenasHoldWhatItAllocatedBelowTheMappingThreshold) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer replaces malloc, so the arenas would not hold the blocks below. GTEST_SKIP
    // returns from the test at once. GCC announces the sanitizer by a macro, Clang through
    // __has_feature, hence the two branches.
    GTEST_SKIP() << "the address sanitizer's allocator is not glibc's";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer's allocator is not glibc's";
#endif
#endif
    std::vector<void*> blocks;
    // 4096 bytes are well below glibc's default mapping threshold of 128 KiB, so the blocks come
    // from an arena and not from mappings of their own.
    for (int i = 0; i < 256; ++i) blocks.push_back(std::malloc(4096));
    const System::HeapArenas held = System::HeapArenas::Read();
    EXPECT_GE(held.arenas, 1);
    // 256 blocks of 4096 bytes are 1048576 bytes, the least the arenas must have taken from the
    // system while the blocks are held.
    EXPECT_GE(held.systemBytes, size_t{256} * 4096);
    EXPECT_LE(held.freeBytes, held.systemBytes);
    // Freed only after the reading, so that the blocks were in use when it was taken.
    for (void* b : blocks) std::free(b);
}
