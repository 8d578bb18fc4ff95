// The step viewer's pages of an assignment run: each matrix of the Hungarian method as it is
// drawn by hand, the ◎ circled in red, the Ø struck through, the √ beside the rows and under the
// columns and the covering lines drawn across the matrix. Drawn through the surface only.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "assignment/hungarian.h"
#include "pages/drawing_surface.h"

namespace orv {

// The viewer counts pages from -1; the run's pages from 0 (its starting matrix).
inline constexpr int kAssignmentFirstViewerPage = -1;
int assignmentLastViewerPage(const assignment::AssignmentRun& run);

// Draws page `page` (0 the starting matrix, then one per step) and sets the state label to the
// page's title.
void drawAssignmentPage(const assignment::AssignmentRun& run, std::size_t page, DrawingSurface& surface);

// Where the matrix cells and the row and column labels of a page stand, as drawAssignmentPage
// lays them out on a surface with the same text widths: for clicks on zeros and on lines.
struct AssignmentLayout {
    double left = 0;       // left edge of the first cell column
    double top = 0;        // top edge of the first cell row
    double cellWidth = 0;
    double rowHeight = 0;
    int size = 0;

    // The cell under the point, rows and columns from 0.
    std::optional<assignment::Cell> cellAt(PagePoint point) const;
    // The row label (left of the matrix) or column label (above it) under the point: (true, row)
    // or (false, column).
    std::optional<std::pair<bool, int>> labelAt(PagePoint point) const;
    PageRect cellRect(int row, int column) const;
};

AssignmentLayout assignmentLayout(const assignment::AssignmentRun& run, const DrawingSurface& surface);

}  // namespace orv
