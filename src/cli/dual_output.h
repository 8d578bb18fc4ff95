// orvessa-cli's output for duality: the dual model text (--dual) and a re-optimisation after a
// change (--what-if), as text for people and as JSON for tools.
#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "dual/what_if.h"

namespace orv::cli {

// Prints the dual of the model text, lines ending with LF (or, with `json`, an object with the
// checker's messages, the text with CR LF line ends and the reason when it cannot be written).
// Returns the exit status: 0 written, 1 model rejected, 3 no dual text for this model.
int printDualModel(const std::string& modelText, bool json, std::ostream& out);

// The what_if object: change, basis_kept, outcome, z_exact, values_exact, tableaux (each with its
// cells), and problem when the change could not be made.
nlohmann::ordered_json whatIfJson(const dual::WhatIfResult& result);

// The re-optimisation as text: the change, how the final tableau was updated, every tableau (with
// its narration when `explain`), and the new optimum.
std::string whatIfText(const dual::WhatIfResult& result, bool explain);

// 0 when the changed model reached an optimum, 3 otherwise.
int whatIfStatus(const dual::WhatIfResult& result);

}  // namespace orv::cli
