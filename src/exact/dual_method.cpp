/*
 * Takes an exact run whose standard form is ready through the dual simplex method to a finished
 * record. The form's rows become a slack-basis tableau, which is refused when a row is an equation
 * or a Cj-Zj is positive; otherwise continueDualSimplex pivots on it. At an optimum the final
 * point is turned into the user's values and z, then uniqueness and sensitivity are worked out.
 * The ExactResult carries the state throughout, so the final basis and rows are stored before
 * finalTableau is handed it.
 */
#include "exact/dual_method.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "exact/dual_simplex.h"
#include "exact/final_tableau.h"
#include "exact/optimum_checks.h"
#include "exact/sensitivity.h"

namespace orv::exact {
namespace {

using ColumnKind = RunRecord::ColumnKind;

constexpr const char* kOtherMethods = "请改用大M法（精确分数）或两阶段法（精确分数）求解";

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The slack or surplus column of form row i, or -1 for an "=" row.
int rowSlack(const ExactStandardForm& form, std::size_t i) {
    // The range stops before the artificial columns. A slack or surplus column has its non-zero
    // entry in its own row, so the first hit belongs to row i.
    for (int j = 0; j < form.firstArtificial; ++j) {
        const ColumnKind kind = form.kinds[at(j)];
        if ((kind == ColumnKind::Slack || kind == ColumnKind::Surplus) && sgn(form.a[i][at(j)]) != 0) return j;
    }
    return -1;
}

void refuse(RunRecord& record, std::string reason) {
    record.outcome = Outcome::Error;
    record.error = std::move(reason);
}

}  // namespace

// Needs a recorded tableau whose dualRow, counted from 1, was set by continueDualSimplex before it
// found no entering column.
std::string dualInfeasibleWords(const RunRecord& record) {
    const RunTableau& last = record.tableaux.back();
    const std::string row = integerText(last.dualRow);
    std::string basic;
    const TableauCells cells = tableauCells(last);
    // Cell 1 of a row holds the basic variable's number, after CB in cell 0; if dualRow is still 0
    // the name stays empty.
    if (last.dualRow >= 1 && at(last.dualRow) <= cells.size()) {
        basic = columnName(record, toInt16(leadingNumber(cells[at(last.dualRow - 1)][1])));
    }
    return "（第" + row + "行的b小于0，但该行没有负的系数，" + basic + "不能出基：没有满足约束的解）";
}

void solveByDualSimplex(ExactResult& result, const ExactOptions& options) {
    RunRecord& record = result.record;
    const ExactStandardForm& form = result.form;
    const int columns = form.firstArtificial;
    const std::size_t m = form.a.size();

    // Checked before a tableau is built: rowSlack gives -1 for such a row, which must not reach
    // the basis as a column.
    for (std::size_t i = 0; i < m; ++i) {
        if (form.relations[i] == "=") {
            refuse(record, "第" + integerText(static_cast<long long>(i) + 1) +
                               "个约束是等式，没有松弛变量可作初始基，不能用对偶单纯形法求解；" + kOtherMethods);
            return;
        }
    }

    // The start: every ">=" row times -1, so that its surplus column becomes a slack with +1.
    ExactTableau t;
    for (std::size_t i = 0; i < m; ++i) {
        // For example x1 + x2 - s = 4 becomes -x1 - x2 + s = -4: s is basic with b = -4, so the
        // row is a candidate to leave.
        const int sign = form.relations[i] == ">=" ? -1 : 1;
        std::vector<Rational> row(form.a[i].begin(), form.a[i].begin() + columns);
        for (auto& value : row) value *= sign;
        t.a.push_back(std::move(row));
        t.b.push_back(form.b[i] * sign);
        t.basis.push_back(rowSlack(form, i));
    }
    t.c.assign(form.c.begin(), form.c.begin() + columns);
    t.kinds.assign(form.kinds.begin(), form.kinds.begin() + columns);
    t.partner.assign(form.partner.begin(), form.partner.begin() + columns);
    setReducedCosts(t);

    // The header is rewritten to match the tableaux that follow: no artificial columns, and the
    // rows with their new signs, hence "<=" throughout.
    record.columns = columns;
    record.columnKinds = t.kinds;
    record.columnCosts.clear();
    for (const auto& cost : t.c) record.columnCosts.push_back(fractionText(cost));
    record.matrix.clear();
    record.rhs.clear();
    for (std::size_t i = 0; i < m; ++i) {
        std::vector<std::string> row;
        for (const auto& value : t.a[i]) row.push_back(fractionText(value));
        record.matrix.push_back(std::move(row));
        record.rhs.push_back(fractionText(t.b[i]));
    }
    record.relations.assign(m, "<=");

    if (!isDualFeasible(t)) {
        // Recorded before the refusal, so that the positive Cj-Zj named in the message can be
        // seen.
        recordTableau(t, record);
        std::string positive;
        for (int j = 0; j < columns; ++j) {
            if (sgn(t.reduced[at(j)]) > 0) positive += (positive.empty() ? "" : "、") + columnName(record, j + 1);
        }
        refuse(record, "初始单纯形表中" + positive + "的检验数大于0，不是对偶可行的基，不能用对偶单纯形法求解；" +
                           kOtherMethods);
        return;
    }

    DualSimplexOptions dual;
    dual.bland = options.bland;
    dual.pivotLimit = options.pivotLimit;
    dual.keptTextBytes = options.keptTextBytes;
    bool stopped = false;
    dual.deadline = options.deadline;
    // The flag tells a cancelled run from one stopped by a limit, since both end with
    // Outcome::Limit.
    dual.progress = [&options, &stopped](int pivots) {
        if (options.progress && !options.progress(pivots)) stopped = true;
        return !stopped;
    };
    continueDualSimplex(t, record, dual);
    result.cancelled = stopped;

    result.finalBasis = t.basis;
    result.finalRows.clear();
    // No row is dropped on this path, so the final rows are the form's rows in their own order.
    for (std::size_t i = 0; i < m; ++i) result.finalRows.push_back(static_cast<int>(i));
    if (record.outcome != Outcome::Optimal && record.outcome != Outcome::Multiple) return;

    std::vector<Rational> x(at(columns), Rational(0));
    for (std::size_t i = 0; i < m; ++i) x[at(t.basis[i])] = t.b[i];
    Rational z = 0;
    record.values = userValueTexts(form.map, form.userCosts, x, &z);
    record.z = fractionText(z);
    // A zero Cj-Zj whose pivot is degenerate proves nothing: the optimal face decides.
    const FinalTableau tableau = finalTableau(result);
    decideUniqueness(result, tableau, result.finalBasis, options);
    addSensitivity(result, tableau);
    for (const auto& row : record.rowSensitivity) record.duals.push_back(row.rate);
}

}  // namespace orv::exact
