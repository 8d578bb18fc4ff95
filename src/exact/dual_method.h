// The dual simplex method as a method of its own: the model's ">=" rows are multiplied by -1 so
// that every row has a slack column, the slack basis starts dual feasible (every Cj-Zj <= 0)
// with some b negative, and the dual simplex iteration goes on from there.
#pragma once

#include <string>

#include "exact/exact_simplex.h"

namespace orv::exact {

// Finishes an exact run whose checked model and standard form `result` already holds (the
// record's header filled) by the dual simplex method: records the start and every tableau, the
// user's values, z and the sensitivity at an optimum. A start that is not dual feasible, or a
// model with an "=" row (no slack column to start from), ends with Outcome::Error and the reason,
// naming the methods that apply, in record.error; the start tableau is still recorded when there
// is one.
void solveByDualSimplex(ExactResult& result, const ExactOptions& options);

// The why-words of the summary's last line for a dual simplex run that ended infeasible.
std::string dualInfeasibleWords(const RunRecord& record);

}  // namespace orv::exact
