// Where the step viewer finds a goal run's graphical method among its pages.
#pragma once

#include <optional>

#include "workbench/workbench_state.h"

namespace orv {

// The viewer's number of the first graph page of the state's goal run; nothing when the state
// holds no goal run or its run cannot be drawn.
std::optional<int> firstGoalGraphPage(const WorkbenchState& state);

}  // namespace orv
