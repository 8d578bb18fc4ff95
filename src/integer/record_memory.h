// About what a run's record takes in memory, for the runs that stop at a memory bound rather
// than fill the machine: texts with their heap parts, and a tableau's own texts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "simplex/run_record.h"

namespace orv::integer {

std::size_t textBytes(const std::string& text);
std::size_t textsBytes(const std::vector<std::string>& texts);
// A recorded tableau's texts (costs, ratios, written cells), not the source's numbers.
std::size_t shownTableauBytes(const RunTableau& t);

}  // namespace orv::integer
