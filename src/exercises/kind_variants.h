// Each kind's part of making variants, over its core run: how a variant's run must be like the
// template's, which of its numbers a student writes (each within the bounds), its compact answer
// and the blank tables of its worksheet. The table of model kinds hands these to the search.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exercises/exercise.h"
#include "exercises/nice_bounds.h"

namespace orv {
struct RunRecord;
namespace integer {
struct IntegerRun;
}
namespace goal {
struct GoalRun;
}
namespace assignment {
struct AssignmentRun;
}
namespace transport {
struct TransportRun;
}
namespace project {
struct ProjectRun;
}
namespace dp {
struct DpRun;
}
namespace network {
struct NetworkRun;
}
}  // namespace orv

namespace orv::exercises {

// Each `unlike` gives the first way the variant's run is not like the template's, in words for
// the message of a search that gives up ("迭代次数与原题相差超过1次"); each `beyond` the first
// number a student would write that is beyond the bounds (beyondReason).

// Linear models, by any method: the same outcome, as many iterations within one.
std::optional<std::string> unlikeLinear(const RunRecord& model, const RunRecord& variant);
std::optional<std::string> beyondLinear(const RunRecord& run, const NiceBounds& bounds);
// `names`: the user's variables in position order ("x1", "x12").
CompactAnswer linearAnswer(const RunRecord& run, const std::vector<std::string>& names);
BlankFrames linearFrames(const RunRecord& run);

// Integer and 0-1 models: the same outcome; a tree within two nodes, or as many cuts within one.
std::optional<std::string> unlikeInteger(const integer::IntegerRun& model, const integer::IntegerRun& variant);
std::optional<std::string> beyondInteger(const integer::IntegerRun& run, const NiceBounds& bounds);
CompactAnswer integerAnswer(const integer::IntegerRun& run);
BlankFrames integerFrames(const integer::IntegerRun& run);

// Goal models: the same outcome and the same goals met, priority by priority.
std::optional<std::string> unlikeGoal(const goal::GoalRun& model, const goal::GoalRun& variant);
std::optional<std::string> beyondGoal(const goal::GoalRun& run, const NiceBounds& bounds);
CompactAnswer goalAnswer(const goal::GoalRun& run);
BlankFrames goalFrames(const goal::GoalRun& run);

// Assignment matrices: the same outcome, an adjustment where the template has one (none where
// it has none), one optimum where the template has one.
std::optional<std::string> unlikeAssignment(const assignment::AssignmentRun& model, const assignment::AssignmentRun& variant);
std::optional<std::string> beyondAssignment(const assignment::AssignmentRun& run, const NiceBounds& bounds);
CompactAnswer assignmentAnswer(const assignment::AssignmentRun& run);
BlankFrames assignmentFrames(const assignment::AssignmentRun& run);

// Transportation tables: the same outcome, a closed-loop adjustment where the template has one
// (none where it has none).
std::optional<std::string> unlikeTransport(const transport::TransportRun& model, const transport::TransportRun& variant);
std::optional<std::string> beyondTransport(const transport::TransportRun& run, const NiceBounds& bounds);
CompactAnswer transportAnswer(const transport::TransportRun& run);
BlankFrames transportFrames(const transport::TransportRun& run);

// Project networks: as many critical paths as the template's.
std::optional<std::string> unlikeProject(const project::ProjectRun& model, const project::ProjectRun& variant);
std::optional<std::string> beyondProject(const project::ProjectRun& run, const NiceBounds& bounds);
CompactAnswer projectAnswer(const project::ProjectRun& run);
BlankFrames projectFrames(const project::ProjectRun& run);

// Dynamic programming: the same outcome and as many optimal policies.
std::optional<std::string> unlikeDp(const dp::DpRun& model, const dp::DpRun& variant);
std::optional<std::string> beyondDp(const dp::DpRun& run, const NiceBounds& bounds);
CompactAnswer dpAnswer(const dp::DpRun& run);
BlankFrames dpFrames(const dp::DpRun& run);

// Networks: the same outcome; a shortest path unique, or not, as the template's (no tie for the
// next P label either); Floyd's matrices changing as many entries within two; the minimum tree
// unique, or not, as the template's; a flow found in as many rounds within one (and the value
// asked reached, or not, as the template's).
std::optional<std::string> unlikeNetwork(const network::NetworkRun& model, const network::NetworkRun& variant);
std::optional<std::string> beyondNetwork(const network::NetworkRun& run, const NiceBounds& bounds);
CompactAnswer networkAnswer(const network::NetworkRun& run);
BlankFrames networkFrames(const network::NetworkRun& run);

// The names of a linear-language text's variables in position order, read off its objective
// ("x1", "x2"; "x11", "x12" in a double-index model); x1..xn when they cannot be read so.
std::vector<std::string> variableNames(const std::string& text, int count);

// "一", "二", ... "九十九": a number in Chinese numerals, for labels that must hold no digit.
std::string chineseNumeral(int n);

}  // namespace orv::exercises
