// The first page of the step viewer: the standard form of the last solve as equations.
#pragma once

#include "workbench/workbench_state.h"
#include "pages/drawing_surface.h"

namespace orv {

// Draws the page on a cleared surface from the standard-form string, N, M and the equation
// spacing DisplaySpacing[0], and sets the state label to "标准化方程".
void Display_BiaoZhunFangCheng(const WorkbenchState& state, DrawingSurface& surface);

}  // namespace orv
