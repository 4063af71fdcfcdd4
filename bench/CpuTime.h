#pragma once
// Processor time of the whole process (every thread, a driver's included). The machines that
// run the benchmarks are shared with builds: time spent waiting for a processor is not the
// program's cost, so the figures that compare two loops also compare their processor time.

#include <ctime>

namespace bench {
inline double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
}  // namespace bench
