#include "viewer/image_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QFontMetrics>
#include <QPen>
#include <QPoint>
#include <QPolygonF>

#include "viewer/fonts.h"
#include "viewer/page_qt.h"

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
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr std::size_t kDrawnAreaLimit = 1 << 16;

// Room left and right of a text's advance for glyphs that reach past it.
constexpr int kSpritePad = 2;
// Bounds of the caches; a page of the largest run needs a few hundred entries.
constexpr std::size_t kCachedTextLimit = 8192;
// A dashed line: dash and gap, in line widths.
constexpr double kDash = 6.0;
constexpr double kDashGap = 4.0;
constexpr double kWidestLine = 16.0;

// A fractional page position falls on the pixel whose centre is nearest (ties to the right and
// downwards), the same way for every line end, so the rules of a page meet exactly.
int nearestPixel(double value) {
    const double rounded = std::floor(value + 0.5);
    return static_cast<int>(std::clamp(rounded, -double(kLargestSide), double(kLargestSide)));
}

}  // namespace

QFont ImageSurface::pageFont() {
    QFont font;
    if (const QString family = chineseFontFamily(); !family.isEmpty()) font.setFamilies({family});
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
        painter_->setPen(pen());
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

void ImageSurface::noteInk(const QRect& area) {
    const int right = std::clamp(area.x() + area.width(), 0, kLargestSide);
    const int bottom = std::clamp(area.y() + area.height(), 0, kLargestSide);
    cover(right, bottom);
    inkRight_ = std::max(inkRight_, right);
    inkBottom_ = std::max(inkBottom_, bottom);
    if (drawnAreas_.size() < kDrawnAreaLimit)
        drawnAreas_.push_back(area);
    else
        tooManyAreas_ = true;
}

void ImageSurface::clear() {
    finishPainting();
    const auto whiten = [this](const QRect& area) {
        const QRect inside = area & image_.rect();
        if (inside.isEmpty()) return;
        const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        QRgb* row = reinterpret_cast<QRgb*>(image_.bits()) + inside.y() * stride + inside.x();
        for (int y = 0; y < inside.height(); ++y, row += stride) std::fill_n(row, inside.width(), kWhite);
    };
    // Areas that overlap much (a picture's long slanted lines) cover more pixels together than
    // the ink's whole box: that box is whitened once instead.
    qint64 covered = 0;
    for (const QRect& area : drawnAreas_) covered += qint64(area.width()) * area.height();
    if (tooManyAreas_ || covered > qint64(inkRight_) * inkBottom_) {
        whiten(QRect(0, 0, inkRight_, inkBottom_));
    } else {
        for (const QRect& area : drawnAreas_) whiten(area);
    }
    drawnAreas_.clear();
    tooManyAreas_ = false;
    inkRight_ = 0;
    inkBottom_ = 0;
    currentX_ = 0.0;
    currentY_ = 0.0;
    lineStyle_ = LineStyle::Solid;
    lineWidth_ = 1.0;
}

QPen ImageSurface::pen() const {
    QPen pen(color_, lineWidth_);
    if (lineStyle_ == LineStyle::Dashed) pen.setDashPattern({kDash, kDashGap});
    pen.setCapStyle(lineWidth_ > 1.0 ? Qt::RoundCap : Qt::SquareCap);
    return pen;
}

double ImageSurface::textWidth(const std::string& text) const {
    auto found = widths_.find(text);
    if (found != widths_.end()) return found->second;
    if (widths_.size() >= kCachedTextLimit) widths_.clear();
    return widths_.emplace(text, metrics_.horizontalAdvance(pageText(text))).first->second;
}

const ImageSurface::Sprite& ImageSurface::sprite(const std::string& text) {
    // Only a new colour adds to sprites_, so the pointer stays valid until the colour changes.
    if (!spritesOfColor_) spritesOfColor_ = &sprites_[color_.rgb()];
    std::unordered_map<std::string, Sprite>& ofColor = *spritesOfColor_;
    auto found = ofColor.find(text);
    if (found != ofColor.end()) return found->second;
    if (ofColor.size() >= kCachedTextLimit) ofColor.clear();
    const double advance = textWidth(text);
    const int width = static_cast<int>(std::ceil(advance)) + 2 * kSpritePad;
    QImage rendered(std::min(width, kLargestSide), lineHeight_, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    {
        QPainter onSprite(&rendered);
        onSprite.setFont(font_);
        onSprite.setPen(color_);
        onSprite.setRenderHint(QPainter::TextAntialiasing, true);
        onSprite.drawText(QPoint(kSpritePad, ascent_), pageText(text));
    }
    // Copying only the glyphs' pixels, not the transparent rest of the line, halves the work of
    // drawing and of clearing a page.
    int left = rendered.width(), top = rendered.height(), right = -1, bottom = -1;
    for (int y = 0; y < rendered.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
        for (int x = 0; x < rendered.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    Sprite cut;  // blanks only: nothing to draw
    if (right >= 0) {
        const QRect glyphs(QPoint(left, top), QPoint(right, bottom));
        cut = {rendered.copy(glyphs), glyphs.topLeft() - QPoint(kSpritePad, 0)};
    }
    cut.width = advance;
    return ofColor.emplace(text, std::move(cut)).first->second;
}

void ImageSurface::print(const std::string& text) {
    const Sprite& rendered = sprite(text);
    if (!rendered.glyphs.isNull()) {
        // A text starts on the pixel nearest to its fractional left edge, and its baseline lies
        // one ascent below the top on a whole pixel row, as for every text of the row.
        const QPoint place = QPoint(nearestPixel(currentX_), nearestPixel(currentY_)) + rendered.offset;
        noteInk(QRect(place, rendered.glyphs.size()));
        painter().drawImage(place, rendered.glyphs);
    }
    currentX_ += rendered.width;
}

void ImageSurface::printWithLineEnd(const std::string& text) {
    print(text);
    currentX_ = 0.0;
    currentY_ += lineHeight_;
}

void ImageSurface::lineRelative(double dx, double dy) { line(currentX_, currentY_, currentX_ + dx, currentY_ + dy); }

void ImageSurface::line(double x1, double y1, double x2, double y2) {
    const QPoint from(nearestPixel(x1), nearestPixel(y1));
    const QPoint to(nearestPixel(x2), nearestPixel(y2));
    // The pages' rules are level or upright and stay crisp; slanted or wide lines (the graph's)
    // are smoothed, and the smoothing with the pen's square end reaches up to two pixels beyond
    // the line's own width (a short slanted stroke of a circle shows it), which the next clear
    // must whiten too.
    const bool smooth = lineWidth_ > 1.0 || (from.x() != to.x() && from.y() != to.y());
    const int reach = (lineWidth_ > 1.0 ? static_cast<int>(std::ceil(lineWidth_ / 2)) : 0) + (smooth ? 2 : 0);
    noteInk(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                  QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
                .adjusted(-reach, -reach, reach, reach));
    QPainter& p = painter();
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.drawLine(from, to);
    p.setRenderHint(QPainter::Antialiasing, false);
    currentX_ = x2;
    currentY_ = y2;
}

void ImageSurface::setDrawingColor(int red, int green, int blue) {
    color_ = QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
    spritesOfColor_ = nullptr;
    if (painter_) painter_->setPen(pen());
}

void ImageSurface::setLineStyle(LineStyle style, double width) {
    lineStyle_ = style;
    lineWidth_ = std::clamp(width, 1.0, kWidestLine);
    if (painter_) painter_->setPen(pen());
}

void ImageSurface::fillPolygon(const std::vector<PagePoint>& corners) {
    if (corners.size() < 3) return;
    QPolygonF polygon;
    for (const PagePoint& c : corners) {
        polygon << QPointF(std::clamp(c.x, -double(kLargestSide), double(kLargestSide)),
                           std::clamp(c.y, -double(kLargestSide), double(kLargestSide)));
    }
    noteInk(polygon.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1));
    QPainter& p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(color_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawPolygon(polygon);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen());
}

void ImageSurface::setStateLabel(const std::string& text) {
    stateLabel_ = pageText(text);
    if (stateLabelListener_) stateLabelListener_(stateLabel_);
}

void ImageSurface::setStateLabelListener(std::function<void(const QString&)> listener) {
    stateLabelListener_ = std::move(listener);
}

}  // namespace orv
