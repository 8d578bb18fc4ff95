// Integer models in the windows: 解算 lists the methods that fit the model, Solve runs the chosen
// one and shows its summary, a fault of a section puts the cursor on it, and the step viewer
// pages through the tree, the nodes and the cuts, jumping between the tree and a node.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "integer/branch_bound.h"
#include "integer/integer_run.h"
#include "pages/integer_pages.h"
#include "pages/page_list.h"
#include "viewer/frm_disp_table.h"
#include "viewer/integer_viewer.h"
#include "viewer/page_export.h"
#include "viewer/run_pages.h"
#include "../pages/recording_surface.h"
#include "ui_test_doubles.h"

using namespace orv;
using namespace orv::test;

namespace {

// The relaxation's optimum is x1 = 630/131, x2 = 238/131, both fractional, so the root must
// branch. The integer optimum is (4, 2): 9*4 + 7*2 = 50 <= 56, 7*4 + 20*2 = 68 <= 70 and z = 160 +
// 180 = 340.
const QString kBranch = QStringLiteral("max z = 40x1 + 90x2\nwhen\n9x1 + 7x2 <= 56\n7x1 + 20x2 <= 70\nint\nx1\nx2");
// The relaxation's optimum is x1 = 3/4, x2 = 7/4. One cut, x2 <= 1, moves it to (1, 1), which is
// already integer.
const QString kCuts = QStringLiteral("max z = x1 + x2\nwhen\n-x1 + x2 <= 1\n3x1 + x2 <= 4\nint\nx1\nx2");

QMenu* solveMenu(const Workbench& bench) { return bench.window.findChild<QMenu*>(QStringLiteral("mnuSolv")); }

// Refreshes the method items without a popup. Call it again after typing another model, or the
// items still reflect the old one.
void openMenu(const Workbench& bench) { emit solveMenu(bench)->aboutToShow(); }

}  // namespace

class IntegerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // A chosen method outlives its window, so without a reset before each test and each data row,
    // one test's choice would become the next one's default.
    void init() { settings_.reset(); }

    void menuListsTheMethodsOfTheModel() {
        Workbench bench;
        bench.type(kBranch);
        openMenu(bench);
        QVERIFY(bench.action("mnuMethodBranchBound")->isVisible());
        QVERIFY(bench.action("mnuMethodGomory")->isVisible());
        QVERIFY(!bench.action("mnuMethodTwoPhase")->isVisible());
        // Nothing has been chosen since init(), so this is the default for an integer model.
        QVERIFY(bench.action("mnuMethodBranchBound")->isChecked());
        bench.type(QStringLiteral("max z = x1 + x2\nwhen\nx1 <= 4\nx2 <= 3"));
        openMenu(bench);
        QVERIFY(!bench.action("mnuMethodBranchBound")->isVisible());
        QVERIFY(bench.action("mnuMethodTwoPhase")->isVisible());

        // Each kind keeps its own choice, also in the next window.
        bench.trigger("mnuMethodTwoPhase");
        // The integer method is chosen while the editor still holds the linear model. Both must be
        // checked in the next window, so neither choice may overwrite the other.
        bench.trigger("mnuMethodGomory");
        Workbench next;
        QVERIFY(next.action("mnuMethodGomory")->isChecked());
        QVERIFY(next.action("mnuMethodTwoPhase")->isChecked());
    }

    void solveRunsTheChosenMethod_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("method");  // the action to choose first
        QTest::addColumn<QString>("expected");
        QTest::newRow("branch and bound") << kBranch << "mnuMethodBranchBound" << "求解方法：分支定界法（深度优先）";
        QTest::newRow("cuts") << kCuts << "mnuMethodGomory" << "割平面个数：1";
    }
    void solveRunsTheChosenMethod() {
        QFETCH(QString, text);
        QFETCH(QString, method);
        QFETCH(QString, expected);
        Workbench bench;
        bench.type(text);
        bench.action(method.toLatin1().constData())->trigger();
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("Orvessa"));
        QVERIFY2(bench.presenter.shown[0].text.contains(expected), qPrintable(bench.presenter.shown[0].text));
        QVERIFY(bench.presenter.shown[0].text.contains(QStringLiteral("解的情况：整数最优解")));
        QVERIFY(bench.processEnabled());
        QVERIFY(bench.state.Solved_Run.get<orv::integer::IntegerRun>());
        QVERIFY(!bench.action("MnuTuJie")->isEnabled());

        // A linear solve afterwards forgets the integer run.
        bench.type(QStringLiteral("max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12"));
        bench.trigger("mnuCheck");
        QVERIFY(!bench.state.Solved_Run.get<orv::integer::IntegerRun>());
    }

    // A long run shows its progress and can be cancelled; the last solve's results stay.
    void longRunCanBeCancelled() {
        Workbench bench;
        bench.type(kBranch);
        bench.trigger("mnuCheck");
        const auto before = bench.state.Solved_Run.get<orv::integer::IntegerRun>();
        QVERIFY(before);
        bench.presenter.shown.clear();
        // Each node solved anew: a dive through nodes of many rows with decimal data that stops
        // only at a limit, far past half a second (the rows that never bind make every node's
        // tableaux wide and slow). From the parent's tableau the same model is done at once.
        bench.trigger("mnuNodeStartFresh");
        QString text = QStringLiteral("max z = 9x1 + 0x2 + 8x3 + 7x4\nwhen\n-2x1 + 2x2 + 6x3 - x4 <= 21\n-3x1 + 4x2 + 6x4 <= 2.75\n"
                                      "5x1 - 2x2 + 4x4 <= -1.5\nx1 <= 5\nx2 <= 5\nx4 <= 7\n");
        for (int k = 1; k <= 9; ++k)
            text += QStringLiteral("%1.%2x1 + %3.37x2 + %1.173x3 + 0.%1x4 <= %4.%1\n")
                        .arg(k).arg(k + 3).arg(k + 1).arg(900 + k);
        bench.type(text + QStringLiteral("but\nx2 <= 0\nx4 <= 0\nint\nx1\nx2\nx3\nx4"));
        bool sawDialog = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &bench.window, [&] {
            if (auto* dialog = bench.window.findChild<QProgressDialog*>(); dialog && dialog->isVisible()) {
                sawDialog = dialog->labelText().startsWith(QStringLiteral("正在计算……已解结点"));
                if (auto* cancel = dialog->findChild<QPushButton*>()) cancel->click();
            }
        });
        poll.start(50);
        bench.trigger("mnuCheck");
        poll.stop();
        QVERIFY(sawDialog);
        QVERIFY2(bench.presenter.shown.empty(), qPrintable(bench.presenter.shown[0].text));
        QCOMPARE(bench.state.Solved_Run.get<orv::integer::IntegerRun>(), before);
    }

    void sectionFaultPutsTheCursorOnIt() {
        Workbench bench;
        bench.type(QStringLiteral("max z = x1 + x2\nwhen\nx1 <= 4\nx2 <= 3\nint\n  x5"));
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("KAVEL"));
        QCOMPARE(bench.presenter.shown[0].text, QStringLiteral("第6行：变量x5不在目标函数中"));
        QCOMPARE(bench.editor()->textCursor().blockNumber(), 5);
        QCOMPARE(bench.editor()->textCursor().positionInBlock(), 3);  // the "x" of "  x5" selected
        QCOMPARE(bench.editor()->textCursor().selectedText(), QStringLiteral("x"));
        QVERIFY(!bench.processEnabled());
    }

    // The tree first, then each node's pages in tree order, the result last; a node's box leads to
    // its pages and 分支树 back to the tree.
    void viewerPagesThroughTheTree() {
        Workbench bench;
        bench.type(kBranch);
        bench.trigger("mnuCheck");
        const std::vector<Page> pages = pagesOf(bench.state);
        QCOMPARE(pages.front().kind, PageKind::IntegerTree);
        QCOMPARE(pages.back().kind, PageKind::IntegerResult);
        // Tree order: node 0, then 1, 2, 3 (the "<=" side), then 4 ...
        std::vector<int> nodes;
        for (const Page& page : pages) {
            if (page.kind == PageKind::IntegerNode) nodes.push_back(page.node);
        }
        QCOMPARE(nodes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        // A two-variable model has its picture before the result.
        QCOMPARE(pages[pages.size() - 2].kind, PageKind::IntegerGraph);
        {
            WorkbenchState onGraph = bench.state;
            onGraph.StepIndex = static_cast<std::int16_t>(kFirstPageNumber + static_cast<int>(pages.size()) - 2);
            RecordingSurface picture;
            drawPage(pageSourceOf(onGraph), currentPage(onGraph), picture);
            QCOMPARE(QString::fromStdString(picture.stateLabel), QStringLiteral("图解法（整数规划）"));
            QVERIFY(QString::fromStdString(picture.textsAsString()).contains(QStringLiteral("红点：整数最优解 (4, 2)，z = 340")));
            // The branching rows' lines, dashed: x2 = 1, x2 = 2, x1 = 5, x1 = 6, x1 = 4, x2 = 3.
            int dashed = 0;
            for (const RecordedLine& line : picture.lines) dashed += line.color == Rgb{200, 120, 0} ? 1 : 0;
            QCOMPARE(dashed, 6);
        }

        bench.state.StepIndex = kFirstPageNumber;
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        auto* label = viewer.findChild<QLabel*>(QStringLiteral("lbState"));
        QCOMPARE(label->text(), QStringLiteral("分支定界树"));

        RecordingSurface surface;
        const auto boxes = integerTreeBoxes(*bench.state.Solved_Run.get<orv::integer::IntegerRun>(), surface);
        const PageRect& box7 = boxes[7];
        const std::optional<int> page7 =
            nodePageAt(bench.state, surface, QPointF((box7.left + box7.right) / 2, (box7.top + box7.bottom) / 2));
        QVERIFY(page7);
        bench.state.StepIndex = static_cast<std::int16_t>(*page7);
        viewer.Display_table();
        // A node below the root starts with the row it adds to its parent's optimal tableau.
        QCOMPARE(label->text(), QStringLiteral("结点7：加入的约束"));
        QCOMPARE(bench.state.StepNode, 7);
        QVERIFY(!nodePageAt(bench.state, surface, QPointF(box7.left + 1, box7.top + 1)));  // not on the tree page

        QTest::keyClick(&viewer, Qt::Key_Right);
        QCOMPARE(label->text(), QStringLiteral("结点7：单纯形表：0"));
        QVERIFY(QString::fromStdString(integerPageWords(bench.state)).contains(QStringLiteral("进基")));
        auto* tree = viewer.findChild<QPushButton*>(QStringLiteral("btnTree"));
        QVERIFY(tree && tree->isVisibleTo(&viewer));
        tree->click();
        QCOMPARE(label->text(), QStringLiteral("分支定界树"));
        QCOMPARE(bench.state.StepIndex, kFirstPageNumber);
    }

    // Practice on the tree, one answer at a time: the root's fate and variable bring its children
    // onto the tree as boxes waiting to be solved; a click on the box solved next is the pick; the
    // pages of a node come once it is picked, the result only at the end.
    void practiceOnTheTree() {
        Workbench bench;
        bench.type(kBranch);
        bench.trigger("mnuCheck");
        bench.state.StepIndex = kFirstPageNumber;
        bench.state.StepNode = 6;  // viewed before: not framed while the student has not reached it
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        auto* toggle = viewer.findChild<QCheckBox*>(QStringLiteral("treePracticeToggle"));
        QVERIFY(toggle);
        toggle->setChecked(true);
        auto* label = viewer.findChild<QLabel*>(QStringLiteral("lbState"));
        QCOMPARE(label->text(), QStringLiteral("分支定界树（练习）"));
        auto* prompt = viewer.findChild<QLabel*>(QStringLiteral("treePracticePrompt"));
        auto* verdict = viewer.findChild<QLabel*>(QStringLiteral("treePracticeVerdict"));
        QCOMPARE(prompt->text(), QStringLiteral("结点0的结局是什么？"));
        const auto fate = [&](orv::integer::NodeFate f) {
            viewer.findChild<QPushButton*>(QStringLiteral("treePracticeFate%1").arg(static_cast<int>(f)))->click();
        };
        const auto pages = [&] { return pagesOf(bench.state); };
        QVERIFY(pages().back().kind != PageKind::IntegerResult);
        fate(orv::integer::NodeFate::Pruned);
        QCOMPARE(verdict->text(), QStringLiteral("还没有找到整数解，没有可以比较的界，不能剪去结点0。"));
        fate(orv::integer::NodeFate::Branched);
        QVERIFY2(verdict->text().startsWith(QStringLiteral("对：")), qPrintable(verdict->text()));
        QCOMPARE(prompt->text(), QStringLiteral("结点0对哪个变量分支？"));
        viewer.findChild<QComboBox*>(QStringLiteral("treePracticeVariable"))->setCurrentIndex(0);
        viewer.findChild<QPushButton*>(QStringLiteral("treePracticeVariableCheck"))->click();
        QCOMPARE(verdict->text(), QStringLiteral("x1的小数部分不是最大的：按小数部分最大的整数变量分支。"));
        viewer.findChild<QComboBox*>(QStringLiteral("treePracticeVariable"))->setCurrentIndex(1);
        viewer.findChild<QPushButton*>(QStringLiteral("treePracticeVariableCheck"))->click();
        QCOMPARE(prompt->text(), QStringLiteral("选下一个要解的结点：点击它的方框。"));
        QCOMPARE(bench.state.TreeShown[1], orv::integer::NodeShown::Waiting);
        QCOMPARE(bench.state.TreeShown[4], orv::integer::NodeShown::Waiting);
        QCOMPARE(bench.state.TreeShown[2], orv::integer::NodeShown::Hidden);

        RecordingSurface surface;
        drawViewerPage(bench.state, surface);
        const QString tree = QString::fromStdString(surface.textsAsString());
        // Waiting nodes are named by their rows, not yet by the numbers they are solved in.
        QVERIFY2(!tree.contains(QStringLiteral("结点6")) && !tree.contains(QStringLiteral("结点2")) &&
                     !tree.contains(QStringLiteral("结点4")) && tree.contains(QStringLiteral("x2 >= 2")),
                 qPrintable(tree));
        QVERIFY2(tree.contains(QStringLiteral("待解")), qPrintable(tree));
        const auto boxes = integerTreeBoxes(*bench.state.Solved_Run.get<orv::integer::IntegerRun>(), surface, &bench.state.TreeShown);
        const auto centre = [](const PageRect& r) { return QPoint(int((r.left + r.right) / 2), int((r.top + r.bottom) / 2)); };
        QTest::mouseClick(viewer.findChild<QWidget*>(QStringLiteral("pageCanvas")), Qt::LeftButton, {}, centre(boxes[4]));
        QVERIFY2(verdict->text().startsWith(QStringLiteral("这个结点现在还不解。深度优先")), qPrintable(verdict->text()));
        QTest::mouseClick(viewer.findChild<QWidget*>(QStringLiteral("pageCanvas")), Qt::LeftButton, {}, centre(boxes[1]));
        QVERIFY2(verdict->text().startsWith(QStringLiteral("对：下一个解结点1")), qPrintable(verdict->text()));
        QCOMPARE(label->text(), QStringLiteral("分支定界树（练习）"));
        // Node 1's pages are there now, its result page and the run's result not yet.
        bool node1 = false;
        for (const Page& page : pages()) {
            QVERIFY(page.kind != PageKind::IntegerResult && page.kind != PageKind::IntegerGraph);
            QVERIFY(!(page.kind == PageKind::IntegerNode && page.node == 1));
            node1 = node1 || (page.kind == PageKind::ExactStandardForm && page.node == 1);
        }
        QVERIFY(node1);
        viewer.findChild<QPushButton*>(QStringLiteral("treePracticeUndo"))->click();
        QCOMPARE(prompt->text(), QStringLiteral("选下一个要解的结点：点击它的方框。"));
        toggle->setChecked(false);
        QVERIFY(bench.state.TreeShown.empty());
        QCOMPARE(pages().back().kind, PageKind::IntegerResult);
    }

    // Export and print page through the same list: every page of both methods has a size and a
    // state label of its own.
    void everyPageExports_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("method");
        QTest::newRow("branch and bound") << kBranch << "mnuMethodBranchBound";
        QTest::newRow("cuts") << kCuts << "mnuMethodGomory";
    }
    void everyPageExports() {
        QFETCH(QString, text);
        QFETCH(QString, method);
        Workbench bench;
        bench.type(text);
        bench.action(method.toLatin1().constData())->trigger();
        bench.trigger("mnuCheck");
        const int last = lastPageNumber(pagesOf(bench.state));
        for (int page = kFirstPageNumber; page <= last; ++page) {
            QVERIFY2(!measuredPageSize(bench.state, page).isEmpty(), qPrintable(QString::number(page)));
            WorkbenchState on = bench.state;
            on.StepIndex = static_cast<std::int16_t>(page);
            RecordingSurface surface;
            drawViewerPage(on, surface);
            QVERIFY2(!surface.stateLabel.empty(), qPrintable(QString::number(page)));
        }
    }

    // A tree of 2000 nodes (the run stops at the limit) draws its first 63 nodes and says so.
    void largeTreeDrawsItsFirstNodes() {
        SilentMessageSink sink;
        const auto model = integer::checkIntegerModel("max z = x1 + 0x2\r\nwhen\r\n2x1 - 2x2 = 1\r\nx1 <= 1000\r\nint\r\nx1\r\nx2\r\n", sink).model;
        QVERIFY(model);
        const integer::IntegerRun run = integer::branchAndBound(*model, integer::BranchBoundOptions{});
        QCOMPARE(run.nodes.size(), std::size_t{2000});
        RecordingSurface surface;
        drawIntegerTreePage(run, -1, surface);
        QVERIFY(QString::fromStdString(surface.textsAsString()).contains(QStringLiteral("共2000个结点，这里只画出前63个")));
        double right = 0;
        for (const RecordedText& t : surface.texts) right = std::max(right, t.x + surface.textWidth(t.text));
        QVERIFY2(right < 20000, qPrintable(QString::number(right)));
    }

    void viewerShowsTheCuts() {
        Workbench bench;
        QVERIFY(bench.state.TreeShown.empty());
        bench.type(kCuts);
        bench.trigger("mnuMethodGomory");
        bench.trigger("mnuCheck");
        const std::vector<Page> pages = pagesOf(bench.state);
        // The relaxation's equations and tableaux, the cut, its two tableaux, the result.
        QCOMPARE(pages.front().kind, PageKind::ExactStandardForm);
        int cut = -1;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].kind == PageKind::GomoryCut) cut = static_cast<int>(i);
        }
        QVERIFY(cut > 0);
        QCOMPARE(pages[static_cast<std::size_t>(cut) + 1].kind, PageKind::ExactTableau);
        QVERIFY(pages[static_cast<std::size_t>(cut) + 1].cutting);
        QCOMPARE(pages.back().kind, PageKind::IntegerResult);

        bench.state.StepIndex = static_cast<std::int16_t>(kFirstPageNumber + cut);
        RecordingSurface surface;
        drawPage(pageSourceOf(bench.state), currentPage(bench.state), surface);
        QCOMPARE(QString::fromStdString(surface.stateLabel), QStringLiteral("割平面1"));
        QVERIFY(QString::fromStdString(surface.textsAsString()).contains(QStringLiteral("X2 + (0 + 3/4)X3 + (0 + 1/4)X4 = 1 + 3/4")));
        QVERIFY(QString::fromStdString(surface.textsAsString()).contains(QStringLiteral("用原变量表示：x2 <= 1")));
        bench.state.StepIndex = static_cast<std::int16_t>(bench.state.StepIndex + 1);
        QVERIFY(QString::fromStdString(integerPageWords(bench.state)).contains(QStringLiteral("X3 2/3，X4 2。X3进基，X5出基")));
        FrmDispTable viewer(bench.state);
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("btnTree"))->isVisibleTo(&viewer));
    }

private:
    // A member rather than a local, so that both windows opened in menuListsTheMethodsOfTheModel()
    // work within the same scope.
    TestSettingsScope settings_;
};

QTEST_MAIN(IntegerWindowTest)
#include "integer_window_test.moc"
