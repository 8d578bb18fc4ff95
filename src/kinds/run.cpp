/*
 * Answers questions about a solved run without the caller knowing which kind of model it came
 * from. The summary and the last step number are found by visiting the run's alternatives. The
 * record and the refusal test ask for one alternative by type and take null as "another kind".
 * Nothing here changes a run or solves anything.
 */
#include "kinds/run.h"

#include "assignment/assignment_narration.h"
#include "assignment/hungarian.h"
#include "dp/dp_method.h"
#include "dp/dp_text.h"
#include "exact/readable.h"
#include "goal/goal_method.h"
#include "integer/integer_run.h"
#include "network/network_run.h"
#include "network/network_text.h"
#include "project/project_method.h"
#include "project/project_text.h"
#include "simplex/run_record.h"
#include "transport/transport_method.h"
#include "transport/transport_text.h"

namespace orv::kinds {

// The pointer is borrowed from the run's shared record, so it must not outlive the last run that
// shares it. It is null for the kinds that are not linear.
const RunRecord* Run::record() const {
    // A two-decimal run answers here even when its record is null; the exact lookup below is only
    // for the other alternatives.
    if (const HundredthsRun* hundredths = get<HundredthsRun>()) return hundredths->record.get();
    return get<RunRecord>();
}

// Only an exact run can count as refused: its record exists but its checked text is empty. A null
// exact run, left by a rejected text, gives false, so Solved::rejected asks the check as well.
bool refused(const Run& run) {
    const RunRecord* exact = run.get<RunRecord>();
    return exact && exact->checked.empty();
}

std::string summaryOf(const Run& run) {
    // Each pointer is tested before use, because a rejected text leaves its alternative null; the
    // summary is then empty.
    return visit(run, Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](const HundredthsRun& r) { return r.results ? r.results->summary : std::string(); },
                          [](const ExactRunPtr& r) { return r ? exact::readableSummary(*r) : std::string(); },
                          [](const IntegerRunPtr& r) { return r ? integer::readableSummary(*r) : std::string(); },
                          [](const GoalRunPtr& r) { return r ? goal::readableGoalSummary(*r) : std::string(); },
                          [](const AssignmentRunPtr& r) { return r ? assignment::assignmentSummary(*r) : std::string(); },
                          [](const TransportRunPtr& r) { return r ? transport::transportSummary(*r) : std::string(); },
                          [](const ProjectRunPtr& r) { return r ? project::projectSummary(*r) : std::string(); },
                          [](const DpRunPtr& r) { return r ? dp::dpSummary(*r) : std::string(); },
                          [](const NetworkRunPtr& r) { return r ? network::networkSummary(*r) : std::string(); },
                      });
}

int lastStepOf(const Run& run) {
    // Casting before subtracting makes an empty list give -1 instead of wrapping round as
    // unsigned.
    const auto lastOf = [](std::size_t count) { return static_cast<int>(count) - 1; };
    // Steps count from 0, so 5 tableaux give 4. A dynamic-programming run with 3 stages gives 3:
    // tables 0 to 2, then the trace.
    return visit(run, Overloaded{
                          [](std::monostate) { return 0; },
                          [](const HundredthsRun& r) { return r.results ? r.results->iterations : 0; },
                          [&](const ExactRunPtr& r) { return r ? lastOf(r->tableaux.size()) : 0; },
                          // Its pages are a tree and its nodes, not a row of tableaux.
                          [](const IntegerRunPtr&) { return 0; },
                          [&](const GoalRunPtr& r) { return r ? lastOf(r->tableaux.size()) : 0; },
                          [](const AssignmentRunPtr&) { return 0; },
                          [&](const TransportRunPtr& r) { return r ? lastOf(r->steps.size()) : 0; },
                          // Its pages are listed by pagesOf, not counted as steps.
                          [](const ProjectRunPtr&) { return 0; },
                          // Its stages' tables are numbered from 0, the trace after them.
                          [](const DpRunPtr& r) { return r ? static_cast<int>(r->stages.size()) : 0; },
                          [](const NetworkRunPtr& r) { return r ? r->stepCount() - 1 : 0; },
                      });
}

}  // namespace orv::kinds
