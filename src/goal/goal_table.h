// A goal-programming run laid out as the texts of its pages, for every writer alike (the step
// viewer, orvessa-cli's text table, the handouts): the standard form's lines and each tableau as
// rows of cells with the cells to mark.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "goal/goal_method.h"

namespace orv::goal {

struct TableCell {
    std::string text;
    bool marked = false;  // the pivot; the entering column's check number at the level that chose it
};

// Rows: the Cj row, the heading (CB, 基, b, the columns, θ when a column enters), one row per
// constraint, then one check row per level (its name in the 基 column, its value in b's).
struct TableGrid {
    std::vector<std::vector<TableCell>> rows;
    std::size_t constraintRows = 0;
    std::size_t checkRows = 0;
    bool theta = false;
    // Grid rows after which a rule runs: under the Cj row, the heading, the last constraint row
    // and the last check row.
    bool ruleAfter(std::size_t row) const {
        return row <= 1 || row == 1 + constraintRows || row + 1 == rows.size();
    }
};

TableGrid tableGrid(const GoalRun& run, std::size_t tableau);

// "min z = P1d1+ + P2d2- ...", then one equation per row, then a note on the variables' signs.
std::vector<std::string> standardFormLines(const GoalRun& run);

// "x2 进基（P2行），d2- 出基"; on the last tableau, what its θ column is for; empty otherwise.
std::string pivotNote(const GoalRun& run, std::size_t tableau);

}  // namespace orv::goal
