// The pages of a dual simplex run told in a textbook's words: which row leaves and why, the dual
// ratio test over the row's negative entries, the row operations, and why the run stops.
#pragma once

#include <string>
#include <vector>

#include "simplex/run_record.h"

namespace orv::explain {

// One text per tableau, as narrate() gives for the other methods; narrate() hands a dual simplex
// record here.
std::vector<std::string> narrateDualSimplex(const RunRecord& record);

// "最优解：x1 = 3，x2 = 1；目标函数值z = 9。" for a record at an optimum.
std::string optimumSentence(const RunRecord& record);

// The words beside the page 对偶问题, sentence per line ("\n" between them): how the dual is
// written and, at an exact optimum, the dual solution and complementary slackness.
std::string dualProblemWords(const std::string& modelText, const RunRecord* record);

// The row operations of the pivot on tableau `index` (column k, row L, both 1-based) and the new
// basic variable, in the words every method's pages use.
std::vector<std::string> rowOperationSentences(const RunRecord& record, std::size_t index, int k, int L);

}  // namespace orv::explain
