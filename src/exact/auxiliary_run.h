// An exact run on a standard form built by the caller rather than read from a model text: the
// small auxiliary problems that decide what a final tableau alone cannot (another optimal point,
// a basis without artificials, another set of shadow prices) are solved by the same simplex.
#pragma once

#include <vector>

#include "exact/exact_simplex.h"

namespace orv::exact {

struct FormRun {
    Outcome outcome = Outcome::Optimal;
    std::vector<int> basis;         // basic column (0-based) of each final row
    std::vector<int> droppedRows;   // rows (0-based) found redundant after phase I, as rows of the form
    std::vector<Rational> x;        // the final point, per column
    std::vector<Rational> ray;      // unbounded: a direction along which z grows without end, per column
    Rational objective;             // the form's objective at the final point
};

// Runs `options.method` on the form from its start basis; the form's start columns must be unit
// columns and its right sides non-negative, as standard forms are.
FormRun runForm(const ExactStandardForm& form, const ExactOptions& options);

}  // namespace orv::exact
