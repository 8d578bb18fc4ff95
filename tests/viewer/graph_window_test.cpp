// The graphical method's picture on the recording surface, its window beside the step viewer on
// the offscreen platform, and the SVG that orvessa-cli writes.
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
#include "recording_surface.h"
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
using orv::test::RecordingSurface;
using orv::test::Rgb;

namespace {

// Where the picture puts a point of the plane, as a Qt point.
QPointF placeOf(const GraphScene& scene, const orv::graph::Point& point) { return orv::qtPoint(orv::graphPlace(scene, point)); }

const std::string kWorkedExample = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

WorkbenchState workedExample() {
    WorkbenchState state = orv::test::exampleRun();
    state.Solved_ModelText = kWorkedExample;
    return state;
}

orv::RunRecord recordOf(const std::string& text) {
    orv::SilentMessageSink sink;
    orv::Class_LP_DanChunXingBiao pipeline(sink);
    pipeline.setString_in(text);
    pipeline.Solve();
    return orv::recordOfPipeline(pipeline);
}

GraphScene sceneOf(const std::string& text) {
    const auto scene = orv::graphSceneOf(text, recordOf(text));
    if (!scene) qFatal("no scene");
    return *scene;
}

QPointF centreOf(const std::vector<QPointF>& corners) {
    QPointF sum;
    for (const QPointF& c : corners) sum += c;
    return sum / static_cast<double>(corners.size());
}

bool near(QPointF p, QPointF q) { return std::hypot(p.x() - q.x(), p.y() - q.y()) < 0.01; }

constexpr Rgb kRegion{204, 224, 255};
constexpr Rgb kHighlight{255, 170, 0};
constexpr Rgb kHighlightText{210, 80, 0};
constexpr Rgb kOptimum{220, 0, 0};

}  // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT
private slots:
    void workedExampleOnTheRecordingSurface();
    void infeasibleModelSaysSo();
    void unboundedRegionIsShadedToTheEdge();
    void windowFollowsTheViewersPage();
    void notTwoVariablesNeverOpens();
    void svgOfTheWorkedExample();
    void exactRunGivesItsOwnPoints();
    void labelsMeetNoLineAndNoOtherLabel();
    void practisingShowsNoAnswer();
    void oneWindowFromTheMenuAndTheViewer();
};

void GraphWindowTest::workedExampleOnTheRecordingSurface() {
    const GraphScene scene = sceneOf(kWorkedExample);
    RecordingSurface surface;
    orv::drawGraph(scene, 2, surface);

    // The region: one shaded polygon whose corners are the five corners of the model.
    std::vector<std::vector<QPointF>> shaded;
    for (const auto& p : surface.polygons) {
        if (p.color == kRegion) shaded.push_back(p.corners);
    }
    QCOMPARE(shaded.size(), std::size_t(1));
    QCOMPARE(shaded[0].size(), std::size_t(5));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {4, 0}, {4, 2}, {2, 3}, {0, 3}}) {
        const QPointF place = placeOf(scene, {x, y});
        QVERIFY2(std::any_of(shaded[0].begin(), shaded[0].end(), [&](QPointF c) { return near(c, place); }),
                 qPrintable(QStringLiteral("corner (%1,%2)").arg(x).arg(y)));
    }

    // Every constraint's line labelled as written; the points numbered in run order.
    const QString texts = surface.textsAsString();
    for (const char* label : {"x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12", "x1", "x2"})
        QVERIFY2(texts.contains(QString::fromUtf8(label) + QLatin1Char('@')), label);
    QVERIFY(texts.contains(QStringLiteral("最优解：x1 = 4，x2 = 2，z = 14@")));
    QVERIFY(texts.contains(QStringLiteral("单纯形表 2：(x1, x2) = (2, 3)，z = 13@")));
    const auto highlightedLabel = std::find_if(surface.texts.begin(), surface.texts.end(), [](const auto& t) {
        return t.color == kHighlightText && t.text == QStringLiteral("表2");
    });
    QVERIFY(highlightedLabel != surface.texts.end());

    // The level line through the optimum is dashed: 2 x1 + 3 x2 = 14 at both ends.
    const auto dashed = std::find_if(surface.lines.begin(), surface.lines.end(),
                                     [](const auto& l) { return l.style == orv::LineStyle::Dashed; });
    QVERIFY(dashed != surface.lines.end());
    const QPointF origin = placeOf(scene, {0, 0});
    const QPointF unitX = placeOf(scene, {1, 0}) - origin;
    const QPointF unitY = placeOf(scene, {0, 1}) - origin;
    for (const QPointF end : {QPointF(dashed->x1, dashed->y1), QPointF(dashed->x2, dashed->y2)}) {
        const double x1 = (end.x() - origin.x()) / unitX.x();
        const double x2 = (end.y() - origin.y()) / unitY.y();
        QVERIFY(std::abs(2 * x1 + 3 * x2 - 14) < 1e-6);
    }

    // The optimal corner in red; the highlight behind tableau 2's point (2, 3).
    const auto disc = [&](Rgb color) {
        const auto found = std::find_if(surface.polygons.begin(), surface.polygons.end(),
                                        [&](const auto& p) { return p.color == color; });
        return found == surface.polygons.end() ? QPointF(-1, -1) : centreOf(found->corners);
    };
    QVERIFY(near(disc(kOptimum), placeOf(scene, {4, 2})));
    QVERIFY(near(disc(kHighlight), placeOf(scene, {2, 3})));

    // No highlight on the standard-form page.
    surface.clear();
    orv::drawGraph(scene, -1, surface);
    QVERIFY(std::none_of(surface.polygons.begin(), surface.polygons.end(), [](const auto& p) { return p.color == kHighlight; }));
}

void GraphWindowTest::infeasibleModelSaysSo() {
    const GraphScene scene = sceneOf("max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 2\r\nx1 + x2 >= 3\r\n");
    RecordingSurface surface;
    orv::drawGraph(scene, 0, surface);
    QVERIFY(surface.textsAsString().contains(QStringLiteral("可行域为空：无可行解@")));
    QVERIFY(surface.textsAsString().contains(QStringLiteral("无可行解：没有同时满足所有约束的点@")));
    QVERIFY(std::none_of(surface.polygons.begin(), surface.polygons.end(), [](const auto& p) { return p.color == kRegion; }));
    // The start (0, 0) lies outside the empty region, and the caption says so.
    QVERIFY(surface.textsAsString().contains(QStringLiteral("（不在可行域内）")));
}

void GraphWindowTest::unboundedRegionIsShadedToTheEdge() {
    const GraphScene scene = sceneOf("min z = x1 + x2\r\nwhen\r\nx1 + 2x2 >= 4\r\n3x1 + x2 >= 6\r\n");
    RecordingSurface surface;
    orv::drawGraph(scene, -1, surface);
    const auto region = std::find_if(surface.polygons.begin(), surface.polygons.end(), [](const auto& p) { return p.color == kRegion; });
    QVERIFY(region != surface.polygons.end());
    // It reaches the plot area's right and top edges.
    double right = 0, top = 1e9;
    for (const QPointF& c : region->corners) right = std::max(right, c.x()), top = std::min(top, c.y());
    QCOMPARE(right, orv::kGraphWidth - 28.0);
    QCOMPARE(top, 56.0);
    QVERIFY(surface.textsAsString().contains(QStringLiteral("可行域无界；最优解：x1 = 8/5，x2 = 6/5，z = 14/5@")));
}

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
    for (int page = 0; page <= 3; ++page) {
        QTest::keyClick(&viewer, Qt::Key_Right);
        QCOMPARE(graph->highlighted(), page);
    }
    QTest::keyClick(&viewer, Qt::Key_Left);
    QCOMPARE(graph->highlighted(), 2);
    // The picture shows it: the highlight's orange around the point (2, 3).
    const QPointF at = placeOf(graph->scene(), {2, 3});
    const QRgb pixel = graph->image().pixel(at.toPoint() + QPoint(7, 0));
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
    auto* button = viewer.findChild<QPushButton*>(QStringLiteral("btnGraph"));
    QVERIFY(!button->isEnabled());
    QVERIFY(!orv::openGraphWindow(state, &viewer, 0, &viewer));
    QVERIFY(!viewer.findChild<FrmGraph*>());
}

void GraphWindowTest::svgOfTheWorkedExample() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graph.svg"));
    std::string error;
    QVERIFY(orv::writeGraphSvg(kWorkedExample, recordOf(kWorkedExample), path.toStdString(), error));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, orv::kGraphWidth, orv::kGraphHeight));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QVERIFY(svg.contains(QStringLiteral("x1 + 2x2 &lt;= 8")));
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

namespace {

constexpr Rgb kGrid{232, 232, 232};

bool isTickNumber(const QString& text) {
    bool number = false;
    text.toDouble(&number);
    return number;
}

QRectF boxOf(const RecordingSurface& surface, const orv::test::RecordedText& t) {
    return QRectF(t.x, t.y, surface.textWidth(t.text), RecordingSurface::kLineHeight);
}

// Whether the line, as wide as drawn, passes through the box: sampled every half pixel.
bool lineMeets(const orv::test::RecordedLine& l, const QRectF& box) {
    const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    const int steps = std::max(1, static_cast<int>(length * 2));
    const QRectF grown = box.adjusted(-l.width / 2, -l.width / 2, l.width / 2, l.width / 2);
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const QPointF p(l.x1 + (l.x2 - l.x1) * t, l.y1 + (l.y2 - l.y1) * t);
        if (grown.contains(p) && !(p.x() == grown.left() || p.x() == grown.right() || p.y() == grown.top() || p.y() == grown.bottom()))
            return true;
    }
    return false;
}

}  // namespace

// Every label of the picture (the constraints' lines, the axes, z's direction, the points'
// numbers, the messages) stands clear of every line and of every other text; the grid aside.
void GraphWindowTest::labelsMeetNoLineAndNoOtherLabel() {
    const char* const models[] = {
        "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n",
        "max z = x1 + 2x2\r\nwhen\r\n-x1 + x2 <= 3\r\nx1 + x2 <= 7\r\nx1 <= 5\r\n",
        "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 2\r\nx1 + x2 >= 3\r\n",
        "min z = x1 + x2\r\nwhen\r\nx1 + 2x2 >= 4\r\n3x1 + x2 >= 6\r\n",
        "max z = 3x1 + 2x2\r\nwhen\r\nx1 + x2 <= 4\r\nx1 + 3x2 <= 6\r\nx1 <= 3\r\n2x1 + x2 <= 7\r\n",
    };
    for (const char* model : models) {
        const GraphScene scene = sceneOf(model);
        for (int highlighted = -1; highlighted < static_cast<int>(scene.points.size()); ++highlighted) {
            RecordingSurface surface;
            orv::drawGraph(scene, highlighted, surface);
            for (std::size_t a = 0; a < surface.texts.size(); ++a) {
                const auto& label = surface.texts[a];
                if (label.text.isEmpty() || isTickNumber(label.text)) continue;
                const QRectF box = boxOf(surface, label);
                const QString where = QStringLiteral("%1 in %2").arg(label.text, QString::fromUtf8(model));
                for (const auto& l : surface.lines) {
                    if (l.color == kGrid) continue;
                    QVERIFY2(!lineMeets(l, box), qPrintable(where + QStringLiteral(" meets a line (%1,%2)-(%3,%4)")
                                                                       .arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2)));
                }
                for (std::size_t b = 0; b < surface.texts.size(); ++b) {
                    if (b == a || surface.texts[b].text.isEmpty()) continue;
                    QVERIFY2(!box.intersects(boxOf(surface, surface.texts[b])),
                             qPrintable(where + QStringLiteral(" meets ") + surface.texts[b].text));
                }
            }
        }
    }
}

// While practising: the points reached so far, no optimum, no level line and no outcome.
void GraphWindowTest::practisingShowsNoAnswer() {
    GraphScene scene = sceneOf(kWorkedExample);
    scene.practising = true;
    scene.points.resize(2);
    RecordingSurface surface;
    orv::drawGraph(scene, 1, surface);
    const QString texts = surface.textsAsString();
    QVERIFY2(!texts.contains(QStringLiteral("最优解：")), qPrintable(texts));
    QVERIFY(texts.contains(QStringLiteral("练习中：最优解暂不显示@")));
    QVERIFY(texts.contains(QStringLiteral("表1@")));
    QVERIFY(!texts.contains(QStringLiteral("表2")));
    QVERIFY(std::none_of(surface.polygons.begin(), surface.polygons.end(), [](const auto& p) { return p.color == kOptimum; }));
    QVERIFY(std::none_of(surface.lines.begin(), surface.lines.end(),
                         [](const auto& l) { return l.style == orv::LineStyle::Dashed; }));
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
        orv::followViewer(&main, viewer);
        state.StepIndex = -1;
        viewer.Display_table();
        viewer.show();
        QCOMPARE(graph->parentWidget(), &viewer);
        QVERIFY(graph->isVisible());
        QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("btnGraph")), Qt::LeftButton);
        QCOMPARE(main.findChildren<FrmGraph*>().size(), 1);

        viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->click();
        QVERIFY(graph->shownScene().practising);
        QCOMPARE(graph->shownScene().points.size(), std::size_t(1));
        viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->click();
        QVERIFY(!graph->shownScene().practising);

        viewer.done(0);
        QCOMPARE(graph->parentWidget(), &main);
        QVERIFY(graph->isVisible());
    }
    QCOMPARE(main.findChildren<FrmGraph*>().size(), 1);
    QVERIFY(graph->close());
}

QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
