// What the final tableau of an exact optimum cannot settle alone, decided exactly by small
// auxiliary runs of the same simplex: whether another optimal point exists although every zero
// Cj-Zj pivots degenerately, an optimal basis without the artificials that a Big-M run can end
// with at zero, and whether the shadow prices are the only ones.
#pragma once

#include <vector>

#include "exact/dual_simplex.h"
#include "exact/exact_simplex.h"
#include "exact/final_tableau.h"

namespace orv::exact {

// When the run ended with an artificial basic at zero, moves result.finalBasis and finalRows to
// an optimal basis of the model's own columns, reached from the final one by degenerate pivots
// (a row left with nothing but its artificial is redundant and goes), and clears the kept final
// tableau. True when it moved; false when no artificial was basic, or the auxiliary run stopped.
bool moveToRealBasis(ExactResult& result, const ExactOptions& options);

// An optimal face as a canonical tableau at an optimum shows it, for any method that ends on one
// (the simplex methods, the table method of a transportation problem, goal programming): the
// basic column of each row and its value (every b >= 0), and each column that may move along the
// face (a non-basic column whose check numbers are all zero; the others are held at 0) with its
// entries in the rows. Two columns that are each other's negative (the halves of a free
// variable, a goal line's d- and d+) are partners: raising both by the same amount leaves the
// point where it is, so only their difference counts.
struct OptimalFace {
    std::vector<int> basis;                      // basic column (0-based) of each row
    std::vector<Rational> b;                     // its value
    std::vector<int> moving;                     // the columns that may move
    std::vector<std::vector<Rational>> entries;  // entries[q][r]: column moving[q] in row r
    std::vector<int> partner;                    // one per column: its partner, or -1
};

// Another point of the face, one value per column, or empty when the face is that one point:
// the moving columns are raised as far as the face allows, and each pair of partners whose
// difference can change is moved both ways. Decided exactly by auxiliary runs (Bland's rule,
// within the options' deadline). `column` gets one raised column (0-based), -1 when none.
std::vector<Rational> otherPointOfFace(const OptimalFace& face, const ExactOptions& options, int& column);

// The face of an exact tableau at an optimum (every Cj-Zj <= 0, every b >= 0): its non-basic
// columns with a zero Cj-Zj move, artificials apart.
OptimalFace faceOfTableau(const ExactTableau& tableau);

// Another optimal point of the standard form, one value per column, or empty when the optimum is
// unique: the non-basic columns with a zero Cj-Zj are raised as far as the optimal face allows
// (every column with a negative Cj-Zj held at 0). `column` gets one raised column (0-based).
std::vector<Rational> otherOptimum(const ExactResult& result, const FinalTableau& tableau,
                                   const ExactOptions& options, int& column);

// The user's variables of a standard-form point, substitutions undone (`map`), as fraction texts;
// adds the point's objective value by the user's `costs` to `z` when given.
std::vector<std::string> userValueTexts(const std::vector<VariableMap>& map, const std::vector<Rational>& costs,
                                        const std::vector<Rational>& x, Rational* z = nullptr);

// At an optimum the final tableau called unique (no zero Cj-Zj whose pivot moves the point):
// decides it over the optimal face and, when the face holds another point, makes the outcome
// Multiple with that point in record.otherOptimum and its raised column, where it is non-basic in
// the last tableau shown (`shownBasis`), as record.outcomeColumn.
void decideUniqueness(ExactResult& result, const FinalTableau& tableau, const std::vector<int>& shownBasis,
                      const ExactOptions& options);

// True when more than one vector of shadow prices is optimal: a redundant row was dropped, or a
// degenerate basic row lets the prices move without any Cj-Zj turning positive.
bool severalPriceSets(const ExactResult& result, const FinalTableau& tableau, const ExactOptions& options);

}  // namespace orv::exact
