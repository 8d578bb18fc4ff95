#include "viewer/image_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QStringList>

namespace orv {
namespace {

constexpr int kPagePixelSize = 13;
// The image starts at the window's size and grows by at least half again when a page needs more,
// so that a long run of pages rarely reallocates.
constexpr int kStartWidth = 696;
constexpr int kStartHeight = 405;
constexpr double kGrowthFactor = 1.5;
// The raster painter works in fixed point; keep every side well inside its range.
constexpr int kLargestSide = 32767;

const QColor kBackground = Qt::white;

// A fractional page position falls on the pixel whose centre is nearest (ties to the right and
// downwards), the same way for every line end, so the rules of a page meet exactly.
int nearestPixel(double value) {
    const double rounded = std::floor(value + 0.5);
    return static_cast<int>(std::clamp(rounded, -double(kLargestSide), double(kLargestSide)));
}

}  // namespace

QFont ImageSurface::pageFont() {
    static const QStringList preferred = {
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Source Han Sans SC"),  QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("Microsoft YaHei"),     QStringLiteral("SimSun"),
    };
    const QStringList available = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    QFont font;
    for (const QString& family : preferred) {
        if (available.contains(family)) {
            font.setFamilies({family});
            break;
        }
    }
    if (font.families().isEmpty() && !available.isEmpty()) font.setFamilies({available.constFirst()});
    font.setPixelSize(kPagePixelSize);
    return font;
}

ImageSurface::ImageSurface() : ImageSurface(pageFont()) {}

ImageSurface::ImageSurface(const QFont& font)
    : font_(font),
      metrics_(font),
      ascent_(QFontMetrics(font).ascent()),
      lineHeight_(QFontMetrics(font).lineSpacing()),
      image_(kStartWidth, kStartHeight, QImage::Format_RGB32) {
    image_.fill(kBackground);
}

ImageSurface::~ImageSurface() { finishPainting(); }

QPainter& ImageSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setFont(font_);
        painter_->setPen(QPen(color_, 1));
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *painter_;
}

void ImageSurface::finishPainting() { painter_.reset(); }

const QImage& ImageSurface::image() {
    finishPainting();
    return image_;
}

void ImageSurface::cover(int right, int bottom) {
    right = std::min(right, kLargestSide);
    bottom = std::min(bottom, kLargestSide);
    if (right <= image_.width() && bottom <= image_.height()) return;
    const auto grown = [](int have, int need) {
        if (need <= have) return have;
        return std::min(kLargestSide, std::max(need, static_cast<int>(have * kGrowthFactor)));
    };
    QImage larger(grown(image_.width(), right), grown(image_.height(), bottom), QImage::Format_RGB32);
    if (larger.isNull()) return;  // no memory for more: what lies beyond is cut off
    larger.fill(kBackground);
    finishPainting();
    {
        QPainter copy(&larger);
        copy.drawImage(0, 0, image_);
    }
    image_ = std::move(larger);
}

void ImageSurface::noteInk(int right, int bottom) {
    right = std::clamp(right, 0, kLargestSide);
    bottom = std::clamp(bottom, 0, kLargestSide);
    cover(right, bottom);
    inkRight_ = std::max(inkRight_, right);
    inkBottom_ = std::max(inkBottom_, bottom);
}

void ImageSurface::clear() {
    // Only the part drawn since the last clear can be anything but white.
    if (inkRight_ > 0 && inkBottom_ > 0) painter().fillRect(0, 0, inkRight_, inkBottom_, kBackground);
    inkRight_ = 0;
    inkBottom_ = 0;
    currentX_ = 0.0;
    currentY_ = 0.0;
}

double ImageSurface::textWidth(const QString& text) const { return metrics_.horizontalAdvance(text); }

void ImageSurface::print(const QString& text) {
    const double width = textWidth(text);
    if (!text.isEmpty()) {
        const int top = nearestPixel(currentY_);
        noteInk(nearestPixel(currentX_ + width) + 1, top + lineHeight_);
        // Texts keep their fractional x, so a centred text sits where its measured half says;
        // the baseline goes on a whole pixel row so that every text of a row looks the same.
        painter().drawText(QPointF(currentX_, top + ascent_), text);
    }
    currentX_ += width;
}

void ImageSurface::printWithLineEnd(const QString& text) {
    print(text);
    currentX_ = 0.0;
    currentY_ += lineHeight_;
}

void ImageSurface::lineRelative(double dx, double dy) { line(currentX_, currentY_, currentX_ + dx, currentY_ + dy); }

void ImageSurface::line(double x1, double y1, double x2, double y2) {
    const QPoint from(nearestPixel(x1), nearestPixel(y1));
    const QPoint to(nearestPixel(x2), nearestPixel(y2));
    noteInk(std::max(from.x(), to.x()) + 1, std::max(from.y(), to.y()) + 1);
    painter().drawLine(from, to);
    currentX_ = x2;
    currentY_ = y2;
}

void ImageSurface::setDrawingColor(int red, int green, int blue) {
    color_ = QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
    if (painter_) painter_->setPen(QPen(color_, 1));
}

void ImageSurface::setStateLabel(const QString& text) {
    stateLabel_ = text;
    if (stateLabelListener_) stateLabelListener_(text);
}

void ImageSurface::setStateLabelListener(std::function<void(const QString&)> listener) {
    stateLabelListener_ = std::move(listener);
}

}  // namespace orv
