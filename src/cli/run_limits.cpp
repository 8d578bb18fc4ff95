/*
 * Turns a number of seconds into a point on the steady clock, or into no deadline at all.
 */
#include "cli/run_limits.h"

#include <cmath>

namespace orv::cli {

namespace {
constexpr double kLongestLimit = 365.0 * 24 * 3600;
}

bool validTimeLimit(double seconds) { return std::isfinite(seconds) && seconds > 0; }

Deadline deadlineAfter(double seconds) {
    // Tested before the conversion below, whose integer ticks cannot hold every double.
    if (!validTimeLimit(seconds) || seconds >= kLongestLimit) return std::nullopt;
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace orv::cli
