// The words beside the sensitivity tables of an exact optimum, and the names of the tables' lines:
// the same for the desktop's 说明 panel and the web page.
#pragma once

#include <string>

#include "simplex/run_record.h"

namespace orv::explain {

// "第2行": constraint line `line` (from 1).
std::string sensitivityRowLabel(int line);

// x1, x2 ... as the user wrote them, as the result page names them.
std::string sensitivityVariableLabel(const RunRecord& record, int position);

// What the two tables say and where each of their lines comes from, a line each.
std::string sensitivityWords(const RunRecord& record);

}  // namespace orv::explain
