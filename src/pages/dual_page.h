// The page "对偶问题": the model and its dual side by side, the correspondence table for this
// model, and at an exact optimum the dual solution read off the final tableau with complementary
// slackness line by line.
#pragma once

#include <string>

#include "pages/drawing_surface.h"
#include "simplex/run_record.h"

namespace orv {

// `record` is the run on the model (null or a two-decimal run: no dual solution is shown).
void drawDualProblemPage(const std::string& modelText, const RunRecord* record, DrawingSurface& surface);

}  // namespace orv
