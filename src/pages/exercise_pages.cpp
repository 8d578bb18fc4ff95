/*
 * Lays out an exercise sheet in two passes. worksheetPages first measures the model text, writing
 * lines, trees and tables without a surface and groups them into pages; drawWorksheetPage then
 * draws one such page, moving a single y down the sheet as each part reports where it ended. A
 * page holds just kinds and indices, so both passes must be given the same model text and frames.
 * The measuring and drawing code share the constants below, and a change to how a part is drawn
 * needs the same change in partHeight.
 */
#include "pages/exercise_pages.h"

#include <algorithm>
#include <map>

#include "common/text.h"
#include "pages/page_text.h"

namespace orv {
namespace {

constexpr double kLineStep = 26;
constexpr double kWritingLineStep = 40;
constexpr double kWritingLineLength = 640;
// Table rows have this fixed height whatever they hold, which lets partHeight measure a table from
// its row count alone.
constexpr double kCellHeight = 38;
constexpr double kLeastCellWidth = 56;
constexpr double kCellPad = 10;
constexpr double kTextHeight = 17;
constexpr double kPartGap = 30;
// A worksheet page is cut before it grows past this height: about a landscape sheet at the size
// the export draws a page.
constexpr double kPageHeight = 720;
constexpr double kBoxWidth = 150;
constexpr double kBoxHeight = 64;
// With the box size these set the tree's grid: neighbouring leaves stand 150 + 24 = 174 apart, and
// levels 64 + 46 = 110 apart.
constexpr double kBoxGap = 24;
constexpr double kLevelGap = 46;

// Used for both measuring and drawing, so the line count agrees. Blank lines at the end are
// dropped and take no room; blank lines inside the text stay.
std::vector<std::string> modelLines(const std::string& text) {
    std::vector<std::string> lines = splitKeepEmpty(crlfToLf(text), "\n");
    while (!lines.empty() && trimBlanks(lines.back()).empty()) lines.pop_back();
    return lines;
}

// Counts the steps up to a negative parent, which marks a root: with parents {-1, 0, 0, 1}, node 3
// goes to 1, then 0, giving depth 2. The links must hold no cycle, or the walk would not end.
int depthOf(const std::vector<int>& parents, std::size_t node) {
    int depth = 0;
    for (int p = parents[node]; p >= 0; p = parents[static_cast<std::size_t>(p)]) ++depth;
    return depth;
}

// Height of a part without the gap after it. Model, lines and table match what the drawing uses; a
// tree is counted with a level gap under its last row too, 46 more than drawTree returns.
double partHeight(const WorksheetPart& part, const std::string& modelText, const exercises::BlankFrames& frames) {
    switch (part.kind) {
        case WorksheetPart::Kind::Model: return static_cast<double>(modelLines(modelText).size()) * kLineStep;
        case WorksheetPart::Kind::Lines: return kLineStep + frames.lines * kWritingLineStep;
        case WorksheetPart::Kind::Table: return kLineStep + static_cast<double>(frames.tables[part.index].cells.size()) * kCellHeight;
        case WorksheetPart::Kind::Tree: {
            const auto& parents = frames.trees[part.index].parents;
            int deepest = 0;
            for (std::size_t n = 0; n < parents.size(); ++n) deepest = std::max(deepest, depthOf(parents, n));
            return kLineStep + (deepest + 1) * (kBoxHeight + kLevelGap);
        }
    }
    return 0;
}

double drawTable(DrawingSurface& surface, double top, const exercises::BlankTable& table) {
    printAt(surface, kPageLeft, top, table.title);
    top += kLineStep;
    std::size_t width = 0;
    for (const auto& row : table.cells) width = std::max(width, row.size());
    std::vector<double> widths(width, kLeastCellWidth);
    for (const auto& row : table.cells) {
        // A text 40 wide needs 40 + 2 * 10 = 60, which beats the least width of 56; an empty cell
        // leaves the column at 56.
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], surface.textWidth(row[c]) + 2 * kCellPad);
    }
    double right = kPageLeft;
    for (const double w : widths) right += w;
    const double bottom = top + static_cast<double>(table.cells.size()) * kCellHeight;
    for (std::size_t r = 0; r <= table.cells.size(); ++r) {
        const double y = top + static_cast<double>(r) * kCellHeight;
        surface.line(kPageLeft, y, right, y);
    }
    double x = kPageLeft;
    for (std::size_t c = 0; c <= width; ++c) {
        surface.line(x, top, x, bottom);
        if (c < width) x += widths[c];
    }
    for (std::size_t r = 0; r < table.cells.size(); ++r) {
        double left = kPageLeft;
        for (std::size_t c = 0; c < width; ++c) {
            // Rows may be shorter than the widest one; their missing cells are still ruled but
            // stay blank.
            const std::string text = c < table.cells[r].size() ? table.cells[r][c] : std::string();
            if (!text.empty()) {
                printAt(surface, left + (widths[c] - surface.textWidth(text)) / 2,
                        top + static_cast<double>(r) * kCellHeight + (kCellHeight - kTextHeight) / 2, text);
            }
            left += widths[c];
        }
    }
    return bottom;
}

// Empty boxes, each level of the tree a row, each leaf a place of its own and each parent
// centred over its children; a line from each parent down to each child.
double drawTree(DrawingSurface& surface, double top, const exercises::BlankTree& tree) {
    printAt(surface, kPageLeft, top, tree.title);
    top += kLineStep;
    const auto& parents = tree.parents;
    std::map<int, std::vector<std::size_t>> children;
    std::vector<std::size_t> roots;
    for (std::size_t n = 0; n < parents.size(); ++n) {
        if (parents[n] < 0) roots.push_back(n);
        else children[parents[n]].push_back(n);
    }
    // Horizontal middle of each box, filled in completely before drawing starts, so a parent may
    // come after its children in the list.
    std::vector<double> centre(parents.size(), 0);
    // Shared by all roots, so several trees in one frame stand side by side.
    double nextLeaf = kPageLeft + kBoxWidth / 2;
    double deepest = top;
    // Places children before their parent, whose centre is read from theirs. The lambda receives
    // itself as an argument because it cannot call itself by name. Two leaves at 75 and 249 from
    // the left margin put their parent at 162.
    const auto place = [&](const auto& self, std::size_t node) -> void {
        const auto found = children.find(static_cast<int>(node));
        if (found == children.end()) {
            centre[node] = nextLeaf;
            nextLeaf += kBoxWidth + kBoxGap;
            return;
        }
        for (const std::size_t child : found->second) self(self, child);
        // Midway between the first and last child, not the average of them all.
        centre[node] = (centre[found->second.front()] + centre[found->second.back()]) / 2;
    };
    for (const std::size_t root : roots) place(place, root);
    for (std::size_t n = 0; n < parents.size(); ++n) {
        const double y = top + depthOf(parents, n) * (kBoxHeight + kLevelGap);
        const double left = centre[n] - kBoxWidth / 2;
        surface.line(left, y, left + kBoxWidth, y);
        surface.line(left + kBoxWidth, y, left + kBoxWidth, y + kBoxHeight);
        surface.line(left + kBoxWidth, y + kBoxHeight, left, y + kBoxHeight);
        surface.line(left, y + kBoxHeight, left, y);
        if (parents[n] >= 0) {
            const auto parent = static_cast<std::size_t>(parents[n]);
            const double parentBottom = top + depthOf(parents, parent) * (kBoxHeight + kLevelGap) + kBoxHeight;
            surface.line(centre[parent], parentBottom, centre[n], y);
        }
        deepest = std::max(deepest, y + kBoxHeight);
    }
    return deepest;
}

}  // namespace

std::vector<WorksheetPage> worksheetPages(const std::string& modelText, const exercises::BlankFrames& frames) {
    std::vector<WorksheetPart> parts{{WorksheetPart::Kind::Model, 0}};
    // With no writing lines the part is left out, and its title with it.
    if (frames.lines > 0) parts.push_back({WorksheetPart::Kind::Lines, 0});
    // Trees come before tables; the index points back into the matching list in frames.
    for (std::size_t t = 0; t < frames.trees.size(); ++t) parts.push_back({WorksheetPart::Kind::Tree, t});
    for (std::size_t t = 0; t < frames.tables.size(); ++t) parts.push_back({WorksheetPart::Kind::Table, t});
    std::vector<WorksheetPage> pages(1);
    double height = kLineStep;
    for (const WorksheetPart& part : parts) {
        const double needed = partHeight(part, modelText, frames) + kPartGap;
        // A part that opens a page is accepted whatever its height, so an oversized one gets a
        // page without leaving an empty one before it. For example, ten model lines bring the
        // height to 26 + 260 + 30 = 316 and eight writing lines to 692; a four-row table needs 208
        // more, passes 720 and starts a new page.
        if (!pages.back().empty() && height + needed > kPageHeight) {
            pages.emplace_back();
            height = kLineStep;
        }
        pages.back().push_back(part);
        height += needed;
    }
    return pages;
}

void drawWorksheetPage(DrawingSurface& surface, const std::string& heading, const std::string& modelText,
                       const exercises::BlankFrames& frames, const WorksheetPage& page, bool first) {
    surface.setStateLabel(first ? heading : heading + "（续）");
    surface.setDrawingColor(0, 0, 0);
    double y = kPageTop;
    printAt(surface, kPageLeft, y, first ? heading : heading + "（续）");
    y += kLineStep + kPartGap / 2;
    for (const WorksheetPart& part : page) {
        switch (part.kind) {
            case WorksheetPart::Kind::Model:
                for (const std::string& line : modelLines(modelText)) {
                    printAt(surface, kPageLeft + kCellPad, y, line);
                    y += kLineStep;
                }
                break;
            case WorksheetPart::Kind::Lines:
                printAt(surface, kPageLeft, y, frames.linesTitle);
                y += kLineStep;
                for (int l = 0; l < frames.lines; ++l) {
                    // Moves down before ruling, which leaves the writing space above each line.
                    y += kWritingLineStep;
                    surface.line(kPageLeft, y, kPageLeft + kWritingLineLength, y);
                }
                break;
            case WorksheetPart::Kind::Table: y = drawTable(surface, y, frames.tables[part.index]); break;
            case WorksheetPart::Kind::Tree: y = drawTree(surface, y, frames.trees[part.index]); break;
        }
        y += kPartGap;
    }
}

void drawAnswerPage(DrawingSurface& surface, const std::string& heading, const std::vector<std::string>& lines) {
    surface.setStateLabel(heading);
    surface.setDrawingColor(0, 0, 0);
    double y = kPageTop;
    printAt(surface, kPageLeft, y, heading);
    y += kLineStep + kPartGap / 2;
    // Continues from the y that printWrapped returns, so an answer that wraps pushes the following
    // ones down.
    for (const std::string& line : lines) y = printWrapped(surface, kPageLeft, y, line, 1000, kLineStep);
}

}  // namespace orv
