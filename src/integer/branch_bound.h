// Branch and bound for integer models: each node's relaxation is the model's relaxation with the
// node's branching rows added, solved anew by the exact simplex (two-phase or Big-M), so that
// every node has its own full record of tableaux.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "integer/integer_model.h"
#include "integer/integer_run.h"

namespace orv::integer {

struct BranchBoundOptions {
    Method lpMethod = Method::TwoPhase;  // BigM or TwoPhase, for every node's relaxation
    bool bland = false;
    // Best-bound: the waiting node whose parent has the best relaxation value goes next (ties:
    // the one created first). Otherwise depth-first, the "<=" child first.
    bool bestBound = false;
    int nodeLimit = 2000;  // a run that would solve more nodes ends with the outcome Limit
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // Called before each node with the number of nodes solved; false stops the run (Limit).
    std::function<bool(int nodes)> progress;
};

// The variable to branch on: among the integer variables whose value is not an integer, the one
// with the largest fractional part (v - floor(v)), ties to the smallest position; 0 when every
// integer variable has an integer value. `values` are fraction texts in position order.
int branchingVariable(const IntegerModel& model, const std::vector<std::string>& values);

IntegerRun branchAndBound(const IntegerModel& model, const BranchBoundOptions& options);

}  // namespace orv::integer
