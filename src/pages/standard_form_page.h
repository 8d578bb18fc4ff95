// The first page of the step viewer: the standard form of the last solve as equations.
#pragma once

#include "pages/drawing_surface.h"
#include "pages/page_source.h"

namespace orv {

// Draws the page on a cleared surface from the standard-form string, N, M and the equation
// spacing, and sets the state label to "标准化方程".
void Display_BiaoZhunFangCheng(const PageSource& source, DrawingSurface& surface);

}  // namespace orv
