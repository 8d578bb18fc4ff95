/*
 * Completes an exact run's final tableau, taking what the run kept and computing the rest from the
 * standard form, the final basis and the final rows. The inverse comes first, because b and any
 * column not kept are products with it. Prices then combine the inverse's rows by basic cost, and
 * the reduced costs are read from the finished columns. Row r of the inverse, of b and of each
 * column belongs to basis[r], while column s of the inverse belongs to form row rows[s].
 */
#include "exact/final_tableau.h"

#include <cstddef>
#include <utility>

namespace orv::exact {
namespace {

using ColumnKind = RunRecord::ColumnKind;

// An artificial counts as cost 0 whatever form.c holds for it, so no M reaches y or the reduced
// costs.
Rational plainCost(const ExactStandardForm& form, std::size_t j) {
    return form.kinds[j] == ColumnKind::Artificial ? Rational(0) : form.c[j];
}

}  // namespace

FinalTableau finalTableau(const ExactResult& result) {
    const ExactStandardForm& form = result.form;
    const std::vector<int>& basis = result.finalBasis;
    const std::vector<int>& rows = result.finalRows;
    const std::size_t m = basis.size();
    FinalTableau t;
    if (result.finalInverse.empty()) {
        // Gauss-Jordan on [B | I].
        std::vector<std::vector<Rational>> work(m, std::vector<Rational>(2 * m));
        for (std::size_t r = 0; r < m; ++r) {
            for (std::size_t c = 0; c < m; ++c) {
                work[r][c] = form.a[static_cast<std::size_t>(rows[r])][static_cast<std::size_t>(basis[c])];
            }
            work[r][m + r] = 1;
        }
        // Column c is cleared above and below the pivot, so no back substitution follows. With B =
        // [2], the row [2 | 1] becomes [1 | 1/2], and the right half is the inverse.
        for (std::size_t c = 0; c < m; ++c) {
            std::size_t pivot = c;
            while (pivot < m && sgn(work[pivot][c]) == 0) ++pivot;
            if (pivot == m) continue;  // a basis is never singular
            std::swap(work[c], work[pivot]);
            // A copy, because the division overwrites work[c][c] itself.
            const Rational p = work[c][c];
            for (auto& cell : work[c]) cell /= p;
            for (std::size_t r = 0; r < m; ++r) {
                if (r == c || sgn(work[r][c]) == 0) continue;
                // Also a copy: the subtraction at q == c sets work[r][c] to 0, and later cells
                // still need the old factor.
                const Rational f = work[r][c];
                for (std::size_t q = 0; q < 2 * m; ++q) work[r][q] -= f * work[c][q];
            }
        }
        t.inverse.assign(m, std::vector<Rational>(m));
        for (std::size_t r = 0; r < m; ++r) {
            for (std::size_t c = 0; c < m; ++c) t.inverse[r][c] = work[r][m + c];
        }
    } else {
        t.inverse = result.finalInverse;
    }

    // Multiplies the inverse by a column whose entry s belongs to the s-th final row; the callers
    // map s to a form row through rows.
    const auto times = [&](const auto& entryOfRow) {
        std::vector<Rational> out(m);
        for (std::size_t r = 0; r < m; ++r) {
            for (std::size_t s = 0; s < m; ++s) {
                const Rational& entry = entryOfRow(s);
                if (sgn(entry) != 0) out[r] += t.inverse[r][s] * entry;
            }
        }
        return out;
    };
    const bool kept = !result.finalInverse.empty();
    t.b = kept ? result.finalB
               : times([&](std::size_t s) -> const Rational& { return form.b[static_cast<std::size_t>(rows[s])]; });
    const std::size_t columns = form.kinds.size();
    t.column.reserve(columns);
    for (std::size_t j = 0; j < columns; ++j) {
        // An empty kept column is the sign that it must be rebuilt from the form.
        if (kept && !result.finalColumns[j].empty()) {
            t.column.push_back(result.finalColumns[j]);
            continue;
        }
        t.column.push_back(
            times([&](std::size_t s) -> const Rational& { return form.a[static_cast<std::size_t>(rows[s])][j]; }));
    }
    t.y.assign(m, Rational(0));
    for (std::size_t c = 0; c < m; ++c) {
        const Rational cost = plainCost(form, static_cast<std::size_t>(basis[c]));
        if (sgn(cost) == 0) continue;
        for (std::size_t s = 0; s < m; ++s) t.y[s] += cost * t.inverse[c][s];
    }
    t.reduced.reserve(columns);
    for (std::size_t j = 0; j < columns; ++j) {
        // With cost 5, basic costs 3 and 0 and column entries 1 and 4, d is 5 - 3·1 = 2.
        Rational d = plainCost(form, j);
        for (std::size_t r = 0; r < m; ++r) {
            const Rational cost = plainCost(form, static_cast<std::size_t>(basis[r]));
            if (sgn(cost) != 0) d -= cost * t.column[j][r];
        }
        t.reduced.push_back(std::move(d));
    }
    return t;
}

}  // namespace orv::exact
