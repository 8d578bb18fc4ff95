/*
 * Draws a two-variable integer model as a picture. integerGraphScene picks the run record that
 * supplies the background; drawIntegerGraphPage collects integer points, boundary lines and the
 * optimum in one GraphOverlay and passes it to drawGraph with the scene. The legend is put
 * together along the way and printed last, under the picture.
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

// Limit on candidate points, counted before any is tested: a 50 by 50 range is still scanned, a 51
// by 50 one gets no dots at all.
constexpr int kLargestDotCount = 2500;

// "x1 <= 3" as (1, 0, 3) over the model's two names.
std::optional<std::array<Rational, 3>> rowOf(const std::string& row, const IntegerModel& model) {
    // The relation in the middle is ignored, since only the row's boundary line is wanted; a row
    // of another form or with another name yields nothing.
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
    const RunRecord& record = run.method == IntegerMethod::Gomory ? run.relaxation : run.nodes.empty() ? run.relaxation : run.nodes[0].record;
    std::optional<GraphScene> scene = graphSceneOf(run.model.textWithRows({}), record);
    if (scene) scene->relaxation = true;
    return scene;
}

void drawIntegerGraphPage(const IntegerRun& run, DrawingSurface& surface) {
    const std::optional<GraphScene> scene = integerGraphScene(run);
    if (!scene) return;

    // The integer points of the region inside the plot, the branching rows of the nodes (or the
    // cuts) as labelled dashed lines and the integer optimum: drawn with the picture, before its
    // labels are placed, so that no label stands on one of them.
    GraphOverlay overlay;
    const PageRect area = graphPlotArea();
    // The pixels of (0, 0) and (1, 1) give the length of one unit each way. Pixel y grows
    // downwards, hence origin minus unit for ky.
    const PagePoint origin = graphPlace(*scene, {0, 0});
    const PagePoint unit = graphPlace(*scene, {1, 1});
    const double kx = unit.x - origin.x, ky = origin.y - unit.y;
    if (kx > 0 && ky > 0) {
        // Rounding inwards keeps to integers inside the plot: with kx = 50 and the right edge 610
        // pixels from the origin, floor(12.2) makes 12 the last column.
        const long xLow = static_cast<long>(std::ceil((area.left - origin.x) / kx));
        const long xHigh = static_cast<long>(std::floor((area.right - origin.x) / kx));
        const long yLow = static_cast<long>(std::ceil((origin.y - area.bottom) / ky));
        const long yHigh = static_cast<long>(std::floor((origin.y - area.top) / ky));
        if ((xHigh - xLow + 1) * (yHigh - yLow + 1) <= kLargestDotCount) {
            const auto conditions = graph::conditionsOf(scene->model);
            for (long x = xLow; x <= xHigh; ++x) {
                for (long y = yLow; y <= yHigh; ++y) {
                    const Point p{Rational(x), Rational(y)};
                    const bool inside = std::all_of(conditions.begin(), conditions.end(),
                                                    [&](const graph::Constraint& c) { return graph::satisfies(c, p); });
                    if (inside) overlay.dots.push_back(p);
                }
            }
        }
    }
    std::string legend;
    if (run.method == IntegerMethod::BranchBound) {
        // Keys join a1 and b, which is enough because rowOf gives a1 = 1 for the first name and 0
        // for the second: x1 = 4 and x2 = 4 stay apart.
        std::set<std::string> drawn;
        for (const auto& node : run.nodes) {
            const auto row = node.branch.empty() ? std::nullopt : rowOf(node.branch, run.model);
            // x1 <= 4 and x1 >= 4 share their line: each line once, named by the first row on it.
            if (!row || !drawn.insert(exact::fractionText((*row)[0]) + "," + exact::fractionText((*row)[2])).second) continue;
            overlay.lines.push_back({(*row)[0], (*row)[1], (*row)[2], node.branch, 200, 120, 0});
        }
        legend = "虚线：分支约束的边界；黑点：可行的整数点";
    } else {
        for (std::size_t k = 0; k < run.cuts.size(); ++k) {
            const auto& cut = run.cuts[k];
            // A cut without two coefficients has no line in this plane. Labels use k + 1, so
            // skipping one does not renumber the cuts after it.
            if (cut.userCoefficients.size() != 2) continue;
            overlay.lines.push_back({cut.userCoefficients[0], cut.userCoefficients[1], cut.userRight,
                                     "割平面" + std::to_string(k + 1) + "：" + cut.userText, 0, 90, 200});
        }
        legend = "虚线：割平面；黑点：可行的整数点";
    }
    if (run.outcome == Outcome::Optimal && run.values.size() == 2) {
        overlay.best = Point{exact::fractionOf(run.values[0]).value_or(0), exact::fractionOf(run.values[1]).value_or(0)};
        legend += "；红点：整数最优解 (" + run.values[0] + ", " + run.values[1] + ")，z = " + run.z;
    }
    drawGraph(*scene, -1, surface, overlay);
    surface.setStateLabel("图解法（整数规划）");
    surface.setDrawingColor(0, 0, 0);
    surface.setCurrentX(12.0);
    surface.setCurrentY(kGraphHeight + 4.0);
    surface.print(legend);
}

}  // namespace orv
