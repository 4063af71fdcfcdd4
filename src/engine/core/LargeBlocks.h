#pragma once
// LargeBlocks: memory of its own for large allocations (a picture's pixels: a backdrop at 1080p is
// some 8-18 MB), handed to SDL as its allocator by the platform.
//
// New memory costs a fault for each page the first time it is written: a backdrop's copy made
// inside a frame spent about half its time faulting in 4 KB pages. Here a large block is mapped
// on a huge-page bound and the whole huge pages inside it are asked for as such (the system
// faults them 2 MB at once, when it gives them: on Linux, transparent huge pages on request). A
// freed block goes back to the system at once. (Keeping the block freed last for the next one,
// even only to the frame's end, put a scene's loads 6-9 MB higher: it stood beside everything
// else the load made.)
//
// Smaller blocks, and blocks it did not make (SDL allocated some before it was installed), go to
// the allocator it was made with.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace engine {

class LargeBlocks {
public:
    /// The allocator that serves the rest.
    struct Fallback {
        void* (*allocate)(size_t) = nullptr;
        void* (*allocateZeroed)(size_t, size_t) = nullptr;
        void* (*reallocate)(void*, size_t) = nullptr;
        void (*free)(void*) = nullptr;
    };
    /// Blocks from this size on are mapped here.
    static constexpr size_t kLarge = size_t{4} << 20;
    static constexpr size_t kHugePage = size_t{2} << 20;

    explicit LargeBlocks(Fallback fallback);
    /// Blocks still in use stay mapped (their owners free them later).
    ~LargeBlocks() = default;
    LargeBlocks(const LargeBlocks&) = delete;
    LargeBlocks& operator=(const LargeBlocks&) = delete;

    void* Allocate(size_t bytes);
    void* AllocateZeroed(size_t count, size_t size);
    void* Reallocate(void* block, size_t bytes);
    void Free(void* block);

    struct Counts {
        size_t liveBlocks = 0;
        size_t liveBytes = 0;  // mapped for blocks in use
        size_t mapped = 0;     // large blocks mapped so far
    };
    Counts Figures() const;

    /// The one serving the process (installed by the platform), or nullptr.
    static LargeBlocks* Process();
    static void SetProcess(LargeBlocks* blocks);

private:
    struct Block {
        std::byte* base = nullptr;
        size_t mapped = 0;  // bytes of the mapping (whole pages)
    };
    // The block's data starts this far into its mapping: a pointer with this offset from a huge
    // page's bound is looked up; any other is not one of ours.
    static constexpr size_t kDataOffset = 64;
    static bool MaybeOurs(const void* p) {
        return (reinterpret_cast<uintptr_t>(p) & (kHugePage - 1)) == kDataOffset;
    }

    // A block of at least `bytes` of data (its pages new: zero).
    void* Take(size_t bytes);
    // The block in use whose data starts at `p` (live_.end(): none); under the mutex.
    std::vector<Block>::iterator Find(const void* p);
    // That block taken out of the list (base nullptr: none).
    Block Remove(const void* p);
    static Block Map(size_t mapped);
    static void Unmap(const Block& b);
    static size_t MappedFor(size_t bytes);

    Fallback fallback_;
    mutable std::mutex mutex_;
    std::vector<Block> live_;
    size_t mappedNew_ = 0;
};

}  // namespace engine
