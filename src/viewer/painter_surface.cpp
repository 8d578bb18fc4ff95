#include "viewer/painter_surface.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include "viewer/image_surface.h"
#include "viewer/page_qt.h"

namespace orv {
namespace {

// One pixel of the page: the width of the viewer's rules, scaled with the page like its texts.
constexpr double kRuleWidth = 1.0;
constexpr std::size_t kCachedTextLimit = 8192;
// A dashed line: dash and gap, in line widths, as on the viewer's image.
constexpr double kDash = 6.0;
constexpr double kDashGap = 4.0;

}  // namespace

PainterSurface::PainterSurface(QPainter* painter) : PainterSurface(painter, ImageSurface::pageFont()) {}

// The same metrics as the image surface of the viewer, so that a page is laid out to the same
// positions whatever it is drawn on.
PainterSurface::PainterSurface(QPainter* painter, const QFont& font)
    : painter_(painter),
      font_(font),
      metrics_(font),
      ascent_(QFontMetrics(font).ascent()),
      lineHeight_(QFontMetrics(font).lineSpacing()) {
    if (painter_) {
        painter_->setFont(font_);
        applyPen();
    }
}

void PainterSurface::applyPen() {
    QPen pen(color_, kRuleWidth * lineWidth_);
    if (lineStyle_ == LineStyle::Dashed) pen.setDashPattern({kDash, kDashGap});
    // Rules that meet at a corner close it; the graph's wide lines end round.
    pen.setCapStyle(lineWidth_ > 1.0 ? Qt::RoundCap : Qt::SquareCap);
    painter_->setPen(pen);
}

void PainterSurface::noteInk(const QRectF& area) { bounds_ = bounds_.isNull() ? area : bounds_.united(area); }

void PainterSurface::clear() {
    currentX_ = 0.0;
    currentY_ = 0.0;
    bounds_ = QRectF();
    lineStyle_ = LineStyle::Solid;
    lineWidth_ = 1.0;
    if (painter_) applyPen();
}

double PainterSurface::textWidth(const std::string& text) const {
    auto found = widths_.find(text);
    if (found != widths_.end()) return found->second;
    if (widths_.size() >= kCachedTextLimit) widths_.clear();
    return widths_.emplace(text, metrics_.horizontalAdvance(pageText(text))).first->second;
}

void PainterSurface::print(const std::string& text) {
    const double width = textWidth(text);
    const QString shown = pageText(text);
    if (!shown.trimmed().isEmpty()) {
        noteInk(QRectF(currentX_, currentY_, width, lineHeight_));
        // The baseline lies one ascent below the top, as on the viewer's image.
        if (painter_) painter_->drawText(QPointF(currentX_, currentY_ + ascent_), shown);
    }
    currentX_ += width;
}

void PainterSurface::printWithLineEnd(const std::string& text) {
    print(text);
    currentX_ = 0.0;
    currentY_ += lineHeight_;
}

void PainterSurface::lineRelative(double dx, double dy) { line(currentX_, currentY_, currentX_ + dx, currentY_ + dy); }

void PainterSurface::line(double x1, double y1, double x2, double y2) {
    const double half = kRuleWidth * lineWidth_ / 2.0;
    noteInk(QRectF(QPointF(std::min(x1, x2) - half, std::min(y1, y2) - half),
                   QPointF(std::max(x1, x2) + half, std::max(y1, y2) + half)));
    if (painter_) painter_->drawLine(QLineF(x1, y1, x2, y2));
    currentX_ = x2;
    currentY_ = y2;
}

void PainterSurface::setDrawingColor(int red, int green, int blue) {
    color_ = QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
    if (painter_) applyPen();
}

void PainterSurface::setLineStyle(LineStyle style, double width) {
    lineStyle_ = style;
    lineWidth_ = std::max(width, 1.0);
    if (painter_) applyPen();
}

void PainterSurface::fillPolygon(const std::vector<PagePoint>& corners) {
    if (corners.size() < 3) return;
    QPolygonF polygon;
    for (const PagePoint& c : corners) polygon << qtPoint(c);
    noteInk(polygon.boundingRect());
    if (!painter_) return;
    const bool smooth = painter_->testRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(color_);
    painter_->drawPolygon(polygon);
    painter_->setBrush(Qt::NoBrush);
    painter_->setRenderHint(QPainter::Antialiasing, smooth);
    applyPen();
}

void PainterSurface::setStateLabel(const std::string& text) { stateLabel_ = pageText(text); }

}  // namespace orv
