/*
 * Turns the drawing calls of a page into method calls on a JavaScript object through embind. Texts
 * go out at the stored current point, which then moves right by the measured width or down to a
 * new line; a line leaves it at its end. Relative lines pass through the absolute form, so both
 * move the point alike.
 */
#include "js_surface.h"

namespace orv::web {

using emscripten::val;

JsSurface::JsSurface(val target) : target_(std::move(target)) {}

void JsSurface::clear() {
    target_.call<void>("clear");
    x_ = 0.0;
    y_ = 0.0;
}

double JsSurface::textWidth(const std::string& text) const { return target_.call<double>("textWidth", text); }

void JsSurface::print(const std::string& text) {
    target_.call<void>("text", text, x_, y_);
    x_ += textWidth(text);
}

void JsSurface::printWithLineEnd(const std::string& text) {
    target_.call<void>("text", text, x_, y_);
    x_ = 0.0;
    y_ += target_.call<double>("lineHeight");
}

void JsSurface::lineRelative(double dx, double dy) { line(x_, y_, x_ + dx, y_ + dy); }

void JsSurface::line(double x1, double y1, double x2, double y2) {
    target_.call<void>("line", x1, y1, x2, y2);
    x_ = x2;
    y_ = y2;
}

void JsSurface::setLineStyle(LineStyle style, double width) {
    target_.call<void>("lineStyle", style == LineStyle::Dashed, width);
}

void JsSurface::fillPolygon(const std::vector<PagePoint>& corners) {
    // The corners are flattened so that one call carries the whole polygon: (1,2) and (3,4) become
    // [1, 2, 3, 4].
    val flat = val::array();
    for (const PagePoint& p : corners) {
        flat.call<void>("push", p.x);
        flat.call<void>("push", p.y);
    }
    target_.call<void>("polygon", flat);
}

void JsSurface::setDrawingColor(int red, int green, int blue) { target_.call<void>("color", red, green, blue); }

void JsSurface::setStateLabel(const std::string& text) { target_.call<void>("stateLabel", text); }

}  // namespace orv::web
