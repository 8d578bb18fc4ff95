// Every tableau of a goal-programming run told in a textbook's words: which priority row chose the
// entering column and why the higher rows allow it, the ratio test, and why the run stops.
#pragma once

#include <string>
#include <vector>

#include "goal/goal_method.h"

namespace orv::goal {

// One text per tableau, in order; sentences separated by "\n", no line end after the last.
std::vector<std::string> narrateGoal(const GoalRun& run);

// What the standard form is made of, for the page before the first tableau.
std::string narrateGoalForm(const GoalRun& run);

}  // namespace orv::goal
