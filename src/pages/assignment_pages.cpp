/*
 * Draws the pages of an assignment run and maps points on a page back to the cell or label under
 * them. Page 0 shows the start matrix and page p the matrix of steps[p - 1]. Drawing and hit tests
 * share one layout, whose cell width is measured over the whole run, so the grid keeps its place
 * from page to page. Later strokes cover earlier ones, so the covering lines come before the
 * numbers and the numbers before their marks. Colour and line style persist on the surface, and
 * code that changes them sets them back to black and a solid line of width 1.
 */
#include "pages/assignment_pages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assignment/assignment_narration.h"

namespace orv {
namespace {

using assignment::AssignmentRun;
using assignment::AssignmentStep;
using assignment::Cell;
using assignment::StepKind;

constexpr double kLeft = 30;
// Room above for the title that an exported page carries.
constexpr double kMatrixTop = 40;
constexpr double kLabelWidth = 70;   // the row labels' column, left of the matrix
// Split between both sides of the widest text, 12 on each.
constexpr double kCellPadding = 24;
// Applies while the widest text is at most 24, since 24 + 24 = 48.
constexpr double kLeastCellWidth = 48;
constexpr double kRowHeight = 34;
constexpr double kTextHeight = 16;  // what a line of the surface's font takes, near enough
constexpr int kCircleSegments = 24;

PagePoint centreOf(const PageRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The separator goes before each item but the first, so an empty list gives an empty text and a
// single item stands alone.
std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? separator : "") + items[i];
    return out;
}

// For page p the run must hold at least p steps. The reference points into the run, which has to
// outlive its use.
const std::vector<std::vector<std::string>>& matrixOf(const AssignmentRun& run, std::size_t page) {
    return page == 0 ? run.start : run.steps[page - 1].matrix;
}

// Rows from run.rows on are numbered onward with a prefix: with 3 rows, r = 2 gives "3" and r = 3
// gives "虚4".
std::string rowLabel(const AssignmentRun& run, int r) {
    return r < run.rows ? std::to_string(r + 1) : "虚" + std::to_string(r + 1);
}

std::string columnLabel(const AssignmentRun& run, int c) {
    return c < run.columns ? std::to_string(c + 1) : "虚" + std::to_string(c + 1);
}

// Takes in the start, the original, the steps' matrices and the column labels, whichever page is
// being drawn. A widest text of 40 gives cells of 64.
double cellWidthOf(const AssignmentRun& run, const DrawingSurface& surface) {
    double widest = 0;
    const auto widen = [&](const std::vector<std::vector<std::string>>& matrix) {
        for (const auto& row : matrix) {
            for (const auto& cell : row) widest = std::max(widest, surface.textWidth(cell));
        }
    };
    widen(run.start);
    widen(run.original);
    for (const auto& step : run.steps) widen(step.matrix);
    for (int c = 0; c < run.size; ++c) widest = std::max(widest, surface.textWidth(columnLabel(run, c)));
    return std::max(kLeastCellWidth, widest + kCellPadding);
}

// Approximates the outline by chords, 24 of them at 15 degrees each; the last ends at the angle
// where the first began, which closes it.
void ellipse(DrawingSurface& s, PagePoint centre, double rx, double ry) {
    for (int i = 0; i < kCircleSegments; ++i) {
        const double a0 = 2 * std::numbers::pi * i / kCircleSegments;
        const double a1 = 2 * std::numbers::pi * (i + 1) / kCircleSegments;
        s.line(centre.x + rx * std::cos(a0), centre.y + ry * std::sin(a0), centre.x + rx * std::cos(a1),
               centre.y + ry * std::sin(a1));
    }
}

// Print begins at the current position, so X and Y are set first. In a box from 100 to 148 a text
// 20 wide starts at 114.
void printCentred(DrawingSurface& s, const std::string& text, const PageRect& box) {
    s.setCurrentX(centreOf(box).x - s.textWidth(text) / 2);
    s.setCurrentY(centreOf(box).y - kTextHeight / 2);
    s.print(text);
}

// A caption under the matrix, one sentence a line.
void printCaption(DrawingSurface& s, double top, const std::vector<std::string>& lines) {
    s.setCurrentX(kLeft);
    s.setCurrentY(top);
    for (const std::string& line : lines) {
        // Set again for each line, so that the left edge does not depend on where the previous
        // print left X.
        s.setCurrentX(kLeft);
        s.printWithLineEnd(line);
    }
}

}  // namespace

// A run's pages count from 0 and the viewer's from kAssignmentFirstViewerPage: of 5 pages, the
// last is 4 plus that constant.
int assignmentLastViewerPage(const AssignmentRun& run) {
    return static_cast<int>(assignment::pageCount(run)) - 1 + kAssignmentFirstViewerPage;
}

// The corner it gives is that of the matrix itself, at 30 + 70 = 100 across and 40 + 34 = 74 down;
// the labels lie outside it. Cell width depends on the surface's text measure, so a hit test needs
// a surface that measures as the drawing one did.
AssignmentLayout assignmentLayout(const AssignmentRun& run, const DrawingSurface& surface) {
    AssignmentLayout layout;
    layout.left = kLeft + kLabelWidth;
    layout.top = kMatrixTop + kRowHeight;
    layout.cellWidth = cellWidthOf(run, surface);
    layout.rowHeight = kRowHeight;
    layout.size = run.size;
    return layout;
}

// Accepts rows outside the matrix as well: drawAssignmentPage uses row -1 for the column labels
// and row n for the marks underneath.
PageRect AssignmentLayout::cellRect(int row, int column) const {
    const double x = left + column * cellWidth;
    const double y = top + row * rowHeight;
    return {x, y, x + cellWidth, y + rowHeight};
}

// A cell owns its left and top edges but not its right and bottom ones: with top at 74 and rows of
// 34, y = 108 falls in row 1. Points left of or above the matrix are turned away by the first two
// tests.
std::optional<Cell> AssignmentLayout::cellAt(PagePoint point) const {
    const int column = static_cast<int>(std::floor((point.x - left) / cellWidth));
    const int row = static_cast<int>(std::floor((point.y - top) / rowHeight));
    if (point.x < left || point.y < top || row >= size || column >= size) return std::nullopt;
    return Cell{row, column};
}

// The pair's first value is true for a row label and false for a column label. The corner above
// the row labels belongs to neither, since rows need y at or below the top and columns need x at
// or right of the left edge.
std::optional<std::pair<bool, int>> AssignmentLayout::labelAt(PagePoint point) const {
    const int column = static_cast<int>(std::floor((point.x - left) / cellWidth));
    const int row = static_cast<int>(std::floor((point.y - top) / rowHeight));
    if (point.x >= left - kLabelWidth && point.x < left && point.y >= top && row < size) return std::pair{true, row};
    if (point.y >= top - rowHeight && point.y < top && point.x >= left && column < size) {
        return std::pair{false, column};
    }
    return std::nullopt;
}

void drawAssignmentPage(const AssignmentRun& run, std::size_t page, DrawingSurface& s) {
    s.setStateLabel(assignment::pageTitle(run, page));
    s.setDrawingColor(0, 0, 0);

    const AssignmentStep* step = page == 0 ? nullptr : &run.steps[page - 1];
    const auto& matrix = matrixOf(run, page);
    const int n = static_cast<int>(matrix.size());
    const AssignmentLayout layout = assignmentLayout(run, s);
    // Measured from the matrix drawn, not from run.size; an empty matrix gives width 0 without
    // touching row 0.
    const double right = layout.left + layout.cellWidth * (n == 0 ? 0 : static_cast<int>(matrix[0].size()));
    const double bottom = layout.top + layout.rowHeight * n;

    // Labels, then the matrix's brackets.
    for (int c = 0; c < (n == 0 ? 0 : static_cast<int>(matrix[0].size())); ++c) {
        printCentred(s, columnLabel(run, c), layout.cellRect(-1, c));
    }
    for (int r = 0; r < n; ++r) {
        const double y = layout.top + r * layout.rowHeight;
        printCentred(s, rowLabel(run, r), PageRect{kLeft, y, kLeft + kLabelWidth, y + layout.rowHeight});
    }
    const double tick = 8;
    // The relative strokes continue from where the last one ended, so each bracket's first tick is
    // drawn towards its corner, followed by the side and the lower tick.
    s.line(layout.left + tick, layout.top, layout.left, layout.top);
    s.lineRelative(0, bottom - layout.top);
    s.lineRelative(tick, 0);
    s.line(right - tick, layout.top, right, layout.top);
    s.lineRelative(0, bottom - layout.top);
    s.lineRelative(-tick, 0);

    // As wide as the matrix drawn: a model with more columns than rows keeps its shape on the page.
    std::size_t width = 0;
    for (const auto& row : matrix) width = std::max(width, row.size());
    std::vector<std::vector<int>> mark(static_cast<std::size_t>(n), std::vector<int>(width, 0));  // 1 ◎, 2 Ø
    // Cells outside the matrix are ignored, so a step's lists cannot write past the marks.
    const auto setMark = [&mark](const Cell& c, int kind) {
        if (c.row >= 0 && c.column >= 0 && static_cast<std::size_t>(c.row) < mark.size() &&
            static_cast<std::size_t>(c.column) < mark[static_cast<std::size_t>(c.row)].size()) {
            mark[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.column)] = kind;
        }
    };
    if (step) {
        for (const Cell& c : step->circled) setMark(c, 1);
        // Written second, so a cell found in both lists shows as crossed.
        for (const Cell& c : step->crossed) setMark(c, 2);
    }
    // The covering lines first: solid where the lines are drawn, dashed on the page that adjusts
    // by them, so that the crossings can still be seen; the numbers are written over them, each
    // on a white ground, so that a line never runs through a digit.
    const bool covering = step && (!step->lineRows.empty() || !step->lineColumns.empty());
    if (covering) {
        const bool adjusting = step->kind == StepKind::Adjust;
        s.setDrawingColor(adjusting ? 120 : 0, adjusting ? 120 : 70, adjusting ? 200 : 200);
        s.setLineStyle(adjusting ? LineStyle::Dashed : LineStyle::Solid, adjusting ? 1.5 : 2.5);
        for (const int r : step->lineRows) {
            // Half a row further puts the line through the middle of the numbers: row 1 gives 74 +
            // 1.5 × 34 = 125.
            const double y = layout.top + (r + 0.5) * layout.rowHeight;
            s.line(layout.left - 6, y, right + 6, y);
        }
        for (const int c : step->lineColumns) {
            const double x = layout.left + (c + 0.5) * layout.cellWidth;
            s.line(x, layout.top - 6, x, bottom + 6);
        }
        s.setLineStyle(LineStyle::Solid, 1);
        s.setDrawingColor(0, 0, 0);
    }
    for (int r = 0; r < n; ++r) {
        for (std::size_t c = 0; c < matrix[r].size(); ++c) {
            const PageRect box = layout.cellRect(r, static_cast<int>(c));
            const PagePoint centre = centreOf(box);
            const std::string& text = matrix[r][c];
            if (covering) {
                // The ground reaches 3 units past the text on both sides, which leaves the line
                // visible between neighbouring numbers.
                const double half = s.textWidth(text) / 2 + 3;
                s.setDrawingColor(255, 255, 255);
                s.fillPolygon({{centre.x - half, centre.y - kTextHeight / 2 - 2}, {centre.x + half, centre.y - kTextHeight / 2 - 2},
                               {centre.x + half, centre.y + kTextHeight / 2 + 2}, {centre.x - half, centre.y + kTextHeight / 2 + 2}});
                s.setDrawingColor(0, 0, 0);
            }
            printCentred(s, text, box);
            // Grows with the text but keeps a least size: a width of 20 gives 16, while a width of
            // 10 would give 11 and is raised to 12.
            const double halfWidth = std::max(s.textWidth(text) / 2 + 6, 12.0);
            if (mark[r][c] == 1) {
                s.setDrawingColor(220, 0, 0);
                s.setLineStyle(LineStyle::Solid, 2);
                // A half-height of 13 fits inside the row's 17, so circles in adjacent rows do not
                // touch.
                ellipse(s, centre, halfWidth, 13);
                s.setLineStyle(LineStyle::Solid, 1);
                s.setDrawingColor(0, 0, 0);
            } else if (mark[r][c] == 2) {
                s.setDrawingColor(90, 90, 90);
                s.setLineStyle(LineStyle::Solid, 1.5);
                s.line(centre.x - halfWidth + 2, centre.y + 10, centre.x + halfWidth - 2, centre.y - 10);
                s.setLineStyle(LineStyle::Solid, 1);
                s.setDrawingColor(0, 0, 0);
            }
        }
    }

    if (step) {
        // √ right of the rows and under the columns, in red as a student's marks are.
        s.setDrawingColor(220, 0, 0);
        for (const int r : step->markedRows) {
            const double y = layout.top + r * layout.rowHeight;
            printCentred(s, "√", PageRect{right + 8, y, right + 38, y + layout.rowHeight});
        }
        // Row n is the strip just below the matrix, which the caption's starting height leaves
        // free.
        for (const int c : step->markedColumns) printCentred(s, "√", layout.cellRect(n, c));
        s.setDrawingColor(0, 0, 0);
    }

    // What the page did, in one or two lines under the matrix.
    std::vector<std::string> caption;
    if (step) {
        switch (step->kind) {
            case StepKind::ReduceRows:
            case StepKind::ReduceColumns:
                caption.push_back(std::string(step->kind == StepKind::ReduceRows ? "各行" : "各列") + "减去的数：" +
                                  joined(step->subtracted, "，"));
                break;
            case StepKind::Assign:
                caption.push_back("圈出的独立0共 " + std::to_string(step->circled.size()) + " 个（矩阵为 " +
                                  std::to_string(run.size) + " 阶）");
                break;
            case StepKind::Cover:
                caption.push_back("直线 " + std::to_string(step->lineRows.size() + step->lineColumns.size()) + " 条");
                break;
            case StepKind::Adjust:
                caption.push_back("未覆盖的数减 " + step->delta + "，交叉处加 " + step->delta);
                break;
            case StepKind::Done:
                caption.push_back(std::string(run.maximise ? "最大总和" : "最小总和") + " z = " + run.z);
                break;
        }
    }
    // Belongs to the start page alone, which has no step and so got no caption from the switch.
    if (!step && run.maximise) caption.push_back("求最大：以最大数 " + run.largest + " 减去每个数");
    // Comes after the step's own caption, so the last page of an infeasible run can carry two
    // lines.
    if (page + 1 == assignment::pageCount(run) && run.outcome == assignment::AssignmentOutcome::Infeasible) {
        caption.push_back("没有可行的指派");
    }
    // One row height skips the strip of column marks, and 10 more units separate the caption from
    // it.
    printCaption(s, bottom + layout.rowHeight + 10, caption);
}

}  // namespace orv
