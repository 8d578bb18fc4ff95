// What a page of the step viewer may do with the surface it is drawn on: a current point, text
// printing and measuring, straight lines (solid or dashed, of a width), filled polygons, one
// drawing colour, and the viewer's state label. Pages and pictures draw through this interface
// only, so they can be drawn on an image for the window, into a file, on a recording for tests,
// or by anything else that can put a text and a line on a screen. Texts are UTF-8; coordinates
// are pixels, x to the right and y downwards.
#pragma once

#include <string>
#include <vector>

namespace orv {

struct PagePoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const PagePoint&) const = default;
};

// A box of the page; its edges belong to it.
struct PageRect {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    bool isEmpty() const { return !(left < right) || !(top < bottom); }
    bool contains(PagePoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool operator==(const PageRect&) const = default;
};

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
    virtual double textWidth(const std::string& text) const = 0;

    // Draws the text with its top-left corner at the current point; CurrentX advances by the
    // text's width.
    virtual void print(const std::string& text) = 0;

    // As print, then CurrentX becomes 0 and CurrentY moves down by one text line of the font.
    virtual void printWithLineEnd(const std::string& text) = 0;

    // A one-pixel line from the current point by (dx, dy); the current point moves to its end.
    virtual void lineRelative(double dx, double dy) = 0;

    // A one-pixel line from (x1, y1) to (x2, y2); the current point moves to (x2, y2).
    virtual void line(double x1, double y1, double x2, double y2) = 0;

    // Style and width, in pixels, of the lines drawn after this call. The tableau pages keep the
    // solid one-pixel line; the graph draws wider and dashed ones.
    virtual void setLineStyle(LineStyle style, double width) = 0;

    // Fills the polygon with the drawing colour, without an outline; the current point stays.
    virtual void fillPolygon(const std::vector<PagePoint>& corners) = 0;

    // Colour of the texts, lines and polygons drawn after this call; each component 0 to 255.
    virtual void setDrawingColor(int red, int green, int blue) = 0;

    // Replaces the caption of the viewer's state label.
    virtual void setStateLabel(const std::string& text) = 0;
};

// Passes every operation on to another surface. A surface that only watches what a page draws
// (where its texts, lines or title went) derives from it and overrides what it notes.
class ForwardingSurface : public DrawingSurface {
public:
    explicit ForwardingSurface(DrawingSurface& target) : target_(target) {}

    void clear() override { target_.clear(); }
    double CurrentX() const override { return target_.CurrentX(); }
    double CurrentY() const override { return target_.CurrentY(); }
    void setCurrentX(double x) override { target_.setCurrentX(x); }
    void setCurrentY(double y) override { target_.setCurrentY(y); }
    double textWidth(const std::string& text) const override { return target_.textWidth(text); }
    void print(const std::string& text) override {
        noteText(text);
        target_.print(text);
    }
    void printWithLineEnd(const std::string& text) override {
        noteText(text);
        target_.printWithLineEnd(text);
    }
    void lineRelative(double dx, double dy) override { target_.lineRelative(dx, dy); }
    void line(double x1, double y1, double x2, double y2) override { target_.line(x1, y1, x2, y2); }
    void setLineStyle(LineStyle style, double width) override { target_.setLineStyle(style, width); }
    void fillPolygon(const std::vector<PagePoint>& corners) override { target_.fillPolygon(corners); }
    void setDrawingColor(int red, int green, int blue) override { target_.setDrawingColor(red, green, blue); }
    void setStateLabel(const std::string& text) override { target_.setStateLabel(text); }

protected:
    DrawingSurface& target() const { return target_; }
    // Each text about to be printed, where it starts: for a surface that watches where texts go.
    virtual void noteText(const std::string& /*text*/) {}

private:
    DrawingSurface& target_;
};

}  // namespace orv
