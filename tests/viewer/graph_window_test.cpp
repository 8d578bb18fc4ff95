// The graphical method's window beside the step viewer on the offscreen platform, and the SVG that
// orvessa-cli writes; the picture itself is tested on the recording surface in tests/pages.
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "common/message_sink.h"
#include "example_run.h"
#include "exact/exact_simplex.h"
#include "simplex/lp_danchunxingbiao.h"
#include "viewer/frm_disp_table.h"
#include "viewer/frm_graph.h"
#include "pages/graph_page.h"
#include "viewer/graph_svg.h"
#include "viewer/page_qt.h"

using orv::FrmDispTable;
using orv::FrmGraph;
using orv::GraphScene;
using orv::WorkbenchState;

namespace {

// Where the picture puts a point of the plane, as a Qt point.
QPointF placeOf(const GraphScene& scene, const orv::graph::Point& point) { return orv::qtPoint(orv::graphPlace(scene, point)); }

// Text in the form the parser reads, one constraint per CRLF line. Its region has the corners
// (0,0), (4,0), (4,2), (2,3) and (0,3); z is 13 at (2,3) and highest at (4,2), where 2*4 + 3*2 =
// 14. The numbers checked below all come from here.
const std::string kWorkedExample = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

// Pairs the stored example run, which the viewer pages through, with the model text that the graph
// is built from.
WorkbenchState workedExample() {
    WorkbenchState state = orv::test::exampleRun();
    state.Solved_ModelText = kWorkedExample;
    return state;
}

orv::RunRecord recordOf(const std::string& text) { return orv::test::twoDecimalRecordOf(text); }

}  // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowFollowsTheViewersPage();
    void notTwoVariablesNeverOpens();
    void svgOfTheWorkedExample();
    void exactRunGivesItsOwnPoints();
    void oneWindowFromTheMenuAndTheViewer();
};

// The step viewer leads and the graph window follows: each arrow key sent to the viewer changes
// its page, and the graph's highlight must have moved by the time the key call returns.
void GraphWindowTest::windowFollowsTheViewersPage() {
    WorkbenchState state = workedExample();
    FrmDispTable viewer(state);
    state.StepIndex = -1;
    viewer.Display_table();
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto* button = viewer.findChild<QPushButton*>(QStringLiteral("btnGraph"));
    QVERIFY(button && button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("图解法"));
    QTest::mouseClick(button, Qt::LeftButton);
    auto* graph = viewer.findChild<FrmGraph*>(QStringLiteral("FrmGraph"));
    QVERIFY(graph && graph->isVisible());
    QCOMPARE(graph->windowTitle(), QStringLiteral("图解法"));
    QVERIFY(!graph->isModal());
    QCOMPARE(graph->highlighted(), -1);
    // The window opened on the standard-form page, -1, so the first key press leads to tableau 0
    // and the fourth to tableau 3.
    for (int page = 0; page <= 3; ++page) {
        QTest::keyClick(&viewer, Qt::Key_Right);
        QCOMPARE(graph->highlighted(), page);
    }
    QTest::keyClick(&viewer, Qt::Key_Left);
    QCOMPARE(graph->highlighted(), 2);
    // The picture shows it: the highlight's orange around the point (2, 3).
    const QPointF at = placeOf(graph->scene(), {2, 3});
    // Sampled 7 pixels right of the centre, since the point's own mark is drawn over the middle of
    // the highlight.
    const QRgb pixel = graph->image().pixel(at.toPoint() + QPoint(7, 0));
    // The bounds leave a margin around the highlight colour (255, 170, 0) instead of asking for
    // the exact pixel value.
    QVERIFY2(qRed(pixel) > 240 && qGreen(pixel) > 150 && qGreen(pixel) < 190 && qBlue(pixel) < 40,
             qPrintable(QString::number(pixel, 16)));
    // A second click raises the same window.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(viewer.findChildren<FrmGraph*>().size(), 1);
}

void GraphWindowTest::notTwoVariablesNeverOpens() {
    WorkbenchState state = workedExample();
    state.Solved_ModelText = "max z = x1 + x2 + x3\r\nwhen\r\nx1 <= 1\r\nx2 + x3 <= 2\r\n";
    FrmDispTable viewer(state);
    // Display_table has not been called, so the button must already be disabled once the
    // constructor is done. The model text therefore has to be in the state before the viewer is
    // built.
    auto* button = viewer.findChild<QPushButton*>(QStringLiteral("btnGraph"));
    QVERIFY(!button->isEnabled());
    // Calls the opener directly, past the disabled button: it must refuse by itself, and the next
    // check shows that it left no window behind under the viewer.
    QVERIFY(!orv::openGraphWindow(state, &viewer, 0, &viewer));
    QVERIFY(!viewer.findChild<FrmGraph*>());
}

void GraphWindowTest::svgOfTheWorkedExample() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graph.svg"));
    std::string error;
    QVERIFY(orv::writeGraphSvg(kWorkedExample, recordOf(kWorkedExample), path.toStdString(), error));
    // Reading the file back with Qt's own SVG renderer proves that it is well formed and that its
    // view box has the picture's size.
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, orv::kGraphWidth, orv::kGraphHeight));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    // In XML text the "<" has to be written as an entity, so the label appears escaped in the raw
    // file.
    QVERIFY(svg.contains(QStringLiteral("x1 + 2x2 &lt;= 8")));
    // Two ways to fail, both reported by the return value: a model with three variables, and a
    // folder that does not exist. The wording of the error is left unchecked.
    QVERIFY(!orv::writeGraphSvg("max z = x1 + x2 + x3\r\nwhen\r\nx1 <= 1\r\nx2 <= 1\r\n", orv::RunRecord{},
                                path.toStdString(), error));
    QVERIFY(!orv::writeGraphSvg(kWorkedExample, recordOf(kWorkedExample), "/nonexistent/folder/g.svg", error));
}

// With an exact run in the workbench the points are that run's: the two-phase start (0, 0) is
// outside the region, and the run ends at the corner (3, 1).
void GraphWindowTest::exactRunGivesItsOwnPoints() {
    const std::string diet = "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n";
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = orv::Method::TwoPhase;
    WorkbenchState state;
    state.Solved_ModelText = diet;
    state.Solved_Run = std::make_shared<const orv::RunRecord>(orv::exact::solveExact(diet, sink, options).record);
    QVERIFY(orv::hasGraph(state));
    const auto scene = orv::graphSceneOf(state);
    QVERIFY(scene.has_value());
    QCOMPARE(scene->points.size(), state.Solved_Run.get<orv::RunRecord>()->tableaux.size());
    QVERIFY((scene->points.front() == orv::graph::Point{0, 0}));
    QVERIFY((scene->points.back() == orv::graph::Point{3, 1}));
}

// Opened from the main window's menu and again from the viewer, it is one window; while the
// viewer is open the window is the viewer's, so that the modal viewer leaves it usable, and it
// goes back to the main window when the viewer closes. While practising it shows no answer.
void GraphWindowTest::oneWindowFromTheMenuAndTheViewer() {
    WorkbenchState state = workedExample();
    QWidget main;
    main.show();
    FrmGraph* graph = orv::openGraphWindow(state, &main, state.StepCount);
    QVERIFY(graph && graph->isVisible());
    {
        FrmDispTable viewer(state, &main);
        // Comes before the viewer is shown, and hands the open graph window over to it, as the
        // parent check below confirms.
        orv::followViewer(&main, viewer);
        state.StepIndex = -1;
        viewer.Display_table();
        viewer.show();
        QCOMPARE(graph->parentWidget(), &viewer);
        QVERIFY(graph->isVisible());
        QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("btnGraph")), Qt::LeftButton);
        // findChildren searches the whole tree below main, which includes the viewer, so a second
        // window under either parent would be counted.
        QCOMPARE(main.findChildren<FrmGraph*>().size(), 1);

        viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->click();
        QVERIFY(graph->shownScene().practising);
        // The viewer is on the standard-form page, so practice starts with the starting point
        // alone.
        QCOMPARE(graph->shownScene().points.size(), std::size_t(1));
        viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->click();
        QVERIFY(!graph->shownScene().practising);

        viewer.done(0);
        // The graph must be back with main before the block ends: a child is deleted with its
        // parent, so if it still belonged to the viewer the pointer would dangle after the closing
        // brace.
        QCOMPARE(graph->parentWidget(), &main);
        // Qt hides a widget when its parent changes, so staying visible means it was shown again
        // after the move.
        QVERIFY(graph->isVisible());
    }
    QCOMPARE(main.findChildren<FrmGraph*>().size(), 1);
    QVERIFY(graph->close());
}

QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
