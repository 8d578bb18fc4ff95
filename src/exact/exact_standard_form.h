// The exact methods' standard form of a checked model, and the guard before it: whether the
// tableaux of a model's run fit in what a run may hold.
#pragma once

#include <string>
#include <vector>

#include "exact/exact_simplex.h"

namespace orv::exact {

// Whether the standard form of the checked model (the checker's String_out) has at most
// kLargestTableau cells, counted before any of it is built.
bool cellsFit(const std::string& checked);

// Whether every entry of a run's integer tableau on the form, and the tableau as a whole, stays
// within the digits a run may hold.
bool runFits(const ExactStandardForm& form);

// The checked model, its numbers as typed (the checker's typedCoefficients), as a standard form:
// the user's columns (a free variable split in two, a non-positive one negated), a row's signs
// changed for a negative right side, then the slack and surplus columns and the artificials.
ExactStandardForm standardFormOf(const std::string& checked, const std::vector<std::vector<std::string>>& typed);

}  // namespace orv::exact
