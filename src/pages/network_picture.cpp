#include "pages/network_picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <numeric>
#include <utility>

#include "pages/label_places.h"
#include "pages/page_text.h"

namespace orv {
namespace {

using network::NetworkModel;

constexpr double kMinimumRadius = 14.0;
constexpr double kColumnGap = 130.0;      // between the columns of the picture's own layout
constexpr double kRowGap = 78.0;          // between the vertices of one column
constexpr double kStagger = 36.0;         // every second vertex of a full column steps right
constexpr double kSideMargin = 64.0;      // room left and right of the outer circles for labels
constexpr double kTopMargin = 34.0;       // and above and below
constexpr double kPlacedGap = 84.0;       // the least distance of two placed vertices, once scaled
constexpr double kLargestPlacedSpan = 900.0;
constexpr double kSmallestPlacedSpan = 260.0;
constexpr double kArrowHead = 9.0;
constexpr double kSideBySide = 5.0;       // how far opposite arcs stand from their common line
constexpr double kLineClearance = 12.0;   // how close a line may pass a circle it does not join
constexpr double kHitDistance = 6.0;
// A picture of a textbook's size may look farther from a line for a free place for its label (a
// flow's "(5,0)+5" is long); a picture at the bound, where few labels find one, does not pay for it.
constexpr std::size_t kFarSearchLines = 60;
constexpr int kCircleSides = 32;
// A picture's labels each have a few dozen places offered beside their line; where all of them meet
// something, a picture of a textbook's size searches round them as every picture does, but at
// hundreds of edges nearly every place is taken and a search round every label would cost each
// page seconds: there the crowded labels share this many further places.
constexpr int kCrowdedLabelSearch = 600;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

double distanceToSegment(PagePoint p, PagePoint a, PagePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The vertices' columns: their distance in edges from the root, the parts the root does not
// reach in the columns after; the target alone in a last column of its own.
std::vector<std::vector<int>> columnsOf(const NetworkModel& model) {
    const int n = model.vertexCount();
    std::vector<std::vector<int>> neighbours(at(n));
    for (const network::Edge& e : model.edges) {
        neighbours[at(e.from)].push_back(e.to);
        neighbours[at(e.to)].push_back(e.from);
    }
    for (auto& list : neighbours) std::sort(list.begin(), list.end());
    std::vector<int> column(at(n), -1);
    int next = 0;
    for (int start = model.source >= 0 ? model.source : 0; start >= 0;) {
        std::vector<int> queue{start};
        column[at(start)] = next;
        for (std::size_t k = 0; k < queue.size(); ++k) {
            for (const int w : neighbours[at(queue[k])]) {
                if (column[at(w)] >= 0) continue;
                column[at(w)] = column[at(queue[k])] + 1;
                queue.push_back(w);
            }
        }
        next = *std::max_element(column.begin(), column.end()) + 1;
        const auto open = std::find(column.begin(), column.end(), -1);
        start = open == column.end() ? -1 : static_cast<int>(open - column.begin());
    }
    if (model.target >= 0) {
        const int last = *std::max_element(column.begin(), column.end());
        const bool alone = std::count(column.begin(), column.end(), last) == 1 && column[at(model.target)] == last;
        if (!alone) column[at(model.target)] = last + 1;
    }
    std::vector<std::vector<int>> columns(at(*std::max_element(column.begin(), column.end()) + 1));
    for (int v = 0; v < n; ++v) columns[at(column[at(v)])].push_back(v);
    columns.erase(std::remove_if(columns.begin(), columns.end(), [](const auto& c) { return c.empty(); }), columns.end());
    // Each column in the order of its neighbours' places in the column before, a few sweeps, so
    // that fewer lines cross.
    std::vector<double> place(at(n));
    for (const auto& c : columns) {
        for (std::size_t k = 0; k < c.size(); ++k) place[at(c[k])] = static_cast<double>(k);
    }
    for (int sweep = 0; sweep < 4; ++sweep) {
        for (std::size_t c = 1; c < columns.size(); ++c) {
            std::vector<std::pair<double, int>> keyed;
            for (const int v : columns[c]) {
                double sum = 0;
                int count = 0;
                for (const int w : neighbours[at(v)]) {
                    const auto& before = columns[c - 1];
                    if (std::find(before.begin(), before.end(), w) != before.end()) sum += place[at(w)], ++count;
                }
                keyed.emplace_back(count ? sum / count : place[at(v)], v);
            }
            std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t k = 0; k < keyed.size(); ++k) {
                columns[c][k] = keyed[k].second;
                place[at(keyed[k].second)] = static_cast<double>(k);
            }
        }
    }
    // A long column is folded into several side by side.
    const auto tallest = static_cast<std::size_t>(std::max(6.0, std::ceil(1.5 * std::sqrt(static_cast<double>(n)))));
    std::vector<std::vector<int>> folded;
    for (const auto& c : columns) {
        for (std::size_t from = 0; from < c.size(); from += tallest) {
            folded.emplace_back(c.begin() + static_cast<std::ptrdiff_t>(from),
                                c.begin() + static_cast<std::ptrdiff_t>(std::min(c.size(), from + tallest)));
        }
    }
    return folded;
}

// Moves a vertex off a line that passes through its circle without joining it.
void clearLines(const NetworkModel& model, std::vector<PagePoint>& centres, double radius) {
    for (int round = 0; round < 40; ++round) {
        bool moved = false;
        for (const network::Edge& e : model.edges) {
            const PagePoint a = centres[at(e.from)], b = centres[at(e.to)];
            for (int w = 0; w < model.vertexCount(); ++w) {
                if (w == e.from || w == e.to) continue;
                PagePoint& c = centres[at(w)];
                const double d = distanceToSegment(c, a, b);
                const double wanted = radius + kLineClearance + 2;
                if (d >= wanted) continue;
                const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
                double nx = -dy / length, ny = dx / length;
                if ((c.x - a.x) * nx + (c.y - a.y) * ny < 0) nx = -nx, ny = -ny;
                if (std::abs(nx) < 1e-9 && std::abs(ny) < 1e-9) ny = 1;
                c.x += nx * (wanted - d + 1);
                c.y += ny * (wanted - d + 1);
                moved = true;
            }
        }
        if (!moved) return;
    }
}

std::vector<PagePoint> placedCentres(const NetworkModel& model) {
    std::vector<PagePoint> points;
    for (const network::Placement& p : model.placements) points.push_back({p.x.get_d(), -p.y.get_d()});
    double closest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double d = std::hypot(points[i].x - points[j].x, points[i].y - points[j].y);
            if (d > 0 && (closest == 0 || d < closest)) closest = d;
        }
    }
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const PagePoint& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const double span = std::max(maxX - minX, maxY - minY);
    double scale = closest > 0 ? kPlacedGap / closest : 1.0;
    if (span * scale > kLargestPlacedSpan) scale = kLargestPlacedSpan / span;
    if (span > 0 && span * scale < kSmallestPlacedSpan) scale = kSmallestPlacedSpan / span;
    for (PagePoint& p : points) p = {(p.x - minX) * scale, (p.y - minY) * scale};
    return points;
}

std::vector<PagePoint> laidOutCentres(const NetworkModel& model, double radius) {
    const auto columns = columnsOf(model);
    std::size_t tallest = 0;
    for (const auto& c : columns) tallest = std::max(tallest, c.size());
    std::vector<PagePoint> centres(model.vertices.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto& column = columns[c];
        const double top = (static_cast<double>(tallest) - static_cast<double>(column.size())) * kRowGap / 2;
        for (std::size_t k = 0; k < column.size(); ++k) {
            const double stagger = column.size() >= 3 && k % 2 == 1 ? kStagger : 0.0;
            centres[at(column[k])] = {static_cast<double>(c) * kColumnGap + stagger, top + static_cast<double>(k) * kRowGap};
        }
    }
    clearLines(model, centres, radius);
    return centres;
}

std::vector<PagePoint> circle(PagePoint c, double r) {
    std::vector<PagePoint> corners;
    for (int k = 0; k < kCircleSides; ++k) {
        const double a = 2 * std::numbers::pi * k / kCircleSides;
        corners.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return corners;
}

void color(DrawingSurface& s, PictureColor c) { s.setDrawingColor(c.red, c.green, c.blue); }

// A line's ends as drawn: from circle to circle, beside its twin where two join the same pair.
struct Drawn {
    PagePoint p, q;
    double side = 0;  // 1 for a line beside its twin, 0 alone
};

std::vector<Drawn> drawnLines(const NetworkLayout& layout, PagePoint origin, const NetworkPicture& picture) {
    std::map<std::pair<int, int>, int> between;
    for (const PictureLine& l : picture.lines) ++between[{std::min(l.from, l.to), std::max(l.from, l.to)}];
    std::vector<Drawn> drawn;
    for (const PictureLine& l : picture.lines) {
        const auto place = [&](int v) { return PagePoint{layout.centres[at(v)].x + origin.x, layout.centres[at(v)].y + origin.y}; };
        const PagePoint p = place(l.from), q = place(l.to);
        const double dx = q.x - p.x, dy = q.y - p.y, length = std::max(1e-9, std::hypot(dx, dy));
        const double ux = dx / length, uy = dy / length;
        // Twins part to either side of the pair's common line, each to one side of its own way.
        const double side = between[{std::min(l.from, l.to), std::max(l.from, l.to)}] > 1 ? 1.0 : 0.0;
        const double nx = -uy, ny = ux;
        const double shift = side * kSideBySide;
        const double inset = std::sqrt(std::max(0.0, layout.radius * layout.radius - shift * shift));
        drawn.push_back({{p.x + ux * inset + nx * shift, p.y + uy * inset + ny * shift},
                         {q.x - ux * inset + nx * shift, q.y - uy * inset + ny * shift},
                         side});
    }
    return drawn;
}

void drawLine(DrawingSurface& s, const PictureLine& l, const Drawn& d) {
    color(s, l.color);
    s.setLineStyle(l.dashed ? LineStyle::Dashed : LineStyle::Solid, l.width);
    if (!l.directed) {
        s.line(d.p.x, d.p.y, d.q.x, d.q.y);
        return;
    }
    const double dx = d.q.x - d.p.x, dy = d.q.y - d.p.y, length = std::max(1e-9, std::hypot(dx, dy));
    const double ux = dx / length, uy = dy / length;
    const PagePoint neck{d.q.x - ux * kArrowHead, d.q.y - uy * kArrowHead};
    s.line(d.p.x, d.p.y, neck.x, neck.y);
    s.setLineStyle(LineStyle::Solid, 1);
    s.fillPolygon({d.q, {neck.x - uy * kArrowHead / 2, neck.y + ux * kArrowHead / 2},
                   {neck.x + uy * kArrowHead / 2, neck.y - ux * kArrowHead / 2}});
}

// Places beside a line for its label, nearest its middle first, on either side (the outer side
// first for a line beside its twin).
std::vector<PagePoint> placesBeside(const Drawn& d, double width, bool farToo) {
    const double dx = d.q.x - d.p.x, dy = d.q.y - d.p.y, length = std::max(1e-9, std::hypot(dx, dy));
    double nx = -dy / length, ny = dx / length;
    const double halfWidth = width / 2, halfHeight = kLabelTextHeight / 2;
    const double support = halfWidth * std::abs(nx) + halfHeight * std::abs(ny);
    // A twin's outer side, away from the pair's common line, is the first side anyway.
    const std::vector<double> sides{1.0, -1.0};
    std::vector<PagePoint> places;
    std::vector<double> extras{3.0, 12.0, 24.0}, along{0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8};
    if (farToo) extras.insert(extras.end(), {38.0, 54.0}), along.insert(along.end(), {0.15, 0.85});
    for (const double extra : extras) {
        for (const double t : along) {
            const PagePoint on{d.p.x + dx * t, d.p.y + dy * t};
            for (const double side : sides) {
                const double reach = support + extra;
                places.push_back({on.x + nx * side * reach - halfWidth, on.y + ny * side * reach - halfHeight});
            }
        }
    }
    return places;
}

}  // namespace

namespace {

NetworkLayout laidOut(const NetworkModel& model, const DrawingSurface& surface) {
    NetworkLayout layout;
    for (const std::string& name : model.vertices) layout.radius = std::max(layout.radius, surface.textWidth(name) / 2 + 5);
    layout.radius = std::max(layout.radius, kMinimumRadius);
    layout.centres = model.placements.empty() ? laidOutCentres(model, layout.radius) : placedCentres(model);
    double minX = layout.centres[0].x, maxX = minX, minY = layout.centres[0].y, maxY = minY;
    for (const PagePoint& c : layout.centres) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const double left = kSideMargin + layout.radius, top = kTopMargin + layout.radius;
    for (PagePoint& c : layout.centres) c = {c.x - minX + left, c.y - minY + top};
    layout.width = maxX - minX + 2 * left;
    layout.height = maxY - minY + 2 * top;
    return layout;
}

// What a layout is made of: the same network on the same surface's font lays out the same.
struct LayoutKey {
    std::vector<std::string> vertices;
    std::vector<std::pair<int, int>> edges;
    std::vector<network::Placement> placements;
    int source = -1, target = -1;
    std::vector<double> widths;
    bool operator==(const LayoutKey& other) const {
        return vertices == other.vertices && edges == other.edges && source == other.source && target == other.target &&
               widths == other.widths && placements.size() == other.placements.size() &&
               std::equal(placements.begin(), placements.end(), other.placements.begin(),
                          [](const network::Placement& a, const network::Placement& b) { return a.x == b.x && a.y == b.y; });
    }
};

}  // namespace

// Every page of a run lays out the same network: the layout of the network drawn last is kept.
NetworkLayout layoutNetwork(const NetworkModel& model, const DrawingSurface& surface) {
    LayoutKey key{model.vertices, {}, model.placements, model.source, model.target, {}};
    for (const network::Edge& e : model.edges) key.edges.emplace_back(e.from, e.to);
    for (const std::string& name : model.vertices) key.widths.push_back(surface.textWidth(name));
    static std::mutex guard;
    static std::optional<std::pair<LayoutKey, NetworkLayout>> kept;
    const std::lock_guard<std::mutex> lock(guard);
    if (!kept || !(kept->first == key)) kept.emplace(std::move(key), laidOut(model, surface));
    return kept->second;
}

NetworkPicture plainPicture(const NetworkModel& model) {
    NetworkPicture picture;
    picture.vertices.resize(model.vertices.size());
    for (const network::Edge& e : model.edges) {
        std::string text = exact::fractionText(e.length);
        if (model.flowProblem()) text = "(" + text + "," + exact::fractionText(e.second) + ")";
        picture.lines.push_back({e.from, e.to, e.directed, text});
    }
    return picture;
}

void drawNetworkPicture(DrawingSurface& target, const NetworkLayout& layout, PagePoint origin,
                        const std::vector<std::string>& names, const NetworkPicture& picture) {
    LabelObstacles s(target, picture.lines.size() <= kFarSearchLines ? kLabelSearchPlaces : kCrowdedLabelSearch);
    const std::vector<Drawn> drawn = drawnLines(layout, origin, picture);
    for (std::size_t k = 0; k < picture.lines.size(); ++k) drawLine(s, picture.lines[k], drawn[k]);
    for (std::size_t v = 0; v < layout.centres.size(); ++v) {
        const PictureVertex look = v < picture.vertices.size() ? picture.vertices[v] : PictureVertex{};
        const PagePoint c{layout.centres[v].x + origin.x, layout.centres[v].y + origin.y};
        // The ring as a disc of its colour under a disc of the fill: two fills draw faster than
        // a ring of short lines, and the circle's box keeps labels off it.
        const double half = look.ringWidth / 2;
        color(s, look.ring);
        s.fillPolygon(circle(c, layout.radius + half));
        if (look.filled) color(s, look.fill);
        else s.setDrawingColor(255, 255, 255);
        s.fillPolygon(circle(c, layout.radius - half));
        s.keepClear({c.x - layout.radius - half, c.y - layout.radius - half, c.x + layout.radius + half, c.y + layout.radius + half});
        color(s, kPictureBlack);
        printAt(s, c.x - s.textWidth(names[v]) / 2, c.y - kLabelTextHeight / 2, names[v]);
    }
    const PageRect within{origin.x, origin.y, origin.x + layout.width, origin.y + layout.height};
    for (std::size_t v = 0; v < picture.vertices.size(); ++v) {
        const PictureVertex& look = picture.vertices[v];
        if (look.label.empty()) continue;
        const PagePoint c{layout.centres[v].x + origin.x, layout.centres[v].y + origin.y};
        color(s, look.labelColor);
        const double width = s.textWidth(look.label);
        const PageRect box = placeLabel(s, placesAround(c, width, layout.radius * 0.72 + (look.boxed ? 4 : 1)), look.label, within);
        if (look.boxed && !box.isEmpty()) {
            const double g = 2;
            s.line(box.left - g, box.top - g, box.right + g, box.top - g);
            s.line(box.right + g, box.top - g, box.right + g, box.bottom + g);
            s.line(box.right + g, box.bottom + g, box.left - g, box.bottom + g);
            s.line(box.left - g, box.bottom + g, box.left - g, box.top - g);
        }
    }
    for (std::size_t k = 0; k < picture.lines.size(); ++k) {
        const PictureLine& l = picture.lines[k];
        if (l.text.empty()) continue;
        color(s, l.textColor);
        placeLabel(s, placesBeside(drawn[k], s.textWidth(l.text), picture.lines.size() <= kFarSearchLines), l.text, within);
    }
    s.setLineStyle(LineStyle::Solid, 1);
    color(s, kPictureBlack);
}

std::optional<int> vertexAt(const NetworkLayout& layout, PagePoint origin, PagePoint point) {
    for (std::size_t v = 0; v < layout.centres.size(); ++v) {
        const PagePoint c{layout.centres[v].x + origin.x, layout.centres[v].y + origin.y};
        if (std::hypot(point.x - c.x, point.y - c.y) <= layout.radius + 2) return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<int> lineAt(const NetworkLayout& layout, PagePoint origin, const NetworkPicture& picture, PagePoint point) {
    const std::vector<Drawn> drawn = drawnLines(layout, origin, picture);
    std::optional<int> nearest;
    double best = kHitDistance;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const double d = distanceToSegment(point, drawn[k].p, drawn[k].q);
        if (d <= best) best = d, nearest = static_cast<int>(k);
    }
    return nearest;
}

}  // namespace orv
