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

LargeBlocks::~LargeBlocks() { GiveBack(); }

LargeBlocks* LargeBlocks::Process() { return process.load(std::memory_order_acquire); }
void LargeBlocks::SetProcess(LargeBlocks* blocks) { process.store(blocks, std::memory_order_release); }

size_t LargeBlocks::MappedFor(size_t bytes) { return (bytes + kDataOffset + kPage - 1) / kPage * kPage; }

LargeBlocks::Block LargeBlocks::Map(size_t mapped) {
    // Mapped a huge page larger, then cut to the bound inside.
    void* at = mmap(nullptr, mapped + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return {};
    auto* raw = static_cast<std::byte*>(at);
    const uintptr_t address = reinterpret_cast<uintptr_t>(raw);
    std::byte* base = raw + ((kHugePage - (address & (kHugePage - 1))) & (kHugePage - 1));
    if (base > raw) munmap(raw, static_cast<size_t>(base - raw));
    const size_t tail = static_cast<size_t>(raw + mapped + kHugePage - (base + mapped));
    if (tail > 0) munmap(base + mapped, tail);
    // Only the whole huge pages: asked for over a partial one too, the system fills all of it.
    if (const size_t whole = mapped / kHugePage * kHugePage; whole > 0) madvise(base, whole, MADV_HUGEPAGE);
    return {base, mapped};
}

void LargeBlocks::Unmap(const Block& b) {
    if (b.base) munmap(b.base, b.mapped);
}

void* LargeBlocks::Take(size_t bytes, bool& fresh) {
    const size_t mapped = MappedFor(bytes);
    if (mapped < bytes) return nullptr;  // (a size that wraps)
    Block block;
    {
        std::lock_guard lock(mutex_);
        if (kept_.base && kept_.mapped >= mapped) {
            // Its pages are in already; what it has beyond this block goes back.
            block = kept_;
            kept_ = {};
            if (block.mapped > mapped) {
                munmap(block.base + mapped, block.mapped - mapped);
                block.mapped = mapped;
            }
            live_.push_back(block);
            ++reused_;
            fresh = false;
            return block.base + kDataOffset;
        }
        // Not held beside a new one.
        Unmap(kept_);
        kept_ = {};
    }
    block = Map(mapped);
    if (!block.base) return nullptr;
    std::lock_guard lock(mutex_);
    live_.push_back(block);
    ++mappedNew_;
    fresh = true;
    return block.base + kDataOffset;
}

LargeBlocks::Block LargeBlocks::Remove(const void* p) {
    for (auto it = live_.begin(); it != live_.end(); ++it) {
        if (it->base + kDataOffset != p) continue;
        const Block b = *it;
        *it = live_.back();
        live_.pop_back();
        return b;
    }
    return {};
}

void* LargeBlocks::Allocate(size_t bytes) {
    if (bytes < kLarge) return fallback_.allocate(bytes);
    bool fresh = false;
    return Take(bytes, fresh);
}

void* LargeBlocks::AllocateZeroed(size_t count, size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    const size_t bytes = count * size;
    if (bytes < kLarge) return fallback_.allocateZeroed(count, size);
    bool fresh = false;
    void* p = Take(bytes, fresh);
    if (p && !fresh) std::memset(p, 0, bytes);
    return p;
}

void* LargeBlocks::Reallocate(void* block, size_t bytes) {
    if (!block) return Allocate(bytes);
    if (!MaybeOurs(block)) return fallback_.reallocate(block, bytes);
    size_t had = 0;
    {
        std::lock_guard lock(mutex_);
        for (const Block& b : live_)
            if (b.base + kDataOffset == block) had = b.mapped - kDataOffset;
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
    Block goes;
    bool ours = false;
    if (MaybeOurs(block)) {
        std::lock_guard lock(mutex_);
        Block freed = Remove(block);
        ours = freed.base != nullptr;
        if (ours) {
            // The larger of it and the one kept stays: it serves more of the next ones.
            if (kept_.base && kept_.mapped > freed.mapped) std::swap(freed, kept_);
            goes = kept_;
            kept_ = freed;
            keptFrames_ = 0;
        }
    }
    if (!ours) {
        fallback_.free(block);  // (the offset was chance)
        return;
    }
    Unmap(goes);
}

void LargeBlocks::FrameEnded() {
    Block goes;
    {
        std::lock_guard lock(mutex_);
        if (!kept_.base || ++keptFrames_ < kKeptFrames) return;
        goes = kept_;
        kept_ = {};
    }
    Unmap(goes);
}

void LargeBlocks::GiveBack() {
    Block goes;
    {
        std::lock_guard lock(mutex_);
        goes = kept_;
        kept_ = {};
    }
    Unmap(goes);
}

LargeBlocks::Counts LargeBlocks::Figures() const {
    std::lock_guard lock(mutex_);
    Counts c;
    c.liveBlocks = live_.size();
    for (const Block& b : live_) c.liveBytes += b.mapped;
    c.keptBytes = kept_.mapped;
    c.reused = reused_;
    c.mapped = mappedNew_;
    return c;
}

}  // namespace engine
