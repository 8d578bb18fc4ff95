// Practice on the branch-and-bound tree: the student names the variable a node branches on and
// the fate of a node; each answer is judged with its reason, as the pivot practice judges a pivot.
#pragma once

#include <string>

#include "integer/integer_run.h"

namespace orv::practice {

struct TreeVerdict {
    bool right = false;
    std::string reason;
};

// `position` is the variable's position (1 for x1). Judged against the run's own rule: the
// integer variable with the largest fractional part, ties to the smallest index.
TreeVerdict judgeBranchVariable(const integer::IntegerRun& run, int node, int position);

// The fate the student names for the node.
TreeVerdict judgeNodeFate(const integer::IntegerRun& run, int node, integer::NodeFate fate);

}  // namespace orv::practice
