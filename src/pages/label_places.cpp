#include "pages/label_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "pages/page_text.h"

namespace orv {
namespace {

// Filled shapes no larger than this each way are points and arrow heads, which labels keep clear
// of; larger ones are shading, which a label may stand on.
constexpr double kSmallShape = 30.0;

bool segmentMeetsBox(PagePoint p, PagePoint q, double halfWidth, const PageRect& b) {
    const double pad = halfWidth + kLabelClearance;
    const double x0 = b.left - pad, x1 = b.right + pad, y0 = b.top - pad, y1 = b.bottom + pad;
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    const std::array<std::pair<double, double>, 4> edges{{{-dx, p.x - x0}, {dx, x1 - p.x}, {-dy, p.y - y0}, {dy, y1 - p.y}}};
    for (const auto& [pe, qe] : edges) {
        if (pe == 0) {
            if (qe < 0) return false;
            continue;
        }
        const double t = qe / pe;
        if (pe < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// The grid's cell size: about a short label's width, so that a label meets a few cells and each cell
// lists only the lines that pass close by.
constexpr double kCellSize = 32.0;

std::int64_t cellOf(double x, double y) {
    const auto cx = static_cast<std::int64_t>(std::floor(x / kCellSize));
    const auto cy = static_cast<std::int64_t>(std::floor(y / kCellSize));
    return (cx << 32) ^ (cy & 0xffffffff);
}

// The grid's cells a box reaches, widened by `pad`.
template <class Visit>
void forCells(const PageRect& box, double pad, Visit&& visit) {
    const double x0 = std::floor((box.left - pad) / kCellSize), x1 = std::floor((box.right + pad) / kCellSize);
    const double y0 = std::floor((box.top - pad) / kCellSize), y1 = std::floor((box.bottom + pad) / kCellSize);
    for (double cx = x0; cx <= x1; ++cx) {
        for (double cy = y0; cy <= y1; ++cy) visit(cellOf(cx * kCellSize, cy * kCellSize));
    }
}

bool boxesMeet(const PageRect& a, const PageRect& b) {
    return a.left < b.right + kLabelClearance && b.left < a.right + kLabelClearance && a.top < b.bottom + kLabelClearance &&
           b.top < a.bottom + kLabelClearance;
}

}  // namespace

void LabelObstacles::clear() {
    ForwardingSurface::clear();
    segments_.clear();
    boxes_.clear();
    cells_.clear();
    width_ = 1.0;
    searchPlaces_ = searchBudget_;
}

bool LabelObstacles::takeSearchPlace() {
    if (searchPlaces_ == 0) return false;
    --searchPlaces_;
    return true;
}

void LabelObstacles::file(int index, PageRect reach, double pad) {
    forCells(reach, pad, [&](std::int64_t cell) { cells_[cell].push_back(index); });
}

void LabelObstacles::fileSegment(int index, PagePoint p, PagePoint q, double pad) {
    // Points along the line no farther apart than a quarter cell, each filed with a square that
    // reaches half a step beyond the pad: a box the widened line meets then shares a cell with one
    // of them. A long slanting line is so filed under the cells it crosses, not every cell of its
    // bounding box, which in a picture of hundreds of lines would hold nearly all of them.
    constexpr double kStep = kCellSize / 4;
    const double length = std::hypot(q.x - p.x, q.y - p.y);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    const double reach = pad + kStep / 2;
    for (int k = 0; k <= pieces; ++k) {
        const double t = static_cast<double>(k) / pieces;
        const PagePoint at{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        forCells({at.x, at.y, at.x, at.y}, reach, [&](std::int64_t cell) {
            std::vector<int>& listed = cells_[cell];
            if (listed.empty() || listed.back() != index) listed.push_back(index);
        });
    }
}

void LabelObstacles::addBox(const PageRect& box) {
    boxes_.push_back(box);
    file(-static_cast<int>(boxes_.size()), box, kLabelClearance);
}

void LabelObstacles::keepClear(const PageRect& box) { addBox(box); }

void LabelObstacles::lineRelative(double dx, double dy) { line(CurrentX(), CurrentY(), CurrentX() + dx, CurrentY() + dy); }

void LabelObstacles::line(double x1, double y1, double x2, double y2) {
    segments_.push_back({{x1, y1}, {x2, y2}, width_ / 2});
    fileSegment(static_cast<int>(segments_.size()) - 1, {x1, y1}, {x2, y2}, width_ / 2 + kLabelClearance);
    ForwardingSurface::line(x1, y1, x2, y2);
}

void LabelObstacles::setLineStyle(LineStyle style, double width) {
    width_ = width;
    ForwardingSurface::setLineStyle(style, width);
}

void LabelObstacles::fillPolygon(const std::vector<PagePoint>& corners) {
    ForwardingSurface::fillPolygon(corners);
    if (corners.empty()) return;
    PageRect b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const PagePoint& c : corners) {
        b.left = std::min(b.left, c.x), b.right = std::max(b.right, c.x);
        b.top = std::min(b.top, c.y), b.bottom = std::max(b.bottom, c.y);
    }
    if (b.right - b.left <= kSmallShape && b.bottom - b.top <= kSmallShape) addBox(b);
}

int LabelObstacles::conflicts(double x, double y, const std::string& text, int atMost) const {
    return conflicts(PageRect{x, y, x + textWidth(text), y + kLabelTextHeight}, atMost);
}

int LabelObstacles::conflicts(const PageRect& b, int atMost) const {
    // Each obstacle near the box once: the cells it is filed under may be several.
    seen_.resize(segments_.size() + boxes_.size() + 1, 0);
    ++query_;
    int count = 0;
    forCells(b, 0.0, [&](std::int64_t cell) {
        const auto found = cells_.find(cell);
        if (found == cells_.end()) return;
        for (const int index : found->second) {
            if (count >= atMost) return;
            const std::size_t slot = index >= 0 ? static_cast<std::size_t>(index) : segments_.size() + static_cast<std::size_t>(-index - 1);
            if (seen_[slot] == query_) continue;
            seen_[slot] = query_;
            if (index >= 0) {
                const Segment& s = segments_[static_cast<std::size_t>(index)];
                count += segmentMeetsBox(s.p, s.q, s.halfWidth, b) ? 1 : 0;
            } else {
                count += boxesMeet(b, boxes_[static_cast<std::size_t>(-index - 1)]) ? 1 : 0;
            }
        }
    });
    return count;
}

void LabelObstacles::noteText(const std::string& text) {
    if (text.empty()) return;
    const double x = CurrentX(), y = CurrentY();
    addBox({x, y, x + textWidth(text), y + kLabelTextHeight});
}

// Where a label whose offered places all meet something looks for a clear spot: round its first
// places, in steps, not so far that it could be read as another thing's label.
constexpr std::size_t kSearchedPlaces = 12;
constexpr double kSearchStep = 4.0;
constexpr double kSearchReach = 48.0;

PageRect placeLabel(LabelObstacles& s, const std::vector<PagePoint>& places, const std::string& text, const PageRect& within) {
    const double width = s.textWidth(text);
    std::optional<PagePoint> best;
    int fewest = 0;
    for (PagePoint at : places) {
        at.x = std::clamp(at.x, within.left + 2, std::max(within.left + 2, within.right - width - 2));
        at.y = std::clamp(at.y, within.top + 2, within.bottom - kLabelTextHeight - 2);
        // Counting stops where this place can no longer meet fewer things than the best so far.
        const int count = s.conflicts(at.x, at.y, text, best ? fewest : std::numeric_limits<int>::max());
        if (!best || count < fewest) {
            best = at;
            fewest = count;
        }
        if (count == 0) break;
    }
    if (!best) return {};
    if (fewest > 0) {
        // Every place offered meets something (in a crowded corner clamped places fall on one
        // another): the nearest clear spot round the first few places, ring by ring, if one is
        // near enough to be read as the label of what it names.
        const std::size_t centres = std::min(places.size(), kSearchedPlaces);
        bool searching = true;
        for (double r = kSearchStep; r <= kSearchReach && fewest > 0 && searching; r += kSearchStep) {
            for (std::size_t c = 0; c < centres && fewest > 0 && searching; ++c) {
                const PagePoint from = places[c];
                for (double dx = -r; dx <= r && fewest > 0 && searching; dx += kSearchStep) {
                    for (double dy = -r; dy <= r; dy += kSearchStep) {
                        if (std::abs(dx) < r && std::abs(dy) < r) continue;  // inside the ring: tried before
                        const PagePoint at{from.x + dx, from.y + dy};
                        if (at.x < within.left + 2 || at.x + width > within.right - 2 || at.y < within.top + 2 ||
                            at.y + kLabelTextHeight > within.bottom - 2) {
                            continue;
                        }
                        if (!s.takeSearchPlace()) {
                            searching = false;
                            break;
                        }
                        if (s.conflicts(at.x, at.y, text, 1) == 0) {
                            best = at;
                            fewest = 0;
                            break;
                        }
                    }
                }
            }
        }
    }
    printAt(s, best->x, best->y, text);
    return {best->x, best->y, best->x + width, best->y + kLabelTextHeight};
}

std::vector<PagePoint> placesAround(PagePoint at, double width, double gap) {
    std::vector<PagePoint> places;
    for (const double far : {0.0, 10.0, 22.0, 40.0, 64.0}) {
        const double g = gap + far;
        places.push_back({at.x + g, at.y - kLabelTextHeight - g});
        places.push_back({at.x - width - g, at.y - kLabelTextHeight - g});
        places.push_back({at.x + g, at.y + g});
        places.push_back({at.x - width - g, at.y + g});
        places.push_back({at.x + g + 2, at.y - kLabelTextHeight / 2});
        places.push_back({at.x - width - g - 2, at.y - kLabelTextHeight / 2});
    }
    return places;
}

}  // namespace orv
