// The drawing surface for print and export: every operation becomes a QPainter call, so that a
// page drawn on a PDF writer or a printer keeps its texts as text (the font embedded, Chinese
// glyphs included) and its rules as thin lines, and a page drawn on a larger image is sharp.
// The pages are laid out in screen pixels with the screen's text widths, exactly as in the
// viewer; the painter's transform alone decides how large they come out.
#pragma once

#include <string>
#include <unordered_map>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>

#include "pages/drawing_surface.h"

class QPainter;

namespace orv {

class PainterSurface final : public DrawingSurface {
public:
    // Draws with `painter`, which stays the caller's; with no painter it only measures, for
    // finding a page's size before it is drawn.
    explicit PainterSurface(QPainter* painter);
    PainterSurface(QPainter* painter, const QFont& font);

    // Forgets the current point and what was drawn; a paint device cannot be erased, so the
    // caller starts every page on a new device page or a blank image.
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

    // The box of every text line and rule drawn since the last clear, in page pixels.
    QRectF drawnBounds() const { return bounds_; }
    const QString& stateLabel() const { return stateLabel_; }
    int lineHeight() const { return lineHeight_; }

private:
    void applyPen();
    void noteInk(const QRectF& area);

    QPainter* painter_;
    QFont font_;
    QFontMetricsF metrics_;
    int ascent_ = 0;
    int lineHeight_ = 0;
    QColor color_{Qt::black};
    LineStyle lineStyle_ = LineStyle::Solid;
    double lineWidth_ = 1.0;
    double currentX_ = 0.0;
    double currentY_ = 0.0;
    QRectF bounds_;
    QString stateLabel_;
    mutable std::unordered_map<std::string, double> widths_;
};

}  // namespace orv
