// The step viewer's pages for a run of an exact method (Big-M, two-phase): the standard form with
// its slack, surplus and artificial columns, every fraction tableau with its θ column, and a last
// page with the outcome, the values, z and the shadow prices.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "simplex/run_record.h"
#include "pages/drawing_surface.h"

namespace orv {

// Pages of an exact run: -1 the standard form, 0 .. T-1 the tableaux (T = tableaux held), then
// the result page T.
int exactResultPage(const RunRecord& record);

// The three kinds of page, each setting the state label: "标准化方程", "单纯形表：n" or "结果".
void drawExactStandardFormPage(const RunRecord& record, int spacing, DrawingSurface& surface);
void drawExactTableauPage(const RunRecord& record, int tableau, int spacing, DrawingSurface& surface);
void drawExactResultPage(const RunRecord& record, DrawingSurface& surface);

// Where the cells of a tableau page's variable columns and constraint rows stand, as
// drawExactTableauPage draws that tableau on a surface with the same text widths: the columns
// widen to their texts, so a click is placed by the page's own layout.
struct ExactTableauCells {
    std::vector<double> columnLeft;   // variable column j's band starts at columnLeft[j - 1] ...
    std::vector<double> columnRight;  // ... and ends here
    std::vector<double> rowTop;       // constraint row i's band starts at rowTop[i - 1] ...
    std::vector<double> rowBottom;    // ... and ends here

    // The cell (variable column, row; both 1-based) under the point, if any.
    std::optional<std::pair<int, int>> cellAt(PagePoint point) const;
    // The band of cell (column, row); empty when there is no such cell.
    PageRect cellRect(int column, int row) const;
};

ExactTableauCells exactTableauCells(const RunRecord& record, int tableau, int spacing, const DrawingSurface& surface);

}  // namespace orv
