// A drawing surface whose texts, lines and polygons go to a JavaScript object: in the browser a
// canvas (or a recording of canvas calls that the page then replays), measured by the canvas's
// own text metrics. The current point is kept here; the object only draws at given places.
#pragma once

#include <string>
#include <vector>

#include <emscripten/val.h>

#include "pages/drawing_surface.h"

namespace orv::web {

// The JavaScript side answers:
//   clear(), textWidth(text) -> number, lineHeight() -> number, text(text, x, y),
//   line(x1, y1, x2, y2), polygon([x0, y0, x1, y1, ...]), color(r, g, b),
//   lineStyle(dashed, width), stateLabel(text).
class JsSurface final : public DrawingSurface {
public:
    explicit JsSurface(emscripten::val target);

    void clear() override;
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    double textWidth(const std::string& text) const override;
    void print(const std::string& text) override;
    void printWithLineEnd(const std::string& text) override;
    void lineRelative(double dx, double dy) override;
    void line(double x1, double y1, double x2, double y2) override;
    void setLineStyle(LineStyle style, double width) override;
    void fillPolygon(const std::vector<PagePoint>& corners) override;
    void setDrawingColor(int red, int green, int blue) override;
    void setStateLabel(const std::string& text) override;

private:
    emscripten::val target_;
    double x_ = 0.0;
    double y_ = 0.0;
};

}  // namespace orv::web
