// Gomory's fractional cutting-plane method for pure integer models with integer data: from the
// relaxation's optimal tableau, a cut from the row whose b has the largest fractional part, a
// new slack, and dual simplex steps until the tableau is optimal again; repeated until the
// optimum is integer, no point is left, or the cut limit is reached.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

#include "integer/integer_model.h"
#include "integer/branch_bound.h"
#include "integer/integer_run.h"

namespace orv::integer {

inline constexpr int kDefaultCutLimit = 100;
// Each cut adds a row and a column to the tableau: beyond this many, a pivot on it is slow.
inline constexpr int kGreatestCutLimit = 1000;

struct GomoryOptions {
    Method lpMethod = Method::TwoPhase;  // for the relaxation
    bool bland = false;
    int cutLimit = kDefaultCutLimit;
    int pivotLimit = 5000;  // dual simplex steps over all cuts
    // What the record and the tableau may take; a run that would grow past it ends with Limit.
    std::size_t memoryBound = kRecordMemoryBound;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // Called before each cut with the number of cuts made; false stops the run (Limit).
    std::function<bool(int cuts)> progress;
};

// Why the method does not apply to the model (a continuous variable, a coefficient or right
// side that is not an integer); empty when it does.
std::string gomoryRefusal(const IntegerModel& model);

IntegerRun gomoryCuts(const IntegerModel& model, const GomoryOptions& options);

}  // namespace orv::integer
