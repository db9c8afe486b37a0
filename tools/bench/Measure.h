#pragma once

#include <cstddef>
#include <vector>

namespace bench {

/// Milliseconds on the system's monotonic clock, which every process reads alike, so a parent and its
/// child can compare their readings.
double monotonicMs();
/// Processor time that this process has used, all its threads together.
double processCpuMs();
/// Resident memory of this process.
std::size_t residentBytes();
/// Sleeps until the monotonic clock reads `ms`.
void sleepUntil(double ms);

double median(std::vector<double> values);

constexpr double MIB = 1024.0 * 1024.0;

} // namespace bench
