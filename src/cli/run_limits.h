// The deadline that --time-limit sets: every run it can stop (the solve, the grading of
// --check-pivots, the writing of a long result) stops at the same time.
#pragma once

#include <chrono>
#include <optional>

namespace orv::cli {

using Deadline = std::optional<std::chrono::steady_clock::time_point>;

// A limit that --time-limit takes: a finite number of seconds above 0.
bool validTimeLimit(double seconds);

// The time `seconds` from now; none for 0 or a limit beyond any real run (a year and more),
// which the clock could not even hold for the largest values.
Deadline deadlineAfter(double seconds);

inline bool passed(const Deadline& deadline) {
    return deadline && std::chrono::steady_clock::now() >= *deadline;
}

}  // namespace orv::cli
