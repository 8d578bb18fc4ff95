// The step viewer with an exact run, and the strip's buttons for every run: they are disabled at
// the two ends, Home and End jump there, the window cannot shrink past them, and a page larger
// than the window scrolls to its red pivot.
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "example_run.h"
#include "exact/exact_simplex.h"
#include "viewer/frm_disp_table.h"
#include "viewer/page_export.h"

using orv::FrmDispTable;
using orv::WorkbenchState;

namespace {

// Solves a small linear program exactly, or takes prepared run data, then steps the viewer by keys
// and clicks and compares page labels, colours, button states and scroll position. Each test owns
// a WorkbenchState that its viewer works on, so StepIndex read from the state tells where the
// viewer stands. Page -1 is the standardized equations, tableau n is page n, and the result page
// comes last. The problem's optimum is x1 = 3, x2 = 1 with z = 9, and its two >= rows give both
// methods artificial variables to remove. The PDF test reads its file back with the pdftotext and
// pdfinfo programs, which must be installed.
const char* const kDiet = "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n";

// Fills the state directly, without a main window. StepCount is the index of the last tableau, one
// less than their number, so the record is expected to hold at least one.
WorkbenchState exactRun(orv::Method method) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    WorkbenchState state;
    state.Solved_Run = std::make_shared<const orv::RunRecord>(orv::exact::solveExact(kDiet, sink, options).record);
    state.StepCount = static_cast<std::int16_t>(state.Solved_Run.get<orv::RunRecord>()->tableaux.size() - 1);
    return state;
}

// The viewer must have been built on this same state. StepIndex is set first because Display_table
// draws the page it names.
void open(WorkbenchState& state, FrmDispTable& viewer) {
    state.StepIndex = -1;
    viewer.Display_table();
    viewer.show();
}

QString stateLabel(FrmDispTable& viewer) { return viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text(); }
// Gives null when no button has that name, and the callers use the result unchecked.
QPushButton* button(FrmDispTable& viewer, const char* name) {
    return viewer.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Extracts one page, counted from 1, by passing the same number as first and last page; the final
// "-" sends the text to standard output. On failure or timeout it returns a marker that holds none
// of the expected texts, so the caller's check fails instead of passing silently.
QString pdfText(const QString& path, int page) {
    QProcess process;
    const QString number = QString::number(page);
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                                                number, QStringLiteral("-l"), number, path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(process.readAllStandardOutput());
}

int redPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Bounds rather than one exact colour, so slightly blended pixels of a bright red
            // count too. The limits are strict: a pixel of (200, 0, 0) would not count.
            if (qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90) ++count;
        }
    return count;
}

}  // namespace

class ExactViewerTest : public QObject {
    Q_OBJECT
private slots:
    void pagesOfAnExactRun_data();
    void pagesOfAnExactRun();
    void buttonsAtTheEndsAndHomeEnd();
    void stripKeepsItsButtonsInView();
    void largePageScrollsToThePivot();
    void pdfHoldsEveryPageOfTheExactRun();
};

// Each row's two lists run in parallel, one entry per page from -1 on, and must have equal length.
// Red marks a pivot, so in both methods only tableaux 0 and 1 show it; the tableaux after them
// need no further pivot.
void ExactViewerTest::pagesOfAnExactRun_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<bool>>("red");  // whether each page shows red
    QTest::newRow("Big-M") << int(orv::Method::BigM)
                           << QStringList{"标准化方程", "单纯形表：0", "单纯形表：1", "单纯形表：2", "结果"}
                           << QList<bool>{false, true, true, false, false};
    QTest::newRow("two-phase") << int(orv::Method::TwoPhase)
                               << QStringList{"标准化方程", "单纯形表：0", "单纯形表：1", "单纯形表：2",
                                              "单纯形表：3", "结果"}
                               << QList<bool>{false, true, true, false, false, false};
}

void ExactViewerTest::pagesOfAnExactRun() {
    QFETCH(int, method);
    QFETCH(QStringList, labels);
    QFETCH(QList<bool>, red);
    WorkbenchState state = exactRun(static_cast<orv::Method>(method));
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // The labels start at page -1, so five labels mean pages -1 to 3 and a last page of 5-2 = 3.
    QCOMPARE(viewer.lastPage(), labels.size() - 2);

    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(state.StepIndex, i - 1);
        QCOMPARE(stateLabel(viewer), labels[i]);
        QCOMPARE(redPixels(viewer.pageImage()) > 0, red[i]);
        // The pass for the last label presses Right once more on the result page; the checks after
        // the loop show that the viewer stays there.
        QTest::keyClick(&viewer, Qt::Key_Right);
    }
    QCOMPARE(state.StepIndex, labels.size() - 2);  // the result page is the last
    QCOMPARE(stateLabel(viewer), QStringLiteral("结果"));
}

void ExactViewerTest::buttonsAtTheEndsAndHomeEnd() {
    // Copied by value because the list's elements are const while the viewer changes StepIndex.
    // The copy is declared before the viewer and so outlives it.
    for (WorkbenchState state : {orv::test::exampleRun(), exactRun(orv::Method::BigM)}) {
        FrmDispTable viewer(state);
        open(state, viewer);
        // Waits for activation, not mere exposure: focusWidget() below is null while no window of
        // the application has the focus.
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QPushButton* back = button(viewer, "Tui");
        QPushButton* forward = button(viewer, "Jin");
        const int last = viewer.lastPage();
        QVERIFY(!back->isEnabled() && forward->isEnabled());

        QTest::keyClick(&viewer, Qt::Key_End);
        QCOMPARE(state.StepIndex, last);
        QVERIFY(back->isEnabled() && !forward->isEnabled());
        // A click on the disabled button must change nothing, so StepIndex stays on the last page.
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(state.StepIndex, last);

        QTest::keyClick(&viewer, Qt::Key_Left);
        QVERIFY(back->isEnabled() && forward->isEnabled());
        // Sent to whichever widget holds the focus, not to the viewer itself, so Home has to work
        // from there as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(state.StepIndex, -1);
        QVERIFY(!back->isEnabled() && forward->isEnabled());
        QCOMPARE(stateLabel(viewer), QStringLiteral("标准化方程"));
    }
}

void ExactViewerTest::stripKeepsItsButtonsInView() {
    WorkbenchState state = orv::test::exampleRun();
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QWidget* strip = viewer.findChild<QWidget*>(QStringLiteral("Picture1"));
    // Far below the minimum size on purpose. Qt raises the request to the window's minimum, and
    // that minimum is what has to leave room for the strip.
    viewer.resize(120, 40);
    QTest::qWait(0);
    QVERIFY(viewer.width() >= viewer.minimumWidth());
    for (const char* name : {"Tui", "Jin"}) {
        // Button geometry is relative to the strip, so it is compared with the strip's rect(),
        // which starts at 0,0, and not with its geometry().
        const QRect place = button(viewer, name)->geometry();
        QVERIFY2(strip->rect().contains(place), name);
        // bottom() is the last row inside the rectangle, top + height - 1, so strictly less than
        // the viewer's height means that the strip is not cut off.
        QVERIFY(strip->geometry().bottom() < viewer.height());
    }
}

// Tableau 0 of a run with 30 columns at spacing 100 and 12 rows, its pivot in the last column
// and row: far right of and below the window.
void ExactViewerTest::largePageScrollsToThePivot() {
    constexpr int kColumns = 30;
    constexpr int kRows = 12;
    constexpr int kSpacing = 100;
    // Three leading cells come before the 30 columns, so a row has 33 cells; they are the +3 in
    // the pivot's x position below.
    std::string row = "0,1,1,";
    for (int j = 1; j <= kColumns; ++j) row += "1,";
    row += "/";
    std::string tableau;
    // Runs to kRows inclusive: 13 text rows for 12 equations.
    for (int i = 0; i <= kRows; ++i) tableau += row;
    WorkbenchState state;
    state.StepCount = 1;
    state.Solved_Num_x_new = kColumns;
    state.Solved_Num_FangCheng = kRows;
    // Tableau 0 takes its spacing from index 1, and its pivot text "30,12", column before row,
    // sits at index 1 as well.
    state.DisplaySpacing[1] = kSpacing;
    state.Solved_String_Tables = {"", tableau, tableau};
    state.Solved_kL = {"", "30,12"};

    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QTest::keyClick(&viewer, Qt::Key_Right);
    // Lets pending layout and scroll events run before the scroll bars are read.
    QTest::qWait(0);
    auto* area = viewer.findChild<QScrollArea*>(QStringLiteral("pageArea"));
    // The scroll offsets are the top left corner and the viewport the size, giving the part of the
    // page in view, in page coordinates.
    const QRect visible(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value(),
                        area->viewport()->width(), area->viewport()->height());
    // Works out to x = 50 + 33*100 = 3350 and y = 125 + 35*11 + 8 = 518, a point beyond the
    // window's right and lower edges unless the page has scrolled.
    const QPoint pivot(50 + (kColumns + 3) * kSpacing, 125 + 35 * (kRows - 1) + 8);
    QVERIFY2(visible.contains(pivot), qPrintable(QStringLiteral("visible %1,%2 %3x%4")
                                                     .arg(visible.x()).arg(visible.y())
                                                     .arg(visible.width()).arg(visible.height())));
}

// The export draws the same pages as the viewer: the result page comes last.
void ExactViewerTest::pdfHoldsEveryPageOfTheExactRun() {
    WorkbenchState state = exactRun(orv::Method::TwoPhase);
    // Built only to ask for the last page number, 4 here; it is not shown.
    FrmDispTable viewer(state);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("run.pdf"));
    QVERIFY(!orv::writePagesPdf(state, viewer.lastPage(), path));
    const QStringList titles{"标准化方程", "单纯形表：0", "单纯形表：1", "单纯形表：2", "单纯形表：3", "结果"};
    // PDF pages count from 1 and viewer pages from -1, so PDF page p holds viewer page p-2.
    for (int page = 1; page <= titles.size(); ++page) QVERIFY(pdfText(path, page).contains(titles[page - 1]));
    QVERIFY(pdfText(path, 1).contains(QStringLiteral("为人工变量")));
    QVERIFY(pdfText(path, 2).contains(QStringLiteral("第一阶段")));
    // 2*3 + 3*1 = 9, the cost at the corner where both constraints hold with equality.
    QVERIFY(pdfText(path, 6).contains(QStringLiteral("min z = 9")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    QVERIFY(info.waitForFinished(30000));
    // The newline after the 6 rules out longer numbers such as 60, so an extra page would fail the
    // test.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n"))));
}

QTEST_MAIN(ExactViewerTest)
#include "exact_viewer_test.moc"
