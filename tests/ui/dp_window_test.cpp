// The main window and the step viewer with a dynamic-programming problem: the solve, the fault's
// place, Save As, every page, and practice from the last stage's table to the end of the trace.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dp/dp_method.h"
#include "dp/dp_text.h"
#include "pages/dp_pages.h"
#include "ui_test_doubles.h"
#include "viewer/dp_practice_panel.h"
#include "viewer/frm_disp_table.h"
#include "viewer/image_surface.h"

using namespace orv;
using namespace orv::test;

namespace {

// Each row gives the return for 0 to 5 units, so 5 units need 6 numbers. Both (0, 2, 3) and (2, 2,
// 1) reach the best total: 0 + 10 + 11 = 7 + 10 + 4 = 21.
const QString kAllocate = QStringLiteral("allocate 5\n1: 0 3 7 9 12 13\n2: 0 5 10 11 11 11\n3: 0 4 6 11 12 12");
// Both routes have length 3, 2 + 1 through B1 and 1 + 2 through B2, so the first stage has two
// best decisions.
const QString kRoute = QStringLiteral("route\nA -> B1 2\nA -> B2 1\nB1 -> C 1\nB2 -> C 2");

}  // namespace

class DpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { settingsScope_.reset(); }

    void solveShowsTheSummaryAndSaveAsTheType() {
        Workbench bench;
        bench.type(kAllocate);
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QCOMPARE(bench.presenter.shown[0].text,
                 QStringLiteral("问题性质：资源分配问题，求最大（动态规划，逆序解法）\r\n阶段数：3\r\n最优值：f1(5) = 21\r\n"
                                "最优策略：(x1, x2, x3) = (0, 2, 3)\r\n另有最优策略：(x1, x2, x3) = (2, 2, 1)\r\n"));
        // The run is kept under its own type, and that is what makes the step viewer available.
        QVERIFY(bench.state.Solved_Run.get<dp::DpRun>());
        QVERIFY(bench.processEnabled());
        QVERIFY(!bench.action("MnuTuJie")->isEnabled());
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.chooser.saveCalls[0].filters, QStringList{QStringLiteral("动态规划 (*.dp)")});
    }

    void faultPutsTheCursorOnIt() {
        Workbench bench;
        bench.type(QStringLiteral("route\nA -> B x"));
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("KAVEL"));
        QCOMPARE(bench.presenter.shown[0].text, QStringLiteral("第2行第8列：“x”不是数，这里应写弧的长度！"));
        QCOMPARE(bench.editor()->textCursor().blockNumber(), 1);
        QCOMPARE(bench.editor()->textCursor().selectedText(), QStringLiteral("x"));
        QVERIFY(!bench.processEnabled());
    }

    void viewerPagesFromTheProblemToTheTrace() {
        Workbench bench;
        bench.type(kAllocate);
        bench.trigger("mnuCheck");
        bench.state.StepIndex = -1;
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        // Pages run from -1: the problem, one for each of the 3 stages, and the trace at 3.
        QCOMPARE(viewer.lastPage(), 3);
        QStringList labels;
        for (int page = -1; page <= viewer.lastPage(); ++page) {
            // Display_table draws the page StepIndex names, so the index is set first. The stages
            // come last first, because the method works backwards.
            bench.state.StepIndex = static_cast<std::int16_t>(page);
            viewer.Display_table();
            labels << viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text();
        }
        QCOMPARE(labels, (QStringList{"问题与定义", "第3阶段", "第2阶段", "第1阶段", "顺序追踪"}));
        // The viewer is not shown here, so isVisible would be false for any child; isVisibleTo
        // asks whether the button would appear if the viewer did.
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->isVisibleTo(&viewer));
        QVERIFY(viewer.findChild<QPushButton*>(QStringLiteral("dpPracticeToggle"))->isEnabled());
    }

    // The whole of practice: a wrong answer, then each right one moving the page on; undo; the
    // trace of a route by clicks on its vertices.
    void practiceFromTheLastStageToTheTrace() {
        Workbench bench;
        bench.type(kRoute);
        bench.trigger("mnuCheck");
        bench.state.StepIndex = -1;
        FrmDispTable viewer(bench.state);
        viewer.resize(900, 600);
        viewer.Display_table();
        auto* toggle = viewer.findChild<QPushButton*>(QStringLiteral("dpPracticeToggle"));
        toggle->click();
        auto* panel = viewer.findChild<DpPracticePanel*>();
        QVERIFY(panel && panel->active());
        QCOMPARE(bench.state.StepIndex, 0);  // stage 2, the last, first
        // Practice holds the last page at the one being worked, so later tables cannot be paged
        // to. It rises to 1 with the next table, and the full 2 returns when practice is switched
        // off.
        QCOMPARE(viewer.lastPage(), 0);
        QCOMPARE(panel->prompt()->text(), QStringLiteral("第2阶段，s2 = B1 这一行：f2(B1) = ？"));
        // Types an answer and enters it with Return as a user would, then hands back the verdict
        // shown for it.
        const auto answer = [&](const QString& text) {
            panel->answerField()->setText(text);
            QTest::keyClick(panel->answerField(), Qt::Key_Return);
            return panel->verdict()->text();
        };
        // The row B1 has a single cell, C with length 1, so 2 matches nothing. The question stays
        // open and the next answer goes to it again.
        QCOMPARE(answer("2"), QStringLiteral("不对：这一行没有一格的值是 2；最后一个阶段每格就是阶段指标，取其中最小的。"));
        QCOMPARE(answer("1"), QStringLiteral("对：这一行只有一个决策，f2(B1) = 1。"));
        // Each row asks for its value and then its decision. This is the decision for B1, in lower
        // case; the 2 after it is f2(B2).
        answer("c");
        answer("2");
        QCOMPARE(answer("C"), QStringLiteral("对：x2* = C。"));
        QCOMPARE(bench.state.StepIndex, 1);  // on to stage 1
        QCOMPARE(viewer.lastPage(), 1);
        // f1(A) = min(2 + 1, 1 + 2) = 3, a tie, so the decision asked for next has two names.
        answer("3");
        QVERIFY(panel->verdict()->text().startsWith(QStringLiteral("对：f1(A) = 3，是这一行各格中最小的。")));
        QCOMPARE(answer("B1或B2"), QStringLiteral("对：x1* = B1或B2。各阶段的表都已做完，f1(A) = 3。再由 s1 = A 起顺序追踪最优策略。"));
        QCOMPARE(bench.state.StepIndex, 2);  // the trace
        // Undo goes back into the table; the page with it.
        viewer.findChild<QPushButton*>(QStringLiteral("dpPracticeUndo"))->click();
        QCOMPARE(bench.state.StepIndex, 1);
        // Gives the undone answer again with the names in the other order and a comma between
        // them; the clicks below need it to be accepted.
        answer("B2, B1");
        // The trace by clicks on the network: a vertex of stage 3 first, then B2, then C.
        auto* canvas = viewer.findChild<QWidget*>(QStringLiteral("pageCanvas"));
        const dp::DpRun& run = *bench.state.Solved_Run.get<dp::DpRun>();
        ImageSurface measure;
        // Looks for the vertex by trying points 2 pixels apart with the viewer's own hit test, so
        // no drawing position is written into the test. If the vertex is not found the result is
        // empty and the comparison fails.
        const auto clickOn = [&](const char* name) {
            for (int y = 40; y < 400; y += 2) {
                for (int x = 40; x < 800; x += 2) {
                    const auto vertex = dpVertexAt(run, {double(x), double(y)}, measure);
                    if (vertex && run.model.vertices[static_cast<std::size_t>(*vertex)] == name) {
                        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, y));
                        return panel->verdict()->text();
                    }
                }
            }
            return QString();
        };
        // No arc leads from A to C, so this click counts as the second wrong answer and the trace
        // stays at A.
        QCOMPARE(clickOn("C"), QStringLiteral("不对：从 A 没有弧通到 C。"));
        QCOMPARE(clickOn("B2"), QStringLiteral("对：x1 = B2，s2 = B2。"));
        // Eleven answers were given, typed or clicked, but the undone one is not counted, which
        // leaves 10. The wrong ones are the first 2 and the early click on C.
        QCOMPARE(clickOn("C"), QStringLiteral("对：x2 = C，s3 = C。追踪完毕。\n练习完成：回答了10次，答错2次。最优策略 A→B2→C，f1(A) = 3。"));
        QVERIFY(panel->practice()->finished());
        // Once practice is finished the field takes no more answers, though the panel stays active
        // until the toggle is clicked.
        QVERIFY(!panel->answerField()->isEnabled());
        toggle->click();
        QVERIFY(!panel->active());
        // With practice off all pages are open again: two stages at 0 and 1, and the trace at 2.
        QCOMPARE(viewer.lastPage(), 2);
    }

private:
    TestSettingsScope settingsScope_;
};

QTEST_MAIN(DpWindowTest)
#include "dp_window_test.moc"
