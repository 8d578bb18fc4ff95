// A tableau page of the step viewer: one tableau of a two-decimal run in the textbook layout,
// with the pivot of the next iteration bracketed in red.
#pragma once

#include <optional>
#include <utility>

#include "pages/drawing_surface.h"
#include "pages/page_source.h"

namespace orv {

// Draws tableau p (from 0) on a cleared surface with the tableau spacing, and sets the state label
// to "单纯形表：" and the tableau number.
void drawTableauPage(const PageSource& source, int p, DrawingSurface& surface);

// Where a click on a tableau page falls, as the page lays its cells out with `spacing`: the cell
// (variable column, constraint row; both from 1) of a tableau of `columns` variable columns and
// `rows` rows under the point, if any. Column j is one spacing wide, centred (j + 3) spacings
// right of the page's left edge; each row is one text row high below the first.
std::optional<std::pair<int, int>> tableauCellAt(int spacing, int columns, int rows, PagePoint point);
// The band of cell (column, row).
PageRect tableauCellRect(int spacing, int column, int row);

}  // namespace orv
