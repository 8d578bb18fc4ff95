// The texts of a working tableau's cells, as the pages, the handouts and the CLI show them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "exact/replayed_tableaux.h"
#include "exact/working_tableau.h"

namespace orv::exact {

// A cost or a Cj-Zj: "a+bM" in a Big-M run, a fraction otherwise.
std::string costText(const MValue& value, bool bigM);

// The tableau as a page shows it: each row's CB, basic variable's number, b and entries, then
// the Cj-Zj row; with `before`, made from the texts of the tableau the pivot was made on.
PackedCells workingTexts(const WorkingTableau& t, const std::vector<mpz_class>& scale, bool bigM, const PackedCells* before,
                         std::pair<int, int> pivot);

}  // namespace orv::exact
