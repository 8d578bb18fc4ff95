// The primal simplex run on one standard form, in exact numbers: the working tableau, the user's
// right sides and the record it writes. Both exact methods (Big-M and two-phase), the run after a
// change and the small auxiliary runs use it.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exact/exact_simplex.h"
#include "exact/frozen_working.h"
#include "exact/replayed_tableaux.h"
#include "exact/working_tableau.h"
#include "exact/working_texts.h"

namespace orv::exact {

using WorkingTableaux = ReplayedTableaux<WorkingTableau, FrozenWorking>;

// The run on one standard form: the working tableau, the user's right sides and the record it
// writes.
class ExactRun {
public:
    // `keep`: whether the record keeps the tableaux themselves, for their texts; an auxiliary
    // run's record only marks its pivots.
    ExactRun(const ExactStandardForm& form, const ExactOptions& options, RunRecord& record, bool keep = true);

    bool cancelled() const { return cancelled_; }

    void run();

    std::vector<Rational> point() const;
    // B⁻¹ of the final tableau, [r][s] over its rows, read from the columns of the starting
    // basis (a unit column each); empty where such a column is no longer B⁻¹'s, after a
    // redundant row was dropped.
    std::vector<std::vector<Rational>> inverse() const;
    // The final entries of each column but the artificials, [j][r].
    std::vector<std::vector<Rational>> columnsOfTableau() const;
    const std::vector<Rational>& rightSides() const { return b_; }
    const std::vector<int>& basis() const { return t_.basis; }
    const std::vector<int>& rowOf() const { return rowOf_; }
    const std::vector<int>& droppedFormRows() const { return droppedFormRows_; }
    MValue objectiveValue() const { return objective(); }
    // The direction of the unbounded column k from the final point: k grows by 1, each basic
    // variable by minus its entry.
    std::vector<Rational> rayOf(int k) const;

private:
    Rational entry(std::size_t i, std::size_t j) const { return entryOf(t_, *scale_, i, j); }
    int sign(std::size_t i, std::size_t j) const { return entrySign(t_, i, j); }
    int sign(int i, int j) const { return entrySign(t_, static_cast<std::size_t>(i), static_cast<std::size_t>(j)); }

    // The costs of the current phase; the reduced costs and the first tableau follow from them.
    void setCosts();

    MValue objective() const;

    bool bigM() const { return options_.method == Method::BigM; }
    std::string costText(const MValue& value) const { return exact::costText(value, bigM()); }

    // Records the working tableau: as the pivot that made it from the tableau recorded last, when
    // it is that, else in full.
    void snapshot();

    std::vector<int> sortedBasis() const;

    bool isBasic(int column) const { return std::find(t_.basis.begin(), t_.basis.end(), column) != t_.basis.end(); }

    bool artificialAboveZero() const;

    // The entering column under the run's rule, or -1 at an optimum.
    int entering() const;

    // The pivot row of column k by the ratio test, or -1 when no entry is positive. On the integer
    // tableau b / a is nb / (n c_k) over the common denominator, and two ratios compare by their
    // cross products, the entries being of one sign: no fraction is reduced until the chosen
    // ratio is.
    int leavingRow(int k, Rational* ratio) const;

    // b / a of row i in column k: (nb / c_basic) / (n c_k / c_basic) over the common denominator.
    Rational ratioOf(std::size_t i, std::size_t kk) const;

    std::vector<std::string> thetaTexts(int k) const;

    void pivot(int row, int k);

    // Marks the pivot on the last tableau, makes it and records the new tableau.
    void pivotAndRecord(int row, int k, const Rational& ratio);

    // False when the run must stop here (stopped, limit); true when the tableau is optimal for
    // the current costs. The outcome is set for every stop.
    bool iterate();

    int enteringWithPositiveMPart() const;

    // The caller's pivot (0-based column, row) for the pivot about to be made, when it has one
    // that fits: a positive entry in a column with a positive Cj-Zj, or with `driveOutRow` >= 0 a
    // non-zero entry of a real column in that row.
    std::optional<std::pair<int, int>> prescribedPivot(int driveOutRow) const;

    bool positiveMPart() const;

    // After phase I: an artificial still basic (at zero) leaves by a pivot on a non-zero entry of
    // a real column in its row; a row with none is a redundant equation and is dropped.
    bool driveOutArtificials();

    // At an optimum: a zero Cj-Zj of a non-basic real column that could enter and move the point
    // means other optima too. A split variable's other half always shows a zero beside its
    // basic partner, and an artificial is no column of the model; neither counts.
    void classifyOptimum();

    void runMethod();

    const ExactStandardForm& form_;
    const ExactOptions& options_;
    RunRecord& record_;
    const bool keep_;
    WorkingTableau t_;
    std::vector<Rational> b_;  // the user's right sides of the working tableau
    std::vector<int> rowOf_;  // the form's row each tableau row stands for
    std::vector<int> droppedFormRows_;  // the form's rows dropped as redundant
    std::set<std::vector<int>> seen_;
    bool cancelled_ = false;
    // c_j: the scale of each start column, 1 elsewhere (see the constructor); shared with the
    // record, which makes texts of the tableaux it keeps.
    std::shared_ptr<std::vector<mpz_class>> scale_;
    std::shared_ptr<WorkingTableaux> store_;
    bool afterPivot_ = false;  // a pivot was made since the last snapshot
    std::pair<int, int> lastPivot_;
};

}  // namespace orv::exact
