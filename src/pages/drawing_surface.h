// What a page of the step viewer may do with the surface it is drawn on: a current point, text
// printing and measuring, straight lines (solid or dashed, of a width), filled polygons, one
// drawing colour, and the viewer's state label. Pages and pictures draw through this interface
// only, so they can be drawn on an image for the window, into a file, or on a recording for tests.
#pragma once

#include <vector>

#include <QPointF>
#include <QString>

namespace orv {

enum class LineStyle { Solid, Dashed };

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Erases everything drawn, moves the current point to (0, 0) and makes lines solid and one
    // pixel wide again.
    virtual void clear() = 0;

    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    // Width in pixels of the text in the surface's one font.
    virtual double textWidth(const QString& text) const = 0;

    // Draws the text with its top-left corner at the current point; CurrentX advances by the
    // text's width.
    virtual void print(const QString& text) = 0;

    // As print, then CurrentX becomes 0 and CurrentY moves down by one text line of the font.
    virtual void printWithLineEnd(const QString& text) = 0;

    // A one-pixel line from the current point by (dx, dy); the current point moves to its end.
    virtual void lineRelative(double dx, double dy) = 0;

    // A one-pixel line from (x1, y1) to (x2, y2); the current point moves to (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2) = 0;

    // Style and width, in pixels, of the lines drawn after this call. The tableau pages keep the
    // solid one-pixel line; the graph draws wider and dashed ones.
    virtual void setLineStyle(LineStyle style, double width) = 0;

    // Fills the polygon with the drawing colour, without an outline; the current point stays.
    virtual void fillPolygon(const std::vector<QPointF>& corners) = 0;

    // Colour of the texts, lines and polygons drawn after this call; each component 0 to 255.
    virtual void setDrawingColor(int red, int green, int blue) = 0;

    // Replaces the caption of the viewer's state label.
    virtual void setStateLabel(const QString& text) = 0;
};

}  // namespace orv
