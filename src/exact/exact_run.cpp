/*
 * Runs the primal simplex method on one standard form, pivoting on integers and making rationals
 * when entries, ratios or right sides are read. The constructor scales the form into the working
 * tableau t_; run() then goes through runMethod(), which sets the costs of a phase, iterates to a
 * stop and names the outcome in the record. A pivot changes t_ and b_ together, and snapshot()
 * then appends the new tableau to the record. setCosts() has to come before iterate(), which reads
 * the reduced costs and writes its marks on the last recorded tableau. The two free functions at
 * the end wrap a run for callers that need only its result or its continuation.
 */
#include "exact/exact_run.h"

#include <algorithm>
#include <cstddef>

#include "common/numbers.h"
#include "exact/auxiliary_run.h"

namespace orv::exact {
namespace {

using ColumnKind = RunRecord::ColumnKind;
constexpr const char* kNoRatio = "—";

// What the full copies of a run's working tableau may take together (see ReplayedTableaux).
constexpr std::size_t kFullCopyBytes = 32u << 20;

}  // namespace

// The form, the options and the record are held by reference and must outlive the run. b_ starts
// as the form's own right sides, while t_.nb gets the scaled ones.
ExactRun::ExactRun(const ExactStandardForm& form, const ExactOptions& options, RunRecord& record, bool keep)
    : form_(form), options_(options), record_(record), keep_(keep), b_(form.b), rowOf_(form.a.size()),
      scale_(std::make_shared<std::vector<mpz_class>>()) {
    // No row is dropped yet, so tableau row i stands for form row i.
    for (std::size_t i = 0; i < rowOf_.size(); ++i) rowOf_[i] = static_cast<int>(i);
    t_.basis = form.startBasis;
    t_.columns = static_cast<int>(form.kinds.size());
    // The exact divisions of the integer pivot need a tableau of integers on a unit basis. Each
    // row is scaled to integers (by the least common multiple of its denominators; 1 for a row
    // of integers), and each start column by its row's scale, so that it stays a unit column:
    // row i times s_i, start column j divided by c_j. The integer tableau is then that of the
    // scaled model, and a cell of the user's tableau is the scaled one times c_j / c_basic.
    const std::size_t m = form.a.size();
    std::vector<mpz_class>& columnScale = *scale_;
    columnScale.assign(form.kinds.size(), mpz_class(1));
    std::vector<mpz_class> rowScale(m, mpz_class(1));
    for (std::size_t i = 0; i < m; ++i) {
        mpz_class& scale = rowScale[i];
        // Starting from the denominator of b makes the right side an integer too. For 1/2 x + 1/3
        // y + s = 5/4 the scale is lcm(4, 2, 3) = 12.
        scale = form.b[i].get_den();
        for (const auto& v : form.a[i]) {
            if (v.get_den() != 1) mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), v.get_den_mpz_t());
        }
        // Relies on startBasis naming one unit column per row: the 1 in this row becomes the scale
        // and is divided back to 1 below.
        columnScale[static_cast<std::size_t>(t_.basis[i])] = scale;
    }
    for (std::size_t i = 0; i < m; ++i) {
        std::vector<mpz_class> row;
        row.reserve(form.a[i].size());
        for (std::size_t j = 0; j < form.a[i].size(); ++j) {
            const Rational& v = form.a[i][j];
            mpz_class cell = v.get_num() * (rowScale[i] / v.get_den());
            // The division is exact because a start column holds only the row's scale or 0. The
            // example row above becomes 6x + 4y + s = 15, its slack cell being 12 / 12.
            if (columnScale[j] != 1) mpz_divexact(cell.get_mpz_t(), cell.get_mpz_t(), columnScale[j].get_mpz_t());
            row.push_back(std::move(cell));
        }
        t_.n.push_back(std::move(row));
        t_.nb.push_back(form.b[i].get_num() * (rowScale[i] / form.b[i].get_den()));
    }
}

void ExactRun::run() {
    runMethod();
    // The final tableau is the one read most (the result page, the analyses' texts).
    if (store_ && store_->size() > 0 && !record_.tableaux.empty() && record_.tableaux.back().source == store_) {
        store_->keep(store_->size() - 1, t_);
    }
}

// Non-basic columns stay at 0, and basic ones take the user's right sides, so no scale is left in
// the point.
std::vector<Rational> ExactRun::point() const {
    std::vector<Rational> x(form_.kinds.size(), Rational(0));
    for (std::size_t i = 0; i < t_.basis.size(); ++i) x[static_cast<std::size_t>(t_.basis[i])] = b_[i];
    return x;
}

std::vector<std::vector<Rational>> ExactRun::inverse() const {
    if (t_.n.size() != form_.a.size()) return {};
    const std::size_t m = t_.n.size();
    std::vector<std::vector<Rational>> out(m, std::vector<Rational>(m));
    for (std::size_t s = 0; s < m; ++s) {
        // Column s of the inverse is what the pivots have made of the unit column that form row
        // rowOf_[s] started with. This may be an artificial column beyond t_.columns, which the
        // rows of t_.n still hold.
        const auto j = static_cast<std::size_t>(form_.startBasis[static_cast<std::size_t>(rowOf_[s])]);
        for (std::size_t r = 0; r < m; ++r) out[r][s] = entry(r, j);
    }
    return out;
}

std::vector<std::vector<Rational>> ExactRun::columnsOfTableau() const {
    std::vector<std::vector<Rational>> out(form_.kinds.size());
    // Artificials keep an empty vector, so the index stays the form's column number.
    for (std::size_t j = 0; j < static_cast<std::size_t>(form_.firstArtificial); ++j) {
        out[j].reserve(t_.n.size());
        for (std::size_t r = 0; r < t_.n.size(); ++r) out[j].push_back(entry(r, j));
    }
    return out;
}

std::vector<Rational> ExactRun::rayOf(int k) const {
    std::vector<Rational> ray(form_.kinds.size(), Rational(0));
    ray[static_cast<std::size_t>(k)] = 1;
    for (std::size_t i = 0; i < t_.basis.size(); ++i) {
        // Raising column k by 1 changes a basic variable by minus its entry: an entry of -2 gives
        // +2. In an unbounded column no entry is positive, so no component of the ray is negative.
        ray[static_cast<std::size_t>(t_.basis[i])] = -entry(i, static_cast<std::size_t>(k));
    }
    return ray;
}

void ExactRun::setCosts() {
    const int columns = t_.columns;
    t_.costs.assign(static_cast<std::size_t>(columns), MValue());
    for (int j = 0; j < columns; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        const bool artificial = form_.kinds[jj] == ColumnKind::Artificial;
        if (t_.phase == 1) t_.costs[jj] = MValue(artificial ? Rational(-1) : Rational(0));
        else if (options_.method == Method::BigM && artificial) t_.costs[jj] = MValue(0, -1);
        else t_.costs[jj] = MValue(form_.c[jj]);
    }
    // Reduced costs are Cj minus the basic costs times the column. In phase I, a real column with
    // cost 0 and an entry 2 in the row of a basic artificial gets 0 - (-1)(2) = 2 and may enter.
    t_.reduced.assign(t_.costs.begin(), t_.costs.end());
    for (std::size_t i = 0; i < t_.n.size(); ++i) {
        const MValue& cb = t_.costs[static_cast<std::size_t>(t_.basis[i])];
        if (cb.isZero()) continue;
        for (int j = 0; j < columns; ++j) {
            const auto jj = static_cast<std::size_t>(j);
            if (sgn(t_.n[i][jj]) == 0) continue;
            const Rational value = entry(i, jj);
            t_.reduced[jj].a -= cb.a * value;
            t_.reduced[jj].b -= cb.b * value;
        }
    }
    seen_.clear();
    seen_.insert(sortedBasis());
    // A continued run finds its first tableau already in the record, and phase II records its own
    // after this call, so a snapshot here would be a duplicate.
    if (record_.tableaux.empty()) snapshot();
}

MValue ExactRun::objective() const {
    MValue value;
    for (std::size_t i = 0; i < t_.basis.size(); ++i) {
        const MValue& cb = t_.costs[static_cast<std::size_t>(t_.basis[i])];
        value.a += cb.a * b_[i];
        value.b += cb.b * b_[i];
    }
    return value;
}

void ExactRun::snapshot() {
    const RunTableau* last = nullptr;
    if (afterPivot_ && !record_.tableaux.empty()) {
        last = &record_.tableaux.back();
        // The previous tableau serves as a base only if shape and phase are the same: then its
        // cost texts still hold, since costs change only in setCosts().
        if (last->rows != static_cast<int>(t_.n.size()) || last->columns != t_.columns || last->phase != t_.phase) last = nullptr;
    }
    if (!keep_) {
        // An empty entry is still needed, because pivotAndRecord() and iterate() write to
        // record_.tableaux.back().
        record_.tableaux.emplace_back();
        afterPivot_ = false;
        return;
    }
    if (!store_) {
        // The functions below capture the shared scale and the flag by value, not this run: the
        // record shares the store and may make its texts after the run is gone.
        const std::shared_ptr<const std::vector<mpz_class>> scale = scale_;
        const bool bigM = this->bigM();
        store_ = std::make_shared<WorkingTableaux>(
            [scale](WorkingTableau& t, int row, int column) {
                pivotWorking(t, *scale, static_cast<std::size_t>(row), static_cast<std::size_t>(column));
            },
            [scale, bigM](const WorkingTableau& t, const PackedCells* before, std::pair<int, int> pivot) {
                return workingTexts(t, *scale, bigM, before, pivot);
            },
            frozenBytes, options_.keptTextBytes, kFullCopyBytes, frozen, thaw);
    }
    RunTableau t;
    t.rows = static_cast<int>(t_.n.size());
    t.columns = t_.columns;
    t.phase = t_.phase;
    if (last) t.costs = last->costs;
    else for (const auto& cost : t_.costs) t.costs.push_back(costText(cost));
    // A pivot alone can be stored only when it applies to the newest state in the store, for
    // example position 4 of 5 states. The first tableau after a continued run's pivot follows one
    // from elsewhere and goes in whole.
    const bool step = last && last->source == store_ && last->sourcePosition + 1 == store_->size();
    t.source = store_;
    t.sourcePosition = step ? store_->addPivot(lastPivot_.first, lastPivot_.second, t_) : store_->addState(t_);
    afterPivot_ = false;
    t.objective = costText(objective());
    // This may move the vector's elements, so neither `last` nor a caller's reference to an
    // earlier tableau may be used after it.
    record_.tableaux.push_back(std::move(t));
}

// Sorting makes the same set of basic columns compare equal whatever rows they stand in, which the
// cycle test needs.
std::vector<int> ExactRun::sortedBasis() const {
    std::vector<int> sorted = t_.basis;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

bool ExactRun::artificialAboveZero() const {
    for (std::size_t i = 0; i < t_.basis.size(); ++i) {
        if (form_.kinds[static_cast<std::size_t>(t_.basis[i])] == ColumnKind::Artificial && sgn(b_[i]) > 0) return true;
    }
    return false;
}

// Bland's rule takes the first column with a positive Cj-Zj. The other rule takes the largest, and
// a tie stays with the lower column because the comparison is strict.
int ExactRun::entering() const {
    int best = -1;
    for (int j = 0; j < t_.columns; ++j) {
        const MValue& d = t_.reduced[static_cast<std::size_t>(j)];
        if (d.sign() <= 0) continue;
        if (options_.bland) return j;
        if (best < 0 || d > t_.reduced[static_cast<std::size_t>(best)]) best = j;
    }
    return best;
}

int ExactRun::leavingRow(int k, Rational* ratio) const {
    const auto kk = static_cast<std::size_t>(k);
    const auto& n = t_.n;
    int best = -1;
    mpz_class left;
    mpz_class right;
    for (std::size_t i = 0; i < n.size(); ++i) {
        // Only a positive entry makes its basic variable fall as column k grows, so other rows set
        // no limit.
        if (sign(i, kk) <= 0) continue;
        bool better = best < 0;
        if (!better) {
            const auto b = static_cast<std::size_t>(best);
            // With a best row of nb 6 and n 2, and a row of nb 4 and n 1, this compares 4 * 2 = 8
            // with 6 * 1 = 6 and keeps the best row, as 3 is below 4. The common denominator and
            // c_k are the same on both sides and drop out.
            mpz_mul(left.get_mpz_t(), t_.nb[i].get_mpz_t(), n[b][kk].get_mpz_t());
            mpz_mul(right.get_mpz_t(), t_.nb[b].get_mpz_t(), n[i][kk].get_mpz_t());
            // n[i][kk] * n[b][kk] > 0, so the cross products keep the order of the ratios.
            const int order = mpz_cmp(left.get_mpz_t(), right.get_mpz_t());
            // On equal ratios the first row stays, except under Bland's rule, where the lower
            // basic column leaves.
            better = order < 0 || (options_.bland && order == 0 && t_.basis[i] < t_.basis[b]);
        }
        if (better) best = static_cast<int>(i);
    }
    // Without a pivot row the caller's ratio is left as it was.
    if (ratio && best >= 0) *ratio = ratioOf(static_cast<std::size_t>(best), kk);
    return best;
}

// The entry must not be 0, as it goes into the denominator. In the constructor's example the slack
// column has c = 12, nb = 15 and n = 1, giving 15 / 12 = 5/4, the user's own right side. Writing
// the two parts directly skips GMP's reduction, so the fraction has to be canonicalized before
// use.
Rational ExactRun::ratioOf(std::size_t i, std::size_t kk) const {
    Rational ratio;
    mpz_set(mpq_numref(ratio.get_mpq_t()), t_.nb[i].get_mpz_t());
    mpz_mul(mpq_denref(ratio.get_mpq_t()), t_.n[i][kk].get_mpz_t(), (*scale_)[kk].get_mpz_t());
    mpq_canonicalize(ratio.get_mpq_t());
    return ratio;
}

std::vector<std::string> ExactRun::thetaTexts(int k) const {
    std::vector<std::string> texts;
    const auto kk = static_cast<std::size_t>(k);
    for (std::size_t i = 0; i < t_.n.size(); ++i) {
        texts.push_back(sign(i, kk) > 0 ? fractionText(ratioOf(i, kk)) : std::string(kNoRatio));
    }
    return texts;
}

void ExactRun::pivot(int row, int k) {
    const auto L = static_cast<std::size_t>(row);
    const auto kk = static_cast<std::size_t>(k);
    // Rows whose entry in the entering column is 0 keep their right side.
    std::vector<std::size_t> changed;
    // The rows are picked before the pivot, which turns this column into a unit column and so
    // loses which rows had an entry in it.
    for (std::size_t i = 0; i < t_.n.size(); ++i) {
        if (i == L || sgn(t_.n[i][kk]) != 0) changed.push_back(i);
    }
    pivotWorking(t_, *scale_, L, kk);
    for (const std::size_t i : changed) b_[i] = rightSideOf(t_, *scale_, i);
    // These two tell snapshot() that the tableau differs from the last recorded one by exactly
    // this pivot.
    afterPivot_ = true;
    lastPivot_ = {row, k};
}

void ExactRun::pivotAndRecord(int row, int k, const Rational& ratio) {
    // The marks belong to the tableau before the pivot and must be written first: the pivot
    // replaces the leaving column in the basis and changes the ratios, and snapshot() may
    // invalidate this reference.
    RunTableau& t = record_.tableaux.back();
    // The record counts from 1, column first: k = 3 in row 1 is written "4,2".
    t.pivot = integerText(k + 1) + "," + integerText(row + 1);
    t.entering = k + 1;
    t.leaving = t_.basis[static_cast<std::size_t>(row)] + 1;
    t.theta = thetaTexts(k);
    t.degenerate = sgn(ratio) == 0;
    pivot(row, k);
    // The count also picks the next prescribed pivot and is measured against the pivot limit, so
    // it rises once per pivot, drive-out pivots included.
    ++record_.pivots;
    snapshot();
}

bool ExactRun::iterate() {
    while (true) {
        using StopCause = RunRecord::StopCause;
        StopCause stop = StopCause::None;
        // The stops are tested before optimality, so they also end a run whose tableau is already
        // optimal. One cause is recorded, a cancel before the pivot limit and that before the
        // deadline.
        if (options_.progress && !options_.progress(record_.pivots)) {
            cancelled_ = true;
            stop = StopCause::Cancelled;
        } else if (record_.pivots >= options_.pivotLimit) {
            stop = StopCause::PivotLimit;
            record_.pivotLimit = options_.pivotLimit;
        } else if (options_.deadline && std::chrono::steady_clock::now() >= *options_.deadline) {
            stop = StopCause::TimeLimit;
        }
        if (stop != StopCause::None) {
            record_.outcome = Outcome::Limit;
            record_.stopCause = stop;
            return false;
        }
        int k = entering();
        if (k < 0) return true;
        // Once no Cj-Zj has a positive M part, no pivot can take an artificial further down:
        // one still above zero means no feasible point, whatever else the tableau shows.
        if (options_.method == Method::BigM && t_.phase == 0 && sgn(t_.reduced[static_cast<std::size_t>(k)].b) <= 0 &&
            !positiveMPart() && artificialAboveZero()) {
            record_.outcome = Outcome::Infeasible;
            return false;
        }
        Rational ratio;
        // A prescribed pivot replaces both the column and the row. Its entry is positive, so the
        // ratio can be formed without the ratio test.
        if (const auto chosen = prescribedPivot(-1)) {
            k = chosen->first;
            const int row = chosen->second;
            ratio = ratioOf(static_cast<std::size_t>(row), static_cast<std::size_t>(k));
            pivotAndRecord(row, k, ratio);
            if (!seen_.insert(sortedBasis()).second) {
                record_.outcome = Outcome::Cycling;
                return false;
            }
            continue;
        }
        int row = leavingRow(k, &ratio);
        // A ray says "unbounded" only for a feasible point: while an artificial is above
        // zero, a column that still lowers the artificials (a positive M part, which always
        // has a positive entry) goes first.
        if (row < 0 && options_.method == Method::BigM && artificialAboveZero()) {
            k = enteringWithPositiveMPart();
            // No column can lower the artificials and one is still above zero, so there is no
            // feasible point and the ray proves nothing.
            if (k < 0) {
                record_.outcome = Outcome::Infeasible;
                return false;
            }
            row = leavingRow(k, &ratio);
        }
        if (row < 0) {
            // No pivot follows, so the last tableau gets only the entering column and its ratio
            // texts, all of them dashes. outcomeColumn counts from 1.
            RunTableau& t = record_.tableaux.back();
            t.entering = k + 1;
            t.theta = thetaTexts(k);
            record_.outcome = Outcome::Unbounded;
            record_.outcomeColumn = k + 1;
            return false;
        }
        pivotAndRecord(row, k, ratio);
        // A basis met before in this phase means the pivots have gone round without raising the
        // objective and would go on doing so.
        if (!seen_.insert(sortedBasis()).second) {
            record_.outcome = Outcome::Cycling;
            return false;
        }
    }
}

// Follows the same rule as entering(), but only among columns with a positive M part.
int ExactRun::enteringWithPositiveMPart() const {
    int best = -1;
    for (int j = 0; j < t_.columns; ++j) {
        const MValue& d = t_.reduced[static_cast<std::size_t>(j)];
        if (sgn(d.b) <= 0) continue;
        if (options_.bland) return j;
        if (best < 0 || d > t_.reduced[static_cast<std::size_t>(best)]) best = j;
    }
    return best;
}

std::optional<std::pair<int, int>> ExactRun::prescribedPivot(int driveOutRow) const {
    const auto& list = options_.prescribedPivots;
    if (record_.pivots >= static_cast<int>(list.size())) return std::nullopt;
    // The pivot count is the index: after two pivots the third pair is read, and (4, 2) means
    // column 3 and row 1 from 0. A pair that does not fit is passed over for good, as the next
    // pivot reads the next pair.
    const int k = list[static_cast<std::size_t>(record_.pivots)].first - 1;
    const int row = list[static_cast<std::size_t>(record_.pivots)].second - 1;
    if (k < 0 || k >= t_.columns || row < 0 || row >= static_cast<int>(t_.n.size())) return std::nullopt;
    const int entry = sign(row, k);
    // While driving out, the entry may be negative, because the row's right side is 0 and the
    // pivot moves nothing. Otherwise ratios are not compared: that the row is one of least ratio
    // is the caller's part.
    const bool fits = driveOutRow >= 0 ? row == driveOutRow && k < form_.firstArtificial && entry != 0
                                       : entry > 0 && t_.reduced[static_cast<std::size_t>(k)].sign() > 0;
    if (!fits) {
        return std::nullopt;
    }
    return std::make_pair(k, row);
}

bool ExactRun::positiveMPart() const {
    for (int j = 0; j < t_.columns; ++j) {
        if (sgn(t_.reduced[static_cast<std::size_t>(j)].b) > 0) return true;
    }
    return false;
}

bool ExactRun::driveOutArtificials() {
    // The index moves on only past a row that stays; after a drop the next row has slid into
    // position i.
    for (std::size_t i = 0; i < t_.basis.size();) {
        if (form_.kinds[static_cast<std::size_t>(t_.basis[i])] != ColumnKind::Artificial) {
            ++i;
            continue;
        }
        int column = -1;
        for (int j = 0; j < form_.firstArtificial; ++j) {
            if (sgn(t_.n[i][static_cast<std::size_t>(j)]) != 0) {
                column = j;
                break;
            }
        }
        if (const auto chosen = prescribedPivot(static_cast<int>(i)); chosen && column >= 0) column = chosen->first;
        if (column >= 0) {
            pivotAndRecord(static_cast<int>(i), column, Rational(0));
            ++i;
        } else {
            record_.tableaux.back().droppedRow = static_cast<int>(i) + 1;
            // The row that is redundant is the one whose artificial stands here, wherever
            // phase I has moved that artificial: this tableau row is the only one that still
            // holds its line, so the other rows hold without it.
            const auto start = std::find(form_.startBasis.begin(), form_.startBasis.end(), t_.basis[i]);
            const int formRow = static_cast<int>(start - form_.startBasis.begin());
            droppedFormRows_.push_back(formRow);
            // Erased by value, not at position i: if the artificial of form row 2 stands in
            // tableau row 0, {0, 1, 2} has to become {0, 1}.
            rowOf_.erase(std::find(rowOf_.begin(), rowOf_.end(), formRow));
            const auto at = static_cast<std::ptrdiff_t>(i);
            // These four are indexed by tableau row and must lose the same one together.
            t_.n.erase(t_.n.begin() + at);
            t_.nb.erase(t_.nb.begin() + at);
            t_.basis.erase(t_.basis.begin() + at);
            b_.erase(b_.begin() + at);
            // No pivot made this tableau, so it is recorded in full.
            snapshot();
        }
    }
    return true;
}

void ExactRun::classifyOptimum() {
    record_.outcome = Outcome::Optimal;
    for (int j = 0; j < t_.columns; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        // The outcome is Optimal unless a column gets through all the tests below; the first that
        // does decides.
        if (!t_.reduced[jj].isZero() || isBasic(j) || form_.kinds[jj] == ColumnKind::Artificial) continue;
        if (form_.partner[jj] >= 0 && isBasic(form_.partner[jj])) continue;
        Rational ratio;
        const int row = leavingRow(j, &ratio);
        // At ratio 0 the column could enter but the point would not move, so this is no second
        // optimum. Only the first such column is noted, 0 meaning none. With no pivot row at all,
        // the optimum goes on along a ray and counts as multiple.
        if (row >= 0 && sgn(ratio) == 0) {
            if (record_.degenerateZeroColumn == 0) record_.degenerateZeroColumn = j + 1;
            continue;
        }
        record_.outcome = Outcome::Multiple;
        record_.outcomeColumn = j + 1;
        RunTableau& t = record_.tableaux.back();
        t.theta = thetaTexts(j);
        return;
    }
}

void ExactRun::runMethod() {
    const bool hasArtificials = form_.firstArtificial < t_.columns;
    // Without artificials the slack basis is already feasible, and one pass with the real costs is
    // enough.
    if (options_.method == Method::TwoPhase && hasArtificials) {
        t_.phase = 1;
        setCosts();
        if (!iterate()) return;
        // Phase I is at its optimum: below zero means no point meets every row.
        if (sgn(objective().a) < 0) {
            record_.outcome = Outcome::Infeasible;
            return;
        }
        if (!driveOutArtificials()) return;
        // Set after the drive-out, so that the mark falls on the last tableau of phase I.
        record_.tableaux.back().endsPhase = true;
        t_.phase = 2;
        // The integer tableau keeps the artificial columns, out of sight: they hold the
        // columns of B⁻¹ that the sensitivity analysis needs from the final tableau.
        t_.columns = form_.firstArtificial;
        setCosts();
        // setCosts() records nothing when the record has tableaux, so the first tableau of phase
        // II is added here.
        snapshot();
    } else {
        setCosts();
    }
    if (!iterate()) return;
    if (options_.method == Method::BigM && artificialAboveZero()) {
        record_.outcome = Outcome::Infeasible;
        return;
    }
    classifyOptimum();
}

FormRun runForm(const ExactStandardForm& form, const ExactOptions& options) {
    RunRecord scratch;
    scratch.method = options.method;
    ExactRun run(form, options, scratch, false);
    run.run();
    FormRun out;
    out.outcome = scratch.outcome;
    out.basis = run.basis();
    out.droppedRows = run.droppedFormRows();
    out.x = run.point();
    out.objective = run.objectiveValue().a;
    if (scratch.outcome == Outcome::Unbounded) out.ray = run.rayOf(scratch.outcomeColumn - 1);
    return out;
}

ExactContinuation continueExactSimplex(const ExactStandardForm& tableau, const ExactOptions& options, RunRecord& record) {
    // A local copy that lives as long as the run, which holds it by reference. With
    // firstArtificial equal to the column count, TwoPhase goes straight to the real costs.
    // Prescribed pivots are cleared because they are indexed by the record's pivot count, which
    // goes on from the caller's value.
    ExactOptions primal = options;  // one phase, no artificial: the rule and the limits as given
    primal.method = Method::TwoPhase;
    primal.prescribedPivots.clear();
    ExactRun run(tableau, primal, record);
    run.run();
    return {run.basis(), run.rightSides(), run.cancelled()};
}

}  // namespace orv::exact
