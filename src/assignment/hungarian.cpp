/*
 * Solves an assignment model by the Hungarian method in exact fractions and records each stage as
 * a step with its matrix. The model is padded to a square, turned into a minimisation if needed,
 * and reduced by rows and then columns. Then a loop circles independent zeros, covers all zeros
 * with as few lines as there are circles, and adjusts the matrix, until the circles fill it or
 * only forbidden pairs are uncovered. Steps outside the private helpers are shared with the
 * practice, which runs them one at a time. The cover step relies on a largest possible set of
 * circles.
 */
#include "assignment/hungarian.h"

#include <algorithm>

#include "assignment/hungarian_steps.h"

namespace orv::assignment {

using exact::Rational;

// A forbidden pair is an empty entry and does not count as a zero, which keeps it out of circles,
// crossings and marks.
bool isZero(const Entry& e) { return e && sgn(*e) == 0; }

std::vector<std::vector<std::string>> textsOf(const Matrix& m) {
    std::vector<std::vector<std::string>> texts(m.size());
    for (std::size_t r = 0; r < m.size(); ++r) {
        texts[r].reserve(m[r].size());
        for (const Entry& e : m[r]) texts[r].push_back(cellText(e));
    }
    return texts;
}

// The way back from textsOf: "M" becomes an empty entry. A text that fractionOf gives no value for
// becomes 0.
Matrix matrixOfTexts(const std::vector<std::vector<std::string>>& texts) {
    Matrix m(texts.size());
    for (std::size_t r = 0; r < texts.size(); ++r) {
        for (const std::string& cell : texts[r]) {
            m[r].push_back(cell == "M" ? Entry() : Entry(exact::fractionOf(cell).value_or(Rational(0))));
        }
    }
    return m;
}

// Size of the largest set of allowed cells with no two in one row or column. Rows enter one by
// one, and each tries to gain a column by moving the rows already placed.
int ZeroMatching::size() {
    std::vector<int> owner(n_, -1);
    int matched = 0;
    for (int r = 0; r < n_; ++r) {
        // Cleared for each row, because a column that led nowhere for an earlier row may be within
        // reach after later moves.
        std::vector<char> seen(n_, 0);
        if (augment(r, owner, seen)) ++matched;
    }
    return matched;
}

// Finds a column for row r, asking the present owner of a taken column to move elsewhere. If row 0
// holds column 0 but may also use column 1, and row 1 may use only column 0, then row 1 asks for
// 0, row 0 moves to 1, and both are placed. `seen` lets a column be tried once per search, so the
// recursion ends.
bool ZeroMatching::augment(int r, std::vector<int>& owner, std::vector<char>& seen) {
    for (int c = 0; c < n_; ++c) {
        if (seen[c] || !allowed_(r, c)) continue;
        seen[c] = 1;
        if (owner[c] < 0 || augment(owner[c], owner, seen)) {
            // Owners are rewritten only on the way back from a free column, so a failed search
            // leaves the matching as it was.
            owner[c] = r;
            return true;
        }
    }
    return false;
}

namespace {

// The trial assignment: single zeros of rows, then of columns, as long as there are any; when
// none is single, the row with the fewest zeros left (the upper on a tie), at its leftmost zero
// that still lets as many ◎ be drawn as the zeros allow. Drawn so, the ◎ are always as many as
// any choice could give, and the marking rule then draws exactly that many lines.
void trialAssignment(const Matrix& m, AssignmentStep& step) {
    const int n = static_cast<int>(m.size());
    std::vector<int> rowOf(n, -1);     // column -> row of its ◎
    std::vector<int> columnOf(n, -1);  // row -> column of its ◎
    std::vector<std::vector<char>> crossed(n, std::vector<char>(n, 0));
    const auto open = [&](int r, int c) {
        return isZero(m[r][c]) && columnOf[r] < 0 && rowOf[c] < 0 && !crossed[r][c];
    };
    const auto circle = [&](int r, int c, Circling::Reason reason) {
        Circling circling{{r, c}, reason, {}};
        columnOf[r] = c;
        rowOf[c] = r;
        // Crosses the other zeros of the row and column of the new ◎. Those already crossed are
        // left out, so the circling lists only its own.
        for (int k = 0; k < n; ++k) {
            if (k != c && isZero(m[r][k]) && !crossed[r][k] && rowOf[k] < 0) {
                crossed[r][k] = 1;
                circling.crossed.push_back({r, k});
            }
            if (k != r && isZero(m[k][c]) && !crossed[k][c] && columnOf[k] < 0) {
                crossed[k][c] = 1;
                circling.crossed.push_back({k, c});
            }
        }
        step.circlings.push_back(std::move(circling));
    };
    const auto openInRow = [&](int r) {
        int count = 0;
        for (int c = 0; c < n; ++c) count += open(r, c);
        return count;
    };
    const auto openInColumn = [&](int c) {
        int count = 0;
        for (int r = 0; r < n; ++r) count += open(r, c);
        return count;
    };
    while (true) {
        bool progress = true;
        while (progress) {
            progress = false;
            for (int r = 0; r < n; ++r) {
                // Counted at the moment the row is reached, since a circle drawn for an earlier
                // row can close zeros here and leave a single one, or none.
                if (openInRow(r) != 1) continue;
                for (int c = 0; c < n; ++c) {
                    if (open(r, c)) {
                        circle(r, c, Circling::Reason::OnlyInRow);
                        break;
                    }
                }
                // Any circle can make another line single, also one already passed, so both scans
                // are repeated until a full pass draws nothing.
                progress = true;
            }
            for (int c = 0; c < n; ++c) {
                if (openInColumn(c) != 1) continue;
                for (int r = 0; r < n; ++r) {
                    if (open(r, c)) {
                        circle(r, c, Circling::Reason::OnlyInColumn);
                        break;
                    }
                }
                progress = true;
            }
        }
        int chosenRow = -1;
        // Higher than any possible count, so the first row with an open zero is taken; the strict
        // comparison then keeps the upper row on a tie.
        int fewest = n + 1;
        for (int r = 0; r < n; ++r) {
            const int count = openInRow(r);
            if (count > 0 && count < fewest) {
                fewest = count;
                chosenRow = r;
            }
        }
        // No open zero anywhere: each is circled or crossed, and the trial is over.
        if (chosenRow < 0) break;
        ZeroMatching all(n, open);
        const int best = all.size();
        int chosenColumn = -1;
        for (int c = 0; c < n && chosenColumn < 0; ++c) {
            if (!open(chosenRow, c)) continue;
            ZeroMatching rest(n, [&](int r, int k) { return r != chosenRow && k != c && open(r, k); });
            // Circling this zero must cost one place and no more. Such a column exists for any row
            // with an open zero: if a largest matching passes the row by, the row can take over
            // the column of one of its zeros from the row using it, and the size stays the same.
            if (rest.size() == best - 1) chosenColumn = c;
        }
        circle(chosenRow, chosenColumn, Circling::Reason::Choice);
    }
    // Collected by row and then column, whatever order the circles were drawn in.
    for (int r = 0; r < n; ++r) {
        if (columnOf[r] >= 0) step.circled.push_back({r, columnOf[r]});
        for (int c = 0; c < n; ++c) {
            if (crossed[r][c]) step.crossed.push_back({r, c});
        }
    }
}

// The marking rule: √ every row without ◎; √ every column with a zero in a √ row; √ every row
// with its ◎ in a √ column; until nothing new. Lines go through the rows without √ and the
// columns with √.
}  // namespace

// Follows the marks outward from the rows without ◎, breadth first. `circled` must be a largest
// set, otherwise the lines can outnumber the circles' count or miss their meaning. With zeros at
// {0,0}, {1,0}, {2,1}, {2,2} and ◎ at {0,0}, {2,1}, row 1 is marked, then column 0, then row 0.
// The lines are row 2 and column 0, two for two ◎.
void coverZeros(const Matrix& m, const std::vector<Cell>& circled, AssignmentStep& step) {
    const int n = static_cast<int>(m.size());
    std::vector<int> columnOf(n, -1);
    std::vector<int> rowOf(n, -1);
    for (const Cell& cell : circled) {
        columnOf[cell.row] = cell.column;
        rowOf[cell.column] = cell.row;
    }
    std::vector<char> rowMarked(n, 0);
    std::vector<char> columnMarked(n, 0);
    std::vector<int> queue;
    for (int r = 0; r < n; ++r) {
        if (columnOf[r] < 0) {
            rowMarked[r] = 1;
            step.marks.push_back({true, r, Mark::Reason::NoCircle, -1});
            queue.push_back(r);
        }
    }
    // The queue grows inside the loop, so it is walked by index; an iterator or reference into it
    // could be lost when it grows.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int r = queue[next];
        for (int c = 0; c < n; ++c) {
            if (columnMarked[c] || !isZero(m[r][c])) continue;
            columnMarked[c] = 1;
            step.marks.push_back({false, c, Mark::Reason::ZeroInMarkedRow, r});
            const int owner = rowOf[c];
            if (owner >= 0 && !rowMarked[owner]) {
                rowMarked[owner] = 1;
                step.marks.push_back({true, owner, Mark::Reason::CircleInColumn, c});
                queue.push_back(owner);
            }
        }
    }
    // Together these lines cover all zeros: a zero in an unmarked row lies under that row's line,
    // and the zeros of a marked row have had their columns marked.
    for (int k = 0; k < n; ++k) {
        if (rowMarked[k]) step.markedRows.push_back(k);
        else step.lineRows.push_back(k);
        if (columnMarked[k]) {
            step.markedColumns.push_back(k);
            step.lineColumns.push_back(k);
        }
    }
}

// Changes `cost` in place and returns the page for it. The lines must cover all zeros of a matrix
// without negative numbers; the least uncovered number is then above zero, and the adjusted matrix
// still has no negative number.
std::optional<AssignmentStep> adjustByLines(Matrix& cost, const std::vector<int>& lineRows,
                                            const std::vector<int>& lineColumns) {
    const int n = static_cast<int>(cost.size());
    std::vector<char> rowLine(n, 0);
    std::vector<char> columnLine(n, 0);
    for (const int r : lineRows) rowLine[r] = 1;
    for (const int c : lineColumns) columnLine[c] = 1;
    std::optional<Rational> least;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const Entry& e = cost[r][c];
            if (!rowLine[r] && !columnLine[c] && e && (!least || *e < *least)) least = *e;
        }
    }
    // Every number the lines leave uncovered is a forbidden pair: the zeros can never grow to a
    // full assignment.
    if (!least) return std::nullopt;
    // This equals subtracting `least` from the rows without a line and adding it to the columns
    // with one. A full assignment's sum therefore changes by the same amount whichever it is, and
    // the best one stays best. With least 2, an uncovered 5 becomes 3 and a 1 at a crossing
    // becomes 3; with 3 lines in a 4 × 4 matrix each full sum falls by 2.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            Entry& e = cost[r][c];
            if (!e) continue;
            if (!rowLine[r] && !columnLine[c]) *e -= *least;
            if (rowLine[r] && columnLine[c]) *e += *least;
        }
    }
    AssignmentStep adjust;
    adjust.kind = StepKind::Adjust;
    adjust.matrix = textsOf(cost);
    adjust.delta = exact::fractionText(*least);
    adjust.lineRows = lineRows;
    adjust.lineColumns = lineColumns;
    return adjust;
}

namespace {

// Another assignment of zeros whose user's pairs differ from `owner`'s, found by moving one
// user's row to another zero and re-matching the row that held it along an alternating path.
std::optional<std::vector<int>> otherAssignment(const Matrix& m, const std::vector<int>& columnOf, int rows,
                                                int columns) {
    const int n = static_cast<int>(m.size());
    for (int r = 0; r < rows; ++r) {
        const int current = columnOf[r];
        for (int c = 0; c < n; ++c) {
            if (c == current || !isZero(m[r][c])) continue;
            if (c >= columns && current >= columns) continue;  // one dummy for another: same pairs
            std::vector<int> owner(n, -1);
            // Built anew for each attempt, because a failed one has already given column c to row
            // r. `columnOf` must be a full assignment, as its values are used as indexes.
            for (int k = 0; k < n; ++k) owner[columnOf[k]] = k;
            const int displaced = owner[c];
            owner[c] = r;
            owner[current] = -1;
            // The displaced row must reach the freed column without using row r or column c.
            ZeroMatching paths(n, [&](int i, int k) { return i != r && k != c && isZero(m[i][k]); });
            std::vector<char> seen(n, 0);
            seen[c] = 1;
            // Columns other than `current` are still owned; augment finds a path ending at it.
            if (paths.augment(displaced, owner, seen)) {
                // After a successful path each column has an owner again, and the list is turned
                // back from column → row to row → column.
                std::vector<int> result(n, -1);
                for (int k = 0; k < n; ++k) {
                    if (owner[k] >= 0) result[owner[k]] = k;
                }
                return result;
            }
        }
    }
    return std::nullopt;
}

// Drops the pairs that involve an added row or column. The rest come out in row order.
std::vector<Cell> userPairs(const std::vector<int>& columnOf, int rows, int columns) {
    std::vector<Cell> pairs;
    for (int r = 0; r < rows; ++r) {
        if (columnOf[r] >= 0 && columnOf[r] < columns) pairs.push_back({r, columnOf[r]});
    }
    return pairs;
}

}  // namespace

// Needs a ◎ in each row of the square. It appends the closing step, so it is to be called once,
// when the circles are complete.
void finishAssignment(AssignmentRun& run, const Matrix& cost, const std::vector<Cell>& circled) {
    const int n = static_cast<int>(cost.size());
    std::vector<int> columnOf(n, -1);
    for (const Cell& cell : circled) columnOf[cell.row] = cell.column;
    run.assignment = userPairs(columnOf, run.rows, run.columns);
    run.pairValues.clear();
    Rational total = 0;
    for (const Cell& cell : run.assignment) {
        // A ◎ never stands on a forbidden pair: those cells are never zero.
        const std::string& value = run.original[cell.row][cell.column];
        // The total is taken from the original numbers, not the reduced ones, so for a
        // maximisation it is the profit itself.
        total += exact::fractionOf(value).value_or(Rational(0));
        run.pairValues.push_back(value);
    }
    run.z = exact::fractionText(total);
    run.otherOptimum.reset();
    if (const auto other = otherAssignment(cost, columnOf, run.rows, run.columns)) {
        run.otherOptimum = userPairs(*other, run.rows, run.columns);
    }
    AssignmentStep done;
    done.kind = StepKind::Done;
    // The user's matrix without padding, so the closing page's circles are limited to the user's
    // pairs as well.
    done.matrix = run.original;
    done.circled = run.assignment;
    run.steps.push_back(std::move(done));
    run.outcome = AssignmentOutcome::Optimal;
}

std::string cellText(const std::optional<exact::Rational>& value) {
    return value ? exact::fractionText(*value) : std::string("M");
}

AssignmentRun solveAssignment(const AssignmentModel& model) {
    AssignmentRun run;
    run.maximise = model.maximise;
    run.rows = model.rows;
    run.columns = model.columns;
    run.size = std::max(model.rows, model.columns);
    run.dummyRows = run.size - model.rows;
    run.dummyColumns = run.size - model.columns;
    const int n = run.size;

    // The square starts as all zeros and the model is copied into its upper left part; what
    // remains are the dummy rows or columns, at no cost.
    Matrix cost(n, std::vector<Entry>(n, Rational(0)));
    for (int r = 0; r < model.rows; ++r) {
        for (int c = 0; c < model.columns; ++c) cost[r][c] = model.cells[r][c];
    }
    // Taken before a maximisation turns the numbers round, because the final values and total are
    // read from it.
    run.original = textsOf(model.cells);
    if (model.maximise) {
        std::optional<Rational> largest;
        for (const auto& row : model.cells) {
            for (const Entry& e : row) {
                if (e && (!largest || *e > *largest)) largest = *e;
            }
        }
        // The value 0 is used when all pairs are forbidden. No number is changed in that case, and
        // the row reduction then reports the failure.
        const Rational top = largest.value_or(Rational(0));
        run.largest = exact::fractionText(top);
        for (int r = 0; r < model.rows; ++r) {
            for (int c = 0; c < model.columns; ++c) {
                // The largest profit becomes the least cost: 9, 4 and 7 with top 9 become 0, 5 and
                // 2. Forbidden pairs stay empty, and dummy cells lie outside these loops and keep
                // their 0.
                if (cost[r][c]) cost[r][c] = top - *cost[r][c];
            }
        }
    }
    run.start = textsOf(cost);

    // A line of forbidden pairs only can take no assignment at all.
    const auto reduce = [&](StepKind kind) {
        AssignmentStep step;
        step.kind = kind;
        const bool rows = kind == StepKind::ReduceRows;
        bool feasible = true;
        for (int i = 0; i < n; ++i) {
            std::optional<Rational> least;
            for (int j = 0; j < n; ++j) {
                const Entry& e = rows ? cost[i][j] : cost[j][i];
                // The minimum may be negative, and subtracting it then raises the line: -3 and 2
                // become 0 and 5. After this the line has a zero and no negative number.
                if (e && (!least || *e < *least)) least = *e;
            }
            if (!least) {
                step.subtracted.push_back("M");
                // Only the first blocked line is noted. The others are still reduced, so the
                // recorded page shows the whole step.
                if (feasible) (rows ? run.forbiddenRow : run.forbiddenColumn) = i;
                feasible = false;
                continue;
            }
            step.subtracted.push_back(exact::fractionText(*least));
            for (int j = 0; j < n; ++j) {
                Entry& e = rows ? cost[i][j] : cost[j][i];
                if (e) *e -= *least;
            }
        }
        step.matrix = textsOf(cost);
        run.steps.push_back(std::move(step));
        return feasible;
    };
    // A failed row reduction skips the column reduction, so the run then ends with one step; a
    // failed column reduction leaves two.
    if (!reduce(StepKind::ReduceRows) || !reduce(StepKind::ReduceColumns)) {
        run.outcome = AssignmentOutcome::Infeasible;
        return run;
    }

    while (true) {
        AssignmentStep assign;
        assign.kind = StepKind::Assign;
        assign.matrix = textsOf(cost);
        trialAssignment(cost, assign);
        // Copied rather than moved, since the circles and the matrix are needed again below.
        run.steps.push_back(assign);
        if (static_cast<int>(assign.circled.size()) == n) {
            finishAssignment(run, cost, assign.circled);
            return run;
        }
        AssignmentStep cover;
        cover.kind = StepKind::Cover;
        cover.matrix = assign.matrix;
        cover.circled = assign.circled;
        cover.crossed = assign.crossed;
        coverZeros(cost, assign.circled, cover);
        // The lines are copied out before `cover` is moved into the run, because the adjustment
        // still needs them.
        const std::vector<int> lineRows = cover.lineRows;
        const std::vector<int> lineColumns = cover.lineColumns;
        run.steps.push_back(std::move(cover));
        std::optional<AssignmentStep> adjust = adjustByLines(cost, lineRows, lineColumns);
        // `cost` has not been changed in this case, and the cover step remains the last page.
        if (!adjust) {
            run.outcome = AssignmentOutcome::Infeasible;
            return run;
        }
        run.steps.push_back(std::move(*adjust));
    }
}

}  // namespace orv::assignment
