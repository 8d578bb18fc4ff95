/*
 * Draws one page from top to bottom, with a running y that each block moves down for the next.
 * dualPageContent supplies every text; the code here only places them, using widths measured on
 * the surface. The two models come first, then the ruled correspondence table, then either a note
 * or the dual solution with its slackness lines. An invalid model ends the page after a single
 * message.
 */
#include "pages/dual_page.h"

#include <algorithm>
#include <vector>

#include "dual/dual_page.h"
#include "pages/page_text.h"

namespace orv {
namespace {

constexpr double kLineStep = 26.0;
constexpr double kSectionGap = 18.0;
constexpr double kColumnGap = 60.0;   // between the primal's column and the dual's
constexpr double kIndent = 30.0;
constexpr double kCellPadding = 12.0;  // room beside a correspondence cell's text

const std::string kTitle = "对偶问题";

// Gives 0 for an empty list; the callers here put a heading first, so a column is at least as wide
// as its heading.
double widest(const DrawingSurface& surface, const std::vector<std::string>& texts) {
    double width = 0.0;
    for (const auto& text : texts) width = std::max(width, surface.textWidth(text));
    return width;
}

}  // namespace

void drawDualProblemPage(const std::string& modelText, const RunRecord* record, DrawingSurface& surface) {
    surface.setStateLabel(kTitle);
    const dual::DualPageContent page = dual::dualPageContent(modelText, record);
    if (!page.valid) {
        printAt(surface, kPageLeft, kPageTop, "模型有错误，写不出对偶问题。");
        return;
    }
    double y = kPageTop;

    // The two models side by side.
    std::vector<std::string> left{"原问题"};
    left.insert(left.end(), page.primal.begin(), page.primal.end());
    std::vector<std::string> right{"对偶问题"};
    right.insert(right.end(), page.dual.begin(), page.dual.end());
    // Measured without the indent: when the widest line is an indented one, 30 of the 60 units of
    // gap remain.
    const double rightX = kPageLeft + widest(surface, left) + kColumnGap;
    const std::size_t lines = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < lines; ++i) {
        if (i < left.size()) printAt(surface, i == 0 ? kPageLeft : kPageLeft + kIndent, y, left[i]);
        if (i < right.size()) printAt(surface, i == 0 ? rightX : rightX + kIndent, y, right[i]);
        y += kLineStep;
    }

    // The correspondence table, ruled.
    y += kSectionGap;
    printAt(surface, kPageLeft, y, "原问题与对偶问题的对应关系");
    y += kLineStep;
    std::vector<std::string> primalCells{"原问题"};
    std::vector<std::string> dualCells{"对偶问题"};
    for (const auto& row : page.table) {
        primalCells.push_back(row.primal);
        dualCells.push_back(row.dual);
    }
    // Two paddings per cell, one on each side of the text: a widest text of 100 puts the split 124
    // right of kPageLeft.
    const double split = kPageLeft + widest(surface, primalCells) + 2 * kCellPadding;
    const double end = split + widest(surface, dualCells) + 2 * kCellPadding;
    // Kept because y moves on with the rows, and the vertical rules can be drawn only once the
    // bottom is known.
    const double tableTop = y;
    surface.line(kPageLeft, y, end, y);
    for (std::size_t i = 0; i < primalCells.size(); ++i) {
        printAt(surface, kPageLeft + kCellPadding, y + 4.0, primalCells[i]);
        printAt(surface, split + kCellPadding, y + 4.0, dualCells[i]);
        y += kLineStep;
        // Rules go under the heading and the last row. With an empty table the heading is both,
        // and gets one rule.
        if (i == 0 || i + 1 == primalCells.size()) surface.line(kPageLeft, y, end, y);
    }
    surface.line(kPageLeft, tableTop, kPageLeft, y);
    surface.line(split, tableTop, split, y);
    surface.line(end, tableTop, end, y);

    y += kSectionGap;
    // A note takes the place of both the solution and the slackness lines.
    if (!page.note.empty()) {
        printAt(surface, kPageLeft, y, page.note);
        return;
    }
    printAt(surface, kPageLeft, y, "对偶问题的最优解（从原问题的最终单纯形表读出，即各约束的影子价格）：");
    y += kLineStep;
    for (const auto& line : page.solution) {
        printAt(surface, kPageLeft + kIndent, y, line);
        y += kLineStep;
    }
    printAt(surface, kPageLeft + kIndent, y, page.objective);
    y += kLineStep + kSectionGap;
    printAt(surface, kPageLeft, y, "互补松弛性（每一对的乘积都为0）：");
    y += kLineStep;
    for (const auto& line : page.slackness) {
        printAt(surface, kPageLeft + kIndent, y, line.words);
        y += kLineStep;
    }
}

}  // namespace orv
