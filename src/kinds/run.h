// One solved run of any kind of model. Whatever reads a run (its pages, their words, its summary,
// orvessa-cli's writers, the windows) visits it, so that a new kind of run is a new alternative
// below and the compiler then names every visit that does not yet handle it.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace orv {

struct RunRecord;  // simplex/run_record.h
namespace integer {
struct IntegerRun;  // integer/integer_run.h
}
namespace goal {
struct GoalRun;  // goal/goal_method.h
}
namespace assignment {
struct AssignmentRun;  // assignment/hungarian.h
}
namespace transport {
struct TransportRun;  // transport/transport_method.h
}
namespace project {
struct ProjectRun;  // project/project_method.h
}
namespace dp {
struct DpRun;  // dp/dp_method.h
}
namespace network {
struct NetworkRun;  // network/network_run.h
}

namespace kinds {

// What the two-decimal simplex method leaves: the results of the solve pipeline, as the main
// window copies them into the workbench state, its pages are drawn from them and orvessa-cli
// prints them.
struct HundredthsResults {
    std::string checked;       // String_YuanShi
    std::string standardForm;  // String_BiaoZhun
    int userVariables = 0;     // Num_x_Old
    int columns = 0;           // Num_x_new
    int rows = 0;              // Num_FangCheng
    int signLines = 0;         // Num_x_ZiYou
    std::string loopTimes;     // LoopTimes
    int iterations = 0;        // LoopTimes as a number: the last tableau page
    std::vector<std::string> tableaux;  // String_Tables, after an empty element 0
    std::vector<std::string> pivots;    // kL, after an empty element 0
    std::string values;        // String_OldX
    std::string z;             // Z_Value
    std::string error;         // String_Error
    bool slackStart = false;   // StartsFromSlackBasis
    std::string summary;       // the summary box's lines; empty when the model was rejected
};

// The two-decimal method's run: its results and their record, which its words and picture read.
struct HundredthsRun {
    std::shared_ptr<const HundredthsResults> results;
    std::shared_ptr<const RunRecord> record;
};

// The alternatives: nothing solved; a linear model by the two-decimal method; a linear model by
// an exact method (Big-M, two-phase, dual simplex), its record; an integer or 0-1 model; a goal
// model; an assignment matrix; a transportation table; a project network; a dynamic-programming
// problem; a network. A rejected text's alternative tells its kind: its pointer is then null (a
// HundredthsRun and an integer run keep what the rejection left, which orvessa-cli writes).
using ExactRunPtr = std::shared_ptr<const RunRecord>;
using IntegerRunPtr = std::shared_ptr<const integer::IntegerRun>;
using GoalRunPtr = std::shared_ptr<const goal::GoalRun>;
using AssignmentRunPtr = std::shared_ptr<const assignment::AssignmentRun>;
using TransportRunPtr = std::shared_ptr<const transport::TransportRun>;
using ProjectRunPtr = std::shared_ptr<const project::ProjectRun>;
using DpRunPtr = std::shared_ptr<const dp::DpRun>;
using NetworkRunPtr = std::shared_ptr<const network::NetworkRun>;
using RunAlternatives = std::variant<std::monostate, HundredthsRun, ExactRunPtr, IntegerRunPtr, GoalRunPtr, AssignmentRunPtr,
                                     TransportRunPtr, ProjectRunPtr, DpRunPtr, NetworkRunPtr>;

class Run {
public:
    Run() = default;
    template <class Alternative,
              class = std::enable_if_t<std::is_constructible_v<RunAlternatives, Alternative&&> &&
                                       !std::is_same_v<std::decay_t<Alternative>, Run>>>
    Run(Alternative&& held) : held_(std::forward<Alternative>(held)) {}

    // True when a run is held (not before any solve, not after a rejected one).
    explicit operator bool() const { return !std::holds_alternative<std::monostate>(held_); }

    // The held run of type T (integer::IntegerRun, goal::GoalRun, assignment::AssignmentRun,
    // transport::TransportRun, project::ProjectRun, dp::DpRun, network::NetworkRun, HundredthsRun,
    // or RunRecord for an exact method's run); null when
    // the run is of another kind.
    template <class T>
    const T* get() const {
        if constexpr (std::is_same_v<T, HundredthsRun>) {
            return std::get_if<HundredthsRun>(&held_);
        } else {
            const auto* held = std::get_if<std::shared_ptr<const T>>(&held_);
            return held ? held->get() : nullptr;
        }
    }

    // The record of a linear run: the exact method's, or the two-decimal run's own.
    const RunRecord* record() const;

    const RunAlternatives& alternatives() const { return held_; }

private:
    RunAlternatives held_;
};

// Lets one visit take the overloaded lambdas of each alternative: visit(run, Overloaded{...}).
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

template <class Visitor>
decltype(auto) visit(const Run& run, Visitor&& visitor) {
    return std::visit(std::forward<Visitor>(visitor), run.alternatives());
}

// True when the solve refused the model its check had accepted (an exact run too large to hold).
bool refused(const Run& run);

// The run's summary, as its summary box shows it (lines ending with CR LF).
std::string summaryOf(const Run& run);

// The number of the run's last tableau or step: what the workbench keeps as StepCount.
int lastStepOf(const Run& run);

}  // namespace kinds
}  // namespace orv
