// The probes' clock: monotonic, so a clock step during a run cannot skew it.
#pragma once

#include <time.h>

inline double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
