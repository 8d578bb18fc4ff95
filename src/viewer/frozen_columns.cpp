/*
 * Overlays the scroll area's viewport with a strip repainted from the shared surface image. Scroll
 * bar signals and width changes all run one method that hides the strip or sizes, raises and
 * updates it. Painting reads the image and the vertical scroll value afresh, so no pixels are
 * stored here.
 */
#include "viewer/frozen_columns.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "viewer/image_surface.h"

namespace orv {
namespace {

const QColor kEdge(150, 150, 150);

}  // namespace

FrozenColumns::FrozenColumns(QScrollArea& area, ImageSurface& surface)
    : QWidget(area.viewport()), area_(area), surface_(surface) {
    setObjectName(QStringLiteral("frozenColumns"));
    // Qt no longer erases the background, so paintEvent must fill the exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    connect(area.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { follow(); });
    connect(area.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { follow(); });
    connect(area.horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { follow(); });
}

void FrozenColumns::setFrozenWidth(int width) {
    width_ = std::max(0, width);
    follow();
}

// Shown only while the page is scrolled to the right: unscrolled, the page shows its own.
void FrozenColumns::follow() {
    const bool shown = width_ > 0 && area_.horizontalScrollBar()->value() > 0;
    setVisible(shown);
    if (!shown) return;
    // One pixel wider than the frozen part, which leaves column width_ for the edge line.
    setGeometry(0, 0, width_ + 1, area_.viewport()->height());
    raise();
    update();
}

void FrozenColumns::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    const QImage& image = surface_.image();
    const int top = area_.verticalScrollBar()->value();
    // Scrolled down by 100 in a view 300 high, this takes image rows 100 to 399, less what lies
    // past the image.
    const QRect source = QRect(0, top, width_, height()) & image.rect();
    if (!source.isEmpty()) painter.drawImage(QPoint(0, source.top() - top), image, source);
    painter.setPen(kEdge);
    painter.drawLine(width_, 0, width_, height());
}

}  // namespace orv
