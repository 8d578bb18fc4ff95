/*
 * Draws the picture of a two-variable integer run on top of the one drawGraph makes for its
 * relaxation. integerGraphScene picks the record whose scene is drawn, and that one scene then
 * places the dots, the dashed lines and the optimum, so that they share its scale. The layers go
 * on in order: region, integer points, branching rows or cuts, then the optimum's square over
 * them, with a legend built up along the way and printed last.
 */
#include "pages/integer_graph_page.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/text.h"
#include "exact/exact_number.h"

namespace orv {
namespace {

using graph::Point;
using graph::Rational;
using namespace orv::integer;

// Half a square's side in pixels, so a dot is 5 pixels wide and the optimum 12.
constexpr double kDot = 2.5;
constexpr double kBest = 6.0;
constexpr int kLargestDotCount = 2500;

void square(DrawingSurface& surface, PagePoint c, double r) {
    surface.fillPolygon({{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}});
}

// The line through two pixels, cut to the rectangle; false when it misses it.
bool clipped(PagePoint p, PagePoint q, const PageRect& box, PagePoint& from, PagePoint& to) {
    const double dx = q.x - p.x, dy = q.y - p.y;
    // Points of the line are p + t (q - p); low and high bound the t inside the box. They start
    // far beyond 0 and 1 because the whole line is wanted, not just the stretch from p to q.
    double low = -1e9, high = 1e9;
    const auto edge = [&](double d, double distance) {
        // The line runs parallel to this side, so no t can bring it in: it is either on the inner
        // side throughout or misses the box.
        if (d == 0) return distance >= 0;
        const double t = distance / d;
        // A negative d means the line enters across this side as t grows, a positive d that it
        // leaves. With p.x = 100, dx = 100 and sides at 60 and 660, t runs from -0.4 to 5.6.
        if (d < 0) low = std::max(low, t);
        else high = std::min(high, t);
        return true;
    };
    if (!edge(-dx, p.x - box.left) || !edge(dx, box.right - p.x) || !edge(-dy, p.y - box.top) || !edge(dy, box.bottom - p.y)) {
        return false;
    }
    if (low > high) return false;
    from = {p.x + low * dx, p.y + low * dy};
    to = {p.x + high * dx, p.y + high * dy};
    return true;
}

// a1 x1 + a2 x2 = b as a line across the plot.
void lineOf(DrawingSurface& surface, const GraphScene& scene, const Rational& a1, const Rational& a2, const Rational& b) {
    Point p, q;
    // Two points fix the line: x1 = 0 and x1 = 1, so x1 + 2 x2 = 4 gives (0, 2) and (1, 3/2). With
    // a2 zero the line is vertical and takes x2 = 0 and 1 instead.
    if (sgn(a2) != 0) {
        p = {0, b / a2};
        q = {1, (b - a1) / a2};
    } else if (sgn(a1) != 0) {
        p = {b / a1, 0};
        q = {b / a1, 1};
    } else {
        return;
    }
    PagePoint from, to;
    if (clipped(graphPlace(scene, p), graphPlace(scene, q), graphPlotArea(), from, to)) surface.line(from.x, from.y, to.x, to.y);
}

// "x1 <= 3" as (1, 0, 3) over the model's two names.
std::optional<std::array<Rational, 3>> rowOf(const std::string& row, const IntegerModel& model) {
    // The relation in the middle is not looked at, since only the boundary is drawn. A row that
    // doesn't split into exactly three pieces gives nothing.
    const auto pieces = splitKeepEmpty(row, " ");
    if (pieces.size() != 3) return std::nullopt;
    const Rational b = exact::decimalValue(pieces[2]);
    if (pieces[0] == model.names[0]) return std::array<Rational, 3>{1, 0, b};
    if (pieces[0] == model.names[1]) return std::array<Rational, 3>{0, 1, b};
    return std::nullopt;
}

}  // namespace

std::optional<GraphScene> integerGraphScene(const IntegerRun& run) {
    if (run.model.variables != 2) return std::nullopt;
    // Branch and bound takes the root node's record, or the relaxation's while there are no nodes.
    const RunRecord& record = run.method == IntegerMethod::Gomory ? run.relaxation : run.nodes.empty() ? run.relaxation : run.nodes[0].record;
    return graphSceneOf(run.model.textWithRows({}), record);
}

void drawIntegerGraphPage(const IntegerRun& run, DrawingSurface& surface) {
    const std::optional<GraphScene> scene = integerGraphScene(run);
    if (!scene) return;
    drawGraph(*scene, -1, surface);
    surface.setStateLabel("图解法（整数规划）");

    // The integer points of the region inside the plot.
    const PageRect area = graphPlotArea();
    const PagePoint origin = graphPlace(*scene, {0, 0});
    const PagePoint unit = graphPlace(*scene, {1, 1});
    // Pixels per unit on each axis; ky is subtracted the other way round because pixel rows grow
    // downwards.
    const double kx = unit.x - origin.x, ky = origin.y - unit.y;
    if (kx > 0 && ky > 0) {
        // Rounding inwards keeps the grid within the plot: from -20 to 630 pixels at 50 a unit, x
        // runs from 0 to 12.
        const long xLow = static_cast<long>(std::ceil((area.left - origin.x) / kx));
        const long xHigh = static_cast<long>(std::floor((area.right - origin.x) / kx));
        const long yLow = static_cast<long>(std::ceil((origin.y - area.bottom) / ky));
        const long yHigh = static_cast<long>(std::floor((origin.y - area.top) / ky));
        // All dots or none: a 50 by 50 grid is still drawn, 51 by 50 is not.
        if ((xHigh - xLow + 1) * (yHigh - yLow + 1) <= kLargestDotCount) {
            const auto conditions = graph::conditionsOf(scene->model);
            surface.setDrawingColor(0, 0, 0);
            for (long x = xLow; x <= xHigh; ++x) {
                for (long y = yLow; y <= yHigh; ++y) {
                    // The test uses the integer coordinates themselves, so pixel rounding can't
                    // move a point across a constraint.
                    const Point p{Rational(x), Rational(y)};
                    const bool inside = std::all_of(conditions.begin(), conditions.end(),
                                                    [&](const graph::Constraint& c) { return graph::satisfies(c, p); });
                    if (inside) square(surface, graphPlace(*scene, p), kDot);
                }
            }
        }
    }

    // The branching rows of the nodes, or the cuts, as dashed lines.
    surface.setLineStyle(LineStyle::Dashed, 1.5);
    std::string legend;
    if (run.method == IntegerMethod::BranchBound) {
        surface.setDrawingColor(200, 120, 0);
        std::set<std::string> drawn;
        for (const auto& node : run.nodes) {
            const auto row = node.branch.empty() ? std::nullopt : rowOf(node.branch, run.model);
            // x1 <= 4 and x1 >= 4 share their line: each line once.
            if (!row || !drawn.insert(exact::fractionText((*row)[0]) + "," + exact::fractionText((*row)[2])).second) continue;
            lineOf(surface, *scene, (*row)[0], (*row)[1], (*row)[2]);
        }
        legend = "虚线：分支约束的边界；黑点：可行的整数点";
    } else {
        surface.setDrawingColor(0, 90, 200);
        for (const auto& cut : run.cuts) {
            // A line in the plane needs one coefficient for each of the two variables; other cuts
            // are passed over.
            if (cut.userCoefficients.size() == 2) lineOf(surface, *scene, cut.userCoefficients[0], cut.userCoefficients[1], cut.userRight);
        }
        legend = "虚线：割平面；黑点：可行的整数点";
    }
    // Back to solid before the remaining drawing, as the style stays set on the surface.
    surface.setLineStyle(LineStyle::Solid, 1.0);

    if (run.outcome == Outcome::Optimal && run.values.size() == 2) {
        surface.setDrawingColor(220, 0, 0);
        const Point best{exact::fractionOf(run.values[0]).value_or(0), exact::fractionOf(run.values[1]).value_or(0)};
        square(surface, graphPlace(*scene, best), kBest);
        legend += "；红点：整数最优解 (" + run.values[0] + ", " + run.values[1] + ")，z = " + run.z;
    }
    surface.setDrawingColor(0, 0, 0);
    surface.setCurrentX(12.0);
    surface.setCurrentY(kGraphHeight + 4.0);
    surface.print(legend);
}

}  // namespace orv
