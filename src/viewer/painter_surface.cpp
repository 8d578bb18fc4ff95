#include "viewer/painter_surface.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include "viewer/image_surface.h"

namespace orv {
namespace {

// One pixel of the page: the width of the viewer's rules, scaled with the page like its texts.
constexpr double kRuleWidth = 1.0;
constexpr qsizetype kCachedTextLimit = 8192;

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
    QPen pen(color_, kRuleWidth);
    pen.setCapStyle(Qt::SquareCap);  // rules that meet at a corner close it
    painter_->setPen(pen);
}

void PainterSurface::noteInk(const QRectF& area) { bounds_ = bounds_.isNull() ? area : bounds_.united(area); }

void PainterSurface::clear() {
    currentX_ = 0.0;
    currentY_ = 0.0;
    bounds_ = QRectF();
}

double PainterSurface::textWidth(const QString& text) const {
    auto found = widths_.constFind(text);
    if (found != widths_.constEnd()) return *found;
    if (widths_.size() >= kCachedTextLimit) widths_.clear();
    return *widths_.insert(text, metrics_.horizontalAdvance(text));
}

void PainterSurface::print(const QString& text) {
    const double width = textWidth(text);
    if (!text.trimmed().isEmpty()) {
        noteInk(QRectF(currentX_, currentY_, width, lineHeight_));
        // The baseline lies one ascent below the top, as on the viewer's image.
        if (painter_) painter_->drawText(QPointF(currentX_, currentY_ + ascent_), text);
    }
    currentX_ += width;
}

void PainterSurface::printWithLineEnd(const QString& text) {
    print(text);
    currentX_ = 0.0;
    currentY_ += lineHeight_;
}

void PainterSurface::lineRelative(double dx, double dy) { line(currentX_, currentY_, currentX_ + dx, currentY_ + dy); }

void PainterSurface::line(double x1, double y1, double x2, double y2) {
    const double half = kRuleWidth / 2.0;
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

void PainterSurface::setStateLabel(const QString& text) { stateLabel_ = text; }

}  // namespace orv
