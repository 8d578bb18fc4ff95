/*
 * Walks a student through the table of a finished implicit-enumeration run, one check at a time,
 * and compares each mark with the one the run recorded. The position is a row and a cell, where
 * cell 0 is the filter and higher cells are the constraints. A right mark moves to the next cell,
 * or to the next row after the row's last check, and undo() walks the same path backwards. The
 * prompt, the hints and the table view are derived from that position and the run.
 */
#include "practice/enumeration_practice.h"

#include "common/numbers.h"
#include "integer/enumeration_explain.h"

namespace orv::practice {
namespace {

using exact::fractionText;
using integer::EnumeratedPoint;

}  // namespace

EnumerationPractice::EnumerationPractice(std::shared_ptr<const integer::EnumerationRun> run, std::size_t firstRow)
    : run_(std::move(run)), firstRow_(std::min(firstRow, run_->points.size())), row_(firstRow_) {
    if (!finished()) cell_ = firstCell(row_);
}

int EnumerationPractice::firstCell(std::size_t row) const { return run_->points[row].filter < 0 ? 1 : 0; }

// A row ends at its first failed check. With failedAt 2 the cells run up to 2 and the later ones
// are never asked; with a negative failedAt they run to the last constraint.
int EnumerationPractice::lastCell(std::size_t row) const {
    const EnumeratedPoint& point = run_->points[row];
    return point.failedAt >= 0 ? point.failedAt : run_->data.constraints();
}

bool EnumerationPractice::passes(std::size_t row, int cell) const {
    const EnumeratedPoint& point = run_->points[row];
    // With failedAt 2, cells 0 and 1 pass and cell 2 fails. The answer means something only up to
    // lastCell(), as later cells were not checked.
    return point.failedAt < 0 || cell < point.failedAt;
}

std::string EnumerationPractice::cellName(int cell) const {
    return cell == 0 ? std::string("过滤条件") : "约束" + integer::circled(cell);
}

// Why the cell holds its mark, with the numbers the check computes: for a mark already made.
std::string EnumerationPractice::reason(std::size_t row, int cell) const {
    const std::uint32_t mask = run_->points[row].mask;
    const bool pass = passes(row, cell);
    if (cell == 0) {
        // The cast needs a filter index that is not negative. It holds because a row without a
        // filter starts at cell 1 and never reaches cell 0.
        const auto filter = static_cast<std::size_t>(run_->points[row].filter);
        return "z=" + fractionText(run_->data.z(mask)) + (pass ? "，满足" : "，不满足") + "过滤条件z" +
               (run_->data.maximise ? "≥" : "≤") + fractionText(run_->filters[filter]);
    }
    // Constraint cells count from 1, while relations and b count from 0; left() takes the cell
    // number as it is.
    const auto line = static_cast<std::size_t>(cell - 1);
    return cellName(cell) + "：左边=" + fractionText(run_->data.left(cell, mask)) + "，" + (pass ? "满足 " : "不满足 ") +
           run_->data.relations[line] + " " + fractionText(run_->data.b[line]);
}

std::string EnumerationPractice::prompt() const {
    if (finished()) return endText();
    return "第" + integerText(static_cast<long long>(row_ + 1)) + "行" + integer::pointInOrder(*run_, run_->points[row_].mask) +
           "：" + cellName(cell_) + "这一格是√还是×？";
}

Judgement EnumerationPractice::mark(bool pass) {
    if (finished()) return {false, endText()};
    if (pass != passes(row_, cell_)) {
        // The position and the hint level stay as they are, so the same cell is asked again.
        ++wrong_;
        if (cell_ == 0) {
            return {false, "过滤条件这一格不对：先算出这个点的z，再与过滤值" +
                               fractionText(run_->filters[static_cast<std::size_t>(run_->points[row_].filter)]) + "比较，z" +
                               (run_->data.maximise ? "不小于" : "不大于") + "过滤值才满足。"};
        }
        const auto line = static_cast<std::size_t>(cell_ - 1);
        return {false, cellName(cell_) + "这一格不对：把这个点代入" + cellName(cell_) + "的左边，看它是否满足 " +
                           run_->data.relations[line] + " " + fractionText(run_->data.b[line]) + "。"};
    }
    ++right_;
    hintLevel_ = 0;
    // The reason is taken before the position moves, while row_ and cell_ still name the cell just
    // marked.
    std::string text = "对：" + reason(row_, cell_) + "。";
    if (cell_ < lastCell(row_)) {
        ++cell_;
        return {true, text + prompt()};
    }
    const EnumeratedPoint& point = run_->points[row_];
    if (point.failedAt >= 0) {
        text += "这个点舍去，后面的格留空。";
    } else if (point.better) {
        text += "全部约束都满足，过滤值改为z=" + fractionText(run_->data.z(point.mask)) + "。";
    } else {
        text += "全部约束都满足，z与过滤值相等，过滤值不变。";
    }
    ++row_;
    // firstCell() reads the row's point, so it must not be called once row_ is past the last one.
    cell_ = finished() ? 0 : firstCell(row_);
    return {true, text + prompt()};
}

std::string EnumerationPractice::hint() {
    if (finished()) return endText();
    const bool answer = ++hintLevel_ > 1;
    if (answer) return "这一格是" + std::string(passes(row_, cell_) ? "√" : "×") + "：" + reason(row_, cell_) + "。";
    if (cell_ == 0) return "把这一行的0-1值代入z = " + integer::objectiveText(*run_) + "，再与过滤值比较。";
    const auto line = static_cast<std::size_t>(cell_ - 1);
    return "把这一行的0-1值代入" + cellName(cell_) + "的左边，看它是否满足 " + run_->data.relations[line] + " " +
           fractionText(run_->data.b[line]) + "。";
}

bool EnumerationPractice::undo() {
    hintLevel_ = 0;
    if (!finished() && cell_ > firstCell(row_)) {
        --cell_;
    } else {
        if (row_ == firstRow_) return false;
        --row_;
        // Going back over a row boundary lands on the cell that ended the earlier row, which is
        // its × or its last constraint. This also works from the finished state, where row_ is one
        // past the end.
        cell_ = lastCell(row_);
    }
    --right_;
    return true;
}

integer::TableShown EnumerationPractice::shown() const {
    integer::TableShown shown;
    shown.row = row_;
    shown.cells = cell_;
    // z is the filter check's own number: it shows once that check is made, or at once where
    // there is no filter yet.
    shown.zShown = !finished() && cell_ > 0;
    return shown;
}

std::string EnumerationPractice::endText() const {
    return "练习完成：回答了" + integerText(right_ + wrong_) + "次，答错" + integerText(wrong_) + "次。" +
           integer::resultNarration(*run_);
}

}  // namespace orv::practice
