/*
 * Draws the viewer's pages of a dynamic-programming run and gives their words. drawDpPage picks a
 * page function by the page's kind; that one sets the state label and title, then passes a y down
 * the page, each block starting at the y the one before it returned. Tables come in as texts,
 * become a Grid and are marked red or blanked before they are ruled. The trace page's network and
 * dpVertexAt share routeLayout and kPictureTop, so a click finds the circle where it was drawn.
 * Whatever changes the colour or line style puts black and the solid one-pixel line back, which
 * later drawing counts on.
 */
#include "pages/dp_pages.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "common/numbers.h"
#include "dp/dp_text.h"
#include "pages/label_places.h"
#include "pages/page_text.h"

namespace orv {
namespace {

using namespace orv::dp;

constexpr double kLeft = kPageLeft;
constexpr double kTitleTop = 16;
constexpr double kLineStep = 22;
constexpr double kTextWidth = 760;   // where a paragraph wraps
constexpr double kRowHeight = 26;
constexpr double kCellPad = 8;
constexpr double kTextDrop = 5;      // from a row's top to its text's
// Width of a column whose texts are short or empty; a text wider than 34 - 2 * 8 = 18 pixels
// widens it.
constexpr double kMinimumColumn = 34;
constexpr double kGapAfterBlock = 14;
constexpr int kRed[] = {200, 0, 0};

// Turns the model's int numbers into vector indices; i must not be negative, or it wraps to a huge
// index.
std::size_t at(int i) { return static_cast<std::size_t>(i); }
std::string number(long long n) { return integerText(n); }

void color(DrawingSurface& s, const int (&rgb)[3]) { s.setDrawingColor(rgb[0], rgb[1], rgb[2]); }
void black(DrawingSurface& s) { s.setDrawingColor(0, 0, 0); }

// --- Tables ---------------------------------------------------------------------------------

struct GridCell {
    // An empty text leaves the box ruled but blank.
    std::string text;
    bool red = false;
};
using Grid = std::vector<std::vector<GridCell>>;

// A ruled table at (left, top), its first row and first column the headings, each column as
// wide as its widest text; gives the y below it.
double drawGrid(DrawingSurface& s, double left, double top, const Grid& grid) {
    // No rows, nothing drawn, and the next block starts at the same y. A grid that has rows needs
    // at least one cell in them, as xs[1] is read below.
    if (grid.empty()) return top;
    // Rows may differ in length: the longest sets the number of columns, and a shorter one leaves
    // its last boxes blank.
    std::size_t columns = 0;
    for (const auto& row : grid) columns = std::max(columns, row.size());
    std::vector<double> widths(columns, kMinimumColumn);
    for (const auto& row : grid) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], s.textWidth(row[c].text) + 2 * kCellPad);
    }
    // The columns' left edges and, last, the table's right edge. With left 10 and widths 34 and 56
    // they are 10, 44 and 100.
    std::vector<double> xs{left};
    for (const double w : widths) xs.push_back(xs.back() + w);
    const double bottom = top + kRowHeight * static_cast<double>(grid.size());
    // One ruling more than there are rows, for the bottom edge.
    for (std::size_t r = 0; r <= grid.size(); ++r) s.line(left, top + kRowHeight * static_cast<double>(r), xs.back(), top + kRowHeight * static_cast<double>(r));
    for (const double x : xs) s.line(x, top, x, bottom);
    // The headings' row and column ruled off twice, as a hand-drawn table does.
    s.line(left, top + kRowHeight - 2, xs.back(), top + kRowHeight - 2);
    s.line(xs[1] - 2, top, xs[1] - 2, bottom);
    for (std::size_t r = 0; r < grid.size(); ++r) {
        for (std::size_t c = 0; c < grid[r].size(); ++c) {
            const GridCell& cell = grid[r][c];
            if (cell.text.empty()) continue;
            if (cell.red) color(s, kRed);
            printAt(s, xs[c] + (widths[c] - s.textWidth(cell.text)) / 2, top + kRowHeight * static_cast<double>(r) + kTextDrop,
                    cell.text);
            black(s);
        }
    }
    return bottom;
}

// Gives the y below the last line, so the next block can follow; with no lines y comes back
// unchanged.
double printLines(DrawingSurface& s, double y, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) y = printWrapped(s, kLeft, y, line, kTextWidth, kLineStep);
    return y;
}

// Splits at line breaks and keeps empty lines: "a\n" gives "a" and an empty line, and an empty
// text gives one empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// --- The route's network ----------------------------------------------------------------------

struct RouteLayout {
    double radius = 0;
    std::vector<PagePoint> centre;  // a vertex's
    PageRect box;                   // the picture, the stage captions under it included
};

// Top of the trace page's network. drawTracePage and dpVertexAt must both use it, or clicks would
// miss the circles.
constexpr double kPictureTop = 56;
constexpr double kArrowLength = 9;
constexpr double kArrowHalfWidth = 4;
constexpr double kCaptionGap = 12;

// Gives each level of the network a column and centres its vertices against the tallest one. With
// radius 15, row gap 64 and top 56, a level of three has its centres at 71, 135 and 199, and a
// level of two starts (3 - 2) * 64 / 2 = 32 lower, at 103 and 167.
RouteLayout routeLayout(const DpModel& m, double top, const DrawingSurface& s) {
    RouteLayout layout;
    double widest = 0;
    for (const std::string& name : m.vertices) widest = std::max(widest, s.textWidth(name));
    // One radius for all circles, so that the widest name fits with 6 pixels on either side: a
    // name 40 wide gives 26, while names up to 18 wide keep 15.
    layout.radius = std::max(15.0, widest / 2 + 6);
    const double columnGap = std::max(110.0, 2 * layout.radius + 80);
    const double rowGap = std::max(64.0, 2 * layout.radius + 34);
    const int stages = m.stages();
    // n stages lie between n + 1 levels, so every vertex's level must be from 0 to n.
    std::vector<std::vector<int>> inLevel(at(stages + 1));
    for (std::size_t v = 0; v < m.vertices.size(); ++v) inLevel[at(m.level[v])].push_back(static_cast<int>(v));
    // Starts at 1 so that tallest - 1 below cannot wrap around, being unsigned.
    std::size_t tallest = 1;
    for (const auto& level : inLevel) tallest = std::max(tallest, level.size());
    layout.centre.resize(m.vertices.size());
    for (int j = 0; j <= stages; ++j) {
        const auto& level = inLevel[at(j)];
        const double first = top + layout.radius + static_cast<double>(tallest - level.size()) * rowGap / 2;
        for (std::size_t i = 0; i < level.size(); ++i) {
            layout.centre[at(level[i])] = {kLeft + layout.radius + j * columnGap, first + static_cast<double>(i) * rowGap};
        }
    }
    const double bottom = top + 2 * layout.radius + static_cast<double>(tallest - 1) * rowGap;
    layout.box = {kLeft, top, kLeft + 2 * layout.radius + stages * columnGap, bottom + kCaptionGap + kLabelTextHeight};
    return layout;
}

using ArcSet = std::set<std::pair<int, int>>;

// Places along the arc for its length's label, nearest its middle first, on either side.
std::vector<PagePoint> placesAlong(PagePoint p, PagePoint q, double width) {
    // p and q must differ, since the direction is divided by their distance.
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double length = std::hypot(dx, dy);
    const double nx = -dy / length, ny = dx / length;
    // How far the label's centre stands off the arc so that its box clears it by 3 pixels,
    // whatever the slope. A level arc needs half the text height plus 3, an upright one half the
    // width plus 3: 18 for a text 30 wide.
    const double off = width / 2 * std::abs(nx) + kLabelTextHeight / 2 * std::abs(ny) + 3;
    std::vector<PagePoint> places;
    // The order is the preference: for each distance from the middle both sides are tried, and
    // side -1 lies above an arc that runs to the right.
    for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.22, 0.78}) {
        for (const double side : {-1.0, 1.0}) {
            const double cx = p.x + dx * t + side * nx * off, cy = p.y + dy * t + side * ny * off;
            places.push_back({cx - width / 2, cy - kLabelTextHeight / 2});
        }
    }
    return places;
}

// The network stage by stage: its arcs (those in `red` in red, drawn wider), the vertices in their
// circles, the stage captions, then each arc's length where it meets nothing; gives the y below it.
double drawNetwork(const DpModel& m, double top, const ArcSet& red, DrawingSurface& target) {
    // All drawing goes through s, and the lengths are placed last, so that they can keep clear of
    // the arcs, circles and captions already there.
    LabelObstacles s(target);
    const RouteLayout layout = routeLayout(m, top, s);
    const double r = layout.radius;
    struct Label {
        std::string text;
        PagePoint p, q;
        bool red;
    };
    std::vector<Label> labels;
    // Black arcs first, the red ones over them.
    for (const bool drawingRed : {false, true}) {
        for (const RouteArc& arc : m.arcs) {
            // Arcs are matched by their two ends alone, so the set must hold them in the arc's own
            // direction, from before to.
            const bool isRed = red.count({arc.from, arc.to}) > 0;
            if (isRed != drawingRed) continue;
            const PagePoint a = layout.centre[at(arc.from)], b = layout.centre[at(arc.to)];
            const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
            const double ux = dx / length, uy = dy / length;
            // The arc runs from rim to rim: centres 110 apart with radius 15 leave 80 between p
            // and q.
            const PagePoint p{a.x + ux * r, a.y + uy * r}, q{b.x - ux * r, b.y - uy * r};
            if (isRed) color(s, kRed);
            s.setLineStyle(LineStyle::Solid, isRed ? 2.5 : 1);
            // The line stops 5.4 pixels short of the tip, inside the 9-pixel arrowhead; drawn to
            // the end, a wide red line would blunt the point.
            s.line(p.x, p.y, q.x - ux * kArrowLength * 0.6, q.y - uy * kArrowLength * 0.6);
            s.setLineStyle(LineStyle::Solid, 1);
            const PagePoint back{q.x - ux * kArrowLength, q.y - uy * kArrowLength};
            s.fillPolygon({q, {back.x - uy * kArrowHalfWidth, back.y + ux * kArrowHalfWidth},
                           {back.x + uy * kArrowHalfWidth, back.y - ux * kArrowHalfWidth}});
            black(s);
            // Only noted here, because a length placed now could be crossed by an arc drawn later.
            labels.push_back({valueText(arc.length), p, q, isRed});
        }
    }
    // The surface has no circle operation, so a circle is drawn as 48 chords of 7.5 degrees each.
    constexpr int kCircleSegments = 48;
    for (std::size_t v = 0; v < m.vertices.size(); ++v) {
        const PagePoint c = layout.centre[v];
        for (int i = 0; i < kCircleSegments; ++i) {
            const double a0 = 2 * std::numbers::pi * i / kCircleSegments, a1 = 2 * std::numbers::pi * (i + 1) / kCircleSegments;
            s.line(c.x + r * std::cos(a0), c.y + r * std::sin(a0), c.x + r * std::cos(a1), c.y + r * std::sin(a1));
        }
        printAt(s, c.x - s.textWidth(m.vertices[v]) / 2, c.y - kLabelTextHeight / 2 + 1, m.vertices[v]);
    }
    const double captionY = layout.box.bottom - kLabelTextHeight;
    for (int k = 1; k <= m.stages(); ++k) {
        const std::string caption = stageTitle(k);
        // Stage k lies between levels k - 1 and k, and its caption is centred between their
        // columns. Vertices of a level share one x, so it does not matter which is met last.
        double from = 0, to = 0;
        for (std::size_t v = 0; v < m.vertices.size(); ++v) {
            if (m.level[v] == k - 1) from = layout.centre[v].x;
            if (m.level[v] == k) to = layout.centre[v].x;
        }
        printAt(s, (from + to - s.textWidth(caption)) / 2, captionY, caption);
    }
    // Lengths may go 10 pixels beyond the picture at the top and sides, but must end 4 pixels
    // above the captions.
    const PageRect within{layout.box.left - 10, layout.box.top - 10, layout.box.right + 10, captionY - 4};
    // The red route's lengths first: they take the places nearest their arcs.
    std::stable_partition(labels.begin(), labels.end(), [](const Label& label) { return label.red; });
    for (const Label& label : labels) {
        if (label.red) color(s, kRed);
        placeLabel(s, placesAlong(label.p, label.q, s.textWidth(label.text)), label.text, within);
        black(s);
    }
    return layout.box.bottom;
}

// --- The pages --------------------------------------------------------------------------------

// A table of texts as a grid, every cell black.
Grid gridOf(const TextTable& table) {
    Grid grid;
    for (const auto& row : table) {
        std::vector<GridCell> cells;
        for (const std::string& text : row) cells.push_back({text});
        grid.push_back(std::move(cells));
    }
    return grid;
}

void drawProblemPage(const DpRun& run, DrawingSurface& s) {
    const DpModel& m = run.model;
    s.setStateLabel("问题与定义");
    printAt(s, kLeft, kTitleTop, "动态规划：" + problemName(m) + "（求" + bestWord(m) + "，逆序解法）");
    double y = printLines(s, kPageTop, definitions(m)) + kGapAfterBlock;
    if (m.problem == Problem::Route) {
        // The empty set leaves every arc black, so the problem page does not give the best route
        // away. A route has no data table after it.
        drawNetwork(m, y, {}, s);
        return;
    }
    y = drawGrid(s, kLeft, y, gridOf(dataTable(m))) + kGapAfterBlock;
    if (!dataNote(m).empty()) printAt(s, kLeft, y, dataNote(m));
}

// Without a practice the whole table is shown; with one, only the rows the student has reached.
void drawStagePage(const DpRun& run, int k, DrawingSurface& s, const DpPractice* practice) {
    const DpModel& m = run.model;
    s.setStateLabel(stageTitle(k));
    printAt(s, kLeft, kTitleTop, stageTitle(k) + "（逆序解法，k = " + number(k) + "）");
    // Stages are worked from n down to 1, and currentStage() is 0 once all are done. While stage 3
    // is being worked, pages 2 and 1 show only the notice, and the pages from 3 up show their
    // tables.
    if (practice && practice->currentStage() != 0 && k < practice->currentStage()) {
        printAt(s, kLeft, kPageTop, "练习：先做完第" + number(practice->currentStage()) + "阶段的表，再做这一阶段。");
        return;
    }
    double y = printLines(s, kPageTop, {stageEquation(m, k), cellMeaning(m, k) + "红色为各行的" + bestWord(m) + "者。"}) + kGapAfterBlock;
    // The table's texts; a row not yet reached in practice shows its cells' sums unmade and
    // neither f nor x*, nor any red.
    const DpStage& stage = run.stage(k);
    Grid grid = gridOf(stageTable(run, k));
    for (std::size_t r = 0; r < stage.rows.size(); ++r) {
        const DpRow& row = stage.rows[r];
        // The grid has a heading row and a heading column that the stage's rows and decisions
        // lack, hence r + 1 here and c + 1 below.
        std::vector<GridCell>& line = grid[r + 1];
        const bool shown = !practice || practice->rowShown(k, r);
        for (std::size_t c = 0; c < stage.decisions.size(); ++c) {
            const DpCell* cell = row.cellOf(stage.decisions[c]);
            // A decision without a cell in this row keeps the text stageTable gave it.
            if (!cell) continue;
            if (shown) line[c + 1].red = row.isBest(cell->decision);
            else line[c + 1].text = cellSumText(run, k, *cell);
        }
        // The last two columns are blanked by separate tests, so the first of them can already be
        // filled while the other is still blank and the row has no red.
        if (practice && !practice->bestShown(k, r)) line[line.size() - 2].text.clear();
        if (!shown) line.back().text.clear();
    }
    drawGrid(s, kLeft, y, grid);
}

// The trace as the page shows it: the first optimal policy, or the student's trace so far.
std::vector<DpStep> shownTrace(const DpRun& run, const DpPractice* practice) {
    if (practice) return practice->trace();
    return run.policies.empty() ? std::vector<DpStep>() : run.policies.front();
}

void drawTracePage(const DpRun& run, DrawingSurface& s, const DpPractice* practice) {
    const DpModel& m = run.model;
    s.setStateLabel("顺序追踪");
    printAt(s, kLeft, kTitleTop, "顺序追踪：最优策略");
    // Tested before the practice, since an infeasible run has no policy to trace and the lines
    // below would have no optimum to tell.
    if (run.outcome == DpOutcome::Infeasible) {
        printLines(s, kPageTop, linesOf(traceWords(run)));
        return;
    }
    if (practice && practice->currentStage() != 0) {
        printAt(s, kLeft, kPageTop, "练习：先做完各阶段的表，再由 s1 顺序追踪。");
        return;
    }
    const std::vector<DpStep> trace = shownTrace(run, practice);
    double y = kPageTop;
    if (m.problem == Problem::Route) {
        ArcSet red;
        if (practice) {
            // In a route a state and its decision are the two ends of an arc, so a step is the
            // pair drawNetwork looks up.
            for (const DpStep& step : trace) red.insert({step.state, step.decision});
        } else {
            // Without a practice the arcs of all listed policies are red together; an arc that
            // several of them share is held once in the set.
            for (const DpPolicy& policy : run.policies) {
                for (const DpStep& step : policy) red.insert({step.state, step.decision});
            }
        }
        y = drawNetwork(m, kPictureTop, red, s) + kGapAfterBlock;
    }
    Grid grid = gridOf(traceTable(run, trace));
    // Row 0 is the heading and stays black; the third column of every step is marked.
    for (std::size_t r = 1; r < grid.size(); ++r) grid[r][2].red = true;
    y = drawGrid(s, kLeft, y, grid) + kGapAfterBlock;
    // The policies and the optimum would give the answer away, so they wait until the student's
    // trace is finished.
    if (practice && !practice->finished()) return;
    std::vector<std::string> lines;
    const bool route = m.problem == Problem::Route;
    // policyCount counts all optimal policies, while run.policies may list fewer. With 120 routes
    // and 50 listed, the heading gives 120 and adds that the first 50 follow.
    if (run.policyCount == 1) {
        lines.push_back((route ? std::string(m.maximise ? "最长路线：" : "最短路线：") : std::string("最优策略：")) +
                        policyText(run, run.policies.front()));
    } else {
        lines.push_back("共有" + run.policyCount.get_str() + (route ? "条最优路线" : "个最优策略") +
                        (run.policies.size() < run.policyCount
                             ? "（列出前" + number(static_cast<long long>(run.policies.size())) + (route ? "条）" : "个）")
                             : std::string()) +
                        "：");
        for (std::size_t p = 0; p < run.policies.size(); ++p) {
            lines.push_back("（" + number(static_cast<long long>(p + 1)) + "）" + policyText(run, run.policies[p]));
        }
    }
    lines.push_back((route ? std::string(m.maximise ? "最长路长 " : "最短路长 ") : std::string("最优值 ")) + optimumText(run) + "。");
    printLines(s, y, lines);
}

}  // namespace

// Three stages give the problem, stages 3, 2, 1 and the trace, which the viewer numbers -1, 0, 1,
// 2 and 3. The two functions below rest on this order and must change with it.
std::vector<Page> dpPagesOf(const DpRun& run) {
    std::vector<Page> pages{{PageKind::DpProblem}};
    for (int k = static_cast<int>(run.stages.size()); k >= 1; --k) pages.push_back({PageKind::DpStage, k});
    pages.push_back({PageKind::DpTrace});
    return pages;
}

// With three stages, stage 3 is page 0 and stage 1 is page 2; the trace follows as page 3.
int dpStageViewerPage(const DpRun& run, int k) { return static_cast<int>(run.stages.size()) - k; }
int dpTraceViewerPage(const DpRun& run) { return static_cast<int>(run.stages.size()); }

void drawDpPage(const DpRun& run, const Page& page, DrawingSurface& surface, const DpPractice* practice) {
    switch (page.kind) {
        case PageKind::DpProblem: drawProblemPage(run, surface); return;
        case PageKind::DpStage:
            // A stage number outside 1 to n draws nothing and leaves the state label as it was.
            if (page.tableau >= 1 && page.tableau <= static_cast<int>(run.stages.size())) drawStagePage(run, page.tableau, surface, practice);
            return;
        case PageKind::DpTrace: drawTracePage(run, surface, practice); return;
        default: return;
    }
}

// Chooses by kind as drawDpPage does; a stage out of range or a page of another kind gives an
// empty text.
std::string dpPageWords(const DpRun& run, const Page& page) {
    switch (page.kind) {
        case PageKind::DpProblem: return problemWords(run);
        case PageKind::DpStage:
            if (page.tableau >= 1 && page.tableau <= static_cast<int>(run.stages.size())) return stageWords(run, page.tableau);
            return {};
        case PageKind::DpTrace: return traceWords(run);
        default: return {};
    }
}

// Repeats the trace page's layout instead of storing it, so the surface must measure texts as the
// one drawn on did. The problem page's network starts at another height, and its points do not fit
// here.
std::optional<int> dpVertexAt(const DpRun& run, PagePoint point, const DrawingSurface& surface) {
    if (run.model.problem != Problem::Route) return std::nullopt;
    const RouteLayout layout = routeLayout(run.model, kPictureTop, surface);
    for (std::size_t v = 0; v < layout.centre.size(); ++v) {
        // A point on the rim counts as inside. The layout keeps circles apart, so at most one can
        // hold the point.
        if (std::hypot(point.x - layout.centre[v].x, point.y - layout.centre[v].y) <= layout.radius) return static_cast<int>(v);
    }
    return std::nullopt;
}

}  // namespace orv
