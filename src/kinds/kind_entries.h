// Each kind's check and solve, as its entry in the table of model kinds names them: one file a
// kind, beside the table (model_kinds.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "kinds/model_kinds.h"

namespace orv::kinds {

// Every kind reads a text by one rule, the linear checker's: its lines end with CR LF, so a lone
// CR or LF is a character of its line, which every language refuses as illegal where it stands;
// and no text beyond the bounds of every model text (beyondTextBounds) is read at all. The text
// as the kinds' own readers, which also take a lone LF as a line end, must read it: each lone CR
// or LF made a control character that they refuse at the same place; the text itself when it
// has none (then `storage` is not used).
const std::string& asReadByEveryKind(const std::string& text, std::string& storage);
// Nothing when the text is within the bounds; else the checker's "模型太大，超出处理范围！" shown
// to the sink and the place (the raw line that is too long, or none) returned.
std::optional<FaultPlace> tooLargeText(const std::string& text, MessageSink& sink);

// Each kind's maker of variants, in its file beside its check and solve.
extern const VariantMaker kLinearVariants;
extern const VariantMaker kIntegerVariants;
extern const VariantMaker kGoalVariants;
extern const VariantMaker kTransportVariants;
extern const VariantMaker kAssignmentVariants;
extern const VariantMaker kProjectVariants;
extern const VariantMaker kDpVariants;
extern const VariantMaker kNetworkVariants;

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
// Project networks (project.cpp): the activity network, its times, the critical path and PERT.
Checked checkProject(const std::string& text, MessageSink& sink);
Run solveProject(const std::string& text, const Checked& checked, const SolveRequest& request);
// Dynamic-programming problems (dp.cpp): the backward method, a table a stage.
Checked checkDp(const std::string& text, MessageSink& sink);
Run solveDp(const std::string& text, const Checked& checked, const SolveRequest& request);
// Networks (network.cpp): shortest paths, spanning trees, flows.
Checked checkNetwork(const std::string& text, MessageSink& sink);
Run solveNetwork(const std::string& text, const Checked& checked, const SolveRequest& request);
std::string networkMethodTitle(const std::string& text);
bool networkTakesTreeMethod(const std::string& text);
std::optional<std::string> networkOptionRefusal(const std::string& text, const std::vector<std::string>& given,
                                                const SolveChoices& chosen);

}  // namespace orv::kinds
