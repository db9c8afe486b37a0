/*
 * Reads time and memory from the system and reduces samples to a median. sleepUntil and
 * monotonicMs share one clock, so a deadline is simply a reading plus an offset.
 */
#include "Measure.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace bench {

namespace {

double clockMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

} // namespace

double monotonicMs() {
    return clockMs(CLOCK_MONOTONIC);
}

double processCpuMs() {
    return clockMs(CLOCK_PROCESS_CPUTIME_ID);
}

std::size_t residentBytes() {
    // The second field of statm is the resident set, in pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void sleepUntil(double ms) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(ms / 1000.0);
    t.tv_nsec = static_cast<long>(std::fmod(ms, 1000.0) * 1e6);
    // The deadline is absolute, so a sleep broken by a signal resumes with the same value, and a
    // past deadline returns at once.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    // An even count gives the upper middle: {1, 2, 3, 4} yields 3.
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace bench
