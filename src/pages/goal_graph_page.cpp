#include "pages/goal_graph_page.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "exact/exact_number.h"
#include "pages/label_places.h"
#include "pages/page_text.h"

namespace orv {
namespace {

using exact::Rational;

constexpr double kLeft = 70.0;
constexpr double kTop = 70.0;
constexpr double kWidth = 520.0;
constexpr double kHeight = 420.0;
constexpr double kArrow = 26.0;      // length of a deviation arrow
constexpr double kArrowHead = 6.0;
constexpr double kPointSize = 4.0;   // half the side of the run's point
constexpr double kLabelGap = 4.0;

struct Box {
    double xmin, xmax, ymin, ymax;
    PagePoint place(double x, double y) const {
        return {kLeft + (x - xmin) / (xmax - xmin) * kWidth, kTop + kHeight - (y - ymin) / (ymax - ymin) * kHeight};
    }
    PagePoint place(const graph::Point& p) const { return place(p.x.get_d(), p.y.get_d()); }
};

// The part of a1 x + a2 y = b inside the box, if any.
std::vector<graph::Point> insideBox(const graph::Constraint& c, const goal::GoalGraph& g) {
    std::vector<graph::Point> points;
    const auto add = [&](const graph::Point& p) {
        if (p.x < g.xmin || p.x > g.xmax || p.y < g.ymin || p.y > g.ymax) return;
        if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
    };
    if (sgn(c.a2) != 0) {
        for (const Rational& x : {g.xmin, g.xmax}) add({x, (c.b - c.a1 * x) / c.a2});
    }
    if (sgn(c.a1) != 0) {
        for (const Rational& y : {g.ymin, g.ymax}) add({(c.b - c.a2 * y) / c.a1, y});
    }
    if (points.size() > 2) {
        std::sort(points.begin(), points.end(), [](const graph::Point& p, const graph::Point& q) {
            return p.x != q.x ? p.x < q.x : p.y < q.y;
        });
        points = {points.front(), points.back()};
    }
    return points;
}

// A small filled square: a region that has shrunk to a point, and the run's point.
void square(DrawingSurface& surface, PagePoint c) {
    surface.fillPolygon({{c.x - kPointSize, c.y - kPointSize}, {c.x + kPointSize, c.y - kPointSize},
                         {c.x + kPointSize, c.y + kPointSize}, {c.x - kPointSize, c.y + kPointSize}});
}

void fillRegion(DrawingSurface& surface, const Box& box, const std::vector<graph::Point>& region, int r, int g, int b) {
    surface.setDrawingColor(r, g, b);
    std::vector<PagePoint> corners;
    for (const auto& p : region) corners.push_back(box.place(p));
    if (corners.size() >= 3) {
        surface.fillPolygon(corners);
    } else if (corners.size() == 2) {
        surface.setLineStyle(LineStyle::Solid, 5.0);
        surface.line(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
        surface.setLineStyle(LineStyle::Solid, 1.0);
    } else if (corners.size() == 1) {
        square(surface, corners[0]);
    }
}

// A label still to be placed, once every line and arrow is drawn.
struct PendingLabel {
    std::string text;
    std::vector<PagePoint> places;
};

// Draws the arrow from `from` along (dx, dy) and gives its label's places: beyond its tip first,
// then round the tip, never on the arrow head.
PendingLabel arrow(DrawingSurface& surface, PagePoint from, double dx, double dy, const std::string& label) {
    const PagePoint to{from.x + dx * kArrow, from.y + dy * kArrow};
    surface.line(from.x, from.y, to.x, to.y);
    // The head: two short strokes back from the tip, at right angles to each other.
    surface.line(to.x, to.y, to.x - (dx - dy) * kArrowHead, to.y - (dy + dx) * kArrowHead);
    surface.line(to.x, to.y, to.x - (dx + dy) * kArrowHead, to.y - (dy - dx) * kArrowHead);
    const double width = surface.textWidth(label);
    PendingLabel pending{label, {}};
    for (const double gap : {kLabelGap, 3 * kLabelGap, 6 * kLabelGap}) {
        // The box's middle on the arrow's line, beyond the tip.
        const double reach = gap + std::abs(dx) * width / 2 + std::abs(dy) * kLabelTextHeight / 2;
        pending.places.push_back({to.x + dx * reach - width / 2, to.y + dy * reach - kLabelTextHeight / 2});
    }
    const std::vector<PagePoint> around = placesAround(to, width, kLabelGap + 2);
    pending.places.insert(pending.places.end(), around.begin(), around.end());
    return pending;
}

// A step of 1, 2 or 5 times a power of ten that cuts `span` into at most eight parts.
double tickStep(double span) {
    if (!(span > 0)) return 1.0;
    const double raw = span / 8.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    return 10.0 * power;
}

// How far a is from the segment pq on the page.
double distanceToSegment(PagePoint a, PagePoint p, PagePoint q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double squared = dx * dx + dy * dy;
    const double t = squared == 0.0 ? 0.0 : std::clamp(((a.x - p.x) * dx + (a.y - p.y) * dy) / squared, 0.0, 1.0);
    return std::hypot(a.x - (p.x + t * dx), a.y - (p.y + t * dy));
}

// Where along pq the two deviation arrows start. The middle unless another line of the model runs
// close by there: goal lines often meet near the middle of the picture, and an arrow or its d-/d+
// drawn across another line cannot be read. Then the place along pq whose arrow tips lie farthest
// from the others: the other lines, the axes and the arrows drawn before.
PagePoint arrowFoot(PagePoint p, PagePoint q, double nx, double ny, const std::vector<std::pair<PagePoint, PagePoint>>& others) {
    constexpr double kClear = 2.0 * kArrow;
    PagePoint best{};
    double bestClearance = -1.0;
    for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.12, 0.88}) {
        const PagePoint foot{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
        double clearance = kClear;
        for (const double side : {1.0, -1.0}) {
            // The tip and the label's middle, a little beyond the tip.
            for (const double reach : {kArrow, kArrow + 3.0 * kLabelGap}) {
                const PagePoint at{foot.x + side * nx * reach, foot.y + side * ny * reach};
                for (const auto& [a, b] : others) clearance = std::min(clearance, distanceToSegment(at, a, b));
            }
        }
        for (const auto& [a, b] : others) clearance = std::min(clearance, distanceToSegment(foot, a, b));
        if (clearance >= kClear) return foot;
        if (clearance > bestClearance) {
            bestClearance = clearance;
            best = foot;
        }
    }
    return best;
}

}  // namespace

void drawGoalGraphPage(const goal::GoalRun& run, const goal::GoalGraph& g, int levels, DrawingSurface& target) {
    const bool last = levels >= static_cast<int>(g.conditions.size());
    target.setStateLabel(levels == 0 ? std::string("图解法：硬约束") : "图解法：P" + integerText(levels));
    const Box box{g.xmin.get_d(), g.xmax.get_d(), g.ymin.get_d(), g.ymax.get_d()};
    LabelObstacles surface(target);
    std::vector<PendingLabel> labels;

    const std::vector<graph::Point> region = goal::regionAfter(g, levels);
    // What the level leaves: an area, or what it has shrunk to.
    const std::string left = region.size() == 1 ? "深色的点" : region.size() == 2 ? "深色的线段" : "深色部分";
    const std::string title = levels == 0 ? std::string("只看硬约束和变量的符号：阴影为可行域")
                                          : "在上一步的区域中使P" + integerText(levels) + "的达成值最小（为" +
                                                run.achievement[static_cast<std::size_t>(levels - 1)] + "）：" + left;
    printAt(surface, kLeft, kTop - 50.0, title);

    if (levels > 0) fillRegion(surface, box, goal::regionAfter(g, levels - 1), 225, 232, 245);
    fillRegion(surface, box, region, 120, 160, 225);

    // The axes where the box holds them, a tick at every step of both, their names at their ends.
    surface.setDrawingColor(0, 0, 0);
    const PagePoint origin = box.place(std::clamp(0.0, box.xmin, box.xmax), std::clamp(0.0, box.ymin, box.ymax));
    surface.line(kLeft, origin.y, kLeft + kWidth, origin.y);
    surface.line(origin.x, kTop, origin.x, kTop + kHeight);
    const double stepX = tickStep(box.xmax - box.xmin), stepY = tickStep(box.ymax - box.ymin);
    std::vector<std::pair<PagePoint, std::string>> ticks;  // where each number goes, written last
    for (double k = std::ceil(box.xmin / stepX - 1e-9); k * stepX <= box.xmax + 1e-9 * stepX; ++k) {
        const PagePoint at = box.place(k * stepX, std::clamp(0.0, box.ymin, box.ymax));
        surface.line(at.x, origin.y - 3.0, at.x, origin.y + 3.0);
        const std::string text = tickNumberText(k * stepX, stepX);
        if (text == "0" && at.x == origin.x) continue;
        ticks.push_back({{at.x - surface.textWidth(text) / 2, origin.y + 5.0}, text});
    }
    for (double k = std::ceil(box.ymin / stepY - 1e-9); k * stepY <= box.ymax + 1e-9 * stepY; ++k) {
        const PagePoint at = box.place(std::clamp(0.0, box.xmin, box.xmax), k * stepY);
        surface.line(origin.x - 3.0, at.y, origin.x + 3.0, at.y);
        const std::string text = tickNumberText(k * stepY, stepY);
        ticks.push_back({{origin.x - surface.textWidth(text) - 6.0, at.y - kLabelTextHeight / 2 + (text == "0" ? 8.0 : 0.0)},
                         text});
    }
    labels.push_back({"x1", {{kLeft + kWidth + kLabelGap, origin.y - 8.0}, {kLeft + kWidth + kLabelGap, origin.y - 24.0},
                             {kLeft + kWidth + kLabelGap, origin.y + 6.0}}});
    labels.push_back({"x2", {{origin.x + kLabelGap, kTop - 20.0}, {origin.x - 20.0, kTop - 20.0}, {origin.x + 2 * kLabelGap, kTop}}});

    // Each line's ends inside the box, none for a line that misses it.
    std::vector<std::optional<std::pair<PagePoint, PagePoint>>> drawn;
    for (const goal::GoalLine& line : g.lines) {
        const std::vector<graph::Point> ends = insideBox(line.line, g);
        drawn.push_back(ends.size() < 2 ? std::nullopt : std::optional(std::pair(box.place(ends[0]), box.place(ends[1]))));
    }
    std::vector<std::pair<PagePoint, PagePoint>> arrows;  // the pairs of deviation arrows drawn so far
    for (std::size_t k = 0; k < g.lines.size(); ++k) {
        const goal::GoalLine& line = g.lines[k];
        if (!drawn[k]) continue;
        const auto [p, q] = *drawn[k];
        surface.setDrawingColor(line.goal > 0 ? 40 : 0, line.goal > 0 ? 90 : 0, line.goal > 0 ? 40 : 0);
        surface.setLineStyle(line.goal > 0 ? LineStyle::Dashed : LineStyle::Solid, line.goal > 0 ? 1.5 : 2.0);
        surface.line(p.x, p.y, q.x, q.y);
        surface.setLineStyle(LineStyle::Solid, 1.0);
        const std::string name = line.goal > 0 ? "d" + integerText(line.goal) : line.line.label;
        // A hard line is named near its first end, a goal line near its other: the labels of lines
        // that meet on an axis stay apart. Along the line from there where that place is taken.
        const PagePoint from = line.goal > 0 ? q : p, to = line.goal > 0 ? p : q;
        PendingLabel label{name, {}};
        for (const double share : {0.0, 0.06, 0.12, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8}) {
            const PagePoint at{from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
            for (const PagePoint place : {PagePoint{at.x + kLabelGap, at.y - 8.0}, PagePoint{at.x + kLabelGap, at.y - kLabelTextHeight - 4.0},
                                          PagePoint{at.x - surface.textWidth(name) - kLabelGap, at.y - 8.0},
                                          PagePoint{at.x + kLabelGap, at.y + 4.0}})
                label.places.push_back(place);
        }
        labels.push_back(std::move(label));
        if (line.goal == 0) continue;
        // d+ measures the side where a1 x1 + a2 x2 grows, d- the other: the line's normal on screen.
        const double nx = line.line.a1.get_d() / (box.xmax - box.xmin);
        const double ny = -line.line.a2.get_d() / (box.ymax - box.ymin);
        const double length = std::hypot(nx, ny);
        if (length == 0.0) continue;
        // The axes count too: a label under the x1 axis is as hard to read as one across a line.
        std::vector<std::pair<PagePoint, PagePoint>> others{{{kLeft, origin.y}, {kLeft + kWidth, origin.y}},
                                                            {{origin.x, kTop}, {origin.x, kTop + kHeight}}};
        for (std::size_t o = 0; o < drawn.size(); ++o) {
            if (o != k && drawn[o]) others.push_back(*drawn[o]);
        }
        others.insert(others.end(), arrows.begin(), arrows.end());
        const PagePoint foot = arrowFoot(p, q, nx / length, ny / length, others);
        arrows.emplace_back(PagePoint{foot.x - nx / length * kArrow, foot.y - ny / length * kArrow},
                            PagePoint{foot.x + nx / length * kArrow, foot.y + ny / length * kArrow});
        labels.push_back(arrow(surface, foot, nx / length, ny / length, name + "+"));
        labels.push_back(arrow(surface, foot, -nx / length, -ny / length, name + "-"));
    }

    surface.setDrawingColor(0, 0, 0);
    std::string words;
    if (region.empty()) words = "区域为空：硬约束互相矛盾，没有可行解。";
    else if (region.size() == 1) words = "剩下一个点。";
    else if (region.size() == 2) words = "剩下一条线段。";
    else words = "剩下一个区域。";
    std::optional<PendingLabel> point;
    if (last && g.solution && !region.empty()) {
        surface.setDrawingColor(255, 0, 0);
        const PagePoint s = box.place(*g.solution);
        square(surface, s);
        const std::string text = "(" + exact::fractionText(g.solution->x) + ", " + exact::fractionText(g.solution->y) + ")";
        point = PendingLabel{text, placesAround(s, surface.textWidth(text), kLabelGap * 2)};
        words += "它就是满意解的集合；单纯形法得到的是其中的" + text + "。";
        surface.setDrawingColor(0, 0, 0);
    }
    printAt(surface, kLeft, kTop + kHeight + 30.0, words);

    // The axes' numbers over every line, then each label where it meets nothing: the run's point
    // first, which belongs close to its point.
    for (const auto& [at, text] : ticks) printOnWhite(surface, at.x, at.y, text, kLabelTextHeight);
    const PageRect within{kLeft - 60.0, kTop - 30.0, kLeft + kWidth + 60.0, kTop + kHeight + 24.0};
    if (point) {
        surface.setDrawingColor(255, 0, 0);
        placeLabel(surface, point->places, point->text, within);
        surface.setDrawingColor(0, 0, 0);
    }
    for (const PendingLabel& label : labels) placeLabel(surface, label.places, label.text, within);
}

}  // namespace orv
