// The exact methods' results as a person reads them: each value named and, where it is a fraction,
// with a decimal beside it ("x2 = 34886/3503 ≈ 9.9589"), the method named, ranges with an open
// bracket at an infinite end ("(-∞, 6]"), and the sensitivity's sources as whole sentences. The
// record's own texts (its summary, values, z, ranges and sources) stay as they are: tools read
// them.
#pragma once

#include <string>

#include "simplex/run_record.h"

namespace orv::exact {

// Significant digits of the decimal beside a fraction.
inline constexpr int kDecimalDigits = 5;

// "34886/3503 ≈ 9.9589" for a fraction that is not an integer; any other text as it is ("3",
// "-2", "1+M").
std::string withDecimal(const std::string& exact);

// "大M法（精确分数）", "两阶段法（精确分数）" or "对偶单纯形法（精确分数）" (after a change of the model,
// the re-optimisation that ran), with "，Bland规则（防止循环）" when it ran.
std::string methodWords(const RunRecord& record);

// The user's variable at `position` (from 1): "x1", or "第1个变量" for a model numbered by row and
// column.
std::string userVariableName(const RunRecord& record, int position);

// "x1 = 3，x2 = 34886/3503 ≈ 9.9589".
std::string namedValues(const RunRecord& record);

// The summary for the summary box: the record's summary with the values named, z written with
// its kind and a decimal, and the method named on a last line. Lines end with CR LF.
std::string readableSummary(const RunRecord& record);

// "[4/3 ≈ 1.3333, 6]", "(-∞, 6]", "[0, +∞)".
std::string rangeText(const SensitivityItem& item);

// Where a constraint's shadow price and range come from, and where a variable's cost range comes
// from, each as one or more whole sentences ending in "。".
std::string rowSourceSentence(const SensitivityItem& item);
std::string variableSourceSentence(const SensitivityItem& item);

}  // namespace orv::exact
