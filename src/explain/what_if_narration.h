// The pages of a re-optimisation told in words: the first page says how the final tableau was
// updated after the change and whether its basis stays optimal, the others as their method's.
#pragma once

#include <string>
#include <vector>

#include "dual/what_if.h"

namespace orv::explain {

std::vector<std::string> narrateWhatIf(const dual::WhatIfResult& result);

}  // namespace orv::explain
