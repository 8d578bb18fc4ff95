// The values that the main window, the settings dialog and the step viewer share for one run of
// the program. Plain data: every window reads and writes the members directly.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "integer/implicit_enumeration.h"
#include "integer/integer_run.h"
#include "kinds/run.h"

namespace orv {

struct WorkbenchState {
    static constexpr std::int16_t kStartSpacing = 50;

    std::int16_t FileType = 0;         // index into the file-type table; 0 = no kind known
    std::string CurrentFile;           // full path of the editor's file, UTF-8; empty = none
    std::int16_t StepIndex = 0;        // page of the step viewer: -1 standard form, 0.. tableaux
    std::int16_t StepCount = 0;        // iterations of the last solve = last tableau page
    std::array<std::int16_t, 2> DisplaySpacing{kStartSpacing, kStartSpacing};  // [0] equations, [1] tableaux
    // The nodes a branch-and-bound run may solve, set in 设定; like the spacings, for this session.
    int NodeLimit = kStartNodeLimit;
    static constexpr int kStartNodeLimit = 2000;  // branch and bound's own default (checked in ui)
    std::string Solved_String_BiaoZhun;
    std::int16_t Solved_Num_FangCheng = 0;
    std::int16_t Solved_Num_x_new = 0;
    std::vector<std::string> Solved_kL;
    std::vector<std::string> Solved_String_Tables;
    // The model text the last solve ran on when it was a linear model; the viewer's practice mode
    // solves it again to go on from a student's own way of breaking a tie, the graphical method
    // draws it and the page of the dual writes its dual.
    std::string Solved_ModelText;
    // The run of the last solve, of whatever kind; the viewer pages through its pages (a
    // two-decimal run's from the members above, as practice may shorten them). Shared, not
    // copied, when a page is drawn from a copy of the state. Nothing before a solve and after a
    // rejected one.
    kinds::Run Solved_Run;
    // The kind of the last solve's model and the methods it ran, as the step viewer's banner names
    // them ("整数规划  分支定界法"); empty before a solve and after a rejected one.
    std::string Solved_Heading;
    // The node of an integer run whose pages were shown last, which the tree page marks (-1 none).
    std::int16_t StepNode = -1;
    // Practice on the tree: how much of each node the pages show while the student works the
    // tree (empty: no practice), as the practice says it.
    std::vector<integer::NodeShown> TreeShown;
    // Practice on the enumeration table: how far the student has come (none: no practice).
    std::optional<integer::TableShown> TableShown;
};

}  // namespace orv
