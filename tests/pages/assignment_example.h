// The textbook's 5 x 5 assignment of least cost (34), solved: the page tests draw it, the window
// tests practise on it.
#pragma once

#include "assignment/hungarian.h"

namespace orv::test {

inline assignment::AssignmentRun textbookAssignment() {
    assignment::AssignmentFault fault;
    const auto model = assignment::parseAssignment(
        "min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6\n", fault);
    return assignment::solveAssignment(*model);
}

}  // namespace orv::test
