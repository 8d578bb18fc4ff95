// Practice on an assignment run: the student circles the independent zeros and draws the covering
// lines; each click is judged with its reason. The student's own ◎ decide the lines and the
// matrices that follow, so the run practised may differ from the method's own where a tie allows.
#pragma once

#include <string>

#include "assignment/hungarian.h"
#include "assignment/hungarian_steps.h"

namespace orv::assignment {

class AssignmentPractice {
public:
    enum class Stage {
        Circle,      // circling zeros on the last page
        DrawLines,   // drawing the covering lines on the last page
        Finished,    // a full assignment: the last page shows it
        Infeasible,  // the lines leave only forbidden pairs uncovered
    };

    struct Verdict {
        bool right = false;
        std::string text;
    };

    // Starts from the run's reduced matrix; `run` must have come past its column reduction.
    explicit AssignmentPractice(const AssignmentRun& run);

    Stage stage() const { return stage_; }
    // The run as far as the student has made it: its last page is the one being worked on.
    const AssignmentRun& run() const { return run_; }

    // Circles the zero at the cell (rows and columns from 0), or says why not.
    Verdict circle(Cell cell);
    // Draws a line through row `index` (or column), or says why not.
    Verdict drawLine(bool row, int index);
    // What to do next, and why.
    std::string hint() const;

private:
    bool open(int r, int c) const;
    int mostCircles(int skipRow = -1, int skipColumn = -1) const;
    // The marking rule's result for the ◎ circled in this round.
    AssignmentStep expectedCover() const;
    // A new trial assignment on the last matrix, no ◎ yet.
    void startCircling();
    void endCircling();
    void endLines();
    AssignmentStep& current() { return run_.steps.back(); }
    const AssignmentStep& current() const { return run_.steps.back(); }

    AssignmentRun run_;
    Matrix cost_;
    std::vector<int> columnOf_;  // row -> column of its ◎ this round, -1
    std::vector<int> rowOf_;     // column -> row of its ◎, -1
    Stage stage_ = Stage::Circle;
};

}  // namespace orv::assignment
