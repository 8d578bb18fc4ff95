// The Hungarian method as it is worked by hand: reduce the rows and the columns, try an
// assignment of independent zeros (◎, the zeros it rules out Ø), cover the zeros with the fewest
// lines by the marking rule (√), adjust by the smallest uncovered number, and again, until every
// row has its ◎. Every matrix of the way is kept, so that the pages, the narration, orvessa-cli
// and practice all read the same run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assignment/assignment_model.h"

namespace orv::assignment {

enum class StepKind { ReduceRows, ReduceColumns, Assign, Cover, Adjust, Done };

enum class AssignmentOutcome { Optimal, Infeasible };

// A cell of the square matrix, rows and columns from 0.
struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// One ◎ of a trial assignment, in the order it was drawn, and why this zero.
struct Circling {
    enum class Reason {
        OnlyInRow,     // the only zero left in its row
        OnlyInColumn,  // the only zero left in its column
        Choice,        // every row and column left had two zeros or more: the tie rule chose it
    };
    Cell cell;
    Reason reason = Reason::OnlyInRow;
    std::vector<Cell> crossed;  // the zeros of its row and column crossed out (Ø) with it
};

// One √ of the marking rule, in the order it was made.
struct Mark {
    enum class Reason {
        NoCircle,          // a row without ◎
        ZeroInMarkedRow,   // a column with a zero in the √ row `because`
        CircleInColumn,    // a row whose ◎ stands in the √ column `because`
    };
    bool row = true;  // a row's mark, or a column's
    int index = 0;
    Reason reason = Reason::NoCircle;
    int because = -1;
};

struct AssignmentStep {
    StepKind kind = StepKind::ReduceRows;
    // The matrix this page shows, cell texts: fractions in lowest terms, "M" where the pair is
    // forbidden. After a reduction or an adjustment, the matrix that results.
    std::vector<std::vector<std::string>> matrix;
    std::vector<Cell> circled;  // ◎
    std::vector<Cell> crossed;  // Ø
    std::vector<int> markedRows, markedColumns;  // √
    std::vector<int> lineRows, lineColumns;      // the covering lines
    // ReduceRows and ReduceColumns: the number taken from each row (column); "M" for a line of
    // forbidden pairs only.
    std::vector<std::string> subtracted;
    std::string delta;               // Adjust: the smallest uncovered number
    std::vector<Circling> circlings;  // Assign: how the ◎ were found
    std::vector<Mark> marks;          // Cover: how the √ were made
};

struct AssignmentRun {
    bool maximise = false;
    int rows = 0;           // the user's rows
    int columns = 0;        // the user's columns
    int size = 0;           // of the square matrix the method works on
    int dummyRows = 0;      // zero rows added below the user's
    int dummyColumns = 0;   // zero columns added to the right of the user's
    std::string largest;    // max: the largest entry that every entry was subtracted from
    std::vector<std::vector<std::string>> original;  // the user's matrix
    std::vector<std::vector<std::string>> start;     // the square cost matrix the method starts on
    std::vector<AssignmentStep> steps;
    AssignmentOutcome outcome = AssignmentOutcome::Optimal;
    // Infeasible: a row (column) of the start matrix with forbidden pairs only, -1 when the
    // reason is rather that the zeros can never be completed.
    int forbiddenRow = -1;
    int forbiddenColumn = -1;
    // Optimal: the user's rows assigned to the user's columns (dummies left out), by row.
    std::vector<Cell> assignment;
    std::vector<std::string> pairValues;  // each pair's entry of the user's matrix
    std::string z;                        // their total
    // Another assignment of the same total, when there is one (user's pairs only, by row).
    std::optional<std::vector<Cell>> otherOptimum;
};

AssignmentRun solveAssignment(const AssignmentModel& model);

// The cell texts of one step's matrix written for the JSON and the handouts: "M" or a fraction.
std::string cellText(const std::optional<exact::Rational>& value);

}  // namespace orv::assignment
