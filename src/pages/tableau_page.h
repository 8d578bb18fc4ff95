// A tableau page of the step viewer: tableau StepIndex of the last solve in the textbook layout,
// with the pivot of the next iteration bracketed in red.
#pragma once

#include "workbench/workbench_state.h"
#include "pages/drawing_surface.h"

namespace orv {

// Draws tableau StepIndex on a cleared surface with the column spacing DisplaySpacing[1], and
// sets the state label to "单纯形表：" and the tableau number.
void drawTableauPage(const WorkbenchState& state, DrawingSurface& surface);

}  // namespace orv
