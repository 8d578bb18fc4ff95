// The drawing surface that the step viewer shows: everything is drawn into an image that keeps it
// until the next clear, so the window repaints from the image without drawing the page again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "pages/drawing_surface.h"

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
    double textWidth(const std::string& text) const override;
    void print(const std::string& text) override;
    void printWithLineEnd(const std::string& text) override;
    void lineRelative(double dx, double dy) override;
    void line(double x1, double y1, double x2, double y2) override;
    void setLineStyle(LineStyle style, double width) override;
    void fillPolygon(const std::vector<PagePoint>& corners) override;
    void setDrawingColor(int red, int green, int blue) override;
    void setStateLabel(const std::string& text) override;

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
    // Makes room for an area about to be drawn and remembers it for the next clear.
    void noteInk(const QRect& area);

    // A text rendered once in one colour, cut to its glyphs, to be copied wherever it is printed.
    struct Sprite {
        QImage glyphs;
        QPoint offset;  // of the glyphs from the text's top-left corner
        double width = 0.0;  // the text's advance
    };
    const Sprite& sprite(const std::string& text);

    QFont font_;
    QFontMetricsF metrics_;
    int ascent_ = 0;
    int lineHeight_ = 0;

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    QColor color_{Qt::black};
    LineStyle lineStyle_ = LineStyle::Solid;
    double lineWidth_ = 1.0;
    QPen pen() const;
    double currentX_ = 0.0;
    double currentY_ = 0.0;
    int inkRight_ = 0;
    int inkBottom_ = 0;

    // A page repeats few distinct texts (0, 1, X1 ...) many times over, and rendering and
    // measuring a text costs far more than copying and looking it up.
    // Keyed by the pages' own UTF-8 texts, so that a text seen before is not converted again.
    mutable std::unordered_map<std::string, double> widths_;
    QHash<QRgb, std::unordered_map<std::string, Sprite>> sprites_;
    std::unordered_map<std::string, Sprite>* spritesOfColor_ = nullptr;  // those of color_, once looked up
    // What was drawn since the last clear, so that clearing whitens only that, not a whole page
    // of white; past the limit, clear whitens everything up to the drawn extent.
    std::vector<QRect> drawnAreas_;
    bool tooManyAreas_ = false;

    QString stateLabel_;
    std::function<void(const QString&)> stateLabelListener_;
};

}  // namespace orv
