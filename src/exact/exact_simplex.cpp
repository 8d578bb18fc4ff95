/*
 * Takes a model text through the checker, the standard form, the chosen exact method and the
 * analysis of the optimum, gathering everything in one ExactResult. A refused or oversized model
 * returns early with a failure, and the dual method branches off once the form is written into the
 * record. For the other methods the final basis is settled first, then the final tableau is read
 * from it, and uniqueness, sensitivity and shadow prices follow from that tableau. The summary
 * comes last, when the record is filled.
 */
#include "exact/exact_simplex.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "exact/dual_method.h"
#include "exact/exact_number.h"
#include "exact/exact_run.h"
#include "exact/exact_standard_form.h"
#include "exact/final_tableau.h"
#include "exact/optimum_checks.h"
#include "exact/sensitivity.h"

namespace orv::exact {
namespace {

using ColumnKind = RunRecord::ColumnKind;

}  // namespace

ExactResult solveExact(const std::string& modelText, MessageSink& sink, const ExactOptions& options) {
    ExactResult result;
    RunRecord& record = result.record;
    record.method = options.method;
    record.bland = options.bland;

    Class_LP_Check checker(sink);
    checker.setString_in(modelText);
    checker.check();
    // An empty checked text is the checker's sign of refusal.
    if (checker.String_out().empty()) {
        result.rejected = true;
        result.failure = checker.failure();
        return result;
    }
    record.checked = checker.String_out();
    // The cell test comes before the form is built, and the size of the run is judged on the
    // finished form.
    const bool cellsInBounds = cellsFit(record.checked);
    if (cellsInBounds) result.form = standardFormOf(record.checked, checker.typedCoefficients());
    const ExactStandardForm& form = result.form;
    if (!cellsInBounds || !runFits(form)) {
        showTooLarge(sink);
        record.checked.clear();
        // `form` refers to result.form, so this empties it too; a rejected result carries no
        // half-used model.
        result.form = ExactStandardForm();
        result.rejected = true;
        result.failure = CheckFailure{CheckMessage::TooLarge, 0, 0};
        return result;
    }

    const auto header = splitKeepEmpty(record.checked, "/");
    record.userVariables = toInt16(leadingNumber(pieceOrEmpty(header, 2)));
    record.constraintLines = toInt16(leadingNumber(pieceOrEmpty(header, 3)));
    record.signLines = toInt16(leadingNumber(pieceOrEmpty(header, 4)));
    record.objectiveSense = form.sense;
    record.columns = static_cast<int>(form.kinds.size());
    record.columnKinds = form.kinds;
    for (std::size_t j = 0; j < form.kinds.size(); ++j) {
        const bool artificial = form.kinds[j] == ColumnKind::Artificial;
        record.columnCosts.push_back(artificial ? (options.method == Method::BigM ? std::string("-M") : std::string("0"))
                                                : fractionText(form.c[j]));
    }
    for (std::size_t i = 0; i < form.a.size(); ++i) {
        std::vector<std::string> row;
        for (const auto& value : form.a[i]) row.push_back(fractionText(value));
        record.matrix.push_back(std::move(row));
        record.rhs.push_back(fractionText(form.b[i]));
    }
    record.relations = form.relations;
    if (options.method == Method::Dual) {
        solveByDualSimplex(result, options);
        record.summary = exactSummary(record);
        return result;
    }

    ExactRun run(form, options, record);
    run.run();
    result.cancelled = run.cancelled();
    result.finalBasis = run.basis();
    result.finalRows = run.rowOf();

    if (record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple) {
        // z is worked out from the objective as written, so a minimised model needs no change of
        // sign.
        Rational z = 0;
        record.values = userValueTexts(form.map, form.userCosts, run.point(), &z);
        record.z = fractionText(z);
        // A Big-M run may end with an artificial basic at zero: its plain Cj-Zj are no prices of
        // the model, so the analysis reads an optimal basis of the model's own columns instead.
        std::vector<std::string> artificialsLeft;
        // The names are collected now because moveToRealBasis() may replace finalBasis, and the
        // note below still needs them.
        for (const int j : result.finalBasis) {
            if (form.kinds[static_cast<std::size_t>(j)] == ColumnKind::Artificial) artificialsLeft.push_back(columnName(record, j + 1));
        }
        const bool moved = !artificialsLeft.empty() && moveToRealBasis(result, options);
        // After a move the run's own tableau belongs to the old basis and must not be stored
        // beside the new one.
        if (!moved) {
            result.finalInverse = run.inverse();
            // The inverse is empty when a redundant row was dropped. Columns and right sides then
            // stay empty as well, since the analysis expects all three or none and rebuilds them
            // from the form.
            if (!result.finalInverse.empty()) {
                result.finalColumns = run.columnsOfTableau();
                result.finalB = run.rightSides();
            }
        }
        const FinalTableau tableau = finalTableau(result);
        decideUniqueness(result, tableau, run.basis(), options);
        // The shadow prices are the sensitivity report's rates: one computation from B⁻¹.
        addSensitivity(result, tableau);
        // Filled from the rows addSensitivity() has just written, so the order of the two matters.
        for (const auto& row : record.rowSensitivity) record.duals.push_back(row.rate);
        if (moved) {
            std::string names;
            for (const auto& name : artificialsLeft) names += (names.empty() ? "" : "、") + name;
            record.sensitivityNote = "最终表中人工变量" + names +
                                     "仍是基变量（值为0），它的检验数不是影子价格：下面的影子价格和范围取自把它换出后的最优基（解不变）。";
        }
        if (severalPriceSets(result, tableau, options)) {
            // Appended, as the note about artificials may already be there. Fewer final rows than
            // form rows means redundant equations were dropped; otherwise the text names
            // degeneracy as the reason.
            record.sensitivityNote += std::string(result.finalRows.size() < form.a.size()
                                                      ? "有多余的方程，"
                                                      : "这个最优解是退化的，") +
                                      "影子价格不止一组：下面是最终基给出的一组，其他各组的目标函数值相同。";
        }
    }
    record.summary = exactSummary(record);
    return result;
}

}  // namespace orv::exact
