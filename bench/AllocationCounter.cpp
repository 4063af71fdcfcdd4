#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<bool> tracing{false};
thread_local bool inTrace = false;

// With VIZE_BENCH_ALLOC_TRACE set, each allocation made while tracing is on writes its call
// stack to the standard error (resolved by function name where the library exports it).
void Trace(std::size_t n) {
    if (!tracing.load(std::memory_order_relaxed) || inTrace) return;
    inTrace = true;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    std::fprintf(stderr, "-- allocation of %zu bytes\n", n);
    std::fflush(stderr);
    backtrace_symbols_fd(frames + 2, depth - 2, STDERR_FILENO);
    inTrace = false;
}
}  // namespace

long bench::AllocationCount() { return allocations.load(); }

void bench::TraceAllocations(bool on) {
    static const bool wanted = std::getenv("VIZE_BENCH_ALLOC_TRACE") != nullptr;
    tracing = on && wanted;
}

// malloc and free pair up, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++allocations;
    Trace(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    ++allocations;
    Trace(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
