/*
 * Draws a solved transportation problem page by page, either the cost table or one step of the
 * solution, and supplies the sentences that go with a page. A page number outside the step list
 * selects the cost table. Each drawing first measures the texts of the whole run into a Layout,
 * then draws the frame, the cells and last the notes beneath, so the grid keeps its place from
 * page to page. The click lookup is built from the same Layout and therefore agrees with the
 * drawing. A practice state, when given, hides what the student has not found yet.
 */
#include "pages/transport_pages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "transport/transport_text.h"
#include "pages/page_text.h"

namespace orv {
namespace {

using namespace orv::transport;

constexpr double kLeft = 24;
constexpr double kTitleTop = 16;
constexpr double kTableTop = 56;
constexpr double kHeadingHeight = 28;
// Must leave room for two texts: the cost box reaches 17 + 2 = 19 below the cell's top, and the
// amount or check number starts at 52 - 17 - 4 = 31.
constexpr double kCellHeight = 52;
constexpr double kMinimumCellWidth = 76;
// A fixed height used for vertical centring and line steps; unlike widths, it is not measured from
// the surface, so a larger font needs a larger value here.
constexpr double kLineHeight = 17;
constexpr double kPad = 6;
constexpr int kRed[] = {200, 0, 0};
constexpr int kBlue[] = {0, 70, 170};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

void color(DrawingSurface& s, const int (&rgb)[3]) { s.setDrawingColor(rgb[0], rgb[1], rgb[2]); }
void black(DrawingSurface& s) { s.setDrawingColor(0, 0, 0); }

// Text wider than the given width gets a negative offset and sticks out equally on both sides.
void printCentred(DrawingSurface& s, double x, double width, double y, const std::string& text) {
    printAt(s, x + (width - s.textWidth(text)) / 2, y, text);
}

// The widest text a cell of this run can hold decides every cell's width.
double cellWidthOf(const TransportRun& run, const DrawingSurface& s) {
    double widest = 0;
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) widest = std::max(widest, s.textWidth((costText(run, i, j))));
    }
    // Amounts and check numbers share one maximum because a cell shows one or the other, never
    // both.
    double inner = 0;
    // Looks at every step, not just the one being drawn; otherwise the columns would change width
    // as the user turns the pages.
    for (const TransportStep& step : run.steps) {
        for (int i = 0; i < run.rows; ++i) {
            for (int j = 0; j < run.cols; ++j) {
                if (const auto& a = step.plan[at(i)][at(j)]) inner = std::max(inner, s.textWidth((amountText(*a))));
                if (!step.checks.empty()) {
                    if (const auto& c = step.checks[at(i)][at(j)]) inner = std::max(inner, s.textWidth(("(" + mText(*c) + ")")));
                }
            }
        }
    }
    // Cost and inner text can stand side by side, with four pads and a loop sign to spare. Widths
    // of 24, 32 and 8 for cost, inner text and "+" give 24 + 32 + 24 + 8 = 88; a sum below 76 is
    // raised to 76.
    return std::max(kMinimumCellWidth, widest + inner + 4 * kPad + s.textWidth(std::string("+")));
}

// Measures each source name with the dummy suffix, though at most the last row carries it, so the
// column is wide enough whether or not the run has a dummy source.
double headingWidthOf(const TransportRun& run, const DrawingSurface& s) {
    double widest = s.textWidth(std::string("销量"));
    for (int i = 0; i < run.rows; ++i) widest = std::max(widest, s.textWidth((sourceName(i) + "(虚设)")));
    return widest + 2 * kPad;
}

struct Layout {
    double headingWidth = 0;
    double cellWidth = 0;
    double marginWidth = 0;  // the supply and u columns
    std::vector<double> costBoxWidth;  // the widest cost box of each column
    // Left edge of column col. Passing the column count is valid and gives the table's right edge;
    // y does the same for the bottom edge with the row count.
    double x(int col) const { return kLeft + headingWidth + col * cellWidth; }
    // Row 0 starts at 56 + 28 = 84 and row 2 at 84 + 2 * 52 = 188.
    double y(int row) const { return kTableTop + kHeadingHeight + row * kCellHeight; }
    PagePoint centre(const Cell& c) const { return {x(c.col) + cellWidth / 2, y(c.row) + kCellHeight / 2}; }
    // Where the closed loop turns in the cell: its middle, or left of the column's cost boxes
    // where a wide cost reaches past the middle, so that the loop never runs over a cost.
    PagePoint loopCorner(const Cell& c) const {
        const PagePoint middle = centre(c);
        // In a cell 76 wide with a cost box of 46, the box starts at 30 and the middle is 38, so
        // the corner moves left to 30 - 6 = 24. With a box of 20 it starts at 56, and the middle
        // is kept.
        const double boxLeft = x(c.col + 1) - costBoxWidth[at(c.col)];
        return {std::min(middle.x, boxLeft - kPad), middle.y};
    }
};

Layout layoutOf(const TransportRun& run, const DrawingSurface& s) {
    Layout l;
    l.headingWidth = headingWidthOf(run, s);
    l.cellWidth = cellWidthOf(run, s);
    double margin = s.textWidth(std::string("产量"));
    for (const auto& x : run.supply) margin = std::max(margin, s.textWidth((amountText(x))));
    // One width serves both the supply and the u column, so the potentials of all steps are
    // measured too. Steps without potentials add nothing.
    for (const TransportStep& step : run.steps) {
        for (const auto& u : step.u) margin = std::max(margin, s.textWidth((mText(u))));
    }
    l.marginWidth = margin + 4 * kPad;
    for (int j = 0; j < run.cols; ++j) {
        double widest = 0;
        // The 2 * 3 is the cost box's side padding and must equal the one in drawCost, or
        // loopCorner would steer clear of a box of the wrong width.
        for (int i = 0; i < run.rows; ++i) widest = std::max(widest, s.textWidth(costText(run, i, j)) + 2 * 3);
        l.costBoxWidth.push_back(widest);
    }
    return l;
}

// Relies on a dummy destination being the last column, as sourceHeading relies on a dummy source
// being the last row.
std::string destinationHeading(const TransportRun& run, int col) {
    return destinationName(col) + (run.dummyCol && col == run.cols - 1 ? "(虚设)" : "");
}
std::string sourceHeading(const TransportRun& run, int row) {
    return sourceName(row) + (run.dummyRow && row == run.rows - 1 ? "(虚设)" : "");
}

// The frame of the table: the headings, the supplies and demands, the grid lines; the
// potentials' column and row when the step has them. Returns the bottom of what it drew.
double drawFrame(const TransportRun& run, const Layout& l, bool potentials, const TransportStep* step, DrawingSurface& s,
                 const CheckShown* shown = nullptr) {
    // A potential the student practising has not found yet.
    const auto potential = [shown](const std::vector<MValue>& values, const std::vector<bool>* found, int k) {
        // The found list is read only while practising, so callers may pass null for it whenever
        // shown is null.
        return shown && !(*found)[at(k)] ? std::string("?") : mText(values[at(k)]);
    };
    const double right = l.x(run.cols);
    const double marginRight = right + l.marginWidth * (potentials ? 2 : 1);
    const double bottom = l.y(run.rows);
    // Each margin row is 0.6 of a cell, 31.2 high: one for the demands, and a second for v when
    // potentials are drawn, 62.4 together.
    const double marginBottom = bottom + kCellHeight * (potentials ? 1.2 : 0.6);
    const double textDrop = (kHeadingHeight - kLineHeight) / 2;
    for (int j = 0; j < run.cols; ++j) printCentred(s, l.x(j), l.cellWidth, kTableTop + textDrop, (destinationHeading(run, j)));
    printCentred(s, right, l.marginWidth, kTableTop + textDrop, std::string("产量"));
    if (potentials) printCentred(s, right + l.marginWidth, l.marginWidth, kTableTop + textDrop, std::string("u"));
    for (int i = 0; i < run.rows; ++i) {
        const double y = l.y(i) + (kCellHeight - kLineHeight) / 2;
        printAt(s, kLeft + kPad, y, (sourceHeading(run, i)));
        printCentred(s, right, l.marginWidth, y, (amountText(run.supply[at(i)])));
        // The step is read only when potentials is true; the cost page can therefore pass a null
        // step.
        if (potentials) printCentred(s, right + l.marginWidth, l.marginWidth, y, potential(step->u, shown ? &shown->u : nullptr, i));
    }
    const double demandY = bottom + (kCellHeight * 0.6 - kLineHeight) / 2;
    printAt(s, kLeft + kPad, demandY, std::string("销量"));
    for (int j = 0; j < run.cols; ++j) printCentred(s, l.x(j), l.cellWidth, demandY, (amountText(run.demand[at(j)])));
    if (potentials) {
        const double vY = bottom + kCellHeight * 0.6 + (kCellHeight * 0.6 - kLineHeight) / 2;
        printAt(s, kLeft + kPad, vY, std::string("v"));
        for (int j = 0; j < run.cols; ++j) printCentred(s, l.x(j), l.cellWidth, vY, potential(step->v, shown ? &shown->v : nullptr, j));
    }
    // Grid: every cell's edges, and the lines that close off the margins.
    s.line(kLeft, kTableTop, marginRight, kTableTop);
    for (int i = 0; i <= run.rows; ++i) s.line(kLeft, l.y(i), marginRight, l.y(i));
    // Stops at the table's right edge, as the supply and u columns have nothing below the last row
    // and that corner stays open.
    s.line(kLeft, marginBottom, right, marginBottom);
    s.line(kLeft, kTableTop, kLeft, marginBottom);
    for (int j = 0; j <= run.cols; ++j) s.line(l.x(j), kTableTop, l.x(j), marginBottom);
    s.line(marginRight, kTableTop, marginRight, bottom);
    if (potentials) s.line(right + l.marginWidth, kTableTop, right + l.marginWidth, bottom);
    return marginBottom;
}

// The cost in a small box in the cell's top-right corner, as the course draws it.
void drawCost(const TransportRun& run, const Layout& l, int i, int j, DrawingSurface& s) {
    const std::string cost = (costText(run, i, j));
    const double w = s.textWidth(cost) + 2 * 3;
    const double x = l.x(j) + l.cellWidth - w;
    const double y = l.y(i);
    printAt(s, x + 3, y + 1, cost);
    s.line(x, y, x, y + kLineHeight + 2);
    s.line(x, y + kLineHeight + 2, x + w, y + kLineHeight + 2);
}

// Lines stand 17 + 4 = 21 apart; the result is where a further line would go.
double drawLines(DrawingSurface& s, double y, const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        printAt(s, kLeft, y, (line));
        y += kLineHeight + 4;
    }
    return y;
}

// The strip's label has room for a few characters only.
std::string shortTitle(const TransportRun& run, std::size_t index) {
    switch (run.steps[index].kind) {
        case TransportStep::Kind::Start: return "初始方案";
        case TransportStep::Kind::Check: return "检验数";
        case TransportStep::Kind::Loop: {
            int loops = 0;
            // Counts adjustments up to and including this step, so the first Loop step is numbered
            // 1 wherever it stands in the list.
            for (std::size_t k = 0; k <= index; ++k) loops += run.steps[k].kind == TransportStep::Kind::Loop ? 1 : 0;
            return "调整 " + std::to_string(loops);
        }
        case TransportStep::Kind::Done: break;
    }
    return "结果";
}

void drawCostPage(const TransportRun& run, DrawingSurface& s) {
    s.setStateLabel(std::string("运价表"));
    const Layout l = layoutOf(run, s);
    printAt(s, kLeft, kTitleTop, std::string("运价表（") + (run.model.maximize ? std::string("max，求最大利润）") : std::string("min，求最小运费）")));
    const double bottom = drawFrame(run, l, false, nullptr, s);
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) {
            printCentred(s, l.x(j), l.cellWidth, l.y(i) + (kCellHeight - kLineHeight) / 2, (costText(run, i, j)));
        }
    }
    std::vector<std::string> notes;
    const std::string balance = balanceSentence(run);
    // An empty balance sentence is taken to mean that supply and demand were equal from the start.
    notes.push_back(balance.empty() ? "总产量" + amountText(run.totalSupply) + "，总销量" + amountText(run.totalDemand) + "，产销平衡。"
                                    : balance);
    bool forbidden = false;
    for (const auto& row : run.model.forbidden) forbidden = forbidden || std::find(row.begin(), row.end(), true) != row.end();
    if (forbidden) notes.push_back(run.model.maximize ? "M标出不能走的路线，求最大时其利润按−M计。" : "M标出不能走的路线，其运价按M（任意大的数）计。");
    notes.push_back(std::string("初始方案用") + startMethodWords(run.options.start) + "，检验数用" +
                    checkMethodWords(run.options.check) + "。");
    drawLines(s, bottom + 14, notes);
}

// The index must lie within the run's steps; drawTransportPage checks this before calling.
void drawStepPage(const TransportRun& run, std::size_t index, DrawingSurface& s, const CheckShown* shown) {
    const TransportStep& step = run.steps[index];
    s.setStateLabel((shortTitle(run, index)));
    const Layout l = layoutOf(run, s);
    printAt(s, kLeft, kTitleTop, (stepTitle(run, index)));
    const bool potentials = !step.u.empty() && step.kind == TransportStep::Kind::Check;
    // Practice applies to Check steps only. Clearing the pointer here makes the other kinds draw
    // in full, with no further tests below.
    if (step.kind != TransportStep::Kind::Check) shown = nullptr;
    const double bottom = drawFrame(run, l, potentials, &step, s, shown);
    const bool minimum = !run.model.maximize;
    std::optional<Cell> entering;
    // The entering cell is not stored with the check numbers; it is the first corner of the Loop
    // step that follows. While practising it stays unset until the student's entering cell is set,
    // so the red mark does not give the answer away.
    if ((!shown || shown->entering) && index + 1 < run.steps.size() && run.steps[index + 1].kind == TransportStep::Kind::Loop) {
        entering = run.steps[index + 1].loop.front();
    }
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) {
            drawCost(run, l, i, j, s);
            const double textY = l.y(i) + kCellHeight - kLineHeight - 4;
            // Tests whether the cell holds an amount, not whether the amount is nonzero, so a
            // basic cell at zero still counts as basic and shows no check number.
            if (const auto& amount = step.plan[at(i)][at(j)]) {
                printAt(s, l.x(j) + kPad, textY, (amountText(*amount)));
            } else if (step.kind == TransportStep::Kind::Check || step.kind == TransportStep::Kind::Done) {
                // Check and Done steps must carry a full table of check numbers, since it is
                // indexed here without a test for emptiness.
                const auto& sigma = step.checks[at(i)][at(j)];
                if (!sigma) continue;
                // A negative check number improves a minimum and a positive one a maximum: for a
                // maximum, sign 1 times -1 is below zero, hence improving.
                const bool improving = sigma->sign() * (minimum ? 1 : -1) < 0;
                const bool found = !shown || shown->checks[at(i)][at(j)];
                // Without practice every improving cell is red, not just the entering one. With
                // practice the others stay blue, since red would reveal the sign of a number still
                // shown as "?".
                if (entering && *entering == Cell{i, j}) color(s, kRed);
                else if (improving && !shown) color(s, kRed);
                else color(s, kBlue);
                printAt(s, l.x(j) + kPad, textY, ("(" + (found ? mText(*sigma) : std::string("?")) + ")"));
                black(s);
            }
        }
    }
    // The student's cells: a green frame inside each.
    s.setDrawingColor(0, 140, 60);
    s.setLineStyle(LineStyle::Solid, 2);
    // Without a practice state the list is empty and no frame is drawn.
    for (const Cell& c : shown ? shown->marked : std::vector<Cell>{}) {
        const double x0 = l.x(c.col) + 3;
        const double y0 = l.y(c.row) + 3;
        const double x1 = l.x(c.col + 1) - 3;
        const double y1 = l.y(c.row + 1) - 3;
        s.line(x0, y0, x1, y0);
        s.line(x1, y0, x1, y1);
        s.line(x1, y1, x0, y1);
        s.line(x0, y1, x0, y0);
    }
    s.setLineStyle(LineStyle::Solid, 1);
    black(s);
    double y = bottom + 14;
    std::vector<std::string> notes;
    if (step.kind == TransportStep::Kind::Loop) {
        // The loop: a closed line through the corners' centres, each corner signed.
        color(s, kRed);
        s.setLineStyle(LineStyle::Solid, 2);
        for (std::size_t k = 0; k < step.loop.size(); ++k) {
            const PagePoint a = l.loopCorner(step.loop[k]);
            // The remainder joins the last corner back to the first: in a loop of four, corner 3
            // connects to corner 0.
            const PagePoint b = l.loopCorner(step.loop[(k + 1) % step.loop.size()]);
            s.line(a.x, a.y, b.x, b.y);
        }
        s.setLineStyle(LineStyle::Solid, 1);
        for (std::size_t k = 0; k < step.loop.size(); ++k) {
            const PagePoint c = l.loopCorner(step.loop[k]);
            // Signs alternate from the entering cell at corner 0, so even corners gain θ and odd
            // corners give it up.
            const std::string sign = k % 2 == 0 ? std::string("+") : std::string("−");
            printAt(s, c.x - s.textWidth(sign) - 5, c.y - kLineHeight, sign);
        }
        const Cell& e = step.loop.front();
        printAt(s, l.x(e.col) + kPad, l.y(e.row) + kCellHeight - kLineHeight - 4, std::string("θ"));
        black(s);
        std::string minus;
        for (std::size_t k = 1; k < step.loop.size(); k += 2) {
            const Cell& c = step.loop[k];
            // The odd corners must hold amounts in this step's plan. The note is true only if that
            // plan is the one before the shift: odd corners with 30 and 20 read as min{30，20},
            // with θ 20.
            minus += (minus.empty() ? "" : "，") + amountText(*step.plan[at(c.row)][at(c.col)]);
        }
        notes.push_back("进基格" + cellName(e) + "，闭回路：" + [&] {
            std::string t;
            for (std::size_t k = 0; k < step.loop.size(); ++k) t += (k ? "→" : "") + cellName(step.loop[k]);
            return t;
        }());
        notes.push_back("θ = min{" + minus + "} = " + amountText(step.theta) + "，" + cellName(step.leaving) + "出基。");
    } else if (step.kind == TransportStep::Kind::Check) {
        notes.push_back(potentials ? "括号内为非基格的检验数σij=cij−(ui+vj)，u1=0。" : "括号内为非基格的检验数，由各自的闭回路求出。");
        if (shown) notes.push_back(std::string("练习：") + (potentials ? "先求位势，再求" : "求出") + "每个非基格的检验数，选进基的格，标出它的闭回路的顶点，求θ。");
        else if (entering) notes.push_back((minimum ? "最小的负检验数在" : "最大的正检验数在") + cellName(*entering) + "，它进基。");
        else notes.push_back(minimum ? "检验数都≥0，方案最优。" : "检验数都≤0，方案最优。");
    } else if (step.kind == TransportStep::Kind::Done) {
        for (const auto& line : nonEmptyLines(transportSummary(run))) {
            // A search from the end limited to position 0 is a prefix test; summary lines with
            // other beginnings are left out.
            if (line.rfind("调运方案：", 0) == 0 || line.rfind("总", 0) == 0 || line.rfind("解的情况：", 0) == 0) notes.push_back(line);
        }
    } else {
        // The count is taken from the plan itself; for 3 sources and 4 destinations the formula in
        // brackets gives 6.
        notes.push_back("左下为调运量，右上小框内为运价；共" + std::to_string(basicCount(step.plan)) + "个基格（m+n−1）。");
    }
    drawLines(s, y, notes);
}

}  // namespace

std::string transportNarration(const TransportRun& run, int page) {
    // Uses the same range test as drawTransportPage, so words and drawing always refer to the same
    // page; -1, for example, gives the introduction to the cost table.
    if (page >= 0 && page < static_cast<int>(run.steps.size())) return narrateTransportStep(run, static_cast<std::size_t>(page));
    const std::string balance = balanceSentence(run);
    return ((balance.empty() ? "产销平衡：总产量等于总销量，都是" + amountText(run.totalSupply) + "。" : balance) + "\n" +
             "用" + startMethodWords(run.options.start) + "求初始方案，用" + checkMethodWords(run.options.check) +
             "求检验数，沿闭回路调整到最优。向后翻页看每一步。");
}

void drawTransportPage(const TransportRun& run, int page, DrawingSurface& surface, const CheckShown* shown) {
    if (page < 0 || page >= static_cast<int>(run.steps.size())) drawCostPage(run, surface);
    else drawStepPage(run, static_cast<std::size_t>(page), surface, shown);
}

std::optional<Cell> TransportCells::cellAt(PagePoint point) const {
    // Rounding down gives each cell its left and top edge but not its right and bottom one: with
    // left 100 and width 80, x = 180 falls in column 1. Headings and margins give no cell.
    const int col = static_cast<int>(std::floor((point.x - left) / width));
    const int row = static_cast<int>(std::floor((point.y - top) / height));
    if (point.x < left || point.y < top || col < 0 || col >= cols || row < 0 || row >= rows) return std::nullopt;
    return Cell{row, col};
}

TransportCells transportCells(const TransportRun& run, const DrawingSurface& surface) {
    // Must be given the run and a surface that measures text as the drawn one does, or clicks
    // would land in the wrong columns.
    const Layout l = layoutOf(run, surface);
    return {l.x(0), l.y(0), l.cellWidth, kCellHeight, run.rows, run.cols};
}

}  // namespace orv
