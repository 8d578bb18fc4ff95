#include "pages/label_places.h"

#include <algorithm>
#include <array>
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

bool boxesMeet(const PageRect& a, const PageRect& b) {
    return a.left < b.right + kLabelClearance && b.left < a.right + kLabelClearance && a.top < b.bottom + kLabelClearance &&
           b.top < a.bottom + kLabelClearance;
}

}  // namespace

void LabelObstacles::clear() {
    ForwardingSurface::clear();
    segments_.clear();
    boxes_.clear();
    width_ = 1.0;
}

void LabelObstacles::lineRelative(double dx, double dy) { line(CurrentX(), CurrentY(), CurrentX() + dx, CurrentY() + dy); }

void LabelObstacles::line(double x1, double y1, double x2, double y2) {
    segments_.push_back({{x1, y1}, {x2, y2}, width_ / 2});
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
    if (b.right - b.left <= kSmallShape && b.bottom - b.top <= kSmallShape) boxes_.push_back(b);
}

int LabelObstacles::conflicts(double x, double y, const std::string& text) const {
    return conflicts(PageRect{x, y, x + textWidth(text), y + kLabelTextHeight});
}

int LabelObstacles::conflicts(const PageRect& b) const {
    int count = 0;
    for (const Segment& s : segments_) count += segmentMeetsBox(s.p, s.q, s.halfWidth, b) ? 1 : 0;
    for (const PageRect& other : boxes_) count += boxesMeet(b, other) ? 1 : 0;
    return count;
}

void LabelObstacles::noteText(const std::string& text) {
    if (text.empty()) return;
    const double x = CurrentX(), y = CurrentY();
    boxes_.push_back({x, y, x + textWidth(text), y + kLabelTextHeight});
}

PageRect placeLabel(LabelObstacles& s, const std::vector<PagePoint>& places, const std::string& text, const PageRect& within) {
    const double width = s.textWidth(text);
    std::optional<PagePoint> best;
    int fewest = 0;
    for (PagePoint at : places) {
        at.x = std::clamp(at.x, within.left + 2, std::max(within.left + 2, within.right - width - 2));
        at.y = std::clamp(at.y, within.top + 2, within.bottom - kLabelTextHeight - 2);
        const int count = s.conflicts(at.x, at.y, text);
        if (!best || count < fewest) {
            best = at;
            fewest = count;
        }
        if (count == 0) break;
    }
    if (!best) return {};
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
