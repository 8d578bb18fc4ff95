// Practice on the enumeration table: the student marks a row's checks (the filter first, then
// each constraint) and each mark is judged with its reason.
#pragma once

#include <string>
#include <vector>

#include "integer/implicit_enumeration.h"

namespace orv::integer {

struct MarkVerdict {
    bool right = false;
    std::string expected;  // "√", "×" or "" (no check to make)
    std::string reason;    // why the cell holds what it holds: "z=3，不满足过滤条件z≥5"
};

// `marks`: one per check cell of row k, the filter first: "√", "×" or "" (left blank). A missing
// mark counts as blank.
std::vector<MarkVerdict> judgeRowMarks(const EnumerationRun& run, std::size_t k, const std::vector<std::string>& marks);

// "3个格子中2个对。" and the reasons of the wrong ones, one a line.
std::string rowVerdictText(const std::vector<MarkVerdict>& verdicts);

}  // namespace orv::integer
