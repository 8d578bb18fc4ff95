// A tableau page of the step viewer: one tableau of a two-decimal run in the textbook layout,
// with the pivot of the next iteration bracketed in red.
#pragma once

#include "pages/drawing_surface.h"
#include "pages/page_source.h"

namespace orv {

// Draws tableau p (from 0) on a cleared surface with the tableau spacing, and sets the state label
// to "单纯形表：" and the tableau number.
void drawTableauPage(const PageSource& source, int p, DrawingSurface& surface);

}  // namespace orv
