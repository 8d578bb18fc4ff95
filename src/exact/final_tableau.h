// The final tableau of an exact optimum, whole: what the sensitivity report and the checks of an
// optimum (is it unique, are its shadow prices) read.
#pragma once

#include <vector>

#include "exact/exact_simplex.h"

namespace orv::exact {

// The final tableau: B⁻¹ over the rows still in the tableau, and B⁻¹ A, B⁻¹ b and the reduced
// costs for every column of the form, the artificial columns a two-phase run has dropped
// included. The run's own final tableau gives what it kept; the rest is rebuilt from the standard
// form and the final basis. Costs are the plain parts: an
// artificial's -M never limits a range, since no finite change brings its Cj-Zj to zero.
struct FinalTableau {
    std::vector<std::vector<Rational>> inverse;  // rows x rows
    std::vector<std::vector<Rational>> column;   // column[j][r]: entry of column j in row r
    std::vector<Rational> b;
    std::vector<Rational> y;        // c_B B⁻¹, per final row
    std::vector<Rational> reduced;  // Cj-Zj per column
};

FinalTableau finalTableau(const ExactResult& result);

}  // namespace orv::exact
