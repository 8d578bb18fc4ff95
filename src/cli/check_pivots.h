// orvessa-cli --check-pivots: grades a student's sequence of pivots against the chosen method, as
// the practice mode of the step viewer does one click at a time.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/run_limits.h"
#include "simplex/run_record.h"

namespace orv::cli {

// "2,3;1,1;5,2": pairs of 1-based variable column and 1-based row, blanks allowed around each
// number, one ";" between pairs (a last one may follow). Nothing when the text is not such a list.
std::optional<std::vector<std::pair<int, int>>> parsePivotList(std::string_view text);

// Proposes each pivot in turn to a practice session on `modelText`: a wrong one is counted and the
// next proposal is made on the same tableau, an accepted one moves on. Prints one verdict a line
// (or, with `json`, one object with a `verdicts` list) and returns the exit status: 0 when every
// pivot was accepted, kWrongPivot when one was not, kRejected, or kUsageOrFile for a bad list.
// An exact run that `deadline` stops ends the grading: nothing is printed, the reason goes to
// `err` and the status is kRunError.
int checkPivots(std::string_view sequence, Method method, bool bland, bool json, const std::string& modelText,
                std::ostream& out, std::ostream& err, const Deadline& deadline = std::nullopt);

}  // namespace orv::cli
