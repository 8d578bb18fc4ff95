// The step viewer at its specified size with a page wider than the window: 适应窗口 shows the
// whole page, 放大 and 缩小 step the zoom, 100% goes back, and a click on a fitted tree still opens
// the node it is on.
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "integer/integer_run.h"
#include "pages/integer_pages.h"
#include "pages/page_list.h"
#include "ui/frm_text.h"
#include "ui_test_doubles.h"
#include "viewer/frm_disp_table.h"
#include "viewer/image_surface.h"

using namespace orv;
using orv::test::Workbench;

class ViewerZoomTest : public QObject {
    Q_OBJECT
private slots:
    void aWideTreeFitsTheWindow();
};

void ViewerZoomTest::aWideTreeFitsTheWindow() {
    Workbench bench;
    // A tree wider than the window: the knapsack rows branch on every variable.
    bench.type(QStringLiteral("max z = 5x1 + 4x2 + 3x3\nwhen\n2x1 + 3x2 + x3 <= 5.5\n4x1 + x2 + 2x3 <= 11.5\n3x1 + 4x2 + 2x3 <= 8.5\n"
                              "int\nx1\nx2\nx3"));
    bench.trigger("mnuCheck");
    QVERIFY(bool(bench.state.Solved_Run));
    bench.state.StepIndex = kFirstPageNumber;
    FrmDispTable viewer(bench.state);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.Display_table();
    QCOMPARE(viewer.frameGeometry().size(), QSize(696, 405));
    auto* area = viewer.findChild<QScrollArea*>(QStringLiteral("pageArea"));
    auto* canvas = area->widget();
    auto* bar = viewer.findChild<QWidget*>(QStringLiteral("zoomBar"));
    QVERIFY(canvas && bar);
    QVERIFY2(canvas->minimumWidth() > area->viewport()->width(), "the tree is wider than the window");
    QVERIFY(bar->isVisible());

    viewer.findChild<QPushButton*>(QStringLiteral("btnFitWindow"))->click();
    QCOMPARE(viewer.zoomMode(), FrmDispTable::Zoom::Fit);
    QVERIFY(viewer.zoom() < 1.0);
    QVERIFY(canvas->minimumWidth() <= area->maximumViewportSize().width());
    QVERIFY(canvas->minimumHeight() <= area->maximumViewportSize().height());
    QVERIFY(!area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible());
    // The window keeps its size.
    QCOMPARE(viewer.frameGeometry().size(), QSize(696, 405));

    // A click on the fitted tree lands on the node under it.
    const auto& run = *bench.state.Solved_Run.get<integer::IntegerRun>();
    // Measured as the viewer measures its texts.
    ImageSurface surface;
    const std::vector<PageRect> boxes = integerTreeBoxes(run, surface);
    const int last = static_cast<int>(boxes.size()) - 1;
    const QPointF centre((boxes[last].left + boxes[last].right) / 2, (boxes[last].top + boxes[last].bottom) / 2);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, (centre * viewer.zoom()).toPoint());
    auto* label = viewer.findChild<QLabel*>(QStringLiteral("lbState"));
    QCOMPARE(label->text(), QStringLiteral("结点%1：加入的约束").arg(last));
    // Fitting holds for the pages after: a page that fits is shown as drawn.
    QCOMPARE(viewer.zoomMode(), FrmDispTable::Zoom::Fit);
    QCOMPARE(viewer.zoom(), 1.0);

    viewer.findChild<QPushButton*>(QStringLiteral("btnTree"))->click();
    const double fitted = viewer.zoom();
    QVERIFY(fitted < 1.0);
    viewer.findChild<QPushButton*>(QStringLiteral("btnZoomIn"))->click();
    QCOMPARE(viewer.zoomMode(), FrmDispTable::Zoom::Chosen);
    QCOMPARE(viewer.zoom(), fitted * 1.25);
    QTest::keyClick(&viewer, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(viewer.zoom(), fitted);
    QTest::keyClick(&viewer, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(viewer.zoomMode(), FrmDispTable::Zoom::Actual);
    QCOMPARE(viewer.zoom(), 1.0);
    QVERIFY(canvas->minimumWidth() > area->viewport()->width());
}

QTEST_MAIN(ViewerZoomTest)
#include "viewer_zoom_test.moc"
