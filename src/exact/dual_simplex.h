// The dual simplex method on an exact tableau, for every caller that has a tableau whose Cj-Zj
// are all <= 0 but some of whose right sides are negative: the dual simplex method itself, a
// right side changed after an optimum, a constraint added to an optimal tableau (a row the user
// adds, a cutting plane, a branch's bound).
//
// A tableau here is canonical for its basis: row i holds B⁻¹A and B⁻¹b, the column of its basic
// variable basis[i] is the i-th unit column, and `reduced` holds Cj-Zj of every column. Each
// iteration takes the row of the most negative b out of the basis and brings in the column with
// the smallest dual ratio θ = (Cj-Zj)/a over that row's negative entries; every Cj-Zj stays <= 0.
// The method ends when every b is >= 0 (an optimum), or at a leaving row with no negative entry
// (no point meets that row: no feasible solution).
//
// Going on from an optimal exact run after adding a constraint:
//
//     exact::ExactResult result = exact::solveExact(text, sink, options);    // an optimum
//     exact::ExactTableau t = exact::tableauOfResult(result);
//     exact::addConstraintRow(t, coefficients, "<=", rhs);  // one coefficient per column of t
//     RunRecord record = ...;             // its tableaux receive the start and every pivot
//     exact::DualSimplexOptions dual;     // dual.bland for Bland's rule
//     const Outcome outcome = exact::continueDualSimplex(t, record, dual);
//     // t is now the final tableau; record.outcome == outcome, record.pivots counts the pivots.
//
// addConstraintRow writes the new row in the current basis (its entries under basic columns
// eliminated) with a new slack column basic in it, so the tableau stays canonical and dual
// feasible; the row's b is negative exactly when the current point breaks it. A ">=" row is
// entered as its negation, an "=" row as a "<=" row and a ">=" row. Coefficients are over the
// tableau's columns as they stand (standard-form columns, then any slack added before); a free
// user variable's coefficient goes to its first column and its negation to the second. The
// caller keeps the record's column list (RunRecord::columns, columnKinds) in step with the
// columns it adds, so that pages and texts name them.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exact/exact_number.h"
#include "exact/exact_simplex.h"
#include "simplex/run_record.h"

namespace orv::exact {

struct ExactTableau {
    std::vector<std::vector<Rational>> a;  // rows x columns
    std::vector<Rational> b;               // may hold negative values
    std::vector<Rational> c;               // Cj of every column, for the maximised objective
    std::vector<Rational> reduced;         // Cj-Zj of every column
    std::vector<int> basis;                // basic column (0-based) of each row
    std::vector<RunRecord::ColumnKind> kinds;  // one per column
    std::vector<int> partner;              // other half of a split free variable, or -1; may be empty

    int rows() const { return static_cast<int>(a.size()); }
    int columns() const { return static_cast<int>(c.size()); }
    bool isBasic(int column) const;
};

struct DualSimplexOptions {
    // Bland's rule: the leaving row is the one with a negative b whose basic variable has the
    // smallest number, the entering column the first of the smallest θ; neither rule can cycle.
    // Without it the most negative b leaves (the topmost of equal ones) and the first column of
    // the smallest θ enters.
    bool bland = false;
    int pivotLimit = 5000;
    // Called before every pivot with the pivots made so far; false stops the run (Limit).
    std::function<bool(int pivots)> progress;
    // A run still going at this time ends with the outcome Limit, named as a time limit.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // The phase number written into each recorded tableau (0 for a one-phase run).
    int phase = 0;
    // Whether the start is recorded as a new tableau. A caller whose record already ends with
    // this very tableau passes false; the θ row and the pivot are then marked on that last one.
    bool recordStart = true;
    // As ExactOptions::keptTextBytes.
    std::size_t keptTextBytes = std::size_t(8) << 20;
    // False: the recorded tableaux get no source of their cells; the caller, which can remake
    // them from the start and the pivots, sets one.
    bool keepTableaux = true;
};

// Cj-Zj of every column from the costs and the basis.
void setReducedCosts(ExactTableau& t);

// True when every Cj-Zj is <= 0: the dual simplex method can start.
bool isDualFeasible(const ExactTableau& t);

// The pivot on (row, column), both 0-based, over a, b and Cj-Zj; the column becomes basic.
void pivotTableau(ExactTableau& t, int row, int column);

// The canonical tableau of a basis of the standard form's rows (all columns but the
// artificials): B⁻¹A, B⁻¹b and Cj-Zj. `rows[r]` is the form's row that tableau row r stands for,
// `basis[r]` its basic column. When `inverse` is given it receives B⁻¹, [r][s] over those rows.
ExactTableau tableauOfBasis(const ExactStandardForm& form, const std::vector<int>& rows, const std::vector<int>& basis,
                            std::vector<std::vector<Rational>>* inverse = nullptr);

// The final tableau of an exact run that reached an optimum. Its final basis must hold no
// artificial column: a two-phase or dual simplex run's never does; a Big-M optimum can keep an
// artificial at zero, and is then solved again by the two-phase method first.
ExactTableau tableauOfResult(const ExactResult& result);

// Adds a constraint over the tableau's columns, written in the current basis, with a new slack
// column (basic, cost 0) for each row it adds: one for "<=" and ">=", two for "=". Returns the
// index of the first row added.
int addConstraintRow(ExactTableau& t, const std::vector<Rational>& coefficients, const std::string& relation,
                     const Rational& rhs);

// Appends the tableau to the record as shown on a page: CB, basic variable's number, b and the
// entries of each row, then the Cj-Zj row; the costs above it; the objective value.
void recordTableau(const ExactTableau& t, RunRecord& record, int phase = 0);

// The user's variables and z at the tableau's basic solution, into the record's values and z:
// each variable from its column (a free one's two columns, a non-positive one's negated).
void setSolutionOf(const ExactStandardForm& form, const ExactTableau& t, RunRecord& record);

// The tableau's texts as a page shows them: CB, the basic variable's number, b and the entries of
// each row, then the Cj-Zj row.
PackedCells tableauCellTexts(const ExactTableau& t);

// About what the tableau takes in memory, its numbers' digits included.
std::size_t tableauBytes(const ExactTableau& t);

// The dual ratio test of `row` (0-based): one text per column, (Cj-Zj)/a where a < 0, "—"
// elsewhere.
std::vector<std::string> dualThetaTexts(const ExactTableau& t, int row);

// Runs the dual simplex method from `t` (which must be dual feasible, else Outcome::Error is
// returned with nothing recorded) and records every tableau. Sets record.outcome (Optimal or
// Multiple at an optimum, Infeasible, Cycling, Limit), record.outcomeColumn for Multiple, and
// increases record.pivots by the pivots made. The last recorded tableau of an infeasible end
// holds the row that cannot leave (dualRow) with its θ row of "—".
Outcome continueDualSimplex(ExactTableau& t, RunRecord& record, const DualSimplexOptions& options);

}  // namespace orv::exact
