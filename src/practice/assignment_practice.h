// Practice on an assignment run, one answer at a time, as the Hungarian method is worked by hand
// after the two reductions: the student circles the independent zeros (a click on a zero), draws
// the covering lines by the marking rule (a click on a row or column number), then adjusts the
// matrix: first δ, the smallest uncovered number, then each number the adjustment changes (the
// uncovered ones and those where two lines cross). The student's own ◎ decide the lines and the
// matrices that follow, so the run practised may differ from the method's own where a tie allows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assignment/hungarian.h"
#include "assignment/hungarian_steps.h"
#include "practice/judgement.h"

namespace orv::practice {

class AssignmentPractice {
public:
    enum class Stage {
        Circle,      // circling zeros on the last page
        DrawLines,   // drawing the covering lines on the last page
        Adjust,      // the adjusted matrix, its numbers still to find shown "?" on the last page
        Finished,    // a full assignment: the last page shows it
        Infeasible,  // the lines leave only forbidden pairs uncovered
    };

    // Starts from the run's reduced matrix; `run` must have come past its column reduction.
    explicit AssignmentPractice(const assignment::AssignmentRun& run);

    Stage stage() const { return state_.stage; }
    bool finished() const { return stage() == Stage::Finished || stage() == Stage::Infeasible; }
    // The run as far as the student has made it: its last page is the one being worked on.
    const assignment::AssignmentRun& run() const { return state_.run; }
    // Adjust: the cell whose adjusted number is asked; none while δ is asked.
    std::optional<assignment::Cell> askedCell() const;
    // What is asked now: "圈0：点矩阵中的0。", "求δ：未被直线覆盖的数中最小的是多少？", ...
    std::string prompt() const;

    // Circles the zero at the cell (rows and columns from 0), or says why not.
    Judgement circle(assignment::Cell cell);
    // Draws a line through row `index` (or column), or says why not.
    Judgement drawLine(bool row, int index);
    // The number typed for δ or for the cell asked.
    Judgement enter(std::string_view typed);
    // What to do next: first the rule, then the answer.
    std::string hint();
    // Back to the state before the last right answer; false at the start.
    bool undo();
    int rightAnswers() const { return static_cast<int>(history_.size()); }
    int wrongAnswers() const { return wrong_; }
    std::string endText() const;

private:
    struct State {
        assignment::AssignmentRun run;
        assignment::Matrix cost;
        std::vector<int> columnOf;  // row -> column of its ◎ this round, -1
        std::vector<int> rowOf;     // column -> row of its ◎, -1
        Stage stage = Stage::Circle;
        // Adjust: the page as the method makes it, the matrix after it, the cells whose numbers
        // change (by rows), how many the student has found, and whether δ is found.
        assignment::AssignmentStep adjusted;
        assignment::Matrix adjustedCost;
        std::vector<assignment::Cell> changed;
        std::size_t found = 0;
        bool deltaFound = false;
    };

    bool open(int r, int c) const;
    int mostCircles(int skipRow = -1, int skipColumn = -1) const;
    // The marking rule's result for the ◎ circled in this round.
    assignment::AssignmentStep expectedCover() const;
    void startCircling();
    void endCircling();
    void endLines();
    void showAdjusting();
    void endAdjusting();
    std::string answerHint() const;
    std::string cellName(const assignment::Cell& cell) const;
    Judgement right(std::string text);
    Judgement wrong(std::string text);
    assignment::AssignmentStep& current() { return state_.run.steps.back(); }
    const assignment::AssignmentStep& current() const { return state_.run.steps.back(); }

    State state_;
    std::vector<State> history_;  // the state before each right answer
    int wrong_ = 0;
    int hintLevel_ = 0;
};

}  // namespace orv::practice
