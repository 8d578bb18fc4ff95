// An exact run's outcome in words and its summary, as the pages, the CLI and the handouts write them.
#pragma once

#include <string>

#include "simplex/run_record.h"

namespace orv::exact {

// The summary of an exact run: the seven lines of the two-decimal summary with fractions, then
// the outcome in words; each line ends with CR LF.
std::string exactSummary(const RunRecord& record);

// What stopped a run with the outcome Limit, in words: "计算时间达到上限", ...
std::string stopCauseText(const RunRecord& record);

// The outcome in a textbook's words: "唯一最优解", "无穷多最优解", "无界解", "无可行解", ...
std::string outcomeWords(Outcome outcome);

// The same for a run's record: a run stopped at Limit says what stopped it ("达到迭代次数上限",
// "达到计算时间上限", "计算被中途取消"), not only that it stopped.
std::string outcomeWords(const RunRecord& record);

// The outcome's name for tools: "optimal", "multiple", "unbounded", "infeasible", "cycling",
// "limit".
std::string outcomeName(Outcome outcome);

}  // namespace orv::exact
