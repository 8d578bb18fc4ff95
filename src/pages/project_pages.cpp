/*
 * Draws the pages of a project run on a surface: the activity network with its event times, the
 * tables, the Gantt chart and PERT's probability curve. drawProjectPage clears the surface and
 * hands the page to its drawer. The network pages differ only in the marks and the caption they
 * prepare; networkGeometry computes the layout once for drawing and once more for the caption's
 * width, and the same geometry serves to find the activity under a click. Within the network the
 * order matters: lines and circles go down first and are recorded as obstacles, then the events'
 * marks, then the arcs' labels look for free places.
 */
#include "pages/project_pages.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <numbers>

#include "pages/label_places.h"
#include "pages/page_text.h"
#include "project/project_text.h"

namespace orv {
namespace {

using namespace orv::project;

// An index for the vectors. A negative number would turn into a huge one, so callers pass only
// numbers from 0 up; marks.current is compared with an event, not used as an index.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

struct Rgb {
    int r, g, b;
};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kBlue{0, 70, 170};
constexpr Rgb kGrey{110, 110, 110};
constexpr Rgb kBar{60, 90, 150};
constexpr Rgb kShade{205, 222, 250};

void color(DrawingSurface& s, Rgb c) { s.setDrawingColor(c.r, c.g, c.b); }

constexpr double kTextHeight = kLabelTextHeight;
constexpr double kLineStep = 20;
// The network: room above the first row for the events' marks, the gaps between columns and
// rows, the least radius of an event's circle, the arrow heads.
constexpr double kMarkRoom = 64;
constexpr double kLeastColumnGap = 120;
constexpr double kRowGap = 120;
constexpr double kBendGap = 40;  // a long arc's bend between two rows, in a large network
constexpr int kEvenRows = 12;     // columns of this many rows at most keep every row's room
constexpr double kLeastRadius = 15;
constexpr int kCircleSides = 48;
constexpr double kArrowLength = 10;
constexpr double kArrowHalfWidth = 4;
constexpr double kMarkPad = 4;
constexpr double kCriticalWidth = 3;
constexpr double kDecidingWidth = 2.5;
// How near a click must come to an arc to pick its activity.
constexpr double kPickDistance = 6;

// The widest name or duration among the activities. networkGeometry widens its columns by it,
// since both texts are printed along the arcs between two columns.
double widestLabel(const ProjectRun& run, const DrawingSurface& s) {
    double widest = 0;
    for (const Activity& a : run.model.activities) {
        widest = std::max({widest, s.textWidth(a.name), s.textWidth(numberText(a.duration))});
    }
    return widest;
}

// One radius for the whole network, taken from its widest event number. The number's box fits in a
// circle of half its diagonal, hence the hypot of half the width and half the height; the
// clearance and 2 more keep the text off the ring.
double radiusOf(const ProjectRun& run, const DrawingSurface& s) {
    double widest = 0;
    for (int e = 0; e < run.network.events(); ++e) widest = std::max(widest, s.textWidth(eventText(run.network, e)));
    return std::max(kLeastRadius, std::hypot(widest / 2, kTextHeight / 2) + kLabelClearance + 2);
}

// The point `distance` along the way from one point to the other: from (0, 0) towards (30, 40) by
// 10 it is (6, 8). The distance is not cut to the segment, so a longer one runs past `to`. Two
// equal points have no direction and give `from` back, which avoids a division by zero.
PagePoint towards(PagePoint from, PagePoint to, double distance) {
    const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
    if (length == 0) return from;
    return {from.x + dx / length * distance, from.y + dy / length * distance};
}

double distanceToSegment(PagePoint p, PagePoint a, PagePoint b) {
    // `length` is the squared length here, which is what the projection below divides by.
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a share of the segment, held within its ends. For the
    // segment (0, 0) to (10, 0), the point (13, 4) has t = 1.3, cut to 1, and a distance of 5 from
    // the end; without the cut it would be 4 from the endless line. A segment of no length is
    // measured from its one point.
    const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// A polygon of kCircleSides corners, 7.5 degrees apart. At a radius of 15 its sides leave the true
// circle by about 0.03, too little to see.
std::vector<PagePoint> circlePoints(PagePoint centre, double radius) {
    std::vector<PagePoint> points;
    for (int i = 0; i < kCircleSides; ++i) {
        const double a = 2 * std::numbers::pi * i / kCircleSides;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

// An event's circle: a ring filled in the drawing colour, white inside, smooth on every surface.
// Labels keep clear of its box.
void ring(LabelObstacles& s, PagePoint centre, double radius, double width, Rgb colour) {
    color(s, colour);
    // The ring is the difference of two fills: a radius of 15 and a width of 2.5 give a disc of
    // 16.25 with a white one of 13.75 on it.
    s.fillPolygon(circlePoints(centre, radius + width / 2));
    // The drawing colour stays white after this, so whoever draws next must set its own.
    color(s, {255, 255, 255});
    s.fillPolygon(circlePoints(centre, radius - width / 2));
    s.keepClear({centre.x - radius - width / 2, centre.y - radius - width / 2, centre.x + radius + width / 2, centre.y + radius + width / 2});
}

void rectangle(DrawingSurface& s, const PageRect& r) {
    s.line(r.left, r.top, r.right, r.top);
    s.line(r.right, r.top, r.right, r.bottom);
    s.line(r.right, r.bottom, r.left, r.bottom);
    s.line(r.left, r.bottom, r.left, r.top);
}

void printCentred(DrawingSurface& s, double x, double width, double y, const std::string& text) {
    printAt(s, x + (width - s.textWidth(text)) / 2, y, text);
}

// --- The events' marks: tE in a box, tL in a triangle ------------------------------------------

// A box round a text, the text's width plus padding.
PageRect boxFor(double width, PagePoint bottomRight) {
    // The caller gives the bottom right corner and the box grows up and left from it, by the text
    // and a padding on both sides.
    return {bottomRight.x - width - 2 * kMarkPad, bottomRight.y - kTextHeight - 2 * kMarkPad, bottomRight.x, bottomRight.y};
}

// A triangle, apex up, whose sides keep clear of the text inside it: the text stands on the base
// and its top corners are as far inside the sides as the padding.
struct Triangle {
    // `bounds` is the box round the whole triangle, used for its size and to keep labels off it.
    PageRect bounds;
    PagePoint apex, left, right;
    // The top left corner of a text of the width the triangle was made for. A narrower text is
    // centred on the apex instead and takes only its y from here.
    PagePoint textAt;
};

Triangle triangleFor(double width, PagePoint bottomLeft) {
    // The smallest such triangle is twice as high as the text's top above the base and, at that
    // top, half as wide as its base; the gap beside the text's corners grows until the slanted
    // sides keep the labels' clearance from it.
    const double rise = kTextHeight + kMarkPad;
    const double height = 2 * rise;
    double gap = kMarkPad;
    double halfBase = 0;
    while (true) {
        // At the height of the text's top, half way up, the triangle is half as wide as its base,
        // so half the base is twice the half text plus the gap. A text 16 wide with a gap of 4
        // gives 24, a base of 48.
        halfBase = 2 * (width / 2 + gap);
        // The gap is measured level; times height over the slanted side's length it becomes the
        // true distance from the text's corner to that side. The distance grows with the gap but
        // stays below `rise`, so the loop ends only while kLabelClearance + 1 is less than `rise`.
        // Raising the clearance needs a check of this.
        if (gap * height / std::hypot(height, halfBase) >= kLabelClearance + 1) break;
        gap += 0.5;
    }
    Triangle t;
    t.left = bottomLeft;
    t.right = {bottomLeft.x + 2 * halfBase, bottomLeft.y};
    t.apex = {bottomLeft.x + halfBase, bottomLeft.y - height};
    t.bounds = {t.left.x, t.apex.y, t.right.x, t.left.y};
    t.textAt = {t.apex.x - width / 2, bottomLeft.y - rise};
    return t;
}

// Draws an event's marks where they meet nothing drawn: above the circle, else below, left or
// right of it.
void drawMarks(LabelObstacles& s, PagePoint centre, double radius, const std::optional<std::string>& early,
               const std::optional<std::string>& late) {
    // An absent text means no mark at all, while an empty one means a mark drawn blank; the two
    // must not be confused.
    if (!early && !late) return;
    // An empty mark, which a student is to fill, is as wide as two digits.
    const double earlyWidth = early ? std::max(s.textWidth(*early), s.textWidth(std::string("00"))) : 0;
    const double lateWidth = late ? std::max(s.textWidth(*late), s.textWidth(std::string("00"))) : 0;
    // Both marks are first built at the origin just for their sizes; they are built again once the
    // place is chosen.
    const PageRect box0 = boxFor(earlyWidth, {0, 0});
    const Triangle triangle0 = triangleFor(lateWidth, {0, 0});
    const double boxWidth = early ? box0.right - box0.left : 0;
    const double triangleWidth = late ? triangle0.bounds.right - triangle0.bounds.left : 0;
    // The two stand on a common base line, so the taller one sets the height of the pair.
    const double height = std::max(early ? box0.bottom - box0.top : 0.0, late ? triangle0.bounds.bottom - triangle0.bounds.top : 0.0);
    const double gap = early && late ? 4 : 0;
    const double width = boxWidth + gap + triangleWidth;
    // Candidate bottom-left corners of the pair, nearest first.
    std::vector<PagePoint> places;
    // Each round tries the six directions a little farther out. A place is the pair's bottom left
    // corner, which is why the one below adds the height: with a radius of 15 and a height of 30
    // its base line is 49 under the centre, its top 4 under the circle.
    for (const double far : {0.0, 8.0, 18.0, 30.0}) {
        places.push_back({centre.x - width / 2, centre.y - radius - 4 - far});                   // above
        places.push_back({centre.x - width - radius * 0.6 - far, centre.y - radius * 0.6 - far});  // above left
        places.push_back({centre.x + radius * 0.6 + far, centre.y - radius * 0.6 - far});          // above right
        places.push_back({centre.x - width / 2, centre.y + radius + 4 + height + far});           // below
        places.push_back({centre.x - width - radius - 4 - far, centre.y + height / 2});           // left
        places.push_back({centre.x + radius + 4 + far, centre.y + height / 2});                   // right
    }
    std::optional<PagePoint> best;
    int fewest = 0;
    for (const PagePoint& p : places) {
        const int count = s.conflicts(PageRect{p.x, p.y - height, p.x + width, p.y});
        // Only a strictly smaller count replaces the best, so among equals the earlier and nearer
        // place wins. If no place is free, the one with the fewest conflicts is used and the marks
        // are still drawn.
        if (!best || count < fewest) best = p, fewest = count;
        if (count == 0) break;
    }
    const PagePoint p = *best;
    if (early) {
        const PageRect box = boxFor(earlyWidth, {p.x + boxWidth, p.y});
        rectangle(s, box);
        // Marks drawn later, and the arcs' labels, then avoid this box.
        s.keepClear(box);
        if (!early->empty()) printAt(s, box.left + kMarkPad + (earlyWidth - s.textWidth(*early)) / 2, box.top + kMarkPad, *early);
    }
    if (late) {
        const Triangle t = triangleFor(lateWidth, {p.x + boxWidth + gap, p.y});
        s.line(t.left.x, t.left.y, t.right.x, t.right.y);
        s.line(t.right.x, t.right.y, t.apex.x, t.apex.y);
        s.line(t.apex.x, t.apex.y, t.left.x, t.left.y);
        // The whole bounding box is kept clear, including the empty corners beside the apex.
        s.keepClear(t.bounds);
        if (!late->empty()) printAt(s, t.apex.x - s.textWidth(*late) / 2, t.textAt.y, *late);
    }
}

// The places for an arc's label on one side of its longest segment, nearest the middle first.
std::vector<PagePoint> labelPlaces(PagePoint p, PagePoint q, double width, bool above) {
    std::vector<PagePoint> places;
    const double dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
    // A segment without length has no normal, so it offers no places.
    if (length == 0) return places;
    // The normal pointing up the page (or down, for the label below).
    double nx = dy / length, ny = -dx / length;
    // Page y grows downwards, so the normal that points up has a negative ny. On a vertical
    // segment ny is zero and neither side is up: the two labels still get opposite sides, and
    // which is which follows the segment's direction.
    if (ny > 0) nx = -nx, ny = -ny;
    if (!above) nx = -nx, ny = -ny;
    // All seven spots along the segment are tried at the smallest gap before the label moves
    // farther from the line.
    for (const double gap : {3.0, 7.0, 12.0}) {
        for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.22, 0.78}) {
            const PagePoint m{p.x + dx * t, p.y + dy * t};
            // The box's centre off the line by the gap plus half the box in the normal's direction.
            const double reach = gap + std::abs(nx) * width / 2 + std::abs(ny) * kTextHeight / 2;
            // The places are top left corners, hence half the box taken off its centre.
            places.push_back({m.x + nx * reach - width / 2, m.y + ny * reach - kTextHeight / 2});
        }
    }
    return places;
}

}  // namespace

// The pages in reading order, six for a run with fixed durations. Three-time estimates add one
// page before them and one after, and only then does the run hold what those two pages draw.
std::vector<ProjectPage> projectPagesOf(const ProjectRun& run) {
    std::vector<ProjectPage> pages;
    if (run.pert()) pages.push_back(ProjectPage::Estimates);
    for (const ProjectPage page : {ProjectPage::Network, ProjectPage::Forward, ProjectPage::Backward, ProjectPage::Table,
                                   ProjectPage::Critical, ProjectPage::Gantt}) {
        pages.push_back(page);
    }
    if (run.pert()) pages.push_back(ProjectPage::Probability);
    return pages;
}

std::string projectPageTitle(ProjectPage page) {
    switch (page) {
        case ProjectPage::Estimates: return "三时估计（PERT）";
        case ProjectPage::Network: return "双代号网络图";
        case ProjectPage::Forward: return "事件最早时间（顺推）";
        case ProjectPage::Backward: return "事件最迟时间（逆推）";
        case ProjectPage::Table: return "工作时间参数表";
        case ProjectPage::Critical: return "关键路线";
        case ProjectPage::Gantt: return "横道图";
        case ProjectPage::Probability: return "完工概率（PERT）";
    }
    return {};
}

std::string projectPageWords(const ProjectRun& run, ProjectPage page) {
    switch (page) {
        case ProjectPage::Estimates: return estimateWords(run);
        case ProjectPage::Network: return networkWords(run);
        case ProjectPage::Forward: return forwardWords(run);
        case ProjectPage::Backward: return backwardWords(run);
        case ProjectPage::Table: return tableWords(run);
        case ProjectPage::Critical: return criticalWords(run);
        case ProjectPage::Gantt: return ganttWords(run);
        case ProjectPage::Probability: return probabilityWords(run);
    }
    return {};
}

// The layout follows from the run and the surface's text widths alone, so two calls with the same
// pair agree. Drawing and picking depend on that.
NetworkGeometry networkGeometry(const ProjectRun& run, const DrawingSurface& surface) {
    const Network& network = run.network;
    NetworkGeometry g;
    g.radius = radiusOf(run, surface);
    // Room for a circle's radius at each end, the arrow head, the widest label and 40 to spare.
    // With a radius of 15 and labels 30 wide that is 110, so the least gap of 120 holds; labels 60
    // wide make it 140.
    const double columnGap = std::max(kLeastColumnGap, 2 * g.radius + kArrowLength + widestLabel(run, surface) + 40);
    // Down each column its events and the bends of the arcs that pass it, each a row; in a large
    // network a bend takes less room than an event, so that many long arcs do not make the
    // picture a tall strip. Each column is centred on the middle of the tallest.
    const int mostRows = network.columnRows.empty() ? 1 : *std::max_element(network.columnRows.begin(), network.columnRows.end());
    const double bendGap = mostRows > kEvenRows ? kBendGap : kRowGap;
    std::vector<std::vector<double>> rowY(network.columnRows.size());
    for (std::size_t c = 0; c < rowY.size(); ++c) rowY[c].assign(at(network.columnRows[c]), 0);
    // A row that is not marked here holds a bend of a passing arc.
    std::vector<std::vector<bool>> isEvent(rowY.size());
    for (std::size_t c = 0; c < rowY.size(); ++c) isEvent[c].assign(rowY[c].size(), false);
    for (const Place& p : network.places) isEvent[at(p.column)][at(p.row)] = true;
    double tallest = 0;
    for (std::size_t c = 0; c < rowY.size(); ++c) {
        for (std::size_t r = 1; r < rowY[c].size(); ++r) {
            const auto half = [bendGap](bool event) { return (event ? kRowGap : bendGap) / 2; };
            // Two neighbouring rows stand apart by half the room of each. Two events are 120
            // apart; in a large network an event and a bend are 80 apart and two bends 40.
            rowY[c][r] = rowY[c][r - 1] + half(isEvent[c][r - 1]) + half(isEvent[c][r]);
        }
        if (!rowY[c].empty()) tallest = std::max(tallest, rowY[c].back());
    }
    // The middle is set so that the first row of the tallest column keeps kMarkRoom above its
    // circle, below the page's header.
    const double middle = kPageTop + kMarkRoom + g.radius + tallest / 2;
    const auto placeOf = [&](const Place& p) {
        const auto& column = rowY[at(p.column)];
        // Subtracting half the column's own height centres it on the middle. back() needs a column
        // with a row in it, which holds since the place itself is one of its rows.
        return PagePoint{kPageLeft + kMarkRoom + g.radius + p.column * columnGap, middle - column.back() / 2 + column[at(p.row)]};
    };
    // The centres keep the order of network.places, and the rest of the code looks them up by
    // event number.
    for (const Place& p : network.places) g.centres.push_back(placeOf(p));
    for (std::size_t k = 0; k < network.arcs.size(); ++k) {
        const Arc& arc = network.arcs[k];
        // An arc runs from centre to centre through its bends; both ends are then pulled back to
        // the circles' edges.
        std::vector<PagePoint> points{g.centres[at(arc.tail)]};
        for (const Place& bend : network.bends[k]) points.push_back(placeOf(bend));
        points.push_back(g.centres[at(arc.head)]);
        points.front() = towards(points[0], points[1], g.radius);
        // On an arc without bends the point before the last is the start already moved. It still
        // lies on the same line, so the direction is right: centres 120 apart with a radius of 15
        // give a line from 15 to 105.
        points.back() = towards(points.back(), points[points.size() - 2], g.radius);
        g.arcs.push_back(std::move(points));
    }
    for (const PagePoint& c : g.centres) {
        // The picture reaches past the outermost circles by the room for marks, which may be
        // placed right of an event or below it.
        g.right = std::max(g.right, c.x + g.radius + kMarkRoom);
        g.bottom = std::max(g.bottom, c.y + g.radius + kMarkRoom);
    }
    return g;
}

// The geometry must come from the same run, since its arcs are matched with the network's by
// index. Nothing within kPickDistance gives no activity.
std::optional<int> NetworkGeometry::activityAt(const ProjectRun& run, PagePoint point) const {
    std::optional<int> nearest;
    double best = kPickDistance;
    for (std::size_t k = 0; k < arcs.size(); ++k) {
        const Arc& arc = run.network.arcs[k];
        // A dummy arc stands for no activity, so a click on it falls through to a real arc near
        // enough, if there is one.
        if (arc.dummy()) continue;
        for (std::size_t s = 0; s + 1 < arcs[k].size(); ++s) {
            const double d = distanceToSegment(point, arcs[k][s], arcs[k][s + 1]);
            // Equal distances go to the later arc, and a click exactly kPickDistance away still
            // counts.
            if (d <= best) best = d, nearest = arc.activity;
        }
    }
    return nearest;
}

double drawNetwork(const ProjectRun& run, const NetworkMarks& marks, DrawingSurface& target) {
    const Network& network = run.network;
    const NetworkGeometry g = networkGeometry(run, target);
    // From here on the drawing goes through this wrapper, which keeps account of what is drawn so
    // that marks and labels can ask for conflicts.
    LabelObstacles s(target);
    // Lines first: the arcs, their heads, the circles; the texts after them, clear of every line.
    for (std::size_t k = 0; k < network.arcs.size(); ++k) {
        const Arc& arc = network.arcs[k];
        // The lists of marked arcs may be left empty or short: an arc past their end is simply not
        // marked.
        const bool red = k < marks.redArcs.size() && marks.redArcs[k];
        const bool blue = k < marks.blueArcs.size() && marks.blueArcs[k];
        color(s, red ? kRed : blue ? kBlue : arc.dummy() ? kGrey : kBlack);
        // Red wins over blue in both colour and width. A dummy stays dashed even when it is
        // critical, so it can still be told from an activity.
        s.setLineStyle(arc.dummy() ? LineStyle::Dashed : LineStyle::Solid, red ? kCriticalWidth : blue ? kDecidingWidth : 1);
        const auto& points = g.arcs[k];
        // The last segment stops at the arrow head's base.
        const PagePoint tip = points.back();
        // With a thick line, running on to the tip would blunt the point of the head.
        const PagePoint base = towards(tip, points[points.size() - 2], kArrowLength);
        for (std::size_t p = 0; p + 1 < points.size(); ++p) {
            const PagePoint to = p + 2 == points.size() ? base : points[p + 1];
            s.line(points[p].x, points[p].y, to.x, to.y);
        }
        // Back to a plain line before the head and whatever follows, or the next shapes would
        // inherit dashes or width.
        s.setLineStyle(LineStyle::Solid, 1);
        const double dx = tip.x - base.x, dy = tip.y - base.y, length = std::hypot(dx, dy);
        if (length > 0) {
            // The normal scaled to half the head's width gives the two corners at the base: a
            // triangle 10 long and 8 wide.
            const double nx = -dy / length * kArrowHalfWidth, ny = dx / length * kArrowHalfWidth;
            s.fillPolygon({tip, {base.x + nx, base.y + ny}, {base.x - nx, base.y - ny}});
        }
    }
    for (int e = 0; e < network.events(); ++e) {
        const bool current = e == marks.current;
        ring(s, g.centres[at(e)], g.radius, current ? kDecidingWidth : 1.2, current ? kBlue : kBlack);
    }
    // Needed because the last ring left the colour white; the numbers would vanish on the white
    // discs.
    color(s, kBlack);
    for (int e = 0; e < network.events(); ++e) {
        const std::string number = eventText(network, e);
        printAt(s, g.centres[at(e)].x - s.textWidth(number) / 2, g.centres[at(e)].y - kTextHeight / 2, number);
    }
    // Three cases: no list gives no mark, a list without a value for this event gives a blank
    // mark, and a value gives its number. Practice pages use the blank ones as the places still to
    // fill.
    const auto markText = [](const auto& list, int e) -> std::optional<std::string> {
        if (!list) return std::nullopt;
        const auto& value = (*list)[at(e)];
        return value ? numberText(*value) : std::string();
    };
    // The events' marks from the start, where the arcs leave most room.
    for (int e = 0; e < network.events(); ++e) {
        color(s, e == marks.current ? kBlue : kBlack);
        drawMarks(s, g.centres[at(e)], g.radius, markText(marks.early, e), markText(marks.late, e));
    }
    // Each activity's name above its arc's longest segment, its duration below.
    const PageRect area{0, kPageTop, g.right + 400, g.bottom + 400};
    for (std::size_t k = 0; k < network.arcs.size(); ++k) {
        const Arc& arc = network.arcs[k];
        if (arc.dummy()) continue;
        const auto& points = g.arcs[k];
        std::size_t longest = 0;
        for (std::size_t p = 0; p + 1 < points.size(); ++p) {
            // The comparison is strict, so the first of several equally long segments carries the
            // label.
            if (std::hypot(points[p + 1].x - points[p].x, points[p + 1].y - points[p].y) >
                std::hypot(points[longest + 1].x - points[longest].x, points[longest + 1].y - points[longest].y)) {
                longest = p;
            }
        }
        const bool red = k < marks.redArcs.size() && marks.redArcs[k];
        color(s, red ? kRed : kBlack);
        const std::string name = run.model.activities[at(arc.activity)].name;
        const std::string duration = numberText(run.model.activities[at(arc.activity)].duration);
        placeLabel(s, labelPlaces(points[longest], points[longest + 1], s.textWidth(name), true), name, area);
        placeLabel(s, labelPlaces(points[longest], points[longest + 1], s.textWidth(duration), false), duration, area);
    }
    color(s, kBlack);
    // The caption is printed below this y.
    return g.bottom;
}

namespace {

// --- The network pages ---------------------------------------------------------------------

std::vector<std::optional<Rational>> earlyTimes(const ProjectRun& run) {
    std::vector<std::optional<Rational>> times;
    for (const EventTime& e : run.events) times.emplace_back(e.early);
    return times;
}

std::vector<std::optional<Rational>> lateTimes(const ProjectRun& run) {
    std::vector<std::optional<Rational>> times;
    for (const EventTime& e : run.events) times.emplace_back(e.late);
    return times;
}

// Each line starts where the wrapped one before it ended, so a long line pushes the rest down.
void printLines(DrawingSurface& s, double top, const std::vector<std::string>& lines, double width) {
    double y = top;
    for (const std::string& line : lines) y = printWrapped(s, kPageLeft, y, line, width, kLineStep);
}

// Splits at line feeds and keeps empty lines, unlike nonEmptyLines, so the gaps between paragraphs
// survive. A text ending in a line feed gives an empty last line, and an empty text gives one
// empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        // find returns npos after the last line feed; the smaller of it and the size ends the last
        // line at the text's end.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The caption wraps at the network's own width, but a small network still gets lines of 640.
double textWidthFor(double networkRight) { return std::max(640.0, networkRight - kPageLeft); }

// Only four pages come here, and the last of them, the critical path, is the default case.
void drawNetworkPage(const ProjectRun& run, ProjectPage page, DrawingSurface& s) {
    NetworkMarks marks;
    std::vector<std::string> caption;
    switch (page) {
        case ProjectPage::Network:
            caption.push_back("虚线箭线是虚工作；箭线上方是工作名，下方是工期" + std::string(run.pert() ? "（期望工期te）。" : "。"));
            break;
        case ProjectPage::Forward:
            marks.early = earlyTimes(run);
            marks.blueArcs.assign(run.network.arcs.size(), false);
            // An event may list several arcs that tie for its earliest time; each of them turns
            // blue.
            for (const EventTime& e : run.events) {
                for (const int arc : e.earlyArcs) marks.blueArcs[at(arc)] = true;
            }
            caption.push_back("□中是事件的最早时间tE；蓝色箭线决定了它箭头所指事件的tE。");
            for (int e = 0; e < run.network.events(); ++e) caption.push_back(earlyFormula(run, e));
            break;
        case ProjectPage::Backward:
            marks.early = earlyTimes(run);
            marks.late = lateTimes(run);
            marks.blueArcs.assign(run.network.arcs.size(), false);
            for (const EventTime& e : run.events) {
                for (const int arc : e.lateArcs) marks.blueArcs[at(arc)] = true;
            }
            caption.push_back("△中是事件的最迟时间tL；蓝色箭线决定了它箭尾所在事件的tL。");
            // The latest times are worked out from the last event back, so their formulas are
            // listed in that order, each after those it uses.
            for (int e = run.network.end(); e >= 0; --e) caption.push_back(lateFormula(run, e));
            break;
        default:
            marks.early = earlyTimes(run);
            marks.late = lateTimes(run);
            marks.redArcs = run.criticalArcs;
            caption.push_back("红色粗线是关键路线（总工期" + numberText(run.duration) + "）；□中是tE，△中是tL。");
            for (const std::string& line : criticalPathLines(run)) caption.push_back(line);
            break;
    }
    const double bottom = drawNetwork(run, marks, s);
    // drawNetwork gives only the bottom, so the layout is computed again for its right edge.
    const NetworkGeometry g = networkGeometry(run, s);
    printLines(s, bottom + 10, caption, textWidthFor(g.right));
}

// --- The tables ------------------------------------------------------------------------------

struct Table {
    std::vector<std::vector<std::string>> rows;  // the first is the heading
    // Parallel to `rows`, heading included: whoever adds a row adds its flag too, or the colours
    // shift.
    std::vector<bool> red;                       // by row
};

// Draws a ruled table from (left, top); gives its bottom.
double drawTable(DrawingSurface& s, const Table& table, double top) {
    constexpr double kRowHeight = 26;
    constexpr double kPad = 10;
    std::vector<double> widths;
    for (const auto& row : table.rows) {
        // The column count follows the longest row, and each column is as wide as its widest cell
        // with padding on both sides.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], s.textWidth(row[c]) + 2 * kPad);
    }
    const double right = kPageLeft + std::accumulate(widths.begin(), widths.end(), 0.0);
    const double bottom = top + kRowHeight * static_cast<double>(table.rows.size());
    color(s, kBlack);
    // One line more than there are rows, to close the table; the one under the heading, r = 1, is
    // thicker.
    for (std::size_t r = 0; r <= table.rows.size(); ++r) {
        const double y = top + kRowHeight * static_cast<double>(r);
        s.setLineStyle(LineStyle::Solid, r == 1 ? 1.5 : 1);
        s.line(kPageLeft, y, right, y);
    }
    s.setLineStyle(LineStyle::Solid, 1);
    double x = kPageLeft;
    // Runs one past the last column to draw the right border, where there is no width left to add.
    for (std::size_t c = 0; c <= widths.size(); ++c) {
        s.line(x, top, x, bottom);
        if (c < widths.size()) x += widths[c];
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        color(s, r < table.red.size() && table.red[r] ? kRed : kBlack);
        double cx = kPageLeft;
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            printCentred(s, cx, widths[c], top + kRowHeight * static_cast<double>(r) + (kRowHeight - kTextHeight) / 2, table.rows[r][c]);
            cx += widths[c];
        }
    }
    color(s, kBlack);
    return bottom;
}

// The rows follow the network's arcs, not the activities as they were entered, and skip the
// dummies. Each row therefore finds its times through arc.activity rather than by its own
// position.
void drawActivityTable(const ProjectRun& run, DrawingSurface& s) {
    Table table;
    table.rows.push_back({"工作", "紧前工作", "(i,j)", run.pert() ? "te" : "t", "ES", "EF", "LS", "LF", "总时差R", "单时差r", "关键工作"});
    table.red.push_back(false);
    for (std::size_t k = 0; k < run.network.arcs.size(); ++k) {
        const Arc& arc = run.network.arcs[k];
        if (arc.dummy()) continue;
        const ActivityTime& t = run.times[at(arc.activity)];
        table.rows.push_back({arcName(run, static_cast<int>(k)), predecessorsText(run, arc.activity), arcEvents(run.network, static_cast<int>(k)),
                              numberText(run.model.activities[at(arc.activity)].duration), numberText(t.es), numberText(t.ef),
                              numberText(t.ls), numberText(t.lf), numberText(t.totalFloat), numberText(t.freeFloat),
                              t.critical ? "是" : ""});
        table.red.push_back(t.critical);
    }
    const double bottom = drawTable(s, table, kPageTop);
    std::vector<std::string> lines{std::string(run.pert() ? "期望总工期" : "总工期") + "：" + numberText(run.duration)};
    for (const std::string& line : criticalPathLines(run)) lines.push_back(line);
    printLines(s, bottom + 14, lines, 640);
}

// Meant for a PERT run: each activity's estimate is read without a check, and the variances are
// looked up by activity number. projectPagesOf lists this page only for such runs. The rows keep
// the order in which the activities stand in the model.
void drawEstimates(const ProjectRun& run, DrawingSurface& s) {
    Table table;
    table.rows.push_back({"工作", "紧前工作", "a", "m", "b", "te=(a+4m+b)/6", "σ²=((b-a)/6)²"});
    table.red.push_back(false);
    for (std::size_t a = 0; a < run.model.activities.size(); ++a) {
        const Activity& activity = run.model.activities[a];
        table.rows.push_back({activity.name, predecessorsText(run, static_cast<int>(a)), numberText(activity.estimate->a),
                              numberText(activity.estimate->m), numberText(activity.estimate->b), numberText(activity.duration),
                              numberText(run.variances[a])});
        table.red.push_back(false);
    }
    const double bottom = drawTable(s, table, kPageTop);
    printLines(s, bottom + 14, {"a：最乐观时间，m：最可能时间，b：最悲观时间；te是期望工期，σ²是方差。"}, 640);
}

// --- The 横道图 -------------------------------------------------------------------------------

// A step between ticks of 1, 2 or 5 times a power of ten that gives about `wanted` ticks.
double tickStep(double span, double wanted) {
    // The span must be above zero for the logarithm. A span of 30 with 12 ticks wanted gives 2.5,
    // which is rounded up to a step of 5; rounding up means the steps are never finer than asked
    // for.
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) return m * power;
    }
    // Reached when the raw step is over 5 times the power: a span of 100 gives 8.33 and so a step
    // of 10.
    return 10 * power;
}

std::string tickText(double value) {
    const double rounded = std::round(value);
    // Ticks come from adding the step repeatedly, which drifts: ten times 0.1 adds up to slightly
    // less than 1. The tolerance still prints such a tick as a whole number.
    if (std::abs(value - rounded) < 1e-9) return std::to_string(static_cast<long long>(rounded));
    return fixedText(value, 1);
}

// One row for each activity, with bars at the earliest times and a thin strip for the float. The
// times stay exact in the run and become doubles only to be placed on the axis.
void drawGantt(const ProjectRun& run, DrawingSurface& s) {
    constexpr double kRowHeight = 26;
    constexpr double kBarHeight = 12;
    constexpr double kFloatHeight = 3;
    constexpr double kChartWidth = 720;
    double nameWidth = s.textWidth(std::string("工作"));
    for (const Activity& a : run.model.activities) nameWidth = std::max(nameWidth, s.textWidth(a.name));
    // The axis must hold the project's duration, the planned end and each latest finish, whichever
    // is last.
    double latest = std::max(run.duration.get_d(), run.endLate.get_d());
    for (const ActivityTime& t : run.times) latest = std::max(latest, t.lf.get_d());
    // Starts at 0 and goes lower only when a latest start is negative, as happens when the planned
    // end is earlier than the work allows.
    double earliest = 0;
    for (const ActivityTime& t : run.times) earliest = std::min(earliest, t.ls.get_d());
    const double span = std::max(latest - earliest, 1.0);
    const double step = tickStep(span, 12);
    // Both ends of the axis are moved out to multiples of the step. Times from 0 to 28 have a step
    // of 5 and an axis from 0 to 30, so one unit of time is 24 wide.
    const double from = std::floor(earliest / step) * step;
    const double to = std::ceil(latest / step) * step;
    const double scale = kChartWidth / (to - from);
    const double left = kPageLeft + nameWidth + 20;
    const auto x = [&](double t) { return left + (t - from) * scale; };
    const double top = kPageTop + 24;
    const double rows = static_cast<double>(run.model.activities.size());
    const double axis = top + rows * kRowHeight + 6;
    // The time axis, its ticks and numbers, and the project's end.
    color(s, kBlack);
    s.line(x(from), axis, x(to), axis);
    // The extra half step keeps rounding in the additions from losing the last tick, and is too
    // small to let in one more.
    for (double t = from; t <= to + step / 2; t += step) {
        s.line(x(t), axis, x(t), axis + 5);
        const std::string text = tickText(t);
        printAt(s, x(t) - s.textWidth(text) / 2, axis + 8, text);
    }
    color(s, kGrey);
    s.setLineStyle(LineStyle::Dashed, 1);
    s.line(x(run.duration.get_d()), top - 6, x(run.duration.get_d()), axis);
    // The planned end gets a line of its own only when it differs from the duration; otherwise the
    // two would coincide.
    if (run.endLate != run.duration) s.line(x(run.endLate.get_d()), top - 6, x(run.endLate.get_d()), axis);
    s.setLineStyle(LineStyle::Solid, 1);
    const std::string end = std::string(run.pert() ? "期望总工期" : "总工期") + numberText(run.duration);
    printAt(s, x(run.duration.get_d()) + 4, top - 22, end);
    if (run.endLate != run.duration) {
        const std::string planned = "T=" + numberText(run.endLate);
        const double px = x(run.endLate.get_d()) + 4;
        const double endRight = x(run.duration.get_d()) + 4 + s.textWidth(end);
        // The planned end's text normally stands beside its own line. If it would run into the
        // duration's text, it moves to 8 right of that text; a planned end far enough to either
        // side stays where it is.
        printAt(s, px < endRight + 8 && px + s.textWidth(planned) > x(run.duration.get_d()) ? endRight + 8 : px, top - 22, planned);
    }
    color(s, kBlack);
    printAt(s, kPageLeft, top - 22, "工作");
    for (std::size_t a = 0; a < run.model.activities.size(); ++a) {
        const ActivityTime& t = run.times[a];
        // The middle of the row; the name, the bar and the strip are all centred on it.
        const double y = top + static_cast<double>(a) * kRowHeight + kRowHeight / 2;
        color(s, t.critical ? kRed : kBlack);
        printAt(s, kPageLeft, y - kTextHeight / 2, run.model.activities[a].name);
        color(s, t.critical ? kRed : kBar);
        const double x0 = x(t.es.get_d()), x1 = x(t.ef.get_d());
        // An activity of no duration would have no bar, so a bar is at least 1 wide.
        s.fillPolygon({{x0, y - kBarHeight / 2}, {std::max(x1, x0 + 1), y - kBarHeight / 2}, {std::max(x1, x0 + 1), y + kBarHeight / 2},
                       {x0, y + kBarHeight / 2}});
        // The strip runs from EF to LF, whose distance is the total float. A zero or negative
        // float has no strip.
        if (sgn(t.totalFloat) > 0) {
            const double x2 = x(t.lf.get_d());
            s.fillPolygon({{x1, y - kFloatHeight / 2}, {x2, y - kFloatHeight / 2}, {x2, y + kFloatHeight / 2}, {x1, y + kFloatHeight / 2}});
            // The short stroke is drawn only when the free float ends inside the strip. At zero or
            // at the full total float it would fall on one of the strip's ends and say nothing
            // new.
            if (sgn(t.freeFloat) > 0 && t.freeFloat < t.totalFloat) {
                // The sum is taken exactly and turned into a double once.
                const double xr = x(Rational(t.ef + t.freeFloat).get_d());
                s.line(xr, y - kBarHeight / 2, xr, y + kBarHeight / 2);
            }
        }
    }
    color(s, kBlack);
    printLines(s, axis + 36, {"粗线：按最早时间安排的工作（ES到EF）；细线：总时差R（EF到LF）；细线上的短竖线：单时差r的终点；红色：关键工作。"},
               std::max(640.0, kChartWidth + nameWidth));
}

// --- PERT's probability ---------------------------------------------------------------------

void drawProbability(const ProjectRun& run, DrawingSurface& s) {
    std::vector<std::string> lines = linesOf(probabilityWords(run));
    double y = kPageTop;
    for (const std::string& line : lines) y = printWrapped(s, kPageLeft, y, line, 720, kLineStep);
    // Without spread there is no curve, and the formulas below divide by sigma; the page then
    // holds just the words.
    if (run.sigma <= 0) return;
    // The normal curve of the project's duration, the area up to T shaded.
    constexpr double kWidth = 560;
    constexpr double kHeight = 200;
    constexpr double kReach = 4;  // σ either side of TE
    const double mean = run.duration.get_d();
    const double top = y + 40;
    const double base = top + kHeight;
    const double left = kPageLeft + 20;
    // Maps the mean less 4 sigma to the left edge and the mean plus 4 sigma to 560 right of it, so
    // one sigma is 70 wide and a date one sigma late stands at 350.
    const auto xOf = [&](double t) { return left + (t - (mean - kReach * run.sigma)) / (2 * kReach * run.sigma) * kWidth; };
    const auto yOf = [&](double t) {
        const double z = (t - mean) / run.sigma;
        // The height is relative to the peak, not a density: 200 at the mean and about 121 one
        // sigma away, whatever sigma is. The curve thus has the same shape for each project and
        // only the numbers under it change.
        return base - std::exp(-z * z / 2) * kHeight;
    };
    // Over 8 sigma this makes steps of a fifteenth of a sigma, short enough for straight pieces to
    // look curved.
    constexpr int kSteps = 120;
    const auto tAt = [&](int i) { return mean - kReach * run.sigma + 2 * kReach * run.sigma * i / kSteps; };
    if (run.probability) {
        const double date = run.probability->date.get_d();
        // The outline starts on the base line at the left edge, follows the curve to the last step
        // not after the date, and comes back down to the base.
        std::vector<PagePoint> area{{xOf(tAt(0)), base}};
        for (int i = 0; i <= kSteps && tAt(i) <= date; ++i) area.push_back({xOf(tAt(i)), yOf(tAt(i))});
        // A date at or before the left edge leaves nothing to shade.
        if (date > tAt(0)) {
            const double end = std::min(date, tAt(kSteps));
            // The date usually falls between two steps, so its own point on the curve is added to
            // end the shade exactly there. A date past the right edge is cut to the edge.
            area.push_back({xOf(end), yOf(end)});
            area.push_back({xOf(end), base});
            color(s, kShade);
            s.fillPolygon(area);
        }
    }
    // The base line and the curve come after the shade, which would otherwise cover half of their
    // width.
    color(s, kBlack);
    s.line(left - 10, base, left + kWidth + 10, base);
    for (int i = 0; i < kSteps; ++i) s.line(xOf(tAt(i)), yOf(tAt(i)), xOf(tAt(i + 1)), yOf(tAt(i + 1)));
    const std::string te = "TE=" + numberText(run.duration);
    s.setLineStyle(LineStyle::Dashed, 1);
    s.line(xOf(mean), base, xOf(mean), top - 4);
    s.setLineStyle(LineStyle::Solid, 1);
    printAt(s, xOf(mean) - s.textWidth(te) / 2, base + 6, te);
    if (run.probability) {
        const double date = run.probability->date.get_d();
        const std::string t = "T=" + numberText(run.probability->date);
        const std::string p = "P=" + probabilityText(run.probability->p);
        color(s, kBlue);
        if (date >= tAt(0) && date <= tAt(kSteps)) {
            s.line(xOf(date), base, xOf(date), top - 4);
            // T's number is centred under its line unless it would meet TE's, when their centres
            // are closer than half of both widths plus 8. Then it goes to the right of TE's, even
            // for a date before the mean; the dashed and the blue line still show the true places.
            const double tx = std::abs(xOf(date) - xOf(mean)) < s.textWidth(te) / 2 + s.textWidth(t) / 2 + 8
                                  ? xOf(mean) + s.textWidth(te) / 2 + 8
                                  : xOf(date) - s.textWidth(t) / 2;
            printAt(s, tx, base + 6, t);
        } else {
            // A date more than 4 sigma from the mean has no place on the axis, so the page says in
            // words on which side it lies, one row below the axis's numbers.
            const std::string outside = t + (date > mean ? "在图的右侧之外" : "在图的左侧之外");
            printAt(s, date > mean ? left + kWidth - s.textWidth(outside) : left, base + 26, outside);
        }
        printAt(s, left + kWidth + 20 - s.textWidth(p), top - 4, p);
    }
    color(s, kBlack);
}

}  // namespace

// Each drawer expects an empty surface and a black colour, so both are set before the page is
// chosen.
void drawProjectPage(const ProjectRun& run, ProjectPage page, DrawingSurface& s) {
    s.clear();
    color(s, kBlack);
    switch (page) {
        case ProjectPage::Estimates: drawEstimates(run, s); break;
        case ProjectPage::Network:
        case ProjectPage::Forward:
        case ProjectPage::Backward:
        case ProjectPage::Critical: drawNetworkPage(run, page, s); break;
        case ProjectPage::Table: drawActivityTable(run, s); break;
        case ProjectPage::Gantt: drawGantt(run, s); break;
        case ProjectPage::Probability: drawProbability(run, s); break;
    }
    s.setStateLabel(projectPageTitle(page));
}

// The marks of a network being practised: only what the student has been asked or has answered so
// far. drawNetwork then draws them as it does a solved run's.
NetworkMarks practiceNetworkMarks(const project::ProjectRun& run, const project::ProjectShown& shown) {
    NetworkMarks marks;
    marks.early = shown.early;
    // Before the latest times are asked, the list stays absent and no triangles appear; afterwards
    // those still unanswered are drawn blank.
    if (shown.lateAsked) marks.late = shown.late;
    // The event now asked about gets the blue, thicker ring and blue marks.
    marks.current = shown.asked;
    marks.redArcs.assign(run.network.arcs.size(), false);
    for (std::size_t k = 0; k < run.network.arcs.size(); ++k) {
        const project::Arc& arc = run.network.arcs[k];
        // The dummies of the critical path turn red once the student has said all are picked.
        marks.redArcs[k] = arc.dummy() ? shown.finished && run.criticalArcs[k]
                                       : shown.picked[static_cast<std::size_t>(arc.activity)];
    }
    return marks;
}

}  // namespace orv
