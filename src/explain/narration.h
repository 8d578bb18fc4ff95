// Every page of a run told in a textbook's words: why the run goes on or stops, the ratio test and
// the row operations that make the next tableau, with the numbers of that page.
#pragma once

#include <string>
#include <vector>

#include "simplex/run_record.h"

namespace orv::explain {

// One text per tableau of the record, in order; the sentences of a page are separated by "\n"
// and the text has no line end after its last sentence. Works on the record alone, so every
// method's run, the two-decimal one included, is told the same way.
std::vector<std::string> narrate(const RunRecord& record);

// The sentence that shows an optimum's other point (record.otherOptimum) found over the optimal
// face; `degenerateName` names record.degenerateZeroColumn, where there is one.
std::string otherOptimumSentence(const RunRecord& record, const std::string& degenerateName);

}  // namespace orv::explain
