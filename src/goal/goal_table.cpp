/*
 * Lays a run out as plain texts: the standard form as lines, a tableau as a grid of cells with the
 * important ones marked, and a one-line note on the pivot. The grid is filled from the top: costs,
 * heading, constraint rows, then one check row per level. Every row has the same width, so the
 * optional θ column must be added to each kind of row. Positions in the run count from 1 and are
 * shifted when used as vector indices.
 */
#include "goal/goal_table.h"

#include "common/numbers.h"
#include "common/text.h"

namespace orv::goal {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// "2x1 + x2 + s1": a row of the standard form, its zero terms left out.
std::string equation(const GoalRun& run, const std::vector<std::string>& coefficients) {
    std::string line;
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
        std::string c = coefficients[j];
        if (c == "0") continue;
        // The sign is taken off first because it becomes the joining operator. For "-3/2" on x2
        // after another term, c turns into "3/2", then "(3/2)", and " - (3/2)x2" is appended; "-1"
        // leaves just " - x2".
        const bool negative = c[0] == '-';
        if (negative) c.erase(0, 1);
        if (c == "1") c.clear();
        else if (c.find('/') != std::string::npos) c = "(" + c + ")";
        line += line.empty() ? (negative ? "-" : "") : (negative ? " - " : " + ");
        line += c + run.columnNames[j];
    }
    // A row of zeros still needs a left side, so it reads "0 = b".
    return line.empty() ? "0" : line;
}

struct PivotPlace {
    int row = 0;
    int column = 0;
};

// Without a pivot both numbers stay 0, which matches no cell because rows and columns are compared
// from 1. The stored text has the column first: "3,2" is row 2, column 3.
PivotPlace pivotOf(const GoalTableau& t) {
    if (t.table.pivot.empty()) return {};
    const auto parts = splitKeepEmpty(t.table.pivot, ",");
    return {toInt16(leadingNumber(pieceOrEmpty(parts, 1))), toInt16(leadingNumber(pieceOrEmpty(parts, 0)))};
}

}  // namespace

TableGrid tableGrid(const GoalRun& run, std::size_t tableau) {
    TableGrid grid;
    // An index past the last tableau gives a grid without rows.
    if (tableau >= run.tableaux.size()) return grid;
    const GoalTableau& t = run.tableaux[tableau];
    const bool last = tableau + 1 == run.tableaux.size();
    const PivotPlace pivot = pivotOf(t);
    grid.theta = !t.table.theta.empty();
    const TableauCells tableCells = tableauCells(t.table);
    grid.constraintRows = tableCells.size();
    grid.checkRows = t.checks.size();
    const auto plain = [](std::string text) { return TableCell{std::move(text), false}; };

    // The three leading cells stand over CB, basis and b, so the first variable column is the
    // fourth cell of every row.
    std::vector<TableCell> costs{plain(""), plain("Cj"), plain("")};
    std::vector<TableCell> heading{plain("CB"), plain("基"), plain("b")};
    for (int j = 0; j < t.table.columns; ++j) {
        costs.push_back(plain(run.columnCosts[at(j)]));
        heading.push_back(plain(run.columnNames[at(j)]));
    }
    if (grid.theta) {
        costs.push_back(plain(""));
        heading.push_back(plain("θ"));
    }
    grid.rows.push_back(std::move(costs));
    grid.rows.push_back(std::move(heading));
    for (std::size_t i = 0; i < tableCells.size(); ++i) {
        const auto& cells = tableCells[i];
        std::vector<TableCell> row{plain(cells[0]), plain(run.columnNames[at(toInt16(leadingNumber(cells[1])) - 1)]),
                                   plain(cells[2])};
        for (int j = 0; j < t.table.columns; ++j) {
            // The loop counts from 0 and the pivot from 1, so both indices are raised before
            // comparing; coefficients start at cell 3.
            row.push_back({cells[at(j) + 3], static_cast<int>(i) + 1 == pivot.row && j + 1 == pivot.column});
        }
        if (grid.theta) row.push_back(plain(t.table.theta[i]));
        grid.rows.push_back(std::move(row));
    }
    for (std::size_t l = 0; l < t.checks.size(); ++l) {
        std::vector<TableCell> row{plain(l == 0 ? "Cj-Zj" : ""), plain(run.levelNames[l]), plain(t.levelValues[l])};
        for (int j = 0; j < t.table.columns; ++j) {
            // The check number the student should look at: the one that chose the entering column,
            // and on the last tableau the all-zero column of the other satisfying solutions.
            const bool chosen = t.level == static_cast<int>(l) && j + 1 == t.table.entering;
            // An all-zero column is marked once, in the lowest level's row, instead of in every
            // check row. An outcomeColumn of 0 marks nothing, since j + 1 is at least 1.
            const bool other = last && run.outcomeColumn == j + 1 && l + 1 == t.checks.size();
            row.push_back({t.checks[l][at(j)], chosen || other});
        }
        // Check rows have no ratio; the blank keeps them as wide as the heading.
        if (grid.theta) row.push_back(plain(""));
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

std::vector<std::string> standardFormLines(const GoalRun& run) {
    std::string objective;
    for (std::size_t j = 0; j < run.columnCosts.size(); ++j) {
        // Columns without a cost are left out, so the objective shows just the penalised
        // variables.
        if (run.columnCosts[j] == "0") continue;
        objective += (objective.empty() ? "" : " + ") + run.columnCosts[j] + run.columnNames[j];
    }
    std::vector<std::string> lines{"min z = " + objective};
    for (std::size_t i = 0; i < run.matrix.size(); ++i) lines.push_back(equation(run, run.matrix[i]) + " = " + run.rhs[i]);
    // P0 exists only if it is the first level, so looking at the front is enough; the emptiness
    // test must come first.
    const bool artificials = !run.levelNames.empty() && run.levelNames.front() == kArtificialLevel;
    lines.push_back(std::string("（各变量均不小于0；P1≫P2≫…") + (artificials ? "，P0高于P1，只罚人工变量" : "") + "）");
    return lines;
}

std::string pivotNote(const GoalRun& run, std::size_t tableau) {
    if (tableau >= run.tableaux.size()) return {};
    const GoalTableau& t = run.tableaux[tableau];
    if (t.table.pivot.empty()) {
        // Ratios without a pivot are explained only on the last tableau and only when
        // outcomeColumn names the column they were worked out for.
        if (t.table.theta.empty() || run.outcomeColumn == 0 || tableau + 1 != run.tableaux.size()) return {};
        return "θ列是" + run.columnNames[at(run.outcomeColumn - 1)] + "进基时的比值：它的各级检验数全为0";
    }
    // A pivot is taken to imply that level, entering and leaving are all set; an unset level of -1
    // would index outside levelNames.
    return run.columnNames[at(t.table.entering - 1)] + " 进基（" + run.levelNames[at(t.level)] + "行），" +
           run.columnNames[at(t.table.leaving - 1)] + " 出基" + (t.table.degenerate ? "（退化的换基：θ = 0）" : "");
}

}  // namespace orv::goal
