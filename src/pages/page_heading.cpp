#include "pages/page_heading.h"

#include <algorithm>
#include <optional>

#include "pages/page_text.h"

namespace orv {
namespace {

// Between the page's own header text and the title that follows it on the same line.
const std::string kHeadingGap = "　　";

// Passes every call on to the real surface and notes the title and where the texts printed
// above the content went.
class HeaderWatch final : public ForwardingSurface {
public:
    explicit HeaderWatch(DrawingSurface& target) : ForwardingSurface(target) {}

    void clear() override {
        ForwardingSurface::clear();
        headerTop_.reset();
        headerRight_ = 0.0;
    }
    void setStateLabel(const std::string& text) override {
        title_ = text;
        ForwardingSurface::setStateLabel(text);
    }

    const std::string& title() const { return title_; }
    std::optional<double> headerTop() const { return headerTop_; }
    double headerRight() const { return headerRight_; }

private:
    void noteText(const std::string& text) override {
        const double y = CurrentY();
        if (text.empty() || y >= kPageTop) return;
        headerTop_ = std::min(headerTop_.value_or(y), y);
        headerRight_ = std::max(headerRight_, CurrentX() + textWidth(text));
    }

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
