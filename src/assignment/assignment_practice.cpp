/*
 * Lets a student work an assignment run by hand, starting from the matrix both reductions leave,
 * and judges each click. A private copy of the run is cut back to the reductions and grows again
 * by one page per stage, with its last page the one in hand. Accepted circles lead either to a
 * finished assignment or to a cover page; the last correct line adjusts the cost matrix and opens
 * a new circling round. The numbers, the circles of the round and the stage must change together
 * with the pages. A refused click changes nothing.
 */
#include "assignment/assignment_practice.h"

#include <algorithm>

#include "assignment/assignment_narration.h"

namespace orv::assignment {
namespace {

std::string number(int n) { return std::to_string(n); }

bool contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

AssignmentPractice::AssignmentPractice(const AssignmentRun& run) : run_(run) {
    // Keep the two reductions; the rest is the student's.
    std::size_t kept = 0;
    // Counts the reductions at the front of the run; the first step of another kind ends the
    // count.
    while (kept < run_.steps.size() && (run_.steps[kept].kind == StepKind::ReduceRows ||
                                        run_.steps[kept].kind == StepKind::ReduceColumns)) {
        ++kept;
    }
    // A row of M only stops solveAssignment after its first reduction, so `kept` is then 1 and the
    // stage becomes Infeasible.
    const bool reduced = kept == 2;
    run_.steps.resize(kept);
    // The solved results go too, so the run held here does not show an answer before the student
    // reaches it. finishAssignment fills them again.
    run_.assignment.clear();
    run_.pairValues.clear();
    run_.z.clear();
    run_.otherOptimum.reset();
    if (!reduced) {
        // A line of forbidden pairs only: nothing to practise.
        run_ = run;
        stage_ = Stage::Infeasible;
        return;
    }
    // The steps keep their matrices as texts, so the numbers to work with are read back from the
    // last reduction's page.
    cost_ = matrixOfTexts(run_.steps.back().matrix);
    run_.outcome = AssignmentOutcome::Optimal;
    startCircling();
}

// Opens a round on the matrix of the last page, which must show the same numbers as `cost_`.
// Circles are not carried over from the round before: both index lists go back to -1.
void AssignmentPractice::startCircling() {
    AssignmentStep assign;
    assign.kind = StepKind::Assign;
    assign.matrix = run_.steps.back().matrix;
    run_.steps.push_back(std::move(assign));
    columnOf_.assign(run_.size, -1);
    rowOf_.assign(run_.size, -1);
    stage_ = Stage::Circle;
}

// A zero that shares a row or column with a ◎ is a crossed one, so the two index lists are enough
// and `crossed` need not be searched.
bool AssignmentPractice::open(int r, int c) const {
    return isZero(cost_[r][c]) && columnOf_[r] < 0 && rowOf_[c] < 0;
}

// How many more ◎ the open zeros can still give, found by a maximum matching. With a row and
// column given, it answers what would be left after circling their zero; the default -1 leaves
// nothing out.
int AssignmentPractice::mostCircles(int skipRow, int skipColumn) const {
    ZeroMatching matching(run_.size, [&](int r, int c) { return r != skipRow && c != skipColumn && open(r, c); });
    return matching.size();
}

AssignmentPractice::Verdict AssignmentPractice::circle(Cell cell) {
    if (stage_ != Stage::Circle) return {false, stage_ == Stage::DrawLines ? "现在该画线：点行号画横线，点列号画竖线。" : ""};
    const int r = cell.row;
    const int c = cell.column;
    const std::string where = rowName(run_, r) + columnName(run_, c);
    if (!isZero(cost_[r][c])) return {false, where + "是" + cellText(cost_[r][c]) + "，不是0：只能圈0。"};
    if (columnOf_[r] == c) return {false, where + "的0已经圈过了。"};
    if (columnOf_[r] >= 0 || rowOf_[c] >= 0) {
        return {false, where + "的0所在的" + (columnOf_[r] >= 0 ? "行" : "列") + "已有◎，它已被划去（Ø），不能再圈。"};
    }
    // A zero is accepted when circling it costs exactly the one place it takes. With open zeros at
    // {0,0}, {0,1} and {1,0}, `best` is 2. Circling {0,0} closes the other two, so `after` is 0,
    // less than 1, and it is refused; circling {0,1} leaves {1,0}, so `after` is 1 and it is
    // accepted.
    const int best = mostCircles();
    const int after = mostCircles(r, c);
    if (after < best - 1) {
        const int circled = static_cast<int>(std::count_if(columnOf_.begin(), columnOf_.end(), [](int k) { return k >= 0; }));
        return {false, "圈了" + where + "的0，剩下的0最多还能圈出" + number(after) + "个◎，一共" +
                           number(circled + 1 + after) + "个，少于能圈出的" + number(circled + best) +
                           "个。先圈只有一个0的行或列中的0。"};
    }
    // Why this zero, as the method would say it: the only one left in its row or column, or a choice.
    int inRow = 0;
    int inColumn = 0;
    // Must run before the circle is entered below, since open() is false for the whole row and
    // column afterwards. The clicked zero counts itself, so 1 means it is the only one left.
    for (int k = 0; k < run_.size; ++k) {
        inRow += open(r, k);
        inColumn += open(k, c);
    }
    const Circling::Reason reason = inRow == 1      ? Circling::Reason::OnlyInRow
                                    : inColumn == 1 ? Circling::Reason::OnlyInColumn
                                                    : Circling::Reason::Choice;
    Circling circling{cell, reason, {}};
    columnOf_[r] = c;
    rowOf_[c] = r;
    AssignmentStep& step = current();
    for (int k = 0; k < run_.size; ++k) {
        for (const Cell other : {Cell{r, k}, Cell{k, c}}) {
            if (other == cell || !isZero(cost_[other.row][other.column])) continue;
            // A zero crossed by an earlier ◎ is passed over, so the page lists it once and this
            // circling names only what it crosses itself.
            if (std::find(step.crossed.begin(), step.crossed.end(), other) != step.crossed.end()) continue;
            if (columnOf_[other.row] == other.column) continue;
            step.crossed.push_back(other);
            circling.crossed.push_back(other);
        }
    }
    step.circled.push_back(cell);
    step.circlings.push_back(circling);
    std::string text = "对：圈出" + where + "的0";
    if (!circling.crossed.empty()) {
        text += "，划去";
        for (std::size_t i = 0; i < circling.crossed.size(); ++i) {
            text += (i ? "、" : "") + rowName(run_, circling.crossed[i].row) + columnName(run_, circling.crossed[i].column);
        }
        text += "的0";
    }
    text += "。";
    // No open zero is left, so the round ends. Each accepted circle kept the greatest possible
    // number within reach, so the circles drawn now are that many.
    if (mostCircles() == 0) {
        // The count is taken before endCircling, which appends a page: `step` refers into the
        // vector of steps and may be left dangling by that.
        const int circled = static_cast<int>(step.circled.size());
        endCircling();
        if (stage_ == Stage::Finished) {
            text += "共" + number(circled) + "个◎，等于阶数" + number(run_.size) + "：这就是最优指派，z = " + run_.z + "。";
        } else {
            text += "没有可圈的0了：共" + number(circled) + "个◎，少于" + number(run_.size) +
                    "。现在按打√的规则画最少的直线覆盖所有的0：点行号画横线，点列号画竖线。";
        }
    }
    return {true, text};
}

void AssignmentPractice::endCircling() {
    AssignmentStep& step = current();
    // Clicks come in any order; sorting by row, then column, gives the order trialAssignment
    // writes.
    std::sort(step.circled.begin(), step.circled.end(),
              [](const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    std::sort(step.crossed.begin(), step.crossed.end(),
              [](const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    if (static_cast<int>(step.circled.size()) == run_.size) {
        // The circles passed in lie inside `run_.steps`. That works because finishAssignment has
        // finished reading them when it appends its own page.
        finishAssignment(run_, cost_, step.circled);
        stage_ = Stage::Finished;
        return;
    }
    // The cover page is filled completely from `step` before it is appended, as appending may move
    // the page `step` refers to.
    AssignmentStep cover;
    cover.kind = StepKind::Cover;
    cover.matrix = step.matrix;
    cover.circled = step.circled;
    cover.crossed = step.crossed;
    run_.steps.push_back(std::move(cover));
    stage_ = Stage::DrawLines;
}

// Works the marking rule out afresh from the ◎ on the cover page. The result stays the same while
// lines are drawn, since `cost_` changes only after the last of them.
AssignmentStep AssignmentPractice::expectedCover() const {
    AssignmentStep expected;
    coverZeros(cost_, current().circled, expected);
    return expected;
}

AssignmentPractice::Verdict AssignmentPractice::drawLine(bool row, int index) {
    if (stage_ != Stage::DrawLines) return {false, stage_ == Stage::Circle ? "现在该圈0：点矩阵中的0。" : ""};
    AssignmentStep& step = current();
    const AssignmentStep expected = expectedCover();
    const std::string name = row ? rowName(run_, index) : columnName(run_, index);
    std::vector<int>& drawn = row ? step.lineRows : step.lineColumns;
    if (contains(drawn, index)) return {false, name + "已经画了线。"};
    if (row && !contains(expected.lineRows, index)) {
        // A row gets its √ for one of two reasons. Having no ◎ is assumed, and replaced when the
        // marks show that its ◎ stands in a marked column.
        std::string why = "它没有◎";
        for (const Mark& m : expected.marks) {
            if (m.row && m.index == index && m.reason == Mark::Reason::CircleInColumn) {
                why = "它的◎在√列" + columnName(run_, m.because) + "中";
            }
        }
        return {false, name + "要打√（" + why + "），打√的行不画横线。"};
    }
    if (!row && !contains(expected.lineColumns, index)) {
        return {false, name + "不打√：√行中没有0在这一列，不画竖线。"};
    }
    drawn.push_back(index);
    std::sort(drawn.begin(), drawn.end());
    std::string text = row ? "对：" + name + "没有√，画横线。" : "对：" + name + "打了√，画竖线。";
    // Comparing the sizes is enough: lines outside the expected ones and repeated lines were
    // refused above, so equal counts mean equal sets.
    if (step.lineRows.size() == expected.lineRows.size() && step.lineColumns.size() == expected.lineColumns.size()) {
        const int lines = static_cast<int>(step.lineRows.size() + step.lineColumns.size());
        endLines();
        text += "共" + number(lines) + "条直线，覆盖了所有的0。";
        if (stage_ == Stage::Infeasible) {
            text += "没有被覆盖的数全是 M：问题没有可行的指派。";
        } else {
            // endLines has appended the adjustment and then the new trial page, so the adjustment
            // is the last page but one.
            text += "调整：未覆盖的数减去其中最小的 " + run_.steps[run_.steps.size() - 2].delta +
                    "，交叉处加上它。在调整后的矩阵上再圈0。";
        }
    }
    return {true, text};
}

void AssignmentPractice::endLines() {
    AssignmentStep& step = current();
    const AssignmentStep expected = expectedCover();
    // The student draws lines only; the √ behind them are copied in so that the page can be
    // narrated like one of the solver's.
    step.marks = expected.marks;
    step.markedRows = expected.markedRows;
    step.markedColumns = expected.markedColumns;
    std::optional<AssignmentStep> adjust = adjustByLines(cost_, step.lineRows, step.lineColumns);
    // Without an adjustment the cover page stays the last one, which is where the narration tells
    // that the run is infeasible.
    if (!adjust) {
        run_.outcome = AssignmentOutcome::Infeasible;
        stage_ = Stage::Infeasible;
        return;
    }
    run_.steps.push_back(std::move(*adjust));
    startCircling();
}

std::string AssignmentPractice::hint() const {
    const int n = run_.size;
    if (stage_ == Stage::Circle) {
        // A row's single zero first, then a column's: (line, other) is (row, column) or the reverse.
        for (const bool byRow : {true, false}) {
            for (int line = 0; line < n; ++line) {
                // Counts the open zeros of the line and remembers where the last one was; with a
                // count of 1, that is the single zero. Some largest set of ◎ contains it, so
                // circle() will accept it.
                int count = 0;
                int at = -1;
                for (int other = 0; other < n; ++other) {
                    if (byRow ? open(line, other) : open(other, line)) {
                        ++count;
                        at = other;
                    }
                }
                if (count != 1) continue;
                return byRow ? rowName(run_, line) + "只剩一个0（" + columnName(run_, at) + "）：圈它。"
                             : columnName(run_, line) + "只剩一个0（" + rowName(run_, at) + "）：圈它。";
            }
        }
        // No line has a single zero here. The first zero that passes the test of circle() is
        // named, so the hint is not refused when followed.
        const int best = mostCircles();
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                if (open(r, c) && mostCircles(r, c) == best - 1) {
                    return "各行各列剩下的0都不止一个：可以圈" + rowName(run_, r) + columnName(run_, c) + "的0。";
                }
            }
        }
        return {};
    }
    if (stage_ == Stage::DrawLines) {
        const AssignmentStep expected = expectedCover();
        const AssignmentStep& step = current();
        // Names the first expected line not yet drawn, rows before columns. The student may draw
        // them in another order.
        for (const int r : expected.lineRows) {
            if (!contains(step.lineRows, r)) {
                return "先打√：没有◎的行打√，√行中有0的列打√，√列中有◎的行打√。" + rowName(run_, r) +
                       "没有√：给它画横线。";
            }
        }
        for (const int c : expected.lineColumns) {
            if (!contains(step.lineColumns, c)) {
                return "先打√：没有◎的行打√，√行中有0的列打√，√列中有◎的行打√。" + columnName(run_, c) +
                       "打了√：给它画竖线。";
            }
        }
    }
    return {};
}

}  // namespace orv::assignment
