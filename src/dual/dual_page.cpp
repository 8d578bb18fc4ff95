/*
 * Builds the texts that set a model beside its dual. The model text is parsed first, and both
 * models and the correspondence table are written from that parse alone, so they appear even
 * without a run. The run record is then consulted: an exact optimum lets each dual value be
 * located in the final tableau, after which the dual objective is compared with the primal one and
 * the complementary slackness is listed. An early return leaves the later fields empty and, once
 * the model has parsed, explains itself in the note.
 */
#include "dual/dual_page.h"

#include <cstddef>

#include "common/message_sink.h"
#include "common/numbers.h"
#include "exact/exact_simplex.h"

namespace orv::dual {
namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The slack or surplus column of standard-form row i that the record shows (0 for none), and
// whether it is a surplus column.
std::pair<int, bool> rowColumn(const RunRecord& record, std::size_t i) {
    // A row beyond the recorded matrix gets column 0, which the caller treats as nothing to point
    // at. An equation, having neither slack nor surplus, ends with the same answer after the scan.
    if (i >= record.matrix.size()) return {0, false};
    for (int j = 1; j <= record.columns; ++j) {
        const auto kind = record.columnKinds[at(j - 1)];
        if (kind != RunRecord::ColumnKind::Slack && kind != RunRecord::ColumnKind::Surplus) continue;
        if (sgn(exact::cellValue(record.matrix[i][at(j - 1)])) != 0) return {j, kind == RunRecord::ColumnKind::Surplus};
    }
    return {0, false};
}

}  // namespace

DualPageContent dualPageContent(const std::string& modelText, const RunRecord* record) {
    DualPageContent page;
    SilentMessageSink sink;
    const auto model = readModel(modelText, sink);
    if (!model) return page;
    page.valid = true;
    page.primal = modelLines(*model, "x", "z");
    const LinearModel dual = dualOf(*model);
    page.dual = modelLines(dual, "y", "w");
    page.table = correspondenceTable(*model);

    const bool exact = record && record->method != Method::Hundredths;
    const bool optimum = record && (record->outcome == Outcome::Optimal || record->outcome == Outcome::Multiple);
    if (!exact) {
        page.note = "用精确分数的方法（大M法、两阶段法或对偶单纯形法）求出最优解后，这里列出对偶问题的最优解。";
        return page;
    }
    // The sizes are compared too because the loops below index the model's right sides by dual
    // value, and the slackness lines pair values with the model's rows and variables.
    if (!optimum || record->duals.size() != model->rows.size() || record->values.size() != model->costs.size()) {
        page.note = "原问题没有最优解（" + exact::outcomeWords(*record) + "），对偶问题也没有最优解。";
        return page;
    }

    std::vector<Rational> x;
    std::vector<Rational> y;
    for (const auto& v : record->values) x.push_back(exact::cellValue(v));
    for (const auto& v : record->duals) y.push_back(exact::cellValue(v));
    const RunTableau& last = record->tableaux.back();
    const TableauCells lastCells = tableauCells(last);
    const auto& reducedRow = lastCells.rows().back();
    for (std::size_t i = 0; i < y.size(); ++i) {
        const std::string name = "y" + integerText(static_cast<long long>(i) + 1);
        const auto [column, surplus] = rowColumn(*record, i);
        std::string line = name + " = " + record->duals[i];
        // Columns count from 1 while the cells count from 0, with other cells ahead of the
        // variables, so column 3 is read from cell 5. The bound check keeps a shorter row from
        // being overrun.
        const bool shown = column > 0 && column <= last.columns && at(column) + 2 < reducedRow.size();
        const Rational d = shown ? exact::cellValue(reducedRow[at(column) + 2]) : Rational(0);
        // y is the change of z per unit of b: the slack's Cj-Zj up to its sign, which turns with a
        // surplus column, a row negated for its right side and a min model.
        if (shown && (d == y[i] || d == -y[i])) {
            line += "：最终表中" + columnName(*record, column) + "列（第" + integerText(static_cast<long long>(i) + 1) + "行的" +
                    (surplus ? "剩余变量" : "松弛变量") + "）的检验数为" + exact::fractionText(d);
            if (sgn(y[i]) != 0) line += d == y[i] ? "，y" + integerText(static_cast<long long>(i) + 1) + "等于它"
                                                  : "，y" + integerText(static_cast<long long>(i) + 1) + "是它的相反数";
        } else if (i < record->rowSensitivity.size()) {
            line += "：影子价格，由" + record->rowSensitivity[i].source + "算出";
        }
        page.solution.push_back(line);
    }
    Rational w = 0;
    std::string sum;
    // The sum uses the right sides as typed: with b = (8, 12) and y = (3/2, 0) it reads 8×3/2 +
    // 12×0 and w is 12. The comparison with z below is between texts, so both must be in the same
    // fraction form.
    for (std::size_t i = 0; i < y.size(); ++i) {
        w += model->rhs[i] * y[i];
        sum += (i > 0 ? " + " : "") + decimalText(model->rhs[i]) + "×" + exact::fractionText(y[i]);
    }
    page.objective = "w = " + sum + " = " + exact::fractionText(w) + "，与原问题的最优值z = " + record->z + (exact::fractionText(w) == record->z ? "相等（强对偶定理）。" : "不相等！");
    page.slackness = complementarySlackness(*model, x, y);
    return page;
}

}  // namespace orv::dual
