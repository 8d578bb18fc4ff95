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

class MarkedAreaSurface final : public DrawingSurface {
public:
    // Texts are taken as this high: enough to bring a whole line into view.
    static constexpr double kTextHeight = 20.0;

    explicit MarkedAreaSurface(DrawingSurface& target) : target_(target) {}

    // The first coloured text of the page; none when everything was black.
    const std::optional<QRectF>& firstMark() const { return firstMark_; }
    // Where the page's first vertical line from its top edge stands: on a tableau, the rule right
    // of the b column, left of which the rows are named.
    const std::optional<double>& firstVerticalRule() const { return firstRule_; }

    void clear() override {
        firstMark_.reset();
        firstRule_.reset();
        target_.clear();
    }
    double CurrentX() const override { return target_.CurrentX(); }
    double CurrentY() const override { return target_.CurrentY(); }
    void setCurrentX(double x) override { target_.setCurrentX(x); }
    void setCurrentY(double y) override { target_.setCurrentY(y); }
    double textWidth(const std::string& text) const override { return target_.textWidth(text); }
    void print(const std::string& text) override {
        note(text);
        target_.print(text);
    }
    void printWithLineEnd(const std::string& text) override {
        note(text);
        target_.printWithLineEnd(text);
    }
    void lineRelative(double dx, double dy) override { target_.lineRelative(dx, dy); }
    void line(double x1, double y1, double x2, double y2) override {
        if (x1 == x2 && y1 == kPageTop && !firstRule_) firstRule_ = x1;
        target_.line(x1, y1, x2, y2);
    }
    void setLineStyle(LineStyle style, double width) override { target_.setLineStyle(style, width); }
    void fillPolygon(const std::vector<PagePoint>& corners) override { target_.fillPolygon(corners); }
    void setDrawingColor(int red, int green, int blue) override {
        coloured_ = red != 0 || green != 0 || blue != 0;
        target_.setDrawingColor(red, green, blue);
    }
    void setStateLabel(const std::string& text) override { target_.setStateLabel(text); }

private:
    void note(const std::string& text) {
        if (!coloured_ || firstMark_) return;
        firstMark_ = QRectF(target_.CurrentX(), target_.CurrentY(), std::max(1.0, target_.textWidth(text)), kTextHeight);
    }

    DrawingSurface& target_;
    static constexpr double kPageTop = 50.0;
    bool coloured_ = false;
    std::optional<QRectF> firstMark_;
    std::optional<double> firstRule_;
};

}  // namespace orv
