#include "exact/sensitivity.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "exact/final_tableau.h"

namespace orv::exact {
namespace {

using ColumnKind = RunRecord::ColumnKind;

// The interval of a change Δ allowed by conditions of the form value + Δ·slope >= 0 (or, where
// `exact` is set, == 0), kept as the tightest lower and upper end seen.
struct Interval {
    std::optional<Rational> low;
    std::optional<Rational> high;

    void keepNonNegative(const Rational& value, const Rational& slope) {
        if (sgn(slope) == 0) return;
        const Rational limit = -value / slope;
        if (sgn(slope) > 0) {
            if (!low || limit > *low) low = limit;
        } else {
            if (!high || limit < *high) high = limit;
        }
    }
    void keepZero() {
        low = Rational(0);
        high = Rational(0);
    }
};

std::optional<std::string> endText(const Rational& current, const std::optional<Rational>& delta) {
    if (!delta) return std::nullopt;
    return fractionText(Rational(current + *delta));
}

// The slack, surplus or artificial column (0-based) of form row i, preferring the first two: they
// stand in every tableau, the artificials of a two-phase run only until phase I ends.
int rowColumn(const ExactStandardForm& form, std::size_t i, ColumnKind kind) {
    for (std::size_t j = 0; j < form.kinds.size(); ++j) {
        if (form.kinds[j] == kind && sgn(form.a[i][j]) != 0) return static_cast<int>(j);
    }
    return -1;
}

std::string rowSource(const RunRecord& record, const ExactStandardForm& form, std::size_t i, int finalRow) {
    const std::string line = "第" + integerText(static_cast<long long>(i) + 1) + "行";
    if (finalRow < 0) {
        return line + (record.method == Method::BigM ? "是多余的方程，它的人工变量换不出基：影子价格为0，右端不能单独改变"
                                                     : "是多余的方程，第一阶段后已删去：影子价格为0，右端不能单独改变");
    }
    const int shownColumns = record.tableaux.empty() ? record.columns : record.tableaux.back().columns;
    const struct {
        ColumnKind kind;
        const char* role;
    } kinds[] = {{ColumnKind::Slack, "松弛变量"}, {ColumnKind::Surplus, "剩余变量"}, {ColumnKind::Artificial, "人工变量"}};
    for (const auto& k : kinds) {
        const int j = rowColumn(form, i, k.kind);
        if (j < 0) continue;
        const std::string name = columnName(record, j + 1);
        if (j < shownColumns) {
            return "最终表" + name + "列（" + line + "的" + k.role + "）的检验数" +
                   (k.kind == ColumnKind::Artificial && record.method == Method::BigM ? "（不含M的部分）" : "") +
                   "，与b列和" + name + "列";
        }
        return "最终基的逆矩阵B⁻¹第" + integerText(finalRow + 1) + "列（" + line + "的人工变量" + name +
               "列在第二阶段已去掉）与b列";
    }
    return "最终基的逆矩阵B⁻¹第" + integerText(finalRow + 1) + "列与b列";
}

}  // namespace

void addSensitivity(ExactResult& result) { addSensitivity(result, finalTableau(result)); }

void addSensitivity(ExactResult& result, const FinalTableau& t) {
    RunRecord& record = result.record;
    const ExactStandardForm& form = result.form;
    const std::vector<int>& basis = result.finalBasis;
    const std::vector<int>& rows = result.finalRows;
    const std::size_t m = basis.size();
    const auto isArtificialColumn = [&](std::size_t j) { return form.kinds[j] == ColumnKind::Artificial; };
    std::vector<int> rowOfBasic(form.kinds.size(), -1);
    for (std::size_t r = 0; r < m; ++r) rowOfBasic[static_cast<std::size_t>(basis[r])] = static_cast<int>(r);

    // A dropped redundant row is a combination λ of the rows kept (λ = its basic entries times
    // B⁻¹); a right side that λ weighs cannot move alone, or the dropped row no longer holds.
    std::vector<bool> tied(m, false);
    for (std::size_t d = 0; d < form.a.size(); ++d) {
        if (std::find(rows.begin(), rows.end(), static_cast<int>(d)) != rows.end()) continue;
        for (std::size_t s = 0; s < m; ++s) {
            Rational lambda = 0;
            for (std::size_t c = 0; c < m; ++c) lambda += form.a[d][static_cast<std::size_t>(basis[c])] * t.inverse[c][s];
            if (sgn(lambda) != 0) tied[s] = true;
        }
    }

    record.rowSensitivity.clear();
    for (std::size_t i = 0; i < form.a.size(); ++i) {
        SensitivityItem item;
        const Rational current = form.b[i] * form.flip[i];
        item.current = fractionText(current);
        const auto found = std::find(rows.begin(), rows.end(), static_cast<int>(i));
        const int finalRow = found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
        Interval delta;
        if (finalRow < 0) {
            item.rate = "0";
            delta.keepZero();
        } else {
            const auto at = static_cast<std::size_t>(finalRow);
            item.rate = fractionText(Rational(t.y[at] * form.sense * form.flip[i]));
            // One unit more on the line as written moves the final b column by flip times the
            // row's column of B⁻¹; every basic value must stay non-negative, and an artificial
            // still basic at zero must stay zero. Half of a free variable may pass zero: the
            // variable only changes its sign, the basis of the user's model stays the same.
            if (tied[at]) delta.keepZero();
            for (std::size_t r = 0; r < m; ++r) {
                const Rational slope = t.inverse[r][at] * form.flip[i];
                const auto column = static_cast<std::size_t>(basis[r]);
                if (form.partner[column] >= 0) continue;
                if (isArtificialColumn(column)) {
                    if (sgn(slope) != 0) delta.keepZero();
                } else {
                    delta.keepNonNegative(t.b[r], slope);
                }
            }
        }
        item.low = endText(current, delta.low);
        item.high = endText(current, delta.high);
        item.source = rowSource(record, form, i, finalRow);
        if (finalRow >= 0 && tied[static_cast<std::size_t>(finalRow)]) item.source += "；删去的多余方程由这一行组合而成，右端不能单独改变";
        record.rowSensitivity.push_back(std::move(item));
    }

    record.variableSensitivity.clear();
    for (std::size_t k = 0; k < form.map.size(); ++k) {
        const VariableMap& v = form.map[k];
        const auto j = static_cast<std::size_t>(v.column);
        // How a unit change of the user's cost changes the form's costs, per column.
        std::vector<std::pair<std::size_t, int>> direction{{j, form.sense * (v.negated ? -1 : 1)}};
        if (v.split) direction.emplace_back(j + 1, -form.sense);

        SensitivityItem item;
        item.current = fractionText(form.userCosts[k]);
        item.rate = fractionText(Rational(t.reduced[j] * form.sense * (v.negated ? -1 : 1)));

        // The basis stays optimal while every non-basic real column keeps Cj-Zj <= 0; a change Δ
        // of the cost moves column l's Cj-Zj by Δ (e_l - Σ_r e_B(r) ā_rl).
        std::vector<Rational> basicDirection(m);
        for (const auto& [column, sign] : direction) {
            if (rowOfBasic[column] >= 0) basicDirection[static_cast<std::size_t>(rowOfBasic[column])] = sign;
        }
        Interval delta;
        std::string limiting;
        for (std::size_t l = 0; l < form.kinds.size(); ++l) {
            if (rowOfBasic[l] >= 0 || isArtificialColumn(l)) continue;
            Rational slope = 0;
            for (const auto& [column, sign] : direction) {
                if (column == l) slope += sign;
            }
            for (std::size_t r = 0; r < m; ++r) {
                if (sgn(basicDirection[r]) != 0) slope -= basicDirection[r] * t.column[l][r];
            }
            if (sgn(slope) == 0) continue;
            // d + Δ·slope <= 0 is -d - Δ·slope >= 0.
            delta.keepNonNegative(Rational(-t.reduced[l]), Rational(-slope));
            limiting += (limiting.empty() ? "" : "、") + columnName(record, static_cast<int>(l) + 1);
        }
        item.low = endText(form.userCosts[k], delta.low);
        item.high = endText(form.userCosts[k], delta.high);

        std::string prefix;
        if (v.split) {
            prefix = "自由变量，标准形中为" + columnName(record, v.column + 1) + "−" + columnName(record, v.column + 2) + "：";
        } else if (v.negated) {
            prefix = "不大于0的变量，标准形中为其相反数" + columnName(record, v.column + 1) + "：";
        }
        int basicColumn = -1;
        for (const auto& [column, sign] : direction) {
            if (rowOfBasic[column] >= 0) basicColumn = static_cast<int>(column);
        }
        if (basicColumn >= 0) {
            const std::string row = integerText(rowOfBasic[static_cast<std::size_t>(basicColumn)] + 1);
            item.source = prefix + columnName(record, basicColumn + 1) + "是基变量（最终表第" + row + "行）：" +
                          (limiting.empty() ? std::string("第") + row + "行在非基变量列中全为0，费用系数可以任意改变"
                                            : "Cj-Zj行与第" + row + "行在非基变量列" + limiting + "的值");
        } else {
            item.source = prefix + columnName(record, v.column + 1) + "是非基变量：最终表" +
                          columnName(record, v.column + 1) + "列的检验数";
        }
        record.variableSensitivity.push_back(std::move(item));
    }
}

}  // namespace orv::exact
