// Every page of an assignment run told in a textbook's words, with the numbers of that page.
#pragma once

#include <string>
#include <vector>

#include "assignment/hungarian.h"

namespace orv::assignment {

// The pages of a run: the starting matrix first, then one page per step.
inline std::size_t pageCount(const AssignmentRun& run) { return run.steps.size() + 1; }

// The page's heading: "费用矩阵", "行变换", "试指派（1）", "打√画线（1）", ...
std::string pageTitle(const AssignmentRun& run, std::size_t page);

// One text per page, sentences separated by "\n", no line end after the last one.
std::vector<std::string> narrateAssignment(const AssignmentRun& run);

// "第2行", or "虚拟行5" for an added row; the same for columns. `index` from 0.
std::string rowName(const AssignmentRun& run, int index);
std::string columnName(const AssignmentRun& run, int index);

// The summary the main window shows and the text output starts with, lines ending with CR LF.
std::string assignmentSummary(const AssignmentRun& run);

}  // namespace orv::assignment
