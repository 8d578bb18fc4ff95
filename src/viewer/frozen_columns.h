// While a wide tableau is scrolled sideways, a copy of its left part (the CB, 基 and b columns)
// stays at the left edge of the view, so that every row keeps its name beside the pivot.
#pragma once

#include <QWidget>

class QScrollArea;

namespace orv {

class ImageSurface;

class FrozenColumns : public QWidget {
public:
    FrozenColumns(QScrollArea& area, ImageSurface& surface);

    // The width of the page's left part to keep in view; 0 for none (a page that is no tableau).
    void setFrozenWidth(int width);
    int frozenWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QScrollArea& area_;
    ImageSurface& surface_;
    int width_ = 0;
};

}  // namespace orv
