#pragma once
// Counts heap allocations while it lives, through the sanitizers' allocation hooks: in the
// sanitizer build (the tests' build) it counts; elsewhere it cannot tell and says so.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

namespace engine::testing {

class AllocationCount {
public:
    AllocationCount() {
#if defined(__SANITIZE_ADDRESS__)
        static const bool installed =
            __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) {
                if (counting) ++count;
            }, [](const volatile void*) {}) != 0;
        available_ = installed;
#endif
        count = 0;
        counting = true;
    }
    ~AllocationCount() { counting = false; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;
    bool Available() const { return available_; }
    int Count() const { return count; }

private:
    static inline bool counting = false;
    static inline int count = 0;
    bool available_ = false;
};

}  // namespace engine::testing
