/*
 * Paints the step viewer's icon and heading strip into pixmaps with QPainter, so it needs a
 * running QGuiApplication. The icon is one drawing routine called at three sizes, with its
 * geometry scaled from a quarter of the side. The strip and the test of whether a heading fits go
 * through the same font choice and the same text rectangle, so what the test measures is what gets
 * painted.
 */
#include "viewer/viewer_art.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRect>

#include "viewer/image_surface.h"

namespace orv {
namespace {

const QColor kInk(0x1f, 0x3a, 0x68);
const QColor kBandLight(0x4a, 0x7d, 0xc4);
const QColor kPivot(255, 0, 0);
constexpr int kBannerLeft = 6;
constexpr int kBannerRight = 4;
// A heading that needs a smaller size than this is cut at the band's end instead.
constexpr int kSmallestBannerText = 9;

QPixmap iconPixmap(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At side 32 a cell is 8: the level rules lie at y 8, 16 and 24, and the pivot box spans y
    // 16.8 to 23.2, so it stays between the last two.
    const double cell = side / 4.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1.0, side - 1.0), cell / 2, cell / 2);
    // The fixed half pixel keeps the small icon's lines visible: the width is 1 at side 16 and 2
    // at side 48.
    painter.setPen(QPen(kInk, side / 32.0 + 0.5));
    for (int k = 1; k < 4; ++k) {
        painter.drawLine(QPointF(cell * 0.5, k * cell), QPointF(side - cell * 0.5, k * cell));
    }
    painter.drawLine(QPointF(cell * 1.5, cell * 0.5), QPointF(cell * 1.5, side - cell * 0.5));
    // The pivot cell, bracketed as on the tableau pages.
    painter.setPen(QPen(kPivot, side / 16.0 + 0.5));
    const QRectF pivot(cell * 2.2, cell * 2.1, cell * 1.2, cell * 0.8);
    painter.drawLine(pivot.topLeft(), pivot.bottomLeft());
    painter.drawLine(pivot.topRight(), pivot.bottomRight());
    painter.setBrush(kPivot);
    painter.drawEllipse(pivot.center(), cell * 0.2, cell * 0.2);
    return pixmap;
}

}  // namespace

QIcon viewerIcon() {
    QIcon icon;
    for (int side : {16, 32, 48}) icon.addPixmap(iconPixmap(side));
    return icon;
}

namespace {

const QRect kBannerRoom = QRect(QPoint(0, 0), kBannerSize).adjusted(kBannerLeft, 0, -kBannerRight, 0);

// The heading's font: bold, at the largest size up to the band's height that fits its room, and
// never below kSmallestBannerText.
QFont bannerFont(const QString& text) {
    QFont font = ImageSurface::pageFont();
    font.setBold(true);
    int size = kBannerSize.height() - 6;
    font.setPixelSize(size);
    // Starts at 14 pixels and stops at 9 at the latest, even when the text is still wider than the
    // 173 pixels of room.
    while (size > kSmallestBannerText && QFontMetrics(font).horizontalAdvance(text) > kBannerRoom.width()) {
        font.setPixelSize(--size);
    }
    return font;
}

}  // namespace

bool bannerHolds(const QString& heading) {
    return QFontMetrics(bannerFont(heading)).horizontalAdvance(heading) <= kBannerRoom.width();
}

QPixmap viewerBanner(const QString& heading) {
    QPixmap pixmap(kBannerSize);
    QPainter painter(&pixmap);
    QLinearGradient band(0, 0, kBannerSize.width(), 0);
    band.setColorAt(0.0, kInk);
    band.setColorAt(1.0, kBandLight);
    painter.fillRect(pixmap.rect(), band);
    const QString text = heading.isEmpty() ? QStringLiteral("Orvessa") : heading;
    const QRect room = kBannerRoom;
    painter.setFont(bannerFont(text));
    painter.setPen(Qt::white);
    // Without Qt::TextDontClip the painter clips to the room, which cuts a heading that is too
    // wide even at 9 pixels.
    painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, text);
    return pixmap;
}

}  // namespace orv
