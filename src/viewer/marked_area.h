// A surface that passes every operation on to another and notes where texts were printed in a
// colour other than black: the red pivot and the red Cj-Zj, which the viewer scrolls into view
// when a page is larger than its window. The pages themselves know nothing of it.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QRectF>

#include "pages/drawing_surface.h"

namespace orv {

class MarkedAreaSurface final : public ForwardingSurface {
public:
    // Texts are taken as this high: enough to bring a whole line into view.
    static constexpr double kTextHeight = 20.0;

    explicit MarkedAreaSurface(DrawingSurface& target) : ForwardingSurface(target) {}

    // The first coloured text of the page; none when everything was black.
    const std::optional<QRectF>& firstMark() const { return firstMark_; }
    // Where the page's first vertical line from its top edge stands: on a tableau, the rule right
    // of the b column, left of which the rows are named.
    const std::optional<double>& firstVerticalRule() const { return firstRule_; }

    void clear() override {
        firstMark_.reset();
        firstRule_.reset();
        ForwardingSurface::clear();
    }
    void line(double x1, double y1, double x2, double y2) override {
        if (x1 == x2 && y1 == kPageTop && !firstRule_) firstRule_ = x1;
        ForwardingSurface::line(x1, y1, x2, y2);
    }
    void setDrawingColor(int red, int green, int blue) override {
        coloured_ = red != 0 || green != 0 || blue != 0;
        ForwardingSurface::setDrawingColor(red, green, blue);
    }

private:
    void noteText(const std::string& text) override {
        if (!coloured_ || firstMark_) return;
        firstMark_ = QRectF(CurrentX(), CurrentY(), std::max(1.0, textWidth(text)), kTextHeight);
    }

    static constexpr double kPageTop = 50.0;
    bool coloured_ = false;
    std::optional<QRectF> firstMark_;
    std::optional<double> firstRule_;
};

}  // namespace orv
