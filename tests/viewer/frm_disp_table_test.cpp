// The step viewer window on the offscreen platform, with the real image surface.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "example_run.h"
#include "viewer/frm_disp_table.h"

using orv::FrmDispTable;
using orv::WorkbenchState;

namespace {

const QString kStandardFormTitle = QStringLiteral("标准化方程");

QString tableauTitle(int page) { return QStringLiteral("单纯形表：%1").arg(page); }

QString stateLabel(FrmDispTable& viewer) { return viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text(); }

// Opens the viewer the way the main window does.
void open(WorkbenchState& state, FrmDispTable& viewer) {
    state.StepIndex = -1;
    viewer.Display_table();
    viewer.show();
}

bool isPivotRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

int redPixels(const QImage& image, const QRect& area) {
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (isPivotRed(image.pixel(x, y))) ++count;
    return count;
}

// A run of n variables and m rows whose every value is 1, one iteration, spacing s.
WorkbenchState wideRun(int n, int m, int spacing) {
    std::string row = "0,1,1,";
    for (int j = 1; j <= n; ++j) row += "1,";
    row += "/";
    std::string tableau;
    for (int i = 0; i <= m; ++i) tableau += row;
    WorkbenchState state;
    state.StepCount = 1;
    state.Solved_Num_x_new = static_cast<std::int16_t>(n);
    state.Solved_Num_FangCheng = static_cast<std::int16_t>(m);
    state.DisplaySpacing[1] = static_cast<std::int16_t>(spacing);
    state.Solved_String_Tables = {"", tableau, tableau};
    state.Solved_kL = {"", "1,1"};
    return state;
}

}  // namespace

class FrmDispTableTest : public QObject {
    Q_OBJECT
private slots:
    void windowLayout();
    void pagingAtTheBounds_data();
    void pagingAtTheBounds();
    void pagingStopsAtTheLastTableauHeld_data();
    void pagingStopsAtTheLastTableauHeld();
    void pivotIsRedOnScreen();
    void scrollAreaCoversTheWholePage();
    void stripLabelClearOfButtonsAtEveryPageNumber();
    void rowNamesStayInViewWhileScrolledSideways();
    void noScrollBarForTheMarginAlone();
};

void FrmDispTableTest::windowLayout() {
    WorkbenchState state = orv::test::exampleRun();
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("解题步骤"));
    QVERIFY(viewer.isModal());
    QVERIFY(!viewer.windowIcon().isNull());
    QCOMPARE(viewer.frameGeometry().size(), QSize(696, 405));
    // A page smaller than the window: the canvas fills the viewport and nothing scrolls.
    const auto* area = viewer.findChild<QScrollArea*>(QStringLiteral("pageArea"));
    QCOMPARE(area->widget()->size(), area->viewport()->size());

    const auto* back = viewer.findChild<QPushButton*>(QStringLiteral("Tui"));
    const auto* forward = viewer.findChild<QPushButton*>(QStringLiteral("Jin"));
    const auto* banner = viewer.findChild<QLabel*>(QStringLiteral("Image1"));
    const auto* label = viewer.findChild<QLabel*>(QStringLiteral("lbState"));
    QVERIFY(back && forward && banner && label);
    QCOMPARE(back->text(), QStringLiteral("<--"));
    QCOMPARE(back->geometry(), QRect(201, 0, 49, 19));
    QCOMPARE(forward->text(), QStringLiteral("-->"));
    QCOMPARE(forward->geometry(), QRect(534, 0, 49, 19));
    QCOMPARE(banner->geometry(), QRect(0, 0, 183, 20));
    QVERIFY(!banner->pixmap().isNull());
    QCOMPARE(label->pos(), QPoint(303, 6));
    QCOMPARE(label->size(), label->sizeHint());

    // The strip keeps to the bottom edge and the full width, also after a resize.
    for (const QSize size : {viewer.size(), QSize(900, 600)}) {
        viewer.resize(size);
        QTest::qWait(0);
        const auto* strip = viewer.findChild<QWidget*>(QStringLiteral("Picture1"));
        QCOMPARE(strip->geometry(), QRect(0, size.height() - 23, size.width(), 23));
    }
}

// Which control has the focus must not matter: the window sees the arrows first.
void FrmDispTableTest::pagingAtTheBounds_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("keys");
    for (const char* focus : {"FrmDispTable", "Tui", "Jin", "pageArea"}) {
        QTest::addRow("buttons, focus on %s", focus) << QString::fromLatin1(focus) << false;
        QTest::addRow("arrow keys, focus on %s", focus) << QString::fromLatin1(focus) << true;
    }
}

void FrmDispTableTest::pagingAtTheBounds() {
    QFETCH(QString, focus);
    QFETCH(bool, keys);
    WorkbenchState state = orv::test::exampleRun();
    state.StepIndex = 3;  // left there by an earlier viewer
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QWidget* target = focus == viewer.objectName() ? &viewer : viewer.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    auto* back = viewer.findChild<QPushButton*>(QStringLiteral("Tui"));
    auto* forward = viewer.findChild<QPushButton*>(QStringLiteral("Jin"));
    const auto page = [&](bool ahead) {
        if (keys)
            QTest::keyClick(QApplication::focusWidget(), ahead ? Qt::Key_Right : Qt::Key_Left);
        else
            QTest::mouseClick(ahead ? forward : back, Qt::LeftButton);
    };

    QCOMPARE(stateLabel(viewer), kStandardFormTitle);
    page(false);
    QCOMPARE(state.StepIndex, std::int16_t{-1});
    QCOMPARE(stateLabel(viewer), kStandardFormTitle);
    for (int expected : {0, 1, 2, 3, 3}) {
        page(true);
        QCOMPARE(state.StepIndex, std::int16_t(expected));
        QCOMPARE(stateLabel(viewer), tableauTitle(expected));
    }
    for (int expected : {2, 1, 0, -1, -1}) {
        page(false);
        QCOMPARE(state.StepIndex, std::int16_t(expected));
    }
    QCOMPARE(stateLabel(viewer), kStandardFormTitle);
}

// Paging never goes past the last tableau that the record holds, whatever StepCount says.
void FrmDispTableTest::pagingStopsAtTheLastTableauHeld_data() {
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<int>("tablesHeld");
    QTest::addColumn<bool>("emptyStandardForm");
    QTest::addColumn<int>("lastPage");
    QTest::newRow("no iteration") << 0 << 2 << false << 0;
    QTest::newRow("stopped before the iteration") << 0 << 0 << true << -1;
    QTest::newRow("record shorter than StepCount") << 3 << 3 << false << 1;
    QTest::newRow("only the empty element") << 3 << 1 << false << -1;
    QTest::newRow("nothing at all") << 0 << 0 << true << -1;
}

void FrmDispTableTest::pagingStopsAtTheLastTableauHeld() {
    QFETCH(int, stepCount);
    QFETCH(int, tablesHeld);
    QFETCH(bool, emptyStandardForm);
    QFETCH(int, lastPage);
    WorkbenchState state = orv::test::exampleRun();
    state.StepCount = static_cast<std::int16_t>(stepCount);
    state.Solved_String_Tables.resize(static_cast<std::size_t>(tablesHeld));
    if (tablesHeld == 0) state.Solved_kL.clear();
    if (emptyStandardForm) state.Solved_String_BiaoZhun.clear();
    FrmDispTable viewer(state);
    open(state, viewer);
    QCOMPARE(viewer.lastPage(), lastPage);
    for (int press = 0; press < 5; ++press) QTest::keyClick(&viewer, Qt::Key_Right);
    QCOMPARE(state.StepIndex, std::int16_t(lastPage));
    QCOMPARE(stateLabel(viewer), lastPage < 0 ? kStandardFormTitle : tableauTitle(lastPage));
}

void FrmDispTableTest::pivotIsRedOnScreen() {
    WorkbenchState state = orv::test::exampleRun();
    FrmDispTable viewer(state);
    open(state, viewer);
    const auto* forward = viewer.findChild<QPushButton*>(QStringLiteral("Jin"));
    // The bracket on page 0 is centred on x = 300 in the row whose texts start at y = 195.
    const QRect pivotCell(300 - 20, 195, 40, 20);
    QTest::mouseClick(const_cast<QPushButton*>(forward), Qt::LeftButton);
    QVERIFY(redPixels(viewer.pageImage(), pivotCell) > 0);
    QVERIFY(redPixels(viewer.pageImage(), viewer.pageImage().rect()) == redPixels(viewer.pageImage(), pivotCell));
    for (int press = 0; press < 3; ++press) QTest::mouseClick(const_cast<QPushButton*>(forward), Qt::LeftButton);
    QCOMPARE(state.StepIndex, std::int16_t{3});
    QCOMPARE(redPixels(viewer.pageImage(), viewer.pageImage().rect()), 0);
    // Text and rules are black on white.
    QCOMPARE(viewer.pageImage().pixel(300, 50), qRgb(0, 0, 0));
    QCOMPARE(viewer.pageImage().pixel(300, 52), qRgb(255, 255, 255));
}

void FrmDispTableTest::scrollAreaCoversTheWholePage() {
    constexpr int kColumns = 30;
    constexpr int kSpacing = 100;
    constexpr int kRows = 12;
    WorkbenchState state = wideRun(kColumns, kRows, kSpacing);
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto* area = viewer.findChild<QScrollArea*>(QStringLiteral("pageArea"));
    QWidget* canvas = area->widget();
    QTest::keyClick(&viewer, Qt::Key_Right);
    QTest::qWait(0);
    const int right = 50 + (kColumns + 4) * kSpacing;
    const int bottom = 155 + 35 * kRows;
    QVERIFY2(canvas->width() > right && canvas->height() > bottom,
             qPrintable(QStringLiteral("canvas %1 x %2").arg(canvas->width()).arg(canvas->height())));
    QVERIFY(area->horizontalScrollBar()->maximum() > 0);
    // The image grew with the page: the end of the top rule is there.
    QCOMPARE(viewer.pageImage().pixel(right - 1, 50), qRgb(0, 0, 0));

    // A narrower spacing takes effect at the next page drawn.
    state.DisplaySpacing[1] = 30;
    QTest::keyClick(&viewer, Qt::Key_Right);
    QTest::qWait(0);
    const int narrowRight = 50 + (kColumns + 4) * 30;
    QVERIFY(canvas->width() > narrowRight && canvas->width() < right);
    QCOMPARE(viewer.pageImage().pixel(right - 1, 50), qRgb(255, 255, 255));
}

// However long the title grows ("单纯形表：270"), no button of the strip touches it, and --> keeps
// its place.
void FrmDispTableTest::stripLabelClearOfButtonsAtEveryPageNumber() {
    WorkbenchState state = orv::test::exampleRun();
    constexpr int kLast = 270;
    state.StepCount = kLast;
    state.Solved_String_Tables.resize(kLast + 2, state.Solved_String_Tables[1]);
    state.Solved_kL.resize(kLast + 1, state.Solved_kL[1]);
    FrmDispTable viewer(state);
    open(state, viewer);
    auto* label = viewer.findChild<QLabel*>(QStringLiteral("lbState"));
    QWidget* forward = viewer.findChild<QWidget*>(QStringLiteral("Jin"));
    for (const int page : {-1, 0, 9, 99, kLast}) {
        state.StepIndex = static_cast<std::int16_t>(page);
        viewer.Display_table();
        const QRect clear = label->geometry().adjusted(-2, 0, 2, 0);
        for (QPushButton* button : label->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
            if (!button->isVisibleTo(&viewer)) continue;
            QVERIFY2(!button->geometry().intersects(clear),
                     qPrintable(QStringLiteral("%1 at page %2").arg(button->objectName()).arg(page)));
        }
        QCOMPARE(forward->geometry(), QRect(534, 0, 49, 19));
        QCOMPARE(label->pos(), QPoint(303, 6));
    }
}

// Scrolled sideways to the pivot of a wide tableau, the CB, 基 and b columns stay at the left.
void FrmDispTableTest::rowNamesStayInViewWhileScrolledSideways() {
    WorkbenchState state = wideRun(30, 4, 100);
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTest::keyClick(&viewer, Qt::Key_Right);
    auto* area = viewer.findChild<QScrollArea*>(QStringLiteral("pageArea"));
    QWidget* frozen = viewer.findChild<QWidget*>(QStringLiteral("frozenColumns"));
    QVERIFY(frozen);
    area->horizontalScrollBar()->setValue(0);
    QVERIFY(!frozen->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QVERIFY(frozen->isVisible());
    QCOMPARE(frozen->width(), 50 + 350 + 1 + 1);  // up to the rule right of b, at 50 + 3.5 s
    // Back on the standard-form page there is nothing to keep.
    QTest::keyClick(&viewer, Qt::Key_Home);
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    QVERIFY(!frozen->isVisible());
}

// A page that fits the view, all but its white margin, shows no scroll bar that would scroll
// nothing but white.
void FrmDispTableTest::noScrollBarForTheMarginAlone() {
    WorkbenchState state = orv::test::exampleRun();
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTest::keyClick(&viewer, Qt::Key_Right);  // tableau 0: its last rule at y = 260
    auto* area = viewer.findChild<QScrollArea*>(QStringLiteral("pageArea"));
    viewer.resize(viewer.width(), viewer.height() + (280 - area->maximumViewportSize().height()));
    QTRY_COMPARE(area->maximumViewportSize().height(), 280);
    viewer.Display_table();
    QTest::qWait(0);
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    // A page taller than the view still scrolls, margin and all.
    viewer.resize(viewer.width(), viewer.height() - 60);
    viewer.Display_table();
    QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
}

QTEST_MAIN(FrmDispTableTest)
#include "frm_disp_table_test.moc"
