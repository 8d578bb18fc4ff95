/*
 * Drills a student through one solved step of a transportation run, checking typed numbers and
 * clicked cells against the values stored in that step and the one after it. The constructor fixes
 * the order of the potentials and check numbers. After that, the length of done_ alone tells
 * question() what is asked next. The answering methods append one entry to done_ per right answer,
 * and undo() removes the last. Prompts, hints and the view from shown() are worked out afresh from
 * the same list, so nothing else has to be kept in step with it.
 */
#include "practice/transport_practice.h"

#include <algorithm>

#include "common/text.h"
#include "practice/practice.h"
#include "transport/transport_text.h"

namespace orv::practice {
namespace {

using transport::Cell;
using transport::cellName;
using transport::checkName;
using transport::MValue;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool contains(const std::vector<Cell>& cells, const Cell& c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); }

// "c13" for the cost of the cell whose check number is "σ13".
std::string costName(const Cell& cell) {
    // The check name minus its leading σ gives the indices. mark.size() counts bytes, and σ takes
    // more than one in UTF-8, so a fixed 1 would cut the character in half. A name without the
    // mark is kept whole.
    const std::string sigma = checkName(cell);
    const std::string mark = "σ";
    return "c" + sigma.substr(sigma.rfind(mark, 0) == 0 ? mark.size() : 0);
}

// "u2", "v3": a potential by its line's number from 1.
std::string lineName(bool row, int index) { return std::string(row ? "u" : "v") + std::to_string(index + 1); }

}  // namespace

// Splits the text into signed terms and sums them into a + bM: terms ending in M or m go to b, the
// others to a. "M-3" splits into "M" and "-3" and gives b = 1, a = -3. One unreadable term rejects
// the whole input.
std::optional<MValue> typedMValue(std::string_view typed) {
    std::string text;
    for (const char c : typed) {
        // Spaces go before the split, so "M - 3" reads like "M-3".
        if (c != ' ') text += c;
    }
    if (text.empty()) return std::nullopt;
    MValue value;
    std::size_t start = 0;
    while (start < text.size()) {
        // Starting one past start keeps a leading sign with its term and makes each round take at
        // least one character, so the loop ends.
        std::size_t end = start + 1;
        while (end < text.size() && text[end] != '+' && text[end] != '-') ++end;
        std::string term = text.substr(start, end - start);
        if (!term.empty() && (term.back() == 'M' || term.back() == 'm')) {
            term.pop_back();
            // A bare M has coefficient 1: "M" leaves an empty term that becomes "1", and "-M"
            // leaves "-" that becomes "-1".
            if (term.empty() || term == "+" || term == "-") term += "1";
            const auto coefficient = typedNumber(term);
            if (!coefficient) return std::nullopt;
            // Adding rather than assigning lets like terms combine: "2M-M" gives b = 2 - 1 = 1.
            value.b += *coefficient;
        } else {
            const auto number = typedNumber(term);
            if (!number) return std::nullopt;
            value.a += *number;
        }
        start = end;
    }
    return value;
}

// The step must be a valid index into the run's steps, since check() reads it unchecked. The order
// built here is the order of the questions, and done_ is matched to it by position.
TransportPractice::TransportPractice(std::shared_ptr<const transport::TransportRun> run, std::size_t step)
    : run_(std::move(run)), step_(step) {
    const transport::TransportStep& s = check();
    const auto& plan = s.plan;
    // Without potentials in the step, potentials_ stays empty and the questions start with the
    // check numbers.
    if (!s.u.empty()) {
        // The potentials in the order the basic cells give them, from u1 = 0.
        std::vector<bool> rowKnown(at(run_->rows), false);
        std::vector<bool> colKnown(at(run_->cols), false);
        rowKnown[0] = true;
        // Passes repeat until one finds nothing new, because a basic cell may be met before either
        // of its lines is known.
        for (bool changed = true; changed;) {
            changed = false;
            for (int i = 0; i < run_->rows; ++i) {
                for (int j = 0; j < run_->cols; ++j) {
                    // A basic cell yields a potential only when exactly one of its row and column
                    // is known; with both or neither known it is passed over. With basic cells
                    // (1,1), (2,1), (2,2), u1 gives v1, then u2, then v2, all in one pass.
                    if (!plan[at(i)][at(j)] || rowKnown[at(i)] == colKnown[at(j)]) continue;
                    const bool row = !rowKnown[at(i)];
                    potentials_.push_back({row, row ? i : j});
                    (row ? rowKnown[at(i)] : colKnown[at(j)]) = true;
                    changed = true;
                }
            }
        }
    }
    for (int i = 0; i < run_->rows; ++i) {
        for (int j = 0; j < run_->cols; ++j) {
            // Only cells that hold a check number are asked, row by row.
            if (s.checks[at(i)][at(j)]) cells_.push_back({i, j});
        }
    }
}

// The plan can be improved exactly when the next step of the run is a loop. The bound is tested
// first, as this may be the last step. loop() reads that next step without a test, so callers ask
// here first.
bool TransportPractice::hasEntering() const {
    return step_ + 1 < run_->steps.size() && run_->steps[step_ + 1].kind == transport::TransportStep::Kind::Loop;
}

// Turns the count of right answers into the question. In a 2×2 table with 3 potentials, 1 check
// number and a loop of 4 corners, counts 0-2 ask potentials, 3 the check number, 4 the entering
// cell, 5-7 corners, 8 θ, and 9 is done.
TransportPractice::Question TransportPractice::question() const {
    const std::size_t k = done_.size();
    if (k < potentials_.size()) return Question::Potential;
    if (k < fixedQuestions()) return Question::Check;
    if (k == fixedQuestions()) return Question::Entering;
    // Must come before loop() is touched: with an optimal plan there is no loop step to read.
    if (!hasEntering()) return Question::Done;
    // The entering cell is the loop's first corner and is already answered, so one fewer is left
    // to mark.
    const std::size_t corners = loop().size() - 1;
    if (k <= fixedQuestions() + corners) return Question::Corner;
    return k == fixedQuestions() + corners + 1 ? Question::Theta : Question::Done;
}

// Gives index -1 when no potential is being asked.
std::pair<bool, int> TransportPractice::askedLine() const {
    if (question() != Question::Potential) return {true, -1};
    const Unknown& unknown = potentials_[done_.size()];
    return {unknown.row, unknown.index};
}

// Check numbers follow the potentials, so their count is taken off to index cells_. Gives {-1, -1}
// when no check number is asked.
Cell TransportPractice::askedCell() const {
    return question() == Question::Check ? cells_[done_.size() - potentials_.size()] : Cell{-1, -1};
}

std::string TransportPractice::potentialName(const Unknown& unknown) const { return lineName(unknown.row, unknown.index); }

std::string TransportPractice::prompt() const {
    const bool minimum = !run_->model.maximize;
    switch (question()) {
        case Question::Potential: return "求位势：" + potentialName(potentials_[done_.size()]) + " = ?";
        case Question::Check: return "求检验数：" + checkName(askedCell()) + " = ?";
        case Question::Entering:
            return std::string("点击进基的格；") + (minimum ? "检验数都≥0" : "检验数都≤0") + "时按“方案已最优”。";
        case Question::Corner: return "逐个点击进基格" + cellName(loop().front()) + "的闭回路的其他顶点。";
        case Question::Theta: return "求调整量：θ = ?";
        case Question::Done: break;
    }
    return endText();
}

// The entry at fixedQuestions() is the entering cell, so corners start one later. The entry for θ
// has no cell and is skipped.
std::vector<Cell> TransportPractice::markedCorners() const {
    std::vector<Cell> corners;
    for (std::size_t k = fixedQuestions() + 1; k < done_.size(); ++k) {
        if (done_[k].cell) corners.push_back(*done_[k].cell);
    }
    return corners;
}

// Call it after the answer is in done_: the prompt it appends is then the next question's. It also
// sets the hints back to the first level.
Judgement TransportPractice::right(std::string text) {
    hintLevel_ = 0;
    const Question next = question();
    if (next != Question::Done) text += prompt();
    return {true, std::move(text)};
}

// Only answers refused through here count as wrong. Unreadable numbers, input of the wrong kind
// and corners already marked return a refusal directly and cost nothing.
Judgement TransportPractice::wrong(std::string text) {
    ++wrong_;
    return {false, std::move(text)};
}

// One entry point for three questions; the pending one decides which stored value the number is
// compared with. The comparison is exact, with no rounding tolerance.
Judgement TransportPractice::enter(std::string_view typed) {
    const Question asked = question();
    if (asked != Question::Potential && asked != Question::Check && asked != Question::Theta) return {false, prompt()};
    const std::optional<MValue> value = typedMValue(typed);
    if (!value) return {false, "“" + std::string(typed) + "”不是一个数：写整数、小数、分数，或带M的数，如3、-1/2、M-3。"};
    const transport::TransportStep& s = check();
    if (asked == Question::Potential) {
        const Unknown unknown = potentials_[done_.size()];
        const MValue& expected = unknown.row ? s.u[at(unknown.index)] : s.v[at(unknown.index)];
        const std::string name = potentialName(unknown);
        if (!(*value == expected)) {
            const std::string line = unknown.row ? transport::sourceName(unknown.index) + "行" : transport::destinationName(unknown.index) + "列";
            return wrong(name + "不对：在" + line + "中找一个" + (unknown.row ? "列" : "行") + "位势已知的基格，由 u + v = 运价 求出" +
                         name + "。");
        }
        done_.push_back({});
        return right("对：" + name + " = " + transport::mText(expected) + "。");
    }
    if (asked == Question::Check) {
        const Cell cell = askedCell();
        const MValue& expected = *s.checks[at(cell.row)][at(cell.col)];
        if (!(*value == expected)) {
            // The advice follows the method of the step: the formula with u and v where potentials
            // exist, otherwise the alternating sum around a closed loop.
            if (!s.u.empty()) {
                return wrong(checkName(cell) + "不对：" + checkName(cell) + " = " + costName(cell) + " − (" + lineName(true, cell.row) +
                             " + " + lineName(false, cell.col) + ")。");
            }
            return wrong(checkName(cell) + "不对：从" + cellName(cell) + "出发作闭回路，把顶点上的运价按 +、−、+、− 交替相加。");
        }
        done_.push_back({});
        return right("对：" + checkName(cell) + " = " + transport::mText(expected) + "。");
    }
    const auto& next = run_->steps[step_ + 1];
    // θ has no M part, so it is wrapped as an MValue to compare with what was typed.
    if (!(*value == MValue(next.theta))) return wrong("θ不对：θ是闭回路上“−”号顶点的调运量中最小的一个。");
    done_.push_back({});
    return right("对：θ = " + transport::amountText(next.theta) + "，" + cellName(next.leaving) + "出基。向后翻页看调整后的方案。");
}

// An empty cell claims the plan is optimal. A clicked cell is tested in turn for being inside the
// table, being non-basic, having a check number of the improving sign, and having the best one.
Judgement TransportPractice::chooseEntering(std::optional<Cell> cell) {
    if (question() != Question::Entering) return {false, prompt()};
    const transport::TransportStep& s = check();
    const bool minimum = !run_->model.maximize;
    if (!cell) {
        if (hasEntering()) return wrong(std::string(minimum ? "还有负的检验数" : "还有正的检验数") + "：方案还不是最优。");
        done_.push_back({});
        return right(std::string("对：") + (minimum ? "检验数都≥0" : "检验数都≤0") + "，方案已经最优。");
    }
    if (cell->row < 0 || cell->row >= run_->rows || cell->col < 0 || cell->col >= run_->cols) return {false, prompt()};
    // Basic cells are turned away before the check number below is dereferenced.
    if (s.plan[at(cell->row)][at(cell->col)]) return wrong(cellName(*cell) + "是基格（有调运量），基格的检验数为0，不能进基。");
    const MValue& sigma = *s.checks[at(cell->row)][at(cell->col)];
    const std::string mine = checkName(*cell) + "=" + transport::mText(sigma);
    // Flipping the sign for a maximum leaves one test: the product must be negative to improve. -3
    // passes for a minimum, 3 for a maximum, and 0 for neither.
    if (sigma.sign() * (minimum ? 1 : -1) >= 0) {
        return wrong(mine + (minimum ? "不是负数，它进基不会降低总运费。" : "不是正数，它进基不会增加总利润。"));
    }
    const Cell& chosen = loop().front();
    const MValue& best = *s.checks[at(chosen.row)][at(chosen.col)];
    if (!(sigma == best)) return wrong(mine + (minimum ? "是负数，但不是最小的。" : "是正数，但不是最大的。"));
    // The run's own cell is stored even if the student clicked another with an equal check number,
    // because the corners and θ that follow come from the run's loop.
    done_.push_back({chosen});
    if (!(*cell == chosen)) {
        return right("对：" + mine + "与" + checkName(chosen) + "=" + transport::mText(best) + "并列" + (minimum ? "最小" : "最大") + "，选哪一个都可以；本题按行的顺序取" +
                     cellName(chosen) + "进基。");
    }
    return right("对：" + mine + (minimum ? "是最小的负检验数" : "是最大的正检验数") + "，" + cellName(*cell) + "进基。");
}

// Corners may be marked in any order. Each is stored as clicked, while its sign comes from its
// place along the loop.
Judgement TransportPractice::markCorner(Cell cell) {
    if (question() != Question::Corner) return {false, prompt()};
    const std::vector<Cell>& corners = loop();
    const std::vector<Cell> marked = markedCorners();
    if (cell == corners.front()) return {false, cellName(cell) + "是进基格，已经是闭回路的第一个顶点。"};
    if (contains(marked, cell)) return {false, cellName(cell) + "已经标过了。"};
    if (!check().plan[at(cell.row)][at(cell.col)]) return wrong(cellName(cell) + "不是基格：除进基格外，闭回路的顶点都是基格。");
    const auto place = std::find(corners.begin(), corners.end(), cell);
    if (place == corners.end()) {
        return wrong(cellName(cell) + "不在这条闭回路上：闭回路从进基格出发，只在基格处转弯，每行、每列上恰好有两个顶点。");
    }
    done_.push_back({cell});
    std::string text = "对：" + cellName(cell) + "是闭回路的顶点，标“" +
                       (transport::cornerSign(static_cast<std::size_t>(place - corners.begin()))[0] == '+' ? "+" : "−") + "”。";
    // The answer is already stored, so this is true just after the last corner; the loop is then
    // written out in loop order, not in the order clicked.
    if (question() == Question::Theta) {
        text += "闭回路：";
        for (std::size_t k = 0; k < corners.size(); ++k) text += (k ? "→" : "") + cellName(corners[k]);
        text += "。";
    }
    return right(text);
}

// The first call on a question explains the method and later calls give the answer. A right answer
// or an undo starts over; a wrong answer does not.
std::string TransportPractice::hint() {
    const Question asked = question();
    if (asked == Question::Done) return endText();
    const bool answer = ++hintLevel_ > 1;
    const transport::TransportStep& s = check();
    const bool minimum = !run_->model.maximize;
    switch (asked) {
        case Question::Potential: {
            const Unknown& unknown = potentials_[done_.size()];
            const MValue& value = unknown.row ? s.u[at(unknown.index)] : s.v[at(unknown.index)];
            return answer ? potentialName(unknown) + " = " + transport::mText(value) + "。"
                          : "u1 = 0；每个基格上 ui + vj = cij，由已知的位势逐个求出其余的位势。";
        }
        case Question::Check: {
            const Cell cell = askedCell();
            if (answer) return checkName(cell) + " = " + transport::mText(*s.checks[at(cell.row)][at(cell.col)]) + "。";
            return s.u.empty() ? "从这个格出发作闭回路，顶点上的运价按 +、−、+、− 交替相加。" : "σij = cij − (ui + vj)。";
        }
        case Question::Entering:
            if (answer) return hasEntering() ? cellName(loop().front()) + "进基。" : "方案已经最优。";
            return std::string(minimum ? "检验数都≥0时方案最优；否则最小的负检验数" : "检验数都≤0时方案最优；否则最大的正检验数") +
                   "所在的格进基（相同时按行的顺序取第一个）。";
        case Question::Corner: {
            if (!answer) return "从进基格出发，沿行、列交替前进，只在基格处转弯，最后回到进基格。";
            const std::vector<Cell> marked = markedCorners();
            // Names the first unmarked corner in loop order, leaving out the entering cell.
            for (const Cell& c : loop()) {
                if (!(c == loop().front()) && !contains(marked, c)) return "还没标的一个顶点是" + cellName(c) + "。";
            }
            return {};
        }
        case Question::Theta:
            return answer ? "θ = " + transport::amountText(run_->steps[step_ + 1].theta) + "。"
                          : "θ是闭回路上“−”号顶点的调运量中最小的一个。";
        case Question::Done: break;
    }
    return {};
}

// Removing the last entry is enough to reopen its question, as the rest is derived from done_. The
// count of wrong answers stays.
bool TransportPractice::undo() {
    hintLevel_ = 0;
    if (done_.empty()) return false;
    done_.pop_back();
    return true;
}

// Rebuilds what is visible from done_ alone, so an undo hides the number again.
transport::CheckShown TransportPractice::shown() const {
    transport::CheckShown shown;
    shown.u.assign(at(run_->rows), false);
    shown.v.assign(at(run_->cols), false);
    shown.checks.assign(at(run_->rows), std::vector<bool>(at(run_->cols), false));
    if (!shown.u.empty()) shown.u[0] = true;  // u1 = 0 is given
    // Stops at the fixed questions; later entries are the entering cell, corners and θ, which have
    // no place in potentials_ or cells_.
    for (std::size_t k = 0; k < done_.size() && k < fixedQuestions(); ++k) {
        if (k < potentials_.size()) {
            const Unknown& unknown = potentials_[k];
            (unknown.row ? shown.u : shown.v)[at(unknown.index)] = true;
        } else {
            const Cell& cell = cells_[k - potentials_.size()];
            shown.checks[at(cell.row)][at(cell.col)] = true;
        }
    }
    // An answer past the fixed questions may also mean that the plan is optimal, and then there is
    // no loop to show.
    if (done_.size() > fixedQuestions() && hasEntering()) {
        shown.entering = true;
        shown.marked.push_back(loop().front());
        for (const Cell& c : markedCorners()) shown.marked.push_back(c);
    }
    return shown;
}

// The total adds right and wrong answers: 9 right and 2 wrong read as 11 answers, 2 of them wrong.
// An undone answer leaves the total until it is given again.
std::string TransportPractice::endText() const {
    return "这一页练习完成：回答了" + std::to_string(rightAnswers() + wrong_) + "次，答错" + std::to_string(wrong_) + "次。" +
           (hasEntering() ? "向后翻页看闭回路调整。" : "方案已经最优。");
}

}  // namespace orv::practice
