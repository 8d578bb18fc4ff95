// Branch and bound for integer models. The root is the model's relaxation, solved by the exact
// simplex (two-phase or Big-M). Each node below it adds its branching row: by default to its
// parent's optimal tableau, written in that basis, and goes on by the dual simplex method; or, as
// a choice, each node solves the relaxation with all its branching rows anew by the root's
// method. Both reach the same optimum; their trees differ only where a node's relaxation has
// several optima, of which the two starts may reach different ones.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

#include "integer/integer_model.h"
#include "integer/integer_run.h"

namespace orv::integer {

inline constexpr int kDefaultNodeLimit = 2000;
inline constexpr int kGreatestNodeLimit = 100000;
// Within orvessa-cli's bound of 512 MB, with room for the output being written.
inline constexpr std::size_t kRecordMemoryBound = std::size_t(256) << 20;
inline constexpr std::size_t kKeptNodeTextBytes = std::size_t(32) << 20;

struct BranchBoundOptions {
    Method lpMethod = Method::TwoPhase;  // BigM or TwoPhase, for every node's relaxation
    bool bland = false;
    // Best-bound: the waiting node whose parent has the best relaxation value goes next (ties:
    // the one created first). Otherwise depth-first, the "<=" child first.
    bool bestBound = false;
    NodeStart nodeStart = NodeStart::Parent;
    int nodeLimit = kDefaultNodeLimit;  // a run that would solve more nodes ends with the outcome Limit
    // What the run's record may take; a run whose record would grow past it ends with Limit.
    std::size_t memoryBound = kRecordMemoryBound;
    // The texts that nodes from their parent's tableau keep as the run makes them (a textbook
    // tree's all); the tableaux beyond them are remade when read. The same texts either way.
    std::size_t keptTextBytes = kKeptNodeTextBytes;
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
