#pragma once
// Every benchmark program counts heap allocations through a replaced global operator new, so a
// benchmark can report allocations per frame (AllocationCounter.cpp is linked into each one).

namespace bench {
/// Heap allocations made by this process so far.
long AllocationCount();
/// Turns the allocation trace on or off (it only writes with VIZE_BENCH_ALLOC_TRACE set): each
/// allocation's call stack to the standard error.
void TraceAllocations(bool on);
}  // namespace bench
