/*
 * Requests of kLarge bytes or more each get a mapping of their own; smaller ones go straight to
 * the fallback allocator. The live mappings are kept in one list under a mutex, and a pointer that
 * comes back is looked up there to decide which side resizes or frees it. Mapping, unmapping and
 * fallback calls run with the mutex released.
 */
#include "engine/core/LargeBlocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {

namespace {
std::atomic<LargeBlocks*> process{nullptr};
constexpr size_t kPage = 4096;
}  // namespace

LargeBlocks::LargeBlocks(Fallback fallback) : fallback_(fallback) {}

// Acquire pairs with the release in SetProcess: a thread that sees the pointer also sees the
// object fully built.
LargeBlocks* LargeBlocks::Process() { return process.load(std::memory_order_acquire); }
void LargeBlocks::SetProcess(LargeBlocks* blocks) { process.store(blocks, std::memory_order_release); }

// A request of 4194304 bytes plus the 64 of offset rounds up to 1025 pages, 4198400 bytes. Near
// SIZE_MAX the sum wraps to a small result, which Take detects.
size_t LargeBlocks::MappedFor(size_t bytes) { return (bytes + kDataOffset + kPage - 1) / kPage * kPage; }

LargeBlocks::Block LargeBlocks::Map(size_t mapped) {
    // Mapped a huge page larger, then cut to the bound inside.
    void* at = mmap(nullptr, mapped + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return {};
    auto* raw = static_cast<std::byte*>(at);
    const uintptr_t address = reinterpret_cast<uintptr_t>(raw);
    // With raw 0x5000 past a bound, base lies 0x1FB000 further on. The outer mask turns a full
    // huge page into 0 when raw is already on a bound.
    std::byte* base = raw + ((kHugePage - (address & (kHugePage - 1))) & (kHugePage - 1));
    if (base > raw) munmap(raw, static_cast<size_t>(base - raw));
    const size_t tail = kHugePage - static_cast<size_t>(base - raw);
    if (tail > 0) munmap(base + mapped, tail);
    // Only the whole huge pages: asked for over a partial one too, the system fills all of it.
    if (const size_t whole = mapped / kHugePage * kHugePage; whole > 0) madvise(base, whole, MADV_HUGEPAGE);
    return {base, mapped};
}

void LargeBlocks::Unmap(const Block& b) {
    if (b.base) munmap(b.base, b.mapped);
}

void* LargeBlocks::Take(size_t bytes) {
    const size_t mapped = MappedFor(bytes);
    if (mapped < bytes) return nullptr;  // (a size that wraps)
    const Block block = Map(mapped);
    if (!block.base) return nullptr;
    std::lock_guard lock(mutex_);
    live_.push_back(block);
    ++mappedNew_;
    return block.base + kDataOffset;
}

std::vector<LargeBlocks::Block>::iterator LargeBlocks::Find(const void* p) {
    return std::find_if(live_.begin(), live_.end(), [p](const Block& b) { return b.base + kDataOffset == p; });
}

// The last entry fills the gap, so the list keeps no order.
LargeBlocks::Block LargeBlocks::Remove(const void* p) {
    const auto it = Find(p);
    if (it == live_.end()) return {};
    const Block b = *it;
    *it = live_.back();
    live_.pop_back();
    return b;
}

void* LargeBlocks::Allocate(size_t bytes) {
    return bytes < kLarge ? fallback_.allocate(bytes) : Take(bytes);
}

void* LargeBlocks::AllocateZeroed(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const size_t bytes = count * size;
    return bytes < kLarge ? fallback_.allocateZeroed(count, size) : Take(bytes);  // (new pages are zero)
}

void* LargeBlocks::Reallocate(void* block, size_t bytes) {
    if (!block) return Allocate(bytes);
    if (!MaybeOurs(block)) return fallback_.reallocate(block, bytes);
    size_t had = 0;
    {
        // The lock ends with this scope because Allocate and Free below take the same
        // non-recursive mutex.
        std::lock_guard lock(mutex_);
        if (const auto it = Find(block); it != live_.end()) had = it->mapped - kDataOffset;
    }
    if (had == 0) return fallback_.reallocate(block, bytes);
    if (bytes <= had) return block;  // (a smaller one keeps its block)
    void* moved = Allocate(bytes);
    if (!moved) return nullptr;  // the old block stays as it was
    std::memcpy(moved, block, had);
    Free(block);
    return moved;
}

void LargeBlocks::Free(void* block) {
    if (!block) return;
    Block freed;
    if (MaybeOurs(block)) {
        std::lock_guard lock(mutex_);
        freed = Remove(block);
    }
    if (!freed.base) {
        fallback_.free(block);  // (the offset was chance)
        return;
    }
    // Unmapped only after leaving the list: the system may hand the same address to another thread
    // at once, and two entries would then share it.
    Unmap(freed);
}

LargeBlocks::Counts LargeBlocks::Figures() const {
    std::lock_guard lock(mutex_);
    Counts c;
    c.liveBlocks = live_.size();
    for (const Block& b : live_) c.liveBytes += b.mapped;
    c.mapped = mappedNew_;
    return c;
}

}  // namespace engine
