#pragma once
// Every benchmark program counts heap allocations through a replaced global operator new, so a
// benchmark can report allocations per frame (AllocationCounter.cpp is linked into each one).

namespace bench {
/// Heap allocations made by this process so far.
long AllocationCount();
}  // namespace bench
