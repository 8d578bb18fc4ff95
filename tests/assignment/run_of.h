// The run of a model text, as the tests of the assignment core make it.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "assignment/hungarian.h"

namespace orv::assignment {

// The textbook's 5 x 5 example.
inline const char* const kTextbook = "min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6\n";

inline AssignmentRun runOf(const std::string& text) {
    AssignmentFault fault;
    const auto model = parseAssignment(text, fault);
    EXPECT_TRUE(model) << fault.message;
    return model ? solveAssignment(*model) : AssignmentRun{};
}

}  // namespace orv::assignment
