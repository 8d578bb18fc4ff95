/*
 * Runs the dual simplex iteration on an exact rational tableau, and builds, extends and records
 * the tableaux it works on. A tableau is made by tableauOfBasis or by the caller, may gain lines
 * through addConstraintRow, and goes to continueDualSimplex, which picks a row with negative b,
 * then a column by the ratio test, pivots and records until it can stop. The Cj-Zj row lives in
 * the tableau and each pivot updates it, so it must be right before the first one. Recorded
 * tableaux share one store, which may hold a tableau as a pivot on the one before.
 */
#include "exact/dual_simplex.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "common/numbers.h"
#include "exact/replayed_tableaux.h"

namespace orv::exact {
namespace {

using ColumnKind = RunRecord::ColumnKind;
// Stands where an entry has the wrong sign for the ratio test and so gives no θ.
constexpr const char* kNoRatio = "—";

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The basis as a set: the same columns listed in another row order compare equal, which the
// cycling test relies on.
std::vector<int> sortedBasis(const ExactTableau& t) {
    std::vector<int> sorted = t.basis;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The leaving row: a row with a negative b, or -1 when there is none (an optimum).
int leavingRow(const ExactTableau& t, bool bland) {
    int best = -1;
    for (int i = 0; i < t.rows(); ++i) {
        if (sgn(t.b[at(i)]) >= 0) continue;
        // Without Bland's rule the most negative b wins, with it the smallest basic column. For b
        // = (-2, -5, 3) and basis (4, 6, 2) that is row 1 without it and row 0 with it. The strict
        // comparison leaves a tie to the first row.
        const bool better = best < 0 || (bland ? t.basis[at(i)] < t.basis[at(best)] : t.b[at(i)] < t.b[at(best)]);
        if (better) best = i;
    }
    return best;
}

// The entering column of the leaving row: the first of the smallest θ over its negative entries;
// -1 when the row has none.
int enteringColumn(const ExactTableau& t, int row) {
    int best = -1;
    Rational bestTheta;
    const auto& entries = t.a[at(row)];
    for (int j = 0; j < t.columns(); ++j) {
        if (sgn(entries[at(j)]) >= 0) continue;
        // Both numbers are at most 0, so θ >= 0, and the smallest θ keeps every Cj-Zj at or below
        // 0. With Cj-Zj (-6, -4) over entries (-3, -1), θ is 2 and 4: pivoting on the first column
        // turns -4 into -2, while the second would turn -6 into +6. Ties go to the lowest column,
        // as Bland's rule asks, so no flag is needed here.
        Rational theta = t.reduced[at(j)] / entries[at(j)];
        if (best < 0 || theta < bestTheta) {
            best = j;
            bestTheta = std::move(theta);
        }
    }
    return best;
}

// The primal ratio test of column k, for telling a unique optimum from many.
int primalRow(const ExactTableau& t, int k, Rational* ratio) {
    int best = -1;
    Rational bestRatio;
    for (int i = 0; i < t.rows(); ++i) {
        const Rational& entry = t.a[at(i)][at(k)];
        if (sgn(entry) <= 0) continue;
        Rational r = t.b[at(i)] / entry;
        if (best < 0 || r < bestRatio) {
            best = i;
            bestRatio = std::move(r);
        }
    }
    // The ratio is written only when a row is found; on -1 the caller's value is left as it was.
    if (best >= 0) *ratio = bestRatio;
    return best;
}

std::vector<std::string> primalThetaTexts(const ExactTableau& t, int k) {
    std::vector<std::string> texts;
    for (int i = 0; i < t.rows(); ++i) {
        const Rational& entry = t.a[at(i)][at(k)];
        texts.push_back(sgn(entry) > 0 ? fractionText(t.b[at(i)] / entry) : std::string(kNoRatio));
    }
    return texts;
}

// At an optimum: a zero Cj-Zj of a non-basic column whose pivot would move the point means other
// optima; half of a split free variable beside its basic partner and an artificial do not count.
void classifyOptimum(const ExactTableau& t, RunRecord& record) {
    record.outcome = Outcome::Optimal;
    for (int j = 0; j < t.columns(); ++j) {
        if (sgn(t.reduced[at(j)]) != 0 || t.isBasic(j)) continue;
        if (at(j) < t.kinds.size() && t.kinds[at(j)] == ColumnKind::Artificial) continue;
        // The two halves of a split variable have opposite columns and costs, so beside a basic
        // half the other has a Cj-Zj of zero whatever the optimum is. Counting it would report
        // many optima where there may be one.
        if (at(j) < t.partner.size() && t.partner[at(j)] >= 0 && t.isBasic(t.partner[at(j)])) continue;
        Rational ratio;
        const int row = primalRow(t, j, &ratio);
        // A pivot with ratio 0 changes the basis but not the point. The first such column is
        // noted, from 1, and the search goes on for one that does move it.
        if (row >= 0 && sgn(ratio) == 0) {
            if (record.degenerateZeroColumn == 0) record.degenerateZeroColumn = j + 1;
            continue;
        }
        // Reached with a positive ratio, or with no row at all: then the column can grow without
        // limit while z stays the same, which also means other optima.
        record.outcome = Outcome::Multiple;
        record.outcomeColumn = j + 1;
        record.tableaux.back().theta = primalThetaTexts(t, j);
        return;
    }
}

}  // namespace

bool ExactTableau::isBasic(int column) const { return std::find(basis.begin(), basis.end(), column) != basis.end(); }

// Works out Cj - CB·(column j) from scratch, so the rows must already be written in the basis.
// With costs (3, 0), column 0 basic and row (1, 1/2), the result is (0, -3/2).
void setReducedCosts(ExactTableau& t) {
    t.reduced = t.c;
    for (int i = 0; i < t.rows(); ++i) {
        const Rational& cb = t.c[at(t.basis[at(i)])];
        if (sgn(cb) == 0) continue;
        for (int j = 0; j < t.columns(); ++j) {
            const Rational& entry = t.a[at(i)][at(j)];
            if (sgn(entry) != 0) t.reduced[at(j)] -= cb * entry;
        }
    }
}

bool isDualFeasible(const ExactTableau& t) {
    return std::all_of(t.reduced.begin(), t.reduced.end(), [](const Rational& d) { return sgn(d) <= 0; });
}

void pivotTableau(ExactTableau& t, int row, int column) {
    const auto L = at(row);
    const auto k = at(column);
    auto& pivotRow = t.a[L];
    // A copy, since the loop below overwrites this very cell with 1 and the remaining cells and b
    // still need the old value. It must not be zero.
    const Rational p = pivotRow[k];
    // Columns where the pivot row is zero do not change in any row, so the elimination visits just
    // these and saves exact arithmetic.
    std::vector<std::size_t> nonZero;
    for (std::size_t j = 0; j < pivotRow.size(); ++j) {
        if (sgn(pivotRow[j]) == 0) continue;
        pivotRow[j] /= p;
        nonZero.push_back(j);
    }
    t.b[L] /= p;
    const auto eliminate = [&](std::vector<Rational>& cells, Rational* rhs) {
        if (sgn(cells[k]) == 0) return;
        // Copied for the same reason as p: the cell at k becomes zero partway through the loop.
        const Rational f = cells[k];
        for (const std::size_t j : nonZero) cells[j] -= f * pivotRow[j];
        if (rhs) *rhs -= f * t.b[L];
    };
    for (std::size_t i = 0; i < t.a.size(); ++i) {
        if (i != L) eliminate(t.a[i], &t.b[i]);
    }
    // The Cj-Zj row has no right side here; shownTableau works out the objective from the basis
    // and b instead.
    eliminate(t.reduced, nullptr);
    t.basis[L] = column;
}

ExactTableau tableauOfBasis(const ExactStandardForm& form, const std::vector<int>& rows, const std::vector<int>& basis,
                            std::vector<std::vector<Rational>>* inverse) {
    const std::size_t m = rows.size();
    const int columns = form.firstArtificial;
    // The form's rows with an identity beside them: once the basis' columns are unit columns,
    // the identity has become B⁻¹.
    ExactTableau t;
    for (std::size_t r = 0; r < m; ++r) {
        const auto& source = form.a[at(rows[r])];
        std::vector<Rational> row(source.begin(), source.begin() + columns);
        row.resize(at(columns) + m, Rational(0));
        row[at(columns) + r] = 1;
        t.a.push_back(std::move(row));
        t.b.push_back(form.b[at(rows[r])]);
    }
    t.c.assign(form.c.begin(), form.c.begin() + columns);
    t.c.resize(at(columns) + m, Rational(0));
    // Zeros make the pivots below pass over this row; the true values are set at the end, on the
    // ordered tableau.
    t.reduced.assign(t.c.size(), Rational(0));
    t.basis.assign(m, -1);
    // Each basic column is pivoted in on a row not used yet with a non-zero entry (a basis is
    // never singular), then the rows are put in the order the basis lists them.
    std::vector<bool> used(m, false);
    std::vector<int> rowOfColumn(m, -1);
    for (std::size_t c = 0; c < m; ++c) {
        std::size_t r = 0;
        while (r < m && (used[r] || sgn(t.a[r][at(basis[c])]) == 0)) ++r;
        if (r == m) continue;
        used[r] = true;
        rowOfColumn[c] = static_cast<int>(r);
        pivotTableau(t, static_cast<int>(r), basis[c]);
    }
    // Row c of the result belongs to basis[c]. If basis is {3, 1} and column 3 was pivoted in on
    // row 1, that row comes first.
    ExactTableau ordered;
    for (std::size_t c = 0; c < m; ++c) {
        const auto r = at(rowOfColumn[c] < 0 ? static_cast<int>(c) : rowOfColumn[c]);
        ordered.a.push_back(std::move(t.a[r]));
        ordered.b.push_back(std::move(t.b[r]));
    }
    if (inverse) {
        // Read after the reordering and before the identity columns are cut off: row r belongs to
        // basis[r], column s to the form's row rows[s].
        inverse->assign(m, std::vector<Rational>(m));
        for (std::size_t r = 0; r < m; ++r) {
            for (std::size_t s = 0; s < m; ++s) (*inverse)[r][s] = ordered.a[r][at(columns) + s];
        }
    }
    for (auto& row : ordered.a) row.resize(at(columns));
    ordered.c.assign(form.c.begin(), form.c.begin() + columns);
    ordered.basis = basis;
    ordered.kinds.assign(form.kinds.begin(), form.kinds.begin() + columns);
    ordered.partner.assign(form.partner.begin(), form.partner.begin() + columns);
    setReducedCosts(ordered);
    return ordered;
}

ExactTableau tableauOfResult(const ExactResult& result) {
    return tableauOfBasis(result.form, result.finalRows, result.finalBasis);
}

int addConstraintRow(ExactTableau& t, const std::vector<Rational>& coefficients, const std::string& relation,
                     const Rational& rhs) {
    // An equation becomes two opposite rows, each with its own slack. Their b values are opposite
    // too, so exactly one is negative unless the current point already meets the equation. The
    // index returned is that of the first.
    if (relation == "=") {
        const int first = addConstraintRow(t, coefficients, "<=", rhs);
        addConstraintRow(t, coefficients, ">=", rhs);
        return first;
    }
    const int sign = relation == ">=" ? -1 : 1;
    const int slack = t.columns();
    for (auto& row : t.a) row.emplace_back(0);
    std::vector<Rational> row(at(slack) + 1, Rational(0));
    // The coefficients are per tableau column, not per user variable, so a split variable needs
    // both halves given. Columns past the end of the list count as 0.
    for (std::size_t j = 0; j < coefficients.size() && j < at(slack); ++j) row[j] = coefficients[j] * sign;
    row[at(slack)] = 1;
    Rational b = rhs * sign;
    // In the current basis: each basic column's entry is cleared with its own row.
    for (int i = 0; i < t.rows(); ++i) {
        const Rational f = row[at(t.basis[at(i)])];
        if (sgn(f) == 0) continue;
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (sgn(t.a[at(i)][j]) != 0) row[j] -= f * t.a[at(i)][j];
        }
        // What remains in b is the new slack's value at the current point. For x1 + x2 <= 5 with
        // basic x1 = 4 and x2 = 3 it is 5 - 4 - 3 = -2, so the point breaks the line and the row
        // can leave.
        b -= f * t.b[at(i)];
    }
    t.a.push_back(std::move(row));
    t.b.push_back(std::move(b));
    t.c.emplace_back(0);
    // The new slack is basic at cost 0, so the other Cj-Zj keep their values and a dual feasible
    // tableau stays so.
    t.reduced.emplace_back(0);
    t.basis.push_back(slack);
    t.kinds.push_back(ColumnKind::Slack);
    if (!t.partner.empty()) t.partner.push_back(-1);
    return t.rows() - 1;
}

namespace {

// The tableau as a page shows it, but for its cells: the costs above it and the objective value.
RunTableau shownTableau(const ExactTableau& t, int phase) {
    RunTableau shown;
    shown.rows = t.rows();
    shown.columns = t.columns();
    shown.phase = phase;
    for (const auto& cost : t.c) shown.costs.push_back(fractionText(cost));
    Rational objective = 0;
    for (int i = 0; i < t.rows(); ++i) objective += t.c[at(t.basis[at(i)])] * t.b[at(i)];
    shown.objective = fractionText(objective);
    return shown;
}

// CB, basic variable's number, b and the entries of each row, then the Cj-Zj row; with
// `before`, made from the texts of the tableau the pivot was made on.
PackedCells cellTextsOf(const ExactTableau& t, const PackedCells* before = nullptr, std::pair<int, int> pivot = {}) {
    const std::size_t rows = t.a.size();
    const auto cell = [&](std::string& out, std::size_t i, std::size_t f) {
        // Field f counts CB, the basic variable's number and b as 0, 1 and 2, with the entries
        // from 3 on. The Cj-Zj row has none of the first three, so f must be at least 3 there.
        if (i == rows) return appendFractionText(out, t.reduced[f - 3]);
        if (f == 0) return appendFractionText(out, t.c[at(t.basis[i])]);
        if (f == 1) {
            out += integerText(t.basis[i] + 1);
            return;
        }
        appendFractionText(out, f == 2 ? t.b[i] : t.a[i][f - 3]);
    };
    if (before) return tableauTextsAfterPivot(*before, at(pivot.first), at(pivot.second), cell);
    return tableauTexts(rows, t.c.size(), cell);
}

}  // namespace

// An estimate for the store's memory budget: for the entries and b it includes the digits of
// numerator and denominator, which can grow as pivots go on.
std::size_t tableauBytes(const ExactTableau& t) {
    std::size_t bytes = sizeof(ExactTableau);
    const auto add = [&bytes](const Rational& v) {
        bytes += sizeof(Rational) + (mpz_size(v.get_num_mpz_t()) + mpz_size(v.get_den_mpz_t())) * sizeof(mp_limb_t);
    };
    for (const auto& row : t.a) {
        bytes += sizeof(row);
        for (const auto& v : row) add(v);
    }
    for (const auto& v : t.b) add(v);
    bytes += (t.c.size() + t.reduced.size()) * sizeof(Rational);
    return bytes;
}

namespace {

// What the full copies of a dual run's tableau may take together (see ReplayedTableaux).
constexpr std::size_t kFullCopyBytes = 32u << 20;

using DualTableaux = ReplayedTableaux<ExactTableau>;

// Records `t`: as the pivot (row, column) on the tableau recorded last when `pivoted` and that
// tableau is the store's, else in full.
void recordKept(const ExactTableau& t, RunRecord& record, int phase, const std::shared_ptr<DualTableaux>& store,
                std::optional<std::pair<int, int>> pivoted) {
    RunTableau shown = shownTableau(t, phase);
    if (!store) {
        record.tableaux.push_back(std::move(shown));
        return;
    }
    const bool step = pivoted && !record.tableaux.empty() && record.tableaux.back().source == store &&
                      record.tableaux.back().sourcePosition + 1 == store->size();
    // Shared ownership keeps the store alive for as long as a recorded tableau refers to it, after
    // the run itself has returned.
    shown.source = store;
    shown.sourcePosition = step ? store->addPivot(pivoted->first, pivoted->second, t) : store->addState(t);
    record.tableaux.push_back(std::move(shown));
}

}  // namespace

PackedCells tableauCellTexts(const ExactTableau& t) { return cellTextsOf(t); }

void setSolutionOf(const ExactStandardForm& form, const ExactTableau& t, RunRecord& record) {
    std::vector<Rational> x(at(t.columns()), Rational(0));
    for (std::size_t i = 0; i < t.basis.size(); ++i) x[at(t.basis[i])] = t.b[i];
    Rational z = 0;
    record.values.clear();
    for (std::size_t k = 0; k < form.map.size(); ++k) {
        const auto& v = form.map[k];
        const auto column = at(v.column);
        // A split variable takes two neighbouring columns: with 1 and 4 in them its value is -3. A
        // negated one is turned back afterwards, so z is the sum of the user's own costs times the
        // user's values.
        Rational value = v.split ? Rational(x[column] - x[column + 1]) : x[column];
        if (v.negated) value = -value;
        z += form.userCosts[k] * value;
        record.values.push_back(fractionText(value));
    }
    record.z = fractionText(z);
}

void recordTableau(const ExactTableau& t, RunRecord& record, int phase) {
    RunTableau shown = shownTableau(t, phase);
    // The cells are written out in full here, so this tableau depends on no store.
    shown.writtenCells = cellTextsOf(t).unpacked();
    record.tableaux.push_back(std::move(shown));
}

std::vector<std::string> dualThetaTexts(const ExactTableau& t, int row) {
    std::vector<std::string> texts;
    const auto& entries = t.a[at(row)];
    for (int j = 0; j < t.columns(); ++j) {
        texts.push_back(sgn(entries[at(j)]) < 0 ? fractionText(t.reduced[at(j)] / entries[at(j)]) : std::string(kNoRatio));
    }
    return texts;
}

Outcome continueDualSimplex(ExactTableau& t, RunRecord& record, const DualSimplexOptions& options) {
    // Returns before the record is touched: a caller learns of this from the return value, not
    // from record.outcome.
    if (!isDualFeasible(t)) return Outcome::Error;
    const auto store = options.keepTableaux ? std::make_shared<DualTableaux>(pivotTableau, cellTextsOf, tableauBytes,
                                                                             options.keptTextBytes, kFullCopyBytes)
                                            : nullptr;
    if (options.recordStart || record.tableaux.empty()) recordKept(t, record, options.phase, store, std::nullopt);
    // However the run ends, its final tableau is the one read most: kept in full.
    struct KeepFinal {
        KeepFinal(const ExactTableau& tableau, const RunRecord& run, DualTableaux& kept) : t(tableau), record(run), store(kept) {}
        KeepFinal(const KeepFinal&) = delete;
        KeepFinal& operator=(const KeepFinal&) = delete;
        const ExactTableau& t;
        const RunRecord& record;
        DualTableaux& store;
        ~KeepFinal() {
            if (!record.tableaux.empty() && record.tableaux.back().source && record.tableaux.back().source.get() == &store) {
                store.keep(record.tableaux.back().sourcePosition, t);
            }
        }
    };
    std::optional<KeepFinal> keepFinal;
    // Declared after the store and so destroyed before it; on each return path the destructor sees
    // the tableau as the last pivot left it.
    if (store) keepFinal.emplace(t, record, *store);
    std::set<std::vector<int>> seen{sortedBasis(t)};
    int made = 0;
    while (true) {
        const int row = leavingRow(t, options.bland);
        if (row < 0) {
            classifyOptimum(t, record);
            return record.outcome;
        }
        // This reference is valid until recordKept appends to the vector, so whatever describes
        // the coming pivot is written through it first.
        RunTableau& shown = record.tableaux.back();
        shown.dualRow = row + 1;
        shown.dualTheta = dualThetaTexts(t, row);
        const int k = enteringColumn(t, row);
        // With no negative entry the row says that a sum of non-negative terms equals a negative
        // b, such as x1 + 2x2 + s = -3, which no point satisfies.
        if (k < 0) {
            record.outcome = Outcome::Infeasible;
            return record.outcome;
        }
        using StopCause = RunRecord::StopCause;
        StopCause stop = StopCause::None;
        // The stops are tested after optimum and infeasibility, so a run that is already finished
        // reports that even with a pivot limit of 0. The limit applies to the pivots of this call,
        // while record.pivots adds up over calls on the same record.
        if (options.progress && !options.progress(made)) {
            stop = StopCause::Cancelled;
        } else if (made >= options.pivotLimit) {
            stop = StopCause::PivotLimit;
            record.pivotLimit = options.pivotLimit;
        } else if (options.deadline && std::chrono::steady_clock::now() >= *options.deadline) {
            stop = StopCause::TimeLimit;
        }
        if (stop != StopCause::None) {
            // The summary names what stopped the run, not a guess between pivots and time.
            record.outcome = Outcome::Limit;
            record.stopCause = stop;
            return record.outcome;
        }
        shown.entering = k + 1;
        // Read before the pivot, which puts the entering column in this place of the basis.
        shown.leaving = t.basis[at(row)] + 1;
        shown.pivot = integerText(k + 1) + "," + integerText(row + 1);
        pivotTableau(t, row, k);
        ++made;
        ++record.pivots;
        recordKept(t, record, options.phase, store, std::make_pair(row, k));
        // The arithmetic is exact and the choices depend on the tableau alone, so a basis met
        // before, the start included, is taken as a cycle. The repeated tableau has been recorded
        // by then.
        if (!seen.insert(sortedBasis(t)).second) {
            record.outcome = Outcome::Cycling;
            return record.outcome;
        }
    }
}

}  // namespace orv::exact
