// The main window and the step viewer with a network in the editor: solve, the viewer's pages
// and words, the tree method's menu, a fault's place, and practice clicked on the page.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "network/network_run.h"
#include "pages/network_pages.h"
#include "ui_test_doubles.h"
#include "viewer/frm_disp_table.h"
#include "viewer/image_surface.h"
#include "viewer/page_qt.h"

using namespace orv;
using namespace orv::test;

namespace {

// Drives the main window and the step viewer by menu triggers, clicks and typed text, and checks
// the words that come back. A Workbench receives a sample network, mnuCheck solves it into the
// bench's state, and a FrmDispTable built on that state draws the page StepIndex names; a test
// that turns pages itself sets StepIndex first and calls Display_table after. Click positions are
// computed from the solved run with the pages' own layout functions, so solving has to come before
// clicking. The expected texts and numbers follow from the sample networks and change with them.
const QString kDijkstra = QStringLiteral(
    "shortest v1 v7\nv1 - v2 2\nv1 - v3 5\nv1 - v4 3\nv2 - v3 2\nv2 - v5 7\nv3 - v4 1\nv3 - v5 4\nv3 - v6 3\nv4 - v6 5\n"
    "v5 - v6 1\nv5 - v7 5\nv6 - v7 7");
// Ten edges on six vertices. Tests address edges by their order here, from 0: edge 1 is v1 - v3
// with length 1, edge 2 is v1 - v4 with length 5.
const QString kTree = QStringLiteral("tree\nv1 - v2 6\nv1 - v3 1\nv1 - v4 5\nv2 - v3 5\nv2 - v5 3\nv3 - v4 5\n"
                                     "v3 - v5 6\nv3 - v6 4\nv4 - v6 2\nv5 - v6 6");
// One arc is negative but no cycle is, so shortest distances exist: v1, v2, v3 and back to v1
// costs 4-2+5=7.
const QString kFloyd = QStringLiteral("allpairs\nv1 -> v2 4\nv1 -> v3 11\nv2 -> v3 -2\nv2 -> v4 6\nv3 -> v4 3\nv4 -> v1 2\nv3 -> v1 5");

// Needs a network already solved by mnuCheck, since the result is dereferenced at once. Call it
// again after another solve to read the new run.
const network::NetworkRun& runOf(const Workbench& bench) { return *bench.state.Solved_Run.get<network::NetworkRun>(); }

// The vertex is an index from 0, so 1 means v2 in kDijkstra. The layout is computed afresh from
// the run, and its centres are relative to the picture, so the picture's origin has to be added to
// get a point on the canvas.
QPoint centreOf(const Workbench& bench, int vertex) {
    ImageSurface measure;
    const NetworkLayout layout = networkLayout(runOf(bench), measure);
    const PagePoint origin = networkPictureOrigin();
    const PagePoint c = layout.centres[static_cast<std::size_t>(vertex)];
    return {static_cast<int>(c.x + origin.x), static_cast<int>(c.y + origin.y)};
}

// A point on the edge, a third of the way from one end, away from its label and the circles.
QPoint onEdge(const Workbench& bench, int edge) {
    const network::Edge& e = runOf(bench).model.edges[static_cast<std::size_t>(edge)];
    const QPoint a = centreOf(bench, e.from), b = centreOf(bench, e.to);
    return a + (b - a) / 3;
}

}  // namespace

// Qt Test runs the private slots as tests, apart from reserved names such as init, which it calls
// before each of them. Helpers that are not tests therefore stay outside the slots.
class NetworkWindowTest : public QObject {
    Q_OBJECT
    TestSettingsScope settingsScope_;
private slots:
    void init() { settingsScope_.reset(); }

    void solveShowsTheSummaryAndTheViewerEveryPage() {
        Workbench bench;
        bench.type(kDijkstra);
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QVERIFY(bench.presenter.shown[0].text.startsWith(QStringLiteral("问题性质：最短路（Dijkstra标号法）\r\n")));
        // Two ties lie on the way: v3 costs 4 through v2 (2+2) or v4 (3+1), and v5 costs 8 through
        // v3 (4+4) or v6 (7+1). The path expected here takes v2 and v3, the predecessors that
        // offered the value first; its length is 2+2+4+5=13.
        QVERIFY(bench.presenter.shown[0].text.contains(QStringLiteral("最短路：  v1→v2→v3→v5→v7\r\n")));
        QVERIFY(bench.processEnabled());
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.chooser.saveCalls.back().filters, QStringList{QStringLiteral("图与网络 (*.nw)")});
        // Page -1 is the problem itself; the steps count from 0, so StepIndex 2 is 步骤 3.
        bench.state.StepIndex = -1;
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        QCOMPARE(viewer.lastPage(), 7);  // the network, seven steps, the result
        QStringList labels;
        for (int page = -1; page <= viewer.lastPage(); ++page) {
            bench.state.StepIndex = static_cast<std::int16_t>(page);
            viewer.Display_table();
            labels << viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text();
        }
        QCOMPARE(labels, (QStringList{"网络图", "步骤 1", "步骤 2", "步骤 3", "步骤 4", "步骤 5", "步骤 6", "步骤 7", "结果"}));
        bench.state.StepIndex = 2;
        viewer.Display_table();
        auto* words = viewer.findChild<QTextEdit*>(QStringLiteral("narrationText"));
        // v1 and v2 are settled by the first two steps. By then T(v3)=min(5, 2+2)=4, T(v4)=3 and
        // T(v5)=2+7=9, so v4 is next.
        QVERIFY(words->toPlainText().startsWith(QStringLiteral("T标号中最小的是T(v4)=3")));
        // A network has its own networkPracticeToggle, so this other toggle must stay hidden. The
        // viewer is not shown in this test, hence isVisibleTo, which asks whether the button would
        // appear if the viewer did.
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->isVisibleTo(&viewer));
    }

    // Choosing a method is followed by a new mnuCheck each time, because the assertions read the
    // options and steps stored in the solved run. The presenter keeps earlier messages, so the
    // latest is taken with back().
    void theTreeMethodIsTheMenusChoice() {
        Workbench bench;
        bench.type(kTree);
        bench.trigger("mnuTreePrim");
        bench.trigger("mnuCheck");
        QCOMPARE(runOf(bench).options.treeMethod, network::TreeMethod::Prim);
        QVERIFY(bench.presenter.shown.back().text.startsWith(QStringLiteral("问题性质：最小生成树（Prim法）\r\n")));
        bench.trigger("mnuTreeBreakCycle");
        bench.trigger("mnuCheck");
        // Six vertices need five edges in a tree, so breaking cycles has 10-5=5 edges to discard.
        QCOMPARE(runOf(bench).tree->steps.size(), std::size_t{5});
    }

    // The tree methods are greyed out for a network of another problem, and open again for a tree
    // and for a text whose line 1 does not read yet.
    void theTreeMethodsAreGreyedOutForAnotherProblem() {
        // The last text has an edge without a length, so it is unfinished as a network, yet the
        // tree methods must stay open while it is being typed.
        const struct {
            QString text;
            bool open;
        } cases[] = {
            {QStringLiteral("maxflow vs vt\nvs -> vt 3"), false},
            {QStringLiteral("mincost vs vt\nvs -> vt 3 1"), false},
            {QStringLiteral("shortest v1 v2\nv1 -> v2 3"), false},
            {kTree, true},
            {QStringLiteral("tree\nv1 - v2"), true},
        };
        Workbench bench;
        for (const auto& c : cases) {
            bench.type(c.text);
            // The menu is not opened here, so the signal QMenu sends just before showing is
            // emitted by hand ahead of reading the items.
            emit bench.window.findChild<QMenu*>(QStringLiteral("mnuSolv"))->aboutToShow();
            for (const char* item : {"mnuTreeKruskal", "mnuTreeBreakCycle", "mnuTreePrim"}) {
                QVERIFY2(bench.action(item)->isEnabled() == c.open, qPrintable(c.text));
            }
        }
    }

    void aFaultPutsTheCursorOnIt() {
        Workbench bench;
        bench.type(QStringLiteral("tree\nv1 - v2 3\nv2 -> v3 4"));
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("KAVEL"));
        QCOMPARE(bench.presenter.shown[0].text, QStringLiteral("第3行第4列：最小生成树的图只有边（如“v1 - v2 2”），不能有弧“->”！"));
        // Blocks count from 0 while the message counts lines from 1, so block 2 is 第3行. In that
        // line "v2 " fills three columns, which puts the "-" of the arrow in column 4.
        QCOMPARE(bench.editor()->textCursor().blockNumber(), 2);
        QCOMPARE(bench.editor()->textCursor().selectedText(), QStringLiteral("-"));
        QVERIFY(!bench.processEnabled());
    }

    // Practice from the first step: a wrong vertex, the right one, undo; the page shows only the
    // steps done and --> stops at the step being worked on.
    void practiceOnDijkstrasLabels() {
        Workbench bench;
        bench.type(kDijkstra);
        bench.trigger("mnuCheck");
        // Practice is entered from a later page on purpose: the toggle must go back to step 0 and
        // cut the pages off there, or the later pages would give the answers away.
        bench.state.StepIndex = 4;
        FrmDispTable viewer(bench.state);
        viewer.resize(1000, 600);
        viewer.Display_table();
        viewer.findChild<QPushButton*>(QStringLiteral("networkPracticeToggle"))->click();
        QCOMPARE(bench.state.StepIndex, 0);
        QCOMPARE(viewer.lastPage(), 0);
        auto* canvas = viewer.findChild<QWidget*>(QStringLiteral("pageCanvas"));
        auto* verdict = viewer.findChild<QLabel*>(QStringLiteral("networkVerdict"));
        // Index 2 is v3, whose T is 5 while T(v2) is 2. A wrong pick is explained and leaves the
        // page where it is; the right pick below moves on to the next step.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, centreOf(bench, 2));
        QCOMPARE(verdict->text(), QStringLiteral("T(v3)=5，不是最小的T标号。"));
        QCOMPARE(bench.state.StepIndex, 0);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, centreOf(bench, 1));
        QVERIFY(verdict->text().startsWith(QStringLiteral("对：T(v2)=2是最小的T标号")));
        QCOMPARE(bench.state.StepIndex, 1);
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text(), QStringLiteral("步骤 2"));
        QVERIFY(!viewer.findChild<QTextEdit*>(QStringLiteral("narrationText"))->isVisible());
        viewer.findChild<QPushButton*>(QStringLiteral("networkUndo"))->click();
        QCOMPARE(bench.state.StepIndex, 0);
    }

    void practiceOnTheTreesEdgesAndFloydsEntries() {
        Workbench bench;
        bench.type(kTree);
        bench.trigger("mnuCheck");
        FrmDispTable viewer(bench.state);
        viewer.resize(1000, 600);
        viewer.Display_table();
        viewer.findChild<QPushButton*>(QStringLiteral("networkPracticeToggle"))->click();
        auto* canvas = viewer.findChild<QWidget*>(QStringLiteral("pageCanvas"));
        auto* verdict = viewer.findChild<QLabel*>(QStringLiteral("networkVerdict"));
        // Edge 2 (length 5) closes no cycle, but edge 1 (length 1) is shorter, so the verdict is a
        // refusal that says why.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, onEdge(bench, 2));
        QCOMPARE(verdict->text(), QStringLiteral("边[v1,v4]（长5）能加，但还有更短的能加的边。"));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, onEdge(bench, 1));
        QVERIFY(verdict->text().startsWith(QStringLiteral("对：边[v1,v3]（长1）")));

        bench.type(kFloyd);
        bench.trigger("mnuCheck");
        // Solving kFloyd replaced the run in the bench's state, so a second viewer is built for
        // it, and the canvas and verdict are looked up again in that viewer.
        FrmDispTable floyd(bench.state);
        floyd.resize(1000, 600);
        floyd.Display_table();
        floyd.findChild<QPushButton*>(QStringLiteral("networkPracticeToggle"))->click();
        auto* floydCanvas = floyd.findChild<QWidget*>(QStringLiteral("pageCanvas"));
        auto* floydVerdict = floyd.findChild<QLabel*>(QStringLiteral("networkVerdict"));
        ImageSurface measure;
        const MatrixCells cells = floydCells(runOf(bench), measure);
        // Rows and columns hold boundaries, so entry j spans columns[j] to columns[j + 1] and the
        // click goes to the middle. These cells are used as canvas positions directly, with no
        // origin added.
        const auto entry = [&](int i, int j) {
            return QPoint(static_cast<int>((cells.columns[j] + cells.columns[j + 1]) / 2), static_cast<int>((cells.rows[i] + cells.rows[i + 1]) / 2));
        };
        // Row 2, column 1 is d(v3,v2). There is no arc v3 -> v2, so the way through v1, 5+4=9,
        // improves it.
        QTest::mouseClick(floydCanvas, Qt::LeftButton, {}, entry(2, 1));
        QVERIFY(floydVerdict->text().startsWith(QStringLiteral("对：d(v3,v1)+d(v1,v2)=5+4=9")));
        auto* finish = floyd.findChild<QPushButton*>(QStringLiteral("networkFinishStep"));
        QVERIFY(finish->isVisibleTo(&floyd));
        finish->click();
        // Through v1, d(v4,v2)=2+4=6 and d(v4,v3)=2+11=13 also improve, so the step cannot be
        // finished after one entry.
        QCOMPARE(floydVerdict->text(), QStringLiteral("还有会变小的元素没有找到。"));
    }

    // A maximum flow solved, its rounds paged, then practised: a label with the wrong sign, the
    // right one, θ typed; the page moves to the next round.
    void aMaximumFlowSolvedPagedAndPractised() {
        Workbench bench;
        // Each arc gives its capacity and then its starting flow, 3 in total. The rounds add 5
        // along vs, v1, vt, then 4 along vs, v2, vt, then 2 along vs, v2, v1, vt by taking back
        // the flow on v1 -> v2. That makes 14, and a fourth round finds no further path.
        bench.type(QStringLiteral("maxflow vs vt\nvs -> v1 8 3\nvs -> v2 7 0\nv1 -> v2 5 2\nv1 -> vt 9 1\nv2 -> vt 6 2"));
        bench.trigger("mnuCheck");
        QVERIFY(bench.presenter.shown.back().text.contains(QStringLiteral("最大流量：14\r\n")));
        FrmDispTable viewer(bench.state);
        viewer.resize(1000, 600);
        viewer.Display_table();
        QCOMPARE(viewer.lastPage(), 4);  // the network, four rounds, the result
        bench.state.StepIndex = 1;
        viewer.Display_table();
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text(), QStringLiteral("第2轮"));
        viewer.findChild<QPushButton*>(QStringLiteral("networkPracticeToggle"))->click();
        QCOMPARE(bench.state.StepIndex, 0);
        auto* canvas = viewer.findChild<QWidget*>(QStringLiteral("pageCanvas"));
        auto* verdict = viewer.findChild<QLabel*>(QStringLiteral("networkVerdict"));
        auto* sign = viewer.findChild<QComboBox*>(QStringLiteral("flowSign"));
        auto* number = viewer.findChild<QLineEdit*>(QStringLiteral("flowNumber"));
        QVERIFY(sign->isVisibleTo(&viewer));
        // A label is made of the sign and number standing in the strip at the moment a vertex is
        // clicked, so both are set first. The number 5 (8-3) is already right, which leaves the
        // sign as the only mistake.
        number->setText(QStringLiteral("5"));
        sign->setCurrentIndex(1);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, centreOf(bench, 1));
        QVERIFY(verdict->text().startsWith(QStringLiteral("符号不对")));
        sign->setCurrentIndex(0);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, centreOf(bench, 1));
        QVERIFY(verdict->text().startsWith(QStringLiteral("对：v1得到标号(+vs, 5)")));
        // v2 can take 7-0=7 from vs. vt is then labelled from v1 with min(5, 9-1)=5.
        number->setText(QStringLiteral("7"));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, centreOf(bench, 2));
        number->setText(QStringLiteral("5"));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, centreOf(bench, 3));
        QVERIFY(verdict->text().startsWith(QStringLiteral("对：vt得到标号(+v1, 5)")));
        // θ is read from the same number field, which still holds the 5 typed for vt.
        viewer.findChild<QPushButton*>(QStringLiteral("flowTheta"))->click();
        QVERIFY(verdict->text().startsWith(QStringLiteral("对：θ=5")));
        QCOMPARE(bench.state.StepIndex, 1);
        QCOMPARE(viewer.lastPage(), 1);
    }
};

// QTEST_MAIN supplies main and the application object. The .moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(NetworkWindowTest)
#include "network_window_test.moc"
