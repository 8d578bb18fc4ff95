// The image surface that the window shows: where its texts and lines land, that a clear leaves
// nothing behind, and that growing keeps what was drawn.
#include <QGuiApplication>
#include <QTest>

#include "viewer/image_surface.h"

using orv::ImageSurface;

namespace {

// qGray weighs the channels, so pure red gives 87 and counts as ink like black, while the pale
// edge pixels of smoothed glyphs stay out.
bool isInk(QRgb pixel) { return qGray(pixel) < 128; }

// Bounding box of the dark pixels; empty when there are none.
QRect inkBox(const QImage& image) {
    // A default QRect is null, and uniting it with a pixel yields just that pixel, so the first
    // dark pixel starts the box without a special case.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// Stricter than isInk: a pixel one shade off white, or not fully opaque, fails, so faint glyph
// edges left by a clear are found. An image without pixels passes.
bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

}  // namespace

class ImageSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void currentPointFollowsTheOperations();
    void textHangsFromItsTopLeftCorner_data();
    void textHangsFromItsTopLeftCorner();
    void clearLeavesNothing_data();
    void clearLeavesNothing();
    void growingKeepsWhatWasDrawn();
};

void ImageSurfaceTest::currentPointFollowsTheOperations() {
    ImageSurface surface;
    QVERIFY(surface.lineHeight() > 0);
    const std::string text = "Cj-Zj 基";
    // The Chinese character has to add width of its own; otherwise the position checked after
    // print would be right for the wrong text.
    QVERIFY(surface.textWidth(text) > surface.textWidth("Cj-Zj"));
    surface.setCurrentX(10.5);
    surface.setCurrentY(20.0);
    surface.print(text);
    QCOMPARE(surface.CurrentX(), 10.5 + surface.textWidth(text));
    QCOMPARE(surface.CurrentY(), 20.0);
    // Prints from where the last text ended, then returns to the left edge one line lower, so Y
    // becomes 20 + lineHeight.
    surface.printWithLineEnd(text);
    QCOMPARE(surface.CurrentX(), 0.0);
    QCOMPARE(surface.CurrentY(), 20.0 + surface.lineHeight());
    // Offsets count from the current point (0, 20 + lineHeight), which puts the end at (30, 25 +
    // lineHeight).
    surface.lineRelative(30.0, 5.0);
    QCOMPARE(surface.CurrentX(), 30.0);
    QCOMPARE(surface.CurrentY(), 25.0 + surface.lineHeight());
    // Absolute ends ignore the current point, and the second end becomes the new one.
    surface.line(1.0, 2.0, 3.0, 4.0);
    QCOMPARE(surface.CurrentX(), 3.0);
    QCOMPARE(surface.CurrentY(), 4.0);
    surface.clear();
    QCOMPARE(surface.CurrentX(), 0.0);
    QCOMPARE(surface.CurrentY(), 0.0);
}

// A fractional left edge falls on the nearest pixel.
void ImageSurfaceTest::textHangsFromItsTopLeftCorner_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("shift");
    QTest::newRow("whole pixel") << 100.0 << 0;
    QTest::newRow("below half") << 100.4 << 0;
    // 100.5 lands on pixel 101, one to the right of the reference at 100.
    QTest::newRow("half and more") << 100.5 << 1;
}

void ImageSurfaceTest::textHangsFromItsTopLeftCorner() {
    QFETCH(double, x);
    QFETCH(int, shift);
    constexpr double kTop = 40.0;
    const std::string text = "X8";
    // Drawn at a whole pixel, this surface supplies the expected box, so the test depends on no
    // particular font's glyph shapes.
    ImageSurface reference;
    reference.setCurrentX(100.0);
    reference.setCurrentY(kTop);
    reference.print(text);
    const QRect expected = inkBox(reference.image());
    // Also rejects an empty box, whose left is 0. QRect's right and bottom are inclusive, hence
    // the strict comparison with the line's lower edge below.
    QVERIFY(expected.left() >= 100 && expected.right() <= 100 + reference.textWidth(text));
    QVERIFY(expected.top() >= kTop && expected.bottom() < kTop + reference.lineHeight());

    ImageSurface surface;
    surface.setCurrentX(x);
    surface.setCurrentY(kTop);
    surface.print(text);
    QCOMPARE(inkBox(surface.image()), expected.translated(shift, 0));
}

void ImageSurfaceTest::clearLeavesNothing_data() {
    QTest::addColumn<int>("texts");
    QTest::newRow("a page") << 200;
    QTest::newRow("more texts than are remembered one by one") << 70'000;
}

void ImageSurfaceTest::clearLeavesNothing() {
    QFETCH(int, texts);
    ImageSurface surface;
    for (int k = 0; k < texts; ++k) {
        // The positions form a grid of 50 by 40 cells, 20 apart: k = 1999 lands on (980, 780) and
        // k = 2000 starts again at (0, 0). 70,000 texts therefore cover each cell 35 times.
        surface.setCurrentX(k % 50 * 20.0);
        surface.setCurrentY(k / 50 % 40 * 20.0);
        surface.setDrawingColor(k % 2 ? 255 : 0, 0, 0);
        surface.print(std::to_string(k % 97));
    }
    // The texts start no further right than 980, so this line to 1200 is what takes the extent
    // surely past 1000.
    surface.line(0.0, 900.0, 1200.0, 900.0);
    // Shows that there is something to remove; without it the check after clear would also pass on
    // a surface that never drew.
    QVERIFY(!allWhite(surface.image()));
    QVERIFY(surface.drawnExtent().width() > 1000);
    surface.clear();
    QVERIFY(allWhite(surface.image()));
    QCOMPARE(surface.drawnExtent(), QSize(0, 0));
}

void ImageSurfaceTest::growingKeepsWhatWasDrawn() {
    ImageSurface surface;
    surface.line(10.0, 10.0, 20.0, 10.0);
    // Copied as a value, because image() is read again after the surface has grown.
    const QSize before = surface.image().size();
    surface.line(4000.0, 2500.0, 4000.0, 2600.0);
    const QImage& image = surface.image();
    QVERIFY(image.width() > 4000 && image.height() > 2600);
    // Neither side may have shrunk: expandedTo takes the larger of each dimension, which equals
    // the new size only if both are at least the old ones.
    QVERIFY(image.size().expandedTo(before) == image.size());
    QCOMPARE(image.pixel(15, 10), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(4000, 2550), qRgb(0, 0, 0));
    // The extent counts pixels from the origin, so the furthest point (4000, 2600) gives 4001 by
    // 2601.
    QCOMPARE(surface.drawnExtent(), QSize(4001, 2601));
}

QTEST_MAIN(ImageSurfaceTest)
#include "image_surface_test.moc"
