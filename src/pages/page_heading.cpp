#include "pages/page_heading.h"

#include <algorithm>
#include <optional>

namespace orv {
namespace {

// The pages start their own content at y = 50; what they print above it is their header.
constexpr double kContentTop = 50.0;
// Between the page's own header text and the title that follows it on the same line.
const std::string kHeadingGap = "　　";

// Passes every call on to the real surface and notes the title and where the texts printed
// above the content went.
class HeaderWatch final : public DrawingSurface {
public:
    explicit HeaderWatch(DrawingSurface& target) : target_(target) {}

    void clear() override {
        target_.clear();
        headerTop_.reset();
        headerRight_ = 0.0;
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
    void line(double x1, double y1, double x2, double y2) override { target_.line(x1, y1, x2, y2); }
    void setLineStyle(LineStyle style, double width) override { target_.setLineStyle(style, width); }
    void fillPolygon(const std::vector<PagePoint>& corners) override { target_.fillPolygon(corners); }
    void setDrawingColor(int red, int green, int blue) override { target_.setDrawingColor(red, green, blue); }
    void setStateLabel(const std::string& text) override {
        title_ = text;
        target_.setStateLabel(text);
    }

    const std::string& title() const { return title_; }
    std::optional<double> headerTop() const { return headerTop_; }
    double headerRight() const { return headerRight_; }

private:
    void note(const std::string& text) {
        const double y = target_.CurrentY();
        if (text.empty() || y >= kContentTop) return;
        headerTop_ = std::min(headerTop_.value_or(y), y);
        headerRight_ = std::max(headerRight_, target_.CurrentX() + target_.textWidth(text));
    }

    DrawingSurface& target_;
    std::string title_;
    std::optional<double> headerTop_;
    double headerRight_ = 0.0;
};

}  // namespace

std::string drawHeadedPage(const PageSource& source, const Page& page, DrawingSurface& surface) {
    HeaderWatch watch(surface);
    drawPage(source, page, watch);
    const std::string title = watch.title();
    if (title.empty()) return title;
    if (const auto top = watch.headerTop()) {
        surface.setCurrentX(watch.headerRight() + surface.textWidth(kHeadingGap));
        surface.setCurrentY(*top);
    } else {
        surface.setCurrentX(kHeadingLeft);
        surface.setCurrentY(kHeadingTop);
    }
    surface.print(title);
    return title;
}

}  // namespace orv
