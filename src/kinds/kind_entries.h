// Each kind's check and solve, as its entry in the table of model kinds names them: one file a
// kind, beside the table (model_kinds.cpp).
#pragma once

#include <string>

#include "common/message_sink.h"
#include "kinds/model_kinds.h"

namespace orv::kinds {

// Linear models (linear.cpp): the linear checker; the two-decimal method or an exact one.
Checked checkLinear(const std::string& text, MessageSink& sink);
Run solveLinear(const std::string& text, const Checked& checked, const SolveRequest& request);
// Integer and 0-1 models (integer.cpp): branch and bound, Gomory's cuts, implicit enumeration.
Checked checkInteger(const std::string& text, MessageSink& sink);
Run solveInteger(const std::string& text, const Checked& checked, const SolveRequest& request);
// Goal models (goal.cpp): the goal-programming simplex method.
Checked checkGoal(const std::string& text, MessageSink& sink);
Run solveGoal(const std::string& text, const Checked& checked, const SolveRequest& request);
// Transportation tables (transport.cpp): the table method.
Checked checkTransport(const std::string& text, MessageSink& sink);
Run solveTransport(const std::string& text, const Checked& checked, const SolveRequest& request);
// Assignment matrices (assignment.cpp): the Hungarian method.
Checked checkAssignment(const std::string& text, MessageSink& sink);
Run solveAssignment(const std::string& text, const Checked& checked, const SolveRequest& request);

}  // namespace orv::kinds
