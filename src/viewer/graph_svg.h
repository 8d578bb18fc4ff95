// The graphical method's picture as an SVG file, drawn by the same code as the window.
#pragma once

#include <string>

#include "simplex/run_record.h"

namespace orv {

// Writes the picture of the two-variable model in `modelText` and its run, the last tableau's
// point highlighted; for a goal-programming model, its steps priority by priority (the record is
// not read). False, with the reason, when the model cannot be drawn or the file cannot be
// written. Starts a window-less Qt application of its own when none runs.
bool writeGraphSvg(const std::string& modelText, const RunRecord& record, const std::string& path, std::string& error);

}  // namespace orv
