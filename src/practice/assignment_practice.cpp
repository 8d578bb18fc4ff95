/*
 * Walks a student through the Hungarian method by hand as a small state machine: circle zeros,
 * draw covering lines, adjust the matrix, then circle again, until the assignment is full or no
 * adjustment is possible. The last entry of the run's steps is the page being worked on, and
 * ending a stage fills it in and usually appends the next page. The page holds texts while a
 * separate numeric matrix is what answers are judged against, so the two must move together. An
 * accepted answer saves a full copy of the state from before it, which serves both undo and the
 * count of right answers; a rejected one leaves that state untouched.
 */
#include "practice/assignment_practice.h"

#include <algorithm>

#include "assignment/assignment_narration.h"
#include "exact/exact_number.h"
#include "practice/practice.h"

namespace orv::practice {
namespace {

using assignment::AssignmentStep;
using assignment::Cell;
using assignment::Circling;
using assignment::Mark;
using assignment::StepKind;

std::string number(std::size_t n) { return std::to_string(n); }

bool contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

const std::string kMarkingRule = "没有◎的行打√，√行中有0的列打√，√列中有◎的行打√；没有打√的行画横线，打√的列画竖线";

}  // namespace

// Keeps only the leading reduction steps of the given run and clears its result fields, so the
// pages and the answer shown later come from the student's own work.
AssignmentPractice::AssignmentPractice(const assignment::AssignmentRun& run) {
    state_.run = run;
    auto& steps = state_.run.steps;
    // Keep the two reductions; the rest is the student's.
    std::size_t kept = 0;
    while (kept < steps.size() && (steps[kept].kind == StepKind::ReduceRows || steps[kept].kind == StepKind::ReduceColumns)) ++kept;
    // Without both reductions the copied run keeps its steps and the numeric matrix stays empty.
    // The Infeasible stage makes circle, drawLine and enter return before they index that matrix.
    if (kept != 2) {
        // A line of forbidden pairs only: nothing to practise.
        state_.stage = Stage::Infeasible;
        return;
    }
    steps.resize(kept);
    state_.run.assignment.clear();
    state_.run.pairValues.clear();
    state_.run.z.clear();
    state_.run.otherOptimum.reset();
    // The numbers are read back from the texts of the second reduction, so judging starts from
    // exactly the matrix on show.
    state_.cost = assignment::matrixOfTexts(steps.back().matrix);
    state_.run.outcome = assignment::AssignmentOutcome::Optimal;
    startCircling();
}

std::string AssignmentPractice::cellName(const Cell& cell) const {
    return assignment::rowName(state_.run, cell.row) + assignment::columnName(state_.run, cell.column);
}

// Opens a new round on a copy of the last page's matrix, with no row or column taken. That page
// must already show its real numbers: a "?" left on it would be copied into the new round.
void AssignmentPractice::startCircling() {
    AssignmentStep assign;
    assign.kind = StepKind::Assign;
    assign.matrix = state_.run.steps.back().matrix;
    state_.run.steps.push_back(std::move(assign));
    state_.columnOf.assign(static_cast<std::size_t>(state_.run.size), -1);
    state_.rowOf.assign(static_cast<std::size_t>(state_.run.size), -1);
    state_.stage = Stage::Circle;
}

// A zero counts as open only while neither its row nor its column holds a ◎. This is worked out
// from the two maps, not from the crossed list on the page.
bool AssignmentPractice::open(int r, int c) const {
    return assignment::isZero(state_.cost[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) &&
           state_.columnOf[static_cast<std::size_t>(r)] < 0 && state_.rowOf[static_cast<std::size_t>(c)] < 0;
}

// Matches rows to columns over the open zeros. Passing a row and a column leaves them out, which
// previews the position after circling there without changing the state; the default -1 equals no
// index, so nothing is left out.
int AssignmentPractice::mostCircles(int skipRow, int skipColumn) const {
    assignment::ZeroMatching matching(state_.run.size, [&](int r, int c) { return r != skipRow && c != skipColumn && open(r, c); });
    return matching.size();
}

// Call this after the state has moved on, because the prompt it appends is the one for the new
// stage. It also makes the next hint start again from the rule.
Judgement AssignmentPractice::right(std::string text) {
    hintLevel_ = 0;
    if (!finished()) text += prompt();
    return {true, std::move(text)};
}

// Counts a mistake but leaves the hint level alone. Refusals that are not mistakes, such as a
// repeated click or an action for another stage, return a Judgement directly and are not counted.
Judgement AssignmentPractice::wrong(std::string text) {
    ++wrong_;
    return {false, std::move(text)};
}

// The Adjust branch can dereference askedCell() because enter leaves the stage as soon as the last
// changed cell is found.
std::string AssignmentPractice::prompt() const {
    switch (stage()) {
        case Stage::Circle: return "圈0：点矩阵中的0。";
        case Stage::DrawLines: return "画线：点行号画横线，点列号画竖线。";
        case Stage::Adjust:
            if (!state_.deltaFound) return "求δ：未被直线覆盖的数中最小的是多少？";
            return "调整后" + cellName(*askedCell()) + "是多少？";
        case Stage::Finished:
        case Stage::Infeasible: break;
    }
    return endText();
}

std::optional<Cell> AssignmentPractice::askedCell() const {
    if (stage() != Stage::Adjust || !state_.deltaFound || state_.found >= state_.changed.size()) return std::nullopt;
    return state_.changed[state_.found];
}

// Checks run from the plainest objection to the subtlest, and nothing is changed until all have
// passed. The cell is used as an index directly, so it must lie inside the matrix.
Judgement AssignmentPractice::circle(Cell cell) {
    if (stage() != Stage::Circle) return {false, prompt()};
    const int r = cell.row;
    const int c = cell.column;
    const auto ur = static_cast<std::size_t>(r);
    const auto uc = static_cast<std::size_t>(c);
    const std::string where = cellName(cell);
    if (!assignment::isZero(state_.cost[ur][uc])) {
        return wrong(where + "是" + assignment::cellText(state_.cost[ur][uc]) + "，不是0：只能圈0。");
    }
    // Has to precede the next test: a cell already circled also has its row and column taken, and
    // would otherwise be counted as a mistake.
    if (state_.columnOf[ur] == c) return {false, where + "的0已经圈过了。"};
    if (state_.columnOf[ur] >= 0 || state_.rowOf[uc] >= 0) {
        return wrong(where + "的0所在的" + (state_.columnOf[ur] >= 0 ? "行" : "列") + "已有◎，它已被划去（Ø），不能再圈。");
    }
    // Circling should use up exactly one of the circles still possible. With open zeros at (0,0),
    // (0,1) and (1,0) two are possible; taking (0,0) leaves none, which is below 1, so it is
    // refused, while (0,1) leaves (1,0) and passes.
    if (mostCircles(r, c) < mostCircles() - 1) {
        return wrong("圈了" + where + "的0，剩下的0就圈不出尽可能多的◎了。先圈只有一个0的行或列中的0。");
    }
    const State before = state_;
    // Why this zero, as the method would say it: the only one left in its row or column, or a choice.
    int inRow = 0;
    int inColumn = 0;
    // Counts before the maps are updated, since afterwards no zero in this row or column would be
    // open. The clicked zero counts itself, so 1 means it is the last one there.
    for (int k = 0; k < state_.run.size; ++k) {
        inRow += open(r, k);
        inColumn += open(k, c);
    }
    const Circling::Reason reason = inRow == 1      ? Circling::Reason::OnlyInRow
                                    : inColumn == 1 ? Circling::Reason::OnlyInColumn
                                                    : Circling::Reason::Choice;
    Circling circling{cell, reason, {}};
    state_.columnOf[ur] = c;
    state_.rowOf[uc] = r;
    AssignmentStep& step = current();
    for (int k = 0; k < state_.run.size; ++k) {
        for (const Cell other : {Cell{r, k}, Cell{k, c}}) {
            if (other == cell || !assignment::isZero(state_.cost[static_cast<std::size_t>(other.row)][static_cast<std::size_t>(other.column)])) continue;
            // A zero may already have been crossed out by an earlier ◎ in its other line. Skipping
            // it keeps the page's list free of duplicates and lets the message name just the newly
            // crossed zeros.
            if (std::find(step.crossed.begin(), step.crossed.end(), other) != step.crossed.end()) continue;
            if (state_.columnOf[static_cast<std::size_t>(other.row)] == other.column) continue;
            step.crossed.push_back(other);
            circling.crossed.push_back(other);
        }
    }
    step.circled.push_back(cell);
    step.circlings.push_back(circling);
    std::string text = "对：圈出" + where + "的0";
    if (!circling.crossed.empty()) {
        text += "，划去";
        for (std::size_t i = 0; i < circling.crossed.size(); ++i) text += (i ? "、" : "") + cellName(circling.crossed[i]);
        text += "的0";
    }
    text += "。";
    // The round ends by itself when no open zero remains; the student does not have to declare it.
    if (mostCircles() == 0) {
        // Read before endCircling, which may append a page: the vector can then reallocate and
        // leave `step` dangling.
        const std::size_t circled = step.circled.size();
        endCircling();
        if (stage() == Stage::Finished) {
            text += "共" + number(circled) + "个◎，等于阶数" + number(static_cast<std::size_t>(state_.run.size)) + "：这就是最优指派，z = " +
                    state_.run.z + "。";
        } else {
            text += "没有可圈的0了：共" + number(circled) + "个◎，少于" + number(static_cast<std::size_t>(state_.run.size)) +
                    "。现在按打√的规则画最少的直线覆盖所有的0。";
        }
    }
    // The copy was taken before the first change, so undoing a round's last circle also removes
    // the page that circle caused to be added.
    history_.push_back(before);
    return right(text);
}

// Sorts the marks by row and then column, whatever order they were clicked in. One ◎ per row of
// the matrix completes the assignment; fewer lead to a cover page carrying the same marks.
void AssignmentPractice::endCircling() {
    AssignmentStep& step = current();
    const auto byCell = [](const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.column < b.column; };
    std::sort(step.circled.begin(), step.circled.end(), byCell);
    std::sort(step.crossed.begin(), step.crossed.end(), byCell);
    if (static_cast<int>(step.circled.size()) == state_.run.size) {
        assignment::finishAssignment(state_.run, state_.cost, step.circled);
        state_.stage = Stage::Finished;
        return;
    }
    AssignmentStep cover;
    cover.kind = StepKind::Cover;
    cover.matrix = step.matrix;
    cover.circled = step.circled;
    cover.crossed = step.crossed;
    state_.run.steps.push_back(std::move(cover));
    state_.stage = Stage::DrawLines;
}

// Depends on the current page's ◎, so it must run while the cover page is still last, before the
// adjusted page is appended.
AssignmentStep AssignmentPractice::expectedCover() const {
    AssignmentStep expected;
    assignment::coverZeros(state_.cost, current().circled, expected);
    return expected;
}

// Accepts just the lines the marking rule gives for the student's ◎, so another set of lines that
// also covers the zeros is refused.
Judgement AssignmentPractice::drawLine(bool row, int index) {
    if (stage() != Stage::DrawLines) return {false, prompt()};
    const AssignmentStep expected = expectedCover();
    const std::string name = row ? assignment::rowName(state_.run, index) : assignment::columnName(state_.run, index);
    const std::vector<int>& drawn = row ? current().lineRows : current().lineColumns;
    if (contains(drawn, index)) return {false, name + "已经画了线。"};
    if (row && !contains(expected.lineRows, index)) return wrong(name + "不画横线：按打√的规则它要打√，打√的行不画横线。");
    if (!row && !contains(expected.lineColumns, index)) return wrong(name + "不画竖线：按打√的规则它不打√，只有打√的列画竖线。");
    const State before = state_;
    std::vector<int>& lines = row ? current().lineRows : current().lineColumns;
    lines.push_back(index);
    std::sort(lines.begin(), lines.end());
    std::string text = row ? "对：" + name + "没有√，画横线。" : "对：" + name + "打了√，画竖线。";
    const AssignmentStep& step = current();
    // Comparing sizes is enough: each accepted line belongs to the expected set and repeats are
    // turned away, so equal counts mean equal sets.
    if (step.lineRows.size() == expected.lineRows.size() && step.lineColumns.size() == expected.lineColumns.size()) {
        // The line count goes into the text before endLines, which can append a page and
        // invalidate `step`.
        text += "共" + number(step.lineRows.size() + step.lineColumns.size()) + "条直线，覆盖了所有的0。";
        endLines();
        text += stage() == Stage::Infeasible ? "没有被覆盖的数全是 M：问题没有可行的指派。" : "现在调整矩阵。";
    }
    history_.push_back(before);
    return right(text);
}

// Completes the cover page with its √ marks and works out the whole adjustment ahead of time, so
// each later answer is only compared with a stored result.
void AssignmentPractice::endLines() {
    AssignmentStep& step = current();
    const AssignmentStep expected = expectedCover();
    step.marks = expected.marks;
    step.markedRows = expected.markedRows;
    step.markedColumns = expected.markedColumns;
    // Adjusts a copy; the current matrix stays as it was until the student has found every changed
    // number.
    assignment::Matrix next = state_.cost;
    std::optional<AssignmentStep> adjust = assignment::adjustByLines(next, step.lineRows, step.lineColumns);
    if (!adjust) {
        state_.run.outcome = assignment::AssignmentOutcome::Infeasible;
        state_.stage = Stage::Infeasible;
        return;
    }
    state_.adjusted = std::move(*adjust);
    state_.adjustedCost = std::move(next);
    state_.changed.clear();
    for (int r = 0; r < state_.run.size; ++r) {
        for (int c = 0; c < state_.run.size; ++c) {
            const auto& before = state_.cost[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const auto& after = state_.adjustedCost[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Cells without a number are never asked about. With δ = 2, an uncovered 5 becomes 3
            // and a crossing 1 becomes 3, so both are listed, while a number under one line stays
            // equal and is left out. The row-by-row scan fixes the order of the questions.
            if (before && after && *before != *after) state_.changed.push_back({r, c});
        }
    }
    state_.found = 0;
    state_.deltaFound = false;
    state_.stage = Stage::Adjust;
    state_.run.steps.push_back(state_.adjusted);
    showAdjusting();
}

// The adjusted page as far as the student has come: δ and the numbers still to find are "?".
void AssignmentPractice::showAdjusting() {
    AssignmentStep& page = current();
    // Starts again from the complete page each time, so numbers found since the last call
    // reappear. With five changed cells and two found, entries 2 to 4 are then masked.
    page = state_.adjusted;
    if (!state_.deltaFound) page.delta = "?";
    for (std::size_t k = state_.found; k < state_.changed.size(); ++k) {
        const Cell& c = state_.changed[k];
        page.matrix[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] = "?";
    }
}

void AssignmentPractice::endAdjusting() {
    // Restores the unmasked page first, because startCircling copies its matrix into the next
    // round.
    current() = state_.adjusted;
    state_.cost = state_.adjustedCost;
    startCircling();
}

// Takes δ first and then the changed cells in their stored order. Input that is not a number is
// sent back without counting as a mistake.
Judgement AssignmentPractice::enter(std::string_view typed) {
    if (stage() != Stage::Adjust) return {false, prompt()};
    const std::optional<exact::Rational> value = typedNumber(typed);
    if (!value) return {false, "“" + std::string(typed) + "”不是一个数：写整数、小数或分数，如3、-1/2。"};
    const State before = state_;
    std::string text;
    if (!state_.deltaFound) {
        // The page holds δ as text, so the typed value is put into fraction text before the two
        // are compared.
        if (!(exact::fractionText(*value) == state_.adjusted.delta)) return wrong("δ不对：δ是没有被直线覆盖的数中最小的一个。");
        state_.deltaFound = true;
        text = "对：δ = " + state_.adjusted.delta + "。";
    } else {
        const Cell cell = *askedCell();
        const auto& expected = state_.adjustedCost[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
        if (!expected || *value != *expected) {
            // While adjusting, the last page is the adjusted one and the page before it holds the
            // student's lines. A changed cell lies either under two lines or under none, so this
            // one test picks the right explanation.
            const AssignmentStep& cover = state_.run.steps[state_.run.steps.size() - 2];
            const bool crossing = contains(cover.lineRows, cell.row) && contains(cover.lineColumns, cell.column);
            return wrong(cellName(cell) + "不对：" + (crossing ? "它在两条直线的交叉处，调整时加上δ。" : "它没有被直线覆盖，调整时减去δ。"));
        }
        ++state_.found;
        text = "对：" + cellName(cell) + "调整后是" + exact::fractionText(*expected) + "。";
    }
    if (state_.found == state_.changed.size() && state_.deltaFound) {
        endAdjusting();
        text += "调整完毕，其余的数不变。在调整后的矩阵上再圈0。";
    } else {
        showAdjusting();
    }
    history_.push_back(before);
    return right(text);
}

// Gives the concrete next move without making it, and follows the same tests the answers are
// judged by, so the move it names is accepted.
std::string AssignmentPractice::answerHint() const {
    const int n = state_.run.size;
    if (stage() == Stage::Circle) {
        // A row's single zero first, then a column's: (line, other) is (row, column) or the reverse.
        for (const bool byRow : {true, false}) {
            for (int line = 0; line < n; ++line) {
                int count = 0;
                int at = -1;
                for (int other = 0; other < n; ++other) {
                    if (byRow ? open(line, other) : open(other, line)) {
                        ++count;
                        at = other;
                    }
                }
                // A zero alone in its row or column can always belong to a largest set of
                // independent zeros, so suggesting it never costs a circle.
                if (count != 1) continue;
                return byRow ? assignment::rowName(state_.run, line) + "只剩一个0（" + assignment::columnName(state_.run, at) + "）：圈它。"
                             : assignment::columnName(state_.run, line) + "只剩一个0（" + assignment::rowName(state_.run, at) + "）：圈它。";
            }
        }
        const int best = mostCircles();
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                // No line has a single open zero here, so the first one that passes the same test
                // as in circle is offered.
                if (open(r, c) && mostCircles(r, c) == best - 1) return "各行各列剩下的0都不止一个：可以圈" + cellName({r, c}) + "的0。";
            }
        }
        return {};
    }
    if (stage() == Stage::DrawLines) {
        const AssignmentStep expected = expectedCover();
        for (const int r : expected.lineRows) {
            if (!contains(current().lineRows, r)) return assignment::rowName(state_.run, r) + "没有√：给它画横线。";
        }
        for (const int c : expected.lineColumns) {
            if (!contains(current().lineColumns, c)) return assignment::columnName(state_.run, c) + "打了√：给它画竖线。";
        }
        return {};
    }
    if (stage() == Stage::Adjust) {
        if (!state_.deltaFound) return "δ = " + state_.adjusted.delta + "。";
        const Cell cell = *askedCell();
        return cellName(cell) + "调整后是" +
               assignment::cellText(state_.adjustedCost[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)]) + "。";
    }
    return {};
}

std::string AssignmentPractice::hint() {
    if (finished()) return endText();
    // The first request at a question gives the general rule, and the second and later ones give
    // the answer. A wrong answer in between does not reset this; a right one or an undo does.
    if (++hintLevel_ > 1) return answerHint();
    switch (stage()) {
        case Stage::Circle:
            return "先圈只有一个0的行或列中的0，圈了之后划去同行同列的其他0；各行各列的0都不止一个时，从0最少的行圈起。";
        case Stage::DrawLines: return kMarkingRule + "。";
        case Stage::Adjust: return "未被直线覆盖的数都减去其中最小的δ，两条直线交叉处的数加上δ，只被一条直线覆盖的数不变。";
        case Stage::Finished:
        case Stage::Infeasible: break;
    }
    return {};
}

// Brings back the whole saved state, pages and stage included, and lowers the count of right
// answers by one. Mistakes are kept outside that state, so they still count after an undo.
bool AssignmentPractice::undo() {
    hintLevel_ = 0;
    if (history_.empty()) return false;
    state_ = std::move(history_.back());
    history_.pop_back();
    return true;
}

std::string AssignmentPractice::endText() const {
    // The total adds right and wrong answers: 9 right and 2 wrong read as 11 answers, 2 of them
    // wrong.
    std::string text = "练习完成：回答了" + number(static_cast<std::size_t>(rightAnswers() + wrong_)) + "次，答错" +
                       number(static_cast<std::size_t>(wrong_)) + "次。";
    if (stage() == Stage::Infeasible) return text + "问题没有可行的指派。";
    return text + "最优指派的" + (state_.run.maximise ? "最大总和" : "最小总和") + " z = " + state_.run.z + "。";
}

}  // namespace orv::practice
