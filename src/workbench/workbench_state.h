// The values that the main window, the settings dialog and the step viewer share for one run of
// the program. Plain data: every window reads and writes the members directly.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv {

struct RunRecord;  // the core's record of a run; whoever reads it includes simplex/run_record.h
namespace integer {
struct IntegerRun;  // an integer model's run; whoever reads it includes integer/integer_run.h
}
namespace goal {
struct GoalRun;  // a goal-programming run; whoever reads it includes goal/goal_method.h
}
namespace assignment {
struct AssignmentRun;  // an assignment model's run; see assignment/hungarian.h
}
namespace transport {
struct TransportRun;  // a transportation table's run; see transport/transport_method.h
}

struct WorkbenchState {
    static constexpr std::int16_t kStartSpacing = 50;

    std::int16_t FileType = 0;         // index into the file-type table; 0 = no kind known
    std::string CurrentFile;           // full path of the editor's file, UTF-8; empty = none
    std::int16_t StepIndex = 0;        // page of the step viewer: -1 standard form, 0.. tableaux
    std::int16_t StepCount = 0;        // iterations of the last solve = last tableau page
    std::array<std::int16_t, 2> DisplaySpacing{kStartSpacing, kStartSpacing};  // [0] equations, [1] tableaux
    std::string Solved_String_BiaoZhun;
    std::int16_t Solved_Num_FangCheng = 0;
    std::int16_t Solved_Num_x_new = 0;
    std::vector<std::string> Solved_kL;
    std::vector<std::string> Solved_String_Tables;
    // The model text the last solve ran on; the viewer's practice mode solves it again to go on
    // from a student's own way of breaking a tie, and the graphical method draws it.
    std::string Solved_ModelText;
    // The record of the last solve when it ran an exact method (Big-M, two-phase); the viewer
    // then draws its pages from it instead of from the two-decimal members above. Shared, not
    // copied, when a page is drawn from a copy of the state.
    std::shared_ptr<const RunRecord> Solved_ExactRun;
    // The record of the last solve when it ran the two-decimal method, beside the members above
    // for what they do not hold (the values, z, the error text): the viewer tells each page in
    // words from it. Null after an exact solve and when no solve has reached the tableaux.
    std::shared_ptr<const RunRecord> Solved_HundredthsRun;
    // The run of the last solve when the model was an integer model (branch and bound or cuts);
    // the viewer then pages through its tree and nodes or its cuts. `StepNode` is the node whose
    // pages were shown last, which the tree page marks (-1 none).
    std::shared_ptr<const integer::IntegerRun> Solved_IntegerRun;
    std::int16_t StepNode = -1;
    // Practice on the tree: while on, the tree page shows only the nodes reached so far (the root
    // and the children of each node whose fate was named right) and hides the fates not yet named.
    bool TreePractice = false;
    std::vector<bool> RevealedNodes;
    // The run of the last solve when the editor held a goal-programming model; the viewer then
    // draws its pages, and the members above stay empty.
    std::shared_ptr<const goal::GoalRun> Solved_GoalRun;
    // Practice on the enumeration table: the row whose marks the student fills in, hidden on the
    // table page (-1 none).
    int EnumerationPracticeRow = -1;
    // The run of the last solve when the editor held an assignment model; the viewer then pages
    // through its matrices instead (page -1 its starting matrix).
    std::shared_ptr<const assignment::AssignmentRun> Solved_AssignmentRun;
    // The run of the last solve when the editor held a transportation table: the viewer then pages
    // through its cost table (page -1) and its steps (pages 0 ..) instead.
    std::shared_ptr<const transport::TransportRun> Solved_TransportRun;
};

}  // namespace orv
