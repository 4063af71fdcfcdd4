#include "AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

// The C allocator is counted where nothing else replaces it: not under a sanitizer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VIZE_BENCH_COUNT_MALLOC 0
#else
#define VIZE_BENCH_COUNT_MALLOC 1
extern "C" {
void* __libc_malloc(std::size_t n);
void* __libc_calloc(std::size_t count, std::size_t n);
void* __libc_realloc(void* p, std::size_t n);
void __libc_free(void* p);
}
#endif

namespace {
std::atomic<long> allocations{0};
std::atomic<long> mallocs{0};
std::atomic<bool> tracing{false};
thread_local bool inTrace = false;

// With VIZE_BENCH_ALLOC_TRACE set, each allocation made while tracing is on writes its call
// stack to the standard error (resolved by function name where the library exports it). Never
// inlined: the stack leaves out its own frame and the allocator's, so the first line is the caller.
[[gnu::noinline]] void Trace(std::size_t n, const char* what = "allocation") {
    if (!tracing.load(std::memory_order_relaxed) || inTrace) return;
    inTrace = true;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    std::fprintf(stderr, "-- %s of %zu bytes\n", what, n);
    std::fflush(stderr);
    backtrace_symbols_fd(frames + 2, depth - 2, STDERR_FILENO);
    inTrace = false;
}
}  // namespace

long bench::AllocationCount() { return allocations.load(); }
long bench::MallocCount() {
    return mallocs.load();
}

void bench::TraceAllocations(bool on) {
    static const bool wanted = std::getenv("VIZE_BENCH_ALLOC_TRACE") != nullptr;
    tracing = on && wanted;
}

// malloc and free pair up, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
#if VIZE_BENCH_COUNT_MALLOC
void* TakeBlock(std::size_t n) {
    return __libc_malloc(n);
}
void GiveBlock(void* p) {
    __libc_free(p);
}
#else
void* TakeBlock(std::size_t n) {
    return std::malloc(n);
}
void GiveBlock(void* p) {
    std::free(p);
}
#endif
}  // namespace

void* operator new(std::size_t n) {
    ++allocations;
    Trace(n);
    if (void* p = TakeBlock(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    ++allocations;
    Trace(n);
    if (void* p = TakeBlock(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    GiveBlock(p);
}
void operator delete(void* p, std::size_t) noexcept {
    GiveBlock(p);
}
void operator delete[](void* p) noexcept {
    GiveBlock(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    GiveBlock(p);
}

#if VIZE_BENCH_COUNT_MALLOC
// The C allocator, replaced for the whole process (the shared libraries' calls land here too).
extern "C" {
void* malloc(std::size_t n) {
    ++mallocs;
    Trace(n, "malloc");
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
    ++mallocs;
    Trace(count * n, "malloc");
    return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
    if (n) {
        ++mallocs;
        Trace(n, "malloc");
    }
    return __libc_realloc(p, n);
}
void free(void* p) {
    __libc_free(p);
}
}
#endif
