/*
 * Draws the graphical method for a linear model in two variables: grid, feasible region,
 * constraint lines, level line, optimum and the path of the simplex tableaux. graphSceneOf gathers
 * the exact data once; drawGraph derives a View from it and passes that View to each drawing step,
 * so all of them agree on where a point falls. Geometry is in doubles, while texts and comparisons
 * of points use the exact rationals. Later steps paint over earlier ones, so their order matters.
 * Labels are only collected while lines are drawn and are placed at the end, when what they must
 * avoid is known.
 */
#include "pages/graph_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

#include "common/numbers.h"
#include "pages/label_places.h"
#include "pages/page_text.h"

namespace orv {
namespace {

using graph::OptimumKind;
using graph::Point;
using graph::RegionKind;

// The plot area inside the picture: room above for the title and the outcome, below for the
// numbers of the x axis and the highlighted tableau, left for the numbers of the y axis.
constexpr double kPlotLeft = 64.0;
constexpr double kPlotTop = 56.0;
constexpr double kPlotRight = kGraphWidth - 28.0;
constexpr double kPlotBottom = kGraphHeight - 56.0;
constexpr double kTitleY = 8.0;
constexpr double kOutcomeY = 28.0;
constexpr double kCaptionY = kGraphHeight - 24.0;
constexpr double kTextX = 12.0;
constexpr double kTextHeight = 16.0;
// The axes' arrow heads reach this far past the plot area.
constexpr double kAxisOverhang = 6.0;
// The outcome line while a student practises: the answer is for later.
const std::string kPractisingWords = "练习中：最优解暂不显示";

// White space around what must be seen, as a share of its extent; scales that differ by more
// than this factor are not kept equal, or a long thin region would be a line.
constexpr double kMarginShare = 0.12;
constexpr double kEqualScaleLimit = 4.0;
// niceStep rounds the step up from span / 8, so an axis gets at most eight whole steps.
constexpr double kTicksWanted = 8.0;
constexpr double kTickLength = 4.0;
constexpr double kArrowHead = 9.0;
constexpr double kImproveArrow = 48.0;
constexpr double kPointRadius = 4.0;
// Larger than kPointRadius, so the highlight drawn beneath a tableau's point still shows as a ring
// 5 wide around it.
constexpr double kHighlightRadius = 9.0;
// Also larger than kPointRadius: where a tableau stands on the optimum, a red rim of 2 stays
// visible around its dot.
constexpr double kOptimumRadius = 6.0;
constexpr int kDiscSides = 20;

struct Rgb {
    int r, g, b;
};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrid{232, 232, 232};
constexpr Rgb kRegion{204, 224, 255};
constexpr Rgb kRegionEdge{40, 90, 190};
constexpr Rgb kLevel{90, 90, 90};
constexpr Rgb kImprove{220, 100, 0};
constexpr Rgb kOptimum{220, 0, 0};
constexpr Rgb kPath{0, 120, 0};
constexpr Rgb kHighlight{255, 170, 0};
constexpr Rgb kHighlightText{210, 80, 0};
constexpr Rgb kOutcome{20, 50, 140};
constexpr std::array<Rgb, 7> kConstraintColors{{{190, 40, 40}, {0, 130, 60}, {130, 60, 180}, {200, 120, 0},
                                                {0, 125, 150}, {140, 90, 40}, {200, 0, 130}}};

void color(DrawingSurface& s, Rgb c) { s.setDrawingColor(c.r, c.g, c.b); }

// The rounding to double happens here and serves the drawing only; numbers shown as fractions are
// taken from the Rational itself.
double value(const graph::Rational& r) { return r.get_d(); }

struct DataPoint {
    double x, y;
};

DataPoint valueOf(const Point& p) { return {value(p.x), value(p.y)}; }

// Where data coordinates fall in the picture.
struct View {
    // The data box that fills the plot area. viewOf makes it take in the origin.
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    // Picture units for one data unit along each axis. They may differ, so a right angle in the
    // data need not be one in the picture.
    double kx = 1, ky = 1;
    double stepX = 1, stepY = 1;

    // The picture's y grows downwards, so the height above y0 is subtracted from the plot's bottom
    // edge.
    PagePoint at(DataPoint p) const { return {kPlotLeft + (p.x - x0) * kx, kPlotBottom - (p.y - y0) * ky}; }
    PagePoint at(const Point& p) const { return at(valueOf(p)); }
    bool inside(DataPoint p, double slack) const {
        return p.x >= x0 - slack && p.x <= x1 + slack && p.y >= y0 - slack && p.y <= y1 + slack;
    }
    // Relative to the larger side of the box, so that rounding is judged alike for a model in
    // thousandths and one in millions.
    double tolerance() const { return 1e-9 * std::max(x1 - x0, y1 - y0); }
};

// Rounds span / 8 up to 1, 2, 5 or 10 times a power of ten. A span of 100 gives raw 12.5,
// magnitude 10 and f 1.25, so the step is 20. The span must be above zero, because its logarithm
// is taken.
double niceStep(double span) {
    const double raw = span / kTicksWanted;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    return (f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 5.0 ? 5.0 : 10.0) * magnitude;
}

// A zero direction gives a zero vector instead of a division by zero.
DataPoint unit(const Point& d) {
    const DataPoint v = valueOf(d);
    const double length = std::hypot(v.x, v.y);
    return length > 0 ? DataPoint{v.x / length, v.y / length} : DataPoint{0, 0};
}

// Chooses the data box in three moves: collect the points that must be seen, extend them along the
// region's open directions, then add a margin and settle the scales. The origin is in the list
// from the start, so `seen` is never empty and the axes' crossing is always in view.
View viewOf(const GraphScene& scene) {
    std::vector<DataPoint> seen{{0, 0}};
    for (const Point& p : scene.region.vertices) seen.push_back(valueOf(p));
    for (const Point& p : scene.points) seen.push_back(valueOf(p));
    for (const Point& p : scene.optimum.points) seen.push_back(valueOf(p));
    if (scene.region.anyPoint) seen.push_back(valueOf(*scene.region.anyPoint));
    // Each constraint's line shows at least where it passes nearest to the origin.
    for (const graph::Constraint& c : scene.model.constraints) {
        const double a1 = value(c.a1), a2 = value(c.a2), aa = a1 * a1 + a2 * a2;
        // The foot of the perpendicular from the origin: 3x + 4y = 12 gives (36/25, 48/25) =
        // (1.44, 1.92). A row with both coefficients zero has no line and adds nothing.
        if (aa > 0) seen.push_back({value(c.b) * a1 / aa, value(c.b) * a2 / aa});
    }
    const auto extent = [&] {
        double x0 = seen[0].x, x1 = x0, y0 = seen[0].y, y1 = y0;
        for (const DataPoint& p : seen) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return std::array<double, 4>{x0, x1, y0, y1};
    };
    // This first box covers the finite points only. The reach of the rays is measured from it, so
    // it has to be taken before they are added.
    auto box = extent();
    // An open side, a ray or a line of optima reaches well into the view.
    const double reach = 0.6 * std::max({box[1] - box[0], box[3] - box[2], 1.0});
    std::vector<DataPoint> bases;
    for (const Point& p : scene.region.vertices) bases.push_back(valueOf(p));
    // A region without vertices, such as a half-plane or a strip, still needs a place for its rays
    // to start from.
    if (bases.empty() && scene.region.anyPoint) bases.push_back(valueOf(*scene.region.anyPoint));
    for (const Point& r : scene.region.rays) {
        const DataPoint u = unit(r);
        // Each ray is followed from each base. With a box 10 wide and 4 high the reach is 6, so
        // the view goes on 6 data units beyond a base in that direction.
        for (const DataPoint& b : bases) seen.push_back({b.x + u.x * reach, b.y + u.y * reach});
    }
    box = extent();

    double spanX = box[1] - box[0], spanY = box[3] - box[2];
    const double larger = std::max({spanX, spanY, 1e-12});
    // A flat extent would make the scale below divide by almost zero, so it borrows the other
    // side's length. When all points lie at the origin neither side has one, and a span of 4 is
    // taken.
    if (spanX < larger * 1e-6) spanX = larger;
    if (spanY < larger * 1e-6) spanY = larger;
    if (larger <= 1e-12) spanX = spanY = 4.0;
    double cx = (box[0] + box[1]) / 2, cy = (box[2] + box[3]) / 2;
    // The margin is added at both ends: a span of 10 becomes 12.4.
    spanX *= 1 + 2 * kMarginShare;
    spanY *= 1 + 2 * kMarginShare;

    View view;
    const double width = kPlotRight - kPlotLeft, height = kPlotBottom - kPlotTop;
    view.kx = width / spanX;
    view.ky = height / spanY;
    // Equal scales keep angles true. Scales of 50 and 20 differ by 2.5, so both become 20 and the
    // x span is widened to fill the plot; 100 and 20 differ by 5 and stay apart. Taking the
    // smaller scale means nothing collected above is cut off.
    if (std::max(view.kx, view.ky) / std::min(view.kx, view.ky) <= kEqualScaleLimit) {
        view.kx = view.ky = std::min(view.kx, view.ky);
        spanX = width / view.kx;
        spanY = height / view.ky;
    }
    view.x0 = cx - spanX / 2, view.x1 = cx + spanX / 2;
    view.y0 = cy - spanY / 2, view.y1 = cy + spanY / 2;
    view.stepX = niceStep(spanX);
    // Comparing doubles exactly is right here, because equal scales were assigned the same value
    // above.
    view.stepY = view.kx == view.ky ? view.stepX : niceStep(spanY);
    return view;
}

// The part of the segment p + t (q - p), t in [0, 1], inside the view (Liang-Barsky).
std::optional<std::pair<DataPoint, DataPoint>> clipSegment(DataPoint p, DataPoint q, const View& v) {
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    // Each pair (pe, qe) stands for one side of the view, and a point at t is within it when t *
    // pe <= qe.
    const std::array<std::pair<double, double>, 4> edges{
        {{-dx, p.x - v.x0}, {dx, v.x1 - p.x}, {-dy, p.y - v.y0}, {dy, v.y1 - p.y}}};
    for (const auto& [pe, qe] : edges) {
        // The segment runs parallel to this side: it is either wholly beyond it or not limited by
        // it at all.
        if (pe == 0) {
            if (qe < 0) return std::nullopt;
            continue;
        }
        const double t = qe / pe;
        // A negative pe means the segment is coming in across this side, a positive one that it is
        // going out. From (-5, 1) to (15, 1) in a view with x from 0 to 10, t0 becomes 0.25 and t1
        // 0.75, which leaves (0, 1) to (10, 1).
        if (pe < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return std::pair{DataPoint{p.x + t0 * dx, p.y + t0 * dy}, DataPoint{p.x + t1 * dx, p.y + t1 * dy}};
}

// The line a1 x + a2 y = b across the whole view.
std::optional<std::pair<DataPoint, DataPoint>> lineAcross(double a1, double a2, double b, const View& v) {
    const double aa = a1 * a1 + a2 * a2;
    if (aa == 0) return std::nullopt;
    const DataPoint foot{b * a1 / aa, b * a2 / aa};
    // The view contains the origin, so no point of the line within the view is further from the
    // foot than the view's diagonal plus the foot's own distance. Four times a larger sum reaches
    // past the view both ways, and clipSegment cuts off the rest.
    const double far = 4 * (std::abs(v.x1 - v.x0) + std::abs(v.y1 - v.y0) + std::hypot(foot.x, foot.y));
    const double ux = -a2 / std::sqrt(aa), uy = a1 / std::sqrt(aa);
    return clipSegment({foot.x - ux * far, foot.y - uy * far}, {foot.x + ux * far, foot.y + uy * far}, v);
}

void line(DrawingSurface& s, PagePoint p, PagePoint q) { s.line(p.x, p.y, q.x, q.y); }

// A disc is a filled polygon with a corner every 18 degrees.
void disc(DrawingSurface& s, PagePoint centre, double radius) {
    std::vector<PagePoint> corners;
    for (int i = 0; i < kDiscSides; ++i) {
        const double angle = 2 * M_PI * i / kDiscSides;
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    s.fillPolygon(corners);
}

// A line from p to q with a filled head at q.
void arrow(DrawingSurface& s, PagePoint p, PagePoint q) {
    const double dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
    // Too short to have a direction; this also keeps the division below from meeting a zero
    // length.
    if (length < 1) return;
    const double ux = dx / length, uy = dy / length;
    // The shaft ends where the head begins, so a thick line does not blunt the tip.
    const PagePoint neck{q.x - ux * kArrowHead, q.y - uy * kArrowHead};
    line(s, p, neck);
    s.fillPolygon({q, PagePoint{neck.x - uy * kArrowHead / 2, neck.y + ux * kArrowHead / 2},
                   PagePoint{neck.x + uy * kArrowHead / 2, neck.y - ux * kArrowHead / 2}});
}

std::string fraction(const graph::Rational& r) { return exact::fractionText(r); }

std::string pointText(const Point& p) { return "(" + fraction(p.x) + ", " + fraction(p.y) + ")"; }

// The outcome as one line. An unbounded region is mentioned before any outcome except an empty
// region, since such a region can still have an optimum. The kinds decide how many of the
// optimum's points are read: two for an edge, one for a vertex, ray or line.
std::string outcomeText(const GraphScene& scene) {
    const auto& names = scene.model.names;
    const auto& o = scene.optimum;
    const std::string z = o.points.empty() ? std::string() : "，z = " + fraction(o.value);
    // An integer model's picture shows its relaxation, whose optimum is not the model's.
    const std::string of = scene.relaxation ? "松弛问题的" : "";
    const std::string has = scene.relaxation ? "松弛问题有" : "";
    const std::string region = scene.region.kind == RegionKind::Unbounded ? of + "可行域无界；" : "";
    switch (o.kind) {
        case OptimumKind::None:
            return of + "可行域为空：无可行解";
        case OptimumKind::Unbounded:
            return region + of + "目标函数可以无限改进：无界解";
        case OptimumKind::Vertex:
            return region + of + "最优解：" + names[0] + " = " + fraction(o.points[0].x) + "，" + names[1] + " = " +
                   fraction(o.points[0].y) + z;
        case OptimumKind::Edge:
            return region + has + "无穷多最优解：线段 " + pointText(o.points[0]) + "—" + pointText(o.points[1]) + " 上的每一点" + z;
        case OptimumKind::Ray:
            return region + has + "无穷多最优解：从 " + pointText(o.points[0]) + " 出发的射线上的每一点" + z;
        case OptimumKind::Line:
            return region + has + "无穷多最优解：过 " + pointText(o.points[0]) + " 的直线上的每一点" + z;
        case OptimumKind::Everywhere:
            return region + of + "目标函数为常数：可行域中每一点都是" + (scene.relaxation ? "它的" : "") + "最优解" + z;
    }
    return {};
}

// Tells a side made by cutting the region at the view from a true side of the region: both ends
// lie on the same edge of the view. Two ends on different edges do not count, as a constraint may
// cross from one to the other.
bool onBoxSide(DataPoint p, DataPoint q, const View& v) {
    const double e = v.tolerance();
    const auto near = [e](double a, double b) { return std::abs(a - b) <= e; };
    return (near(p.x, v.x0) && near(q.x, v.x0)) || (near(p.x, v.x1) && near(q.x, v.x1)) ||
           (near(p.y, v.y0) && near(q.y, v.y0)) || (near(p.y, v.y1) && near(q.y, v.y1));
}

void drawGrid(DrawingSurface& s, const View& v) {
    color(s, kGrid);
    // k counts whole steps, and x is computed from it each time, so no rounding builds up. With x0
    // = -1.2 and a step of 2 the lines fall at 0, 2, 4 and so on. The axes and their numbers use
    // the same loop, which puts marks and numbers on the grid lines.
    for (double k = std::ceil(v.x0 / v.stepX); k * v.stepX <= v.x1; ++k) {
        const double x = v.at(DataPoint{k * v.stepX, 0}).x;
        s.line(x, kPlotTop, x, kPlotBottom);
    }
    for (double k = std::ceil(v.y0 / v.stepY); k * v.stepY <= v.y1; ++k) {
        const double y = v.at(DataPoint{0, k * v.stepY}).y;
        s.line(kPlotLeft, y, kPlotRight, y);
    }
}

void drawRegion(DrawingSurface& s, const GraphScene& scene, const View& v) {
    const auto polygon = graph::clippedRegion(scene.model, graph::Rational(v.x0), graph::Rational(v.x1),
                                              graph::Rational(v.y0), graph::Rational(v.y1));
    std::vector<PagePoint> corners;
    std::vector<DataPoint> data;
    for (const Point& p : polygon) {
        corners.push_back(v.at(p));
        data.push_back(valueOf(p));
    }
    double area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PagePoint& p = corners[i];
        const PagePoint& q = corners[(i + 1) % corners.size()];
        // The shoelace sum, which comes to twice the area in picture units; its sign depends only
        // on the direction of the corners.
        area += p.x * q.y - q.x * p.y;
    }
    // The test is made on the area as drawn, so a region too thin to see as a surface is drawn as
    // a thick line below instead of vanishing.
    if (corners.size() >= 3 && std::abs(area) > 1.0) {
        color(s, kRegion);
        s.fillPolygon(corners);
        // The sides of the region are outlined; where it runs on past the view, it stays open.
        color(s, kRegionEdge);
        s.setLineStyle(LineStyle::Solid, 2);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const std::size_t j = (i + 1) % corners.size();
            if (!onBoxSide(data[i], data[j], v)) line(s, corners[i], corners[j]);
        }
    } else if (!corners.empty()) {
        // A segment or a point: an "=" row leaves no area to shade.
        color(s, kRegionEdge);
        s.setLineStyle(LineStyle::Solid, 5);
        // The two ends of the segment, however many corners lie between them. Comparing y when x
        // is equal finds the ends of a vertical one.
        const auto [low, high] = std::minmax_element(corners.begin(), corners.end(), [](PagePoint a, PagePoint b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        if (corners.size() == 1) disc(s, corners[0], kPointRadius + 1);
        else line(s, *low, *high);
    }
    // Each drawing step gives back a solid line of width 1, which the steps after it count on.
    s.setLineStyle(LineStyle::Solid, 1);
}

// A label still to be placed, once every line is drawn.
struct PendingLabel {
    std::string text;
    Rgb color;
    // Candidate positions for the text, the preferred ones first.
    std::vector<PagePoint> places;
};

// Places for the label of the line from p to q beside it, from near its upper end on; the
// `index`-th line starts a little further along than the one before, so that labels of lines
// through one corner part. Further from the line after, for when every place close to it is taken.
std::vector<PagePoint> placesAlong(const DrawingSurface& s, PagePoint p, PagePoint q, const std::string& text, std::size_t index) {
    // The upper end is the one with the smaller y in the picture; for a level line the right end
    // is taken.
    const PagePoint top = p.y < q.y || (p.y == q.y && p.x > q.x) ? p : q;
    const PagePoint other = top == p ? q : p;
    const double width = s.textWidth(text);
    std::vector<PagePoint> places;
    const double first = 0.08 + 0.1 * static_cast<double>(index % 3);
    for (int step = 0; step < 24; ++step) {
        // Past 0.96 the share wraps round to the upper end: starting from 0.28, the last step
        // reaches 1.20 and becomes 0.24. In this way each line offers places along nearly its
        // whole length, wherever it started.
        const double share = std::fmod(first + 0.04 * step, 0.96);
        const PagePoint at{top.x + (other.x - top.x) * share, top.y + (other.y - top.y) * share};
        // Four places around the spot at each distance. Those on the left are moved by the text's
        // width, those above by its height, so that the text ends beside the line.
        for (const double g : {4.0, 14.0})
            for (const PagePoint place : {PagePoint{at.x + g + 2, at.y - kTextHeight - g}, PagePoint{at.x - width - g - 2, at.y + g},
                                          PagePoint{at.x - width - g - 2, at.y - kTextHeight - g}, PagePoint{at.x + g + 2, at.y + g}})
                places.push_back(place);
    }
    for (int step = 0; step < 24; ++step) {
        const double share = std::fmod(first + 0.04 * step, 0.96);
        const PagePoint at{top.x + (other.x - top.x) * share, top.y + (other.y - top.y) * share};
        for (const PagePoint place : {PagePoint{at.x + 30, at.y - kTextHeight - 28}, PagePoint{at.x - width - 30, at.y + 28},
                                      PagePoint{at.x - width - 30, at.y - kTextHeight - 28}, PagePoint{at.x + 30, at.y + 28}})
            places.push_back(place);
    }
    return places;
}

void drawConstraints(DrawingSurface& s, const GraphScene& scene, const View& v, std::vector<PendingLabel>& labels) {
    for (std::size_t i = 0; i < scene.model.constraints.size(); ++i) {
        const graph::Constraint& c = scene.model.constraints[i];
        const auto across = lineAcross(value(c.a1), value(c.a2), value(c.b), v);
        if (!across) continue;
        // The colour follows the constraint's index, also when an earlier one had no line to draw.
        // The eighth constraint has the colour of the first.
        const Rgb lineColor = kConstraintColors[i % kConstraintColors.size()];
        color(s, lineColor);
        // An equality is drawn thicker, because only the line itself satisfies it and not a side
        // of it.
        s.setLineStyle(LineStyle::Solid, c.relation == graph::Relation::Equal ? 2 : 1);
        const PagePoint p = v.at(across->first), q = v.at(across->second);
        line(s, p, q);
        labels.push_back({c.label, lineColor, placesAlong(s, p, q, c.label, i)});
    }
    s.setLineStyle(LineStyle::Solid, 1);
}

void drawOverlayLines(DrawingSurface& s, const GraphOverlay& overlay, const View& v, std::vector<PendingLabel>& labels) {
    s.setLineStyle(LineStyle::Dashed, 1.5);
    for (std::size_t i = 0; i < overlay.lines.size(); ++i) {
        const GraphOverlay::Line& l = overlay.lines[i];
        const auto across = lineAcross(value(l.a1), value(l.a2), value(l.b), v);
        if (!across) continue;
        const Rgb lineColor{l.red, l.green, l.blue};
        color(s, lineColor);
        const PagePoint p = v.at(across->first), q = v.at(across->second);
        line(s, p, q);
        // A line without a label is drawn all the same. The index is shifted by one so that the
        // first overlay label does not start at the same share as the first constraint's.
        if (!l.label.empty()) labels.push_back({l.label, lineColor, placesAlong(s, p, q, l.label, i + 1)});
    }
    s.setLineStyle(LineStyle::Solid, 1);
}

void square(DrawingSurface& s, PagePoint c, double r) {
    s.fillPolygon({{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}});
}

void drawOverlayPoints(DrawingSurface& s, const GraphOverlay& overlay, const View& v) {
    color(s, kBlack);
    for (const Point& dot : overlay.dots) square(s, v.at(dot), 2.5);
    // Drawn after the dots and larger than they are, so it covers a dot at the same point.
    if (overlay.best) {
        color(s, Rgb{220, 0, 0});
        square(s, v.at(*overlay.best), 6.0);
    }
}

// The axes' numbers, written last, so that no line drawn after them runs through one.
void drawTickNumbers(DrawingSurface& s, const View& v) {
    const double axisY = v.at(DataPoint{0, std::clamp(0.0, v.y0, v.y1)}).y;
    const double axisX = v.at(DataPoint{std::clamp(0.0, v.x0, v.x1), 0}).x;
    for (double k = std::ceil(v.x0 / v.stepX); k * v.stepX <= v.x1; ++k) {
        const double x = v.at(DataPoint{k * v.stepX, 0}).x;
        const std::string text = tickNumberText(k * v.stepX, v.stepX);
        // Zero is left out here where the y axis crosses; the loop below writes it once for both
        // axes, to the lower left of the crossing.
        if (text == "0" && axisX == x) continue;
        printOnWhite(s, x - s.textWidth(text) / 2, axisY + kTickLength + 2, text, kTextHeight);
    }
    for (double k = std::ceil(v.y0 / v.stepY); k * v.stepY <= v.y1; ++k) {
        const double y = v.at(DataPoint{0, k * v.stepY}).y;
        const std::string text = tickNumberText(k * v.stepY, v.stepY);
        if (text == "0" && axisY == y) {
            printOnWhite(s, axisX - s.textWidth(text) - 5, axisY + 3, text, kTextHeight);
            continue;
        }
        printOnWhite(s, axisX - kTickLength - 3 - s.textWidth(text), y - kTextHeight / 2, text, kTextHeight);
    }
}

void drawAxes(DrawingSurface& s, const GraphScene& scene, const View& v, std::vector<PendingLabel>& labels) {
    color(s, kBlack);
    const double axisY = v.at(DataPoint{0, std::clamp(0.0, v.y0, v.y1)}).y;
    const double axisX = v.at(DataPoint{std::clamp(0.0, v.x0, v.x1), 0}).x;
    // The arrow heads stay below the outcome line above the plot.
    arrow(s, {kPlotLeft, axisY}, {kPlotRight + 14, axisY});
    arrow(s, {axisX, kPlotBottom}, {axisX, kPlotTop - kAxisOverhang});
    const std::string& xName = scene.model.names[0];
    const std::string& yName = scene.model.names[1];
    const double xWidth = s.textWidth(xName), yWidth = s.textWidth(yName);
    // Places for the names alternate between the two sides of the axis, starting at the arrow's
    // tip. The loop below adds more, 40 to 160 units back from the end of the plot.
    PendingLabel xLabel{xName, kBlack,
                        {{kPlotRight + 14 - xWidth, axisY + 6}, {kPlotRight + 14 - xWidth, axisY - kTextHeight - 6},
                         {kPlotRight - xWidth - 20, axisY + 6}, {kPlotRight - xWidth - 20, axisY - kTextHeight - 6}}};
    PendingLabel yLabel{yName, kBlack,
                        {{axisX + 8, kPlotTop - kAxisOverhang}, {axisX - yWidth - 8, kPlotTop - kAxisOverhang},
                         {axisX + 8, kPlotTop + 14}, {axisX - yWidth - 8, kPlotTop + 14}}};
    // Further back along the axis where lines cross its end.
    for (int step = 2; step <= 8; ++step) {
        const double back = 20.0 * step;
        xLabel.places.push_back({kPlotRight - xWidth - back, axisY + 6});
        xLabel.places.push_back({kPlotRight - xWidth - back, axisY - kTextHeight - 6});
        yLabel.places.push_back({axisX + 8, kPlotTop + back});
        yLabel.places.push_back({axisX - yWidth - 8, kPlotTop + back});
    }
    labels.push_back(std::move(xLabel));
    labels.push_back(std::move(yLabel));
    for (double k = std::ceil(v.x0 / v.stepX); k * v.stepX <= v.x1; ++k) {
        const double x = v.at(DataPoint{k * v.stepX, 0}).x;
        s.line(x, axisY - kTickLength, x, axisY + kTickLength);
    }
    for (double k = std::ceil(v.y0 / v.stepY); k * v.stepY <= v.y1; ++k) {
        const double y = v.at(DataPoint{0, k * v.stepY}).y;
        s.line(axisX - kTickLength, y, axisX + kTickLength, y);
    }
}

// Draws the level line through one optimal point, or through any feasible point when the objective
// is unbounded, and an arrow towards better values.
void drawObjective(DrawingSurface& s, const GraphScene& scene, const View& v, std::vector<PendingLabel>& labels) {
    const auto& o = scene.optimum;
    const double c1 = value(scene.model.c1), c2 = value(scene.model.c2);
    // With both coefficients zero there is no direction of improvement, and the length divided by
    // below would be zero.
    if ((c1 == 0 && c2 == 0) || o.kind == OptimumKind::None || o.kind == OptimumKind::Everywhere) return;
    Point through;
    if (o.kind == OptimumKind::Unbounded) {
        if (!scene.region.anyPoint) return;
        through = *scene.region.anyPoint;
    } else if (o.kind == OptimumKind::Edge) {
        // The middle of the edge is computed in rationals, so the level is exactly the optimal
        // value.
        through = {(o.points[0].x + o.points[1].x) / 2, (o.points[0].y + o.points[1].y) / 2};
    } else {
        through = o.points[0];
    }
    const double level = value(graph::objectiveAt(scene.model, through));
    if (const auto across = lineAcross(c1, c2, level, v)) {
        color(s, kLevel);
        s.setLineStyle(LineStyle::Dashed, 1.5);
        line(s, v.at(across->first), v.at(across->second));
    }
    // Perpendicular to the level line as drawn, towards a better objective.
    double dx = scene.model.sense * c1 * v.ky, dy = -scene.model.sense * c2 * v.kx;
    const double length = std::hypot(dx, dy);
    dx /= length, dy /= length;
    const PagePoint from = v.at(through);
    const PagePoint to{from.x + dx * kImproveArrow, from.y + dy * kImproveArrow};
    color(s, kImprove);
    s.setLineStyle(LineStyle::Solid, 2);
    arrow(s, from, to);
    s.setLineStyle(LineStyle::Solid, 1);
    const std::string words = scene.model.sense > 0 ? "z 增大" : "z 减小";
    labels.push_back({words, kImprove, placesAround(to, s.textWidth(words), 4)});
}

void drawOptimum(DrawingSurface& s, const GraphScene& scene, const View& v) {
    const auto& o = scene.optimum;
    color(s, kOptimum);
    s.setLineStyle(LineStyle::Solid, 5);
    // The optimum's points are among those viewOf keeps in view, so going this far from one of
    // them passes the view's edge in any direction.
    const double far = 4 * (std::abs(v.x1 - v.x0) + std::abs(v.y1 - v.y0));
    switch (o.kind) {
        case OptimumKind::Vertex:
            disc(s, v.at(o.points[0]), kOptimumRadius);
            break;
        case OptimumKind::Edge:
            line(s, v.at(o.points[0]), v.at(o.points[1]));
            break;
        case OptimumKind::Ray:
        case OptimumKind::Line: {
            const DataPoint p = valueOf(o.points[0]), u = unit(o.direction);
            // A ray starts at its point, while a line comes in from just as far on the other side.
            const DataPoint from = o.kind == OptimumKind::Ray ? p : DataPoint{p.x - u.x * far, p.y - u.y * far};
            if (const auto part = clipSegment(from, {p.x + u.x * far, p.y + u.y * far}, v))
                line(s, v.at(part->first), v.at(part->second));
            if (o.kind == OptimumKind::Ray) disc(s, v.at(o.points[0]), kOptimumRadius);
            break;
        }
        // The other kinds have no single place to mark: nothing is feasible, nothing is best, or
        // every feasible point is.
        default:
            break;
    }
    s.setLineStyle(LineStyle::Solid, 1);
}

void drawRun(DrawingSurface& s, const GraphScene& scene, const View& v, int highlighted, std::vector<PendingLabel>& labels) {
    const auto& points = scene.points;
    if (points.empty()) return;
    // Arrows in run order; a degenerate pivot stays on its point and draws none.
    color(s, kPath);
    s.setLineStyle(LineStyle::Solid, 2);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The points are compared as exact rationals, so only a true standstill is skipped, not
        // two points that merely look the same.
        if (points[i] == points[i - 1]) continue;
        const PagePoint p = v.at(points[i - 1]), q = v.at(points[i]);
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        // Dots closer than 17 units leave no room for a head between them. For dots 40 apart the
        // gaps of 6 at both ends leave an arrow 28 long.
        if (length <= 2 * kPointRadius + kArrowHead) continue;
        const double ux = (q.x - p.x) / length, uy = (q.y - p.y) / length;
        const double gap = kPointRadius + 2;
        arrow(s, {p.x + ux * gap, p.y + uy * gap}, {q.x - ux * gap, q.y - uy * gap});
    }
    s.setLineStyle(LineStyle::Solid, 1);

    // One label for each place: "表" and the numbers of every tableau standing there ("表2、3"),
    // which cannot be read as a coordinate.
    std::vector<std::pair<Point, std::string>> places;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Places stay in the order of their first visit. A run through A, B, B, C gives the labels
        // 表0, 表1、2 and 表3.
        auto found = std::find_if(places.begin(), places.end(), [&](const auto& place) { return place.first == points[i]; });
        if (found == places.end()) {
            places.emplace_back(points[i], "表" + std::to_string(i));
        } else {
            found->second += "、" + std::to_string(i);
        }
    }
    // An index outside the run, such as -1, highlights nothing.
    const bool lit = highlighted >= 0 && highlighted < static_cast<int>(points.size());
    if (lit) {
        color(s, kHighlight);
        // Painted before the dots, which then lie on top of it.
        disc(s, v.at(points[static_cast<std::size_t>(highlighted)]), kHighlightRadius);
    }
    for (const auto& [point, label] : places) {
        const PagePoint at = v.at(point);
        color(s, kPath);
        disc(s, at, kPointRadius);
        // Compared by point and not by index, so a label shared by several tableaux lights up for
        // each of them.
        const Rgb text = lit && point == points[static_cast<std::size_t>(highlighted)] ? kHighlightText : kPath;
        labels.push_back({label, text, placesAround(at, s.textWidth(label), 5)});
    }
}

}  // namespace

// Builds the scene from the model's text and the recorded run, or gives nothing when the text
// yields no graph model. The region comes before the optimum, which is computed from it. The
// remaining fields of the scene keep their defaults for the caller to set.
std::optional<GraphScene> graphSceneOf(const std::string& modelText, const RunRecord& record) {
    auto model = graph::graphModelOf(modelText);
    if (!model) return std::nullopt;
    GraphScene scene;
    scene.model = std::move(*model);
    scene.region = graph::feasibleRegion(scene.model);
    scene.optimum = graph::optimumOf(scene.model, scene.region);
    scene.points = graph::tableauPoints(record);
    return scene;
}

// Computes the view anew, so the place agrees with the picture only if the scene is the one
// drawGraph was given.
PagePoint graphPlace(const GraphScene& scene, const graph::Point& point) { return viewOf(scene).at(point); }

PageRect graphPlotArea() { return {kPlotLeft, kPlotTop, kPlotRight, kPlotBottom}; }

// The caption of the highlighted tableau, empty when the index is outside the run. Feasibility is
// tested in exact arithmetic against all the model's conditions, so a point lying just on a line
// is not misjudged through rounding.
std::string highlightCaption(const GraphScene& scene, int highlighted) {
    if (highlighted < 0 || highlighted >= static_cast<int>(scene.points.size())) return {};
    const Point& p = scene.points[static_cast<std::size_t>(highlighted)];
    const auto conditions = graph::conditionsOf(scene.model);
    const bool feasible = std::all_of(conditions.begin(), conditions.end(),
                                      [&](const graph::Constraint& c) { return graph::satisfies(c, p); });
    return "单纯形表 " + std::to_string(highlighted) + "：(" + scene.model.names[0] + ", " + scene.model.names[1] +
           ") = " + pointText(p) + "，z = " + fraction(graph::objectiveAt(scene.model, p)) +
           (feasible ? "" : "（不在可行域内）");
}

void drawGraph(const GraphScene& scene, int highlighted, DrawingSurface& target, const GraphOverlay& overlay) {
    const View view = viewOf(scene);
    target.setLineStyle(LineStyle::Solid, 1);
    // The grid goes straight to the target; what follows is drawn through the wrapper, so labels
    // need not keep clear of grid lines.
    drawGrid(target, view);
    LabelObstacles surface(target);
    std::vector<PendingLabel> labels;
    drawRegion(surface, scene, view);
    drawConstraints(surface, scene, view, labels);
    drawOverlayLines(surface, overlay, view, labels);
    drawAxes(surface, scene, view, labels);
    if (!scene.practising) {
        drawObjective(surface, scene, view, labels);
        drawOptimum(surface, scene, view);
    }
    drawOverlayPoints(surface, overlay, view);
    // Comes after the optimum, so the tableau dots stay visible on top of its thick line or disc.
    drawRun(surface, scene, view, highlighted, labels);
    drawTickNumbers(surface, view);

    color(surface, kBlack);
    printAt(surface, kTextX, kTitleY, "图解法：" + scene.model.objectiveLabel);
    const bool failed = scene.optimum.kind == OptimumKind::None || scene.optimum.kind == OptimumKind::Unbounded;
    color(surface, failed ? kOptimum : kOutcome);
    printAt(surface, kTextX, kOutcomeY, scene.practising ? kPractisingWords : outcomeText(scene));
    color(surface, kHighlightText);
    printAt(surface, kTextX, kCaptionY, highlightCaption(scene, highlighted));

    // The points' numbers first, which belong close to their points, then the lines' labels
    // and the rest.
    std::stable_partition(labels.begin(), labels.end(), [](const PendingLabel& l) { return l.text.rfind("表", 0) == 0; });
    if (scene.optimum.kind == OptimumKind::None && !scene.practising) {
        const std::string text = "无可行解：没有同时满足所有约束的点";
        const double x = (kPlotLeft + kPlotRight - surface.textWidth(text)) / 2, y = (kPlotTop + kPlotBottom) / 2;
        PendingLabel message{text, kOptimum, {}};
        // Tries the middle of the plot first, then 24 below, 24 above, 48 below and so on, moving
        // outwards until 264 above and 288 below.
        for (int step = 0; step < 12; ++step) {
            message.places.push_back({x, y - 24.0 * step});
            message.places.push_back({x, y + 24.0 * (step + 1)});
        }
        labels.push_back(std::move(message));
    }
    // Runs after all lines, points and numbers are drawn, so each label is placed with the
    // finished picture already on the surface.
    for (const PendingLabel& label : labels) {
        color(surface, label.color);
        placeLabel(surface, label.places, label.text, graphPlotArea());
    }
    color(surface, kBlack);
}

}  // namespace orv
