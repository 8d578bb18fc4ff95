// What the final tableau of an exact optimum cannot settle alone, decided exactly by small
// auxiliary runs of the same simplex: whether another optimal point exists although every zero
// Cj-Zj pivots degenerately, an optimal basis without the artificials that a Big-M run can end
// with at zero, and whether the shadow prices are the only ones.
#pragma once

#include <vector>

#include "exact/exact_simplex.h"
#include "exact/final_tableau.h"

namespace orv::exact {

// When the run ended with an artificial basic at zero, moves result.finalBasis and finalRows to
// an optimal basis of the model's own columns, reached from the final one by degenerate pivots
// (a row left with nothing but its artificial is redundant and goes), and clears the kept final
// tableau. True when it moved; false when no artificial was basic, or the auxiliary run stopped.
bool moveToRealBasis(ExactResult& result, const ExactOptions& options);

// Another optimal point of the standard form, one value per column, or empty when the optimum is
// unique: the non-basic columns with a zero Cj-Zj are raised as far as the optimal face allows
// (every column with a negative Cj-Zj held at 0). `column` gets one raised column (0-based).
std::vector<Rational> otherOptimum(const ExactResult& result, const FinalTableau& tableau,
                                   const ExactOptions& options, int& column);

// True when more than one vector of shadow prices is optimal: a redundant row was dropped, or a
// degenerate basic row lets the prices move without any Cj-Zj turning positive.
bool severalPriceSets(const ExactResult& result, const FinalTableau& tableau, const ExactOptions& options);

}  // namespace orv::exact
