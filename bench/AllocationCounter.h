#pragma once
// Every benchmark program counts heap allocations through a replaced global operator new, so a
// benchmark can report allocations per frame (AllocationCounter.cpp is linked into each one). It
// counts the C allocator apart: malloc, calloc and realloc called by anything but operator new
// (Box2D's b2Alloc, SDL, the font and image libraries), through glibc's own entry points.

namespace bench {
/// Heap allocations made through operator new by this process so far.
long AllocationCount();
/// Blocks taken from malloc, calloc or realloc (a realloc to size 0 aside) by this process so
/// far, operator new's own left out; 0 where the C allocator is not counted (a sanitizer build).
long MallocCount();
/// Turns the allocation trace on or off (it only writes with VIZE_BENCH_ALLOC_TRACE set): each
/// allocation's call stack to the standard error, "-- malloc of" for the C allocator's.
void TraceAllocations(bool on);
}  // namespace bench
