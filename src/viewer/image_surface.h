// The drawing surface that the step viewer shows: everything is drawn into an image that keeps it
// until the next clear, so the window repaints from the image without drawing the page again.
#pragma once

#include <functional>
#include <memory>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSize>

#include "viewer/drawing_surface.h"

namespace orv {

class ImageSurface final : public DrawingSurface {
public:
    // The page font: a family with Chinese glyphs (for 基 and the full-width minus) at a fixed
    // pixel size, so that pages look alike whatever the desktop's font settings.
    static QFont pageFont();

    ImageSurface();
    explicit ImageSurface(const QFont& font);
    ~ImageSurface() override;
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    void clear() override;
    double CurrentX() const override { return currentX_; }
    double CurrentY() const override { return currentY_; }
    void setCurrentX(double x) override { currentX_ = x; }
    void setCurrentY(double y) override { currentY_ = y; }
    double textWidth(const QString& text) const override;
    void print(const QString& text) override;
    void printWithLineEnd(const QString& text) override;
    void lineRelative(double dx, double dy) override;
    void line(double x1, double y1, double x2, double y2) override;
    void setDrawingColor(int red, int green, int blue) override;
    void setStateLabel(const QString& text) override;

    // The picture as drawn so far. The image may be larger than what was drawn; the part outside
    // drawnExtent() is white.
    const QImage& image();

    // Right and bottom edge, in whole pixels, of everything drawn since the last clear.
    QSize drawnExtent() const { return {inkRight_, inkBottom_}; }

    // Height of one text line, in whole pixels.
    int lineHeight() const { return lineHeight_; }

    const QString& stateLabel() const { return stateLabel_; }
    void setStateLabelListener(std::function<void(const QString&)> listener);

private:
    QPainter& painter();
    void finishPainting();
    // Grows the image, keeping what is drawn, until it holds the point (right, bottom).
    void cover(int right, int bottom);
    void noteInk(int right, int bottom);

    QFont font_;
    QFontMetricsF metrics_;
    int ascent_ = 0;
    int lineHeight_ = 0;

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    QColor color_{Qt::black};
    double currentX_ = 0.0;
    double currentY_ = 0.0;
    int inkRight_ = 0;
    int inkBottom_ = 0;

    QString stateLabel_;
    std::function<void(const QString&)> stateLabelListener_;
};

}  // namespace orv
