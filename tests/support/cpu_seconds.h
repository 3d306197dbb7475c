#pragma once

#include <time.h>

namespace rv::testing {

// The processor time this process has used so far, in seconds. A test that bounds how long the
// program works reads this rather than the wall clock: other work on a busy machine does not count.
inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace rv::testing
