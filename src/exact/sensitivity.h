// Sensitivity analysis of an exact optimum: how far each right side and each cost may move while
// the final basis stays optimal, with the shadow prices and reduced costs, all exact.
#pragma once

#include "exact/exact_simplex.h"
#include "exact/final_tableau.h"

namespace orv::exact {

// Fills the record's rowSensitivity (one item per constraint line as written) and
// variableSensitivity (one per user variable) from the final basis of an optimal exact run.
// Rates and ranges are in the user's sense: a shadow price is the change of the optimal z per unit
// increase of the line's right side, a reduced cost the change of z per unit increase of the
// variable from its value, whether the model maximises or minimises.
void addSensitivity(ExactResult& result);
// The same from the final tableau already built.
void addSensitivity(ExactResult& result, const FinalTableau& tableau);

}  // namespace orv::exact
