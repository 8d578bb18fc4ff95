// Solve with a goal-programming model in the editor: the summary, what the workbench keeps, a
// fault's box with the cursor on it, and the file type Save As proposes.
#include <QApplication>
#include <QMenu>
#include <QtTest>

#include "goal/goal_method.h"
#include "ui_test_doubles.h"

using namespace orv;
using namespace orv::test;

namespace {

// Each test types a model into a fresh Workbench, triggers a menu action by its object name, then
// reads what the test doubles recorded and what the bench's state holds. The two models here are
// played against each other, so a test can see that a switch of kind replaces what the previous
// solve left. In this goal model x1 = 2, x2 = 4 meets each priority: 2 - 4 leaves d1+ at 0, 2 + 8
// = 10 and 16 + 40 = 56, hence the zeros expected for P1 to P3.
const QString kExample = QStringLiteral(
    "min z = P1d1+ + P2(d2- + d2+) + P3d3-\nwhen\n2x1 + x2 <= 11\nx1 - x2 + d1- - d1+ = 0\n"
    "x1 + 2x2 + d2- - d2+ = 10\n8x1 + 10x2 + d3- - d3+ = 56");
const QString kProduction = QStringLiteral("max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12");

}  // namespace

class GoalSolveTest : public QObject {
    Q_OBJECT
private slots:
    // Each test destroys its own window, and closing the last one must not ask the application to
    // quit while later tests still run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void solveShowsTheSummaryAndKeepsTheRun() {
        Workbench bench;
        bench.type(kProduction);
        bench.trigger("mnuCheck");  // a linear run's results, to be replaced
        // The recorded boxes accumulate, so without this the count below would include the linear
        // run's summary.
        bench.presenter.shown.clear();

        bench.type(kExample);
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QCOMPARE(bench.presenter.shown[0].icon, MessageIcon::None);
        QVERIFY(bench.presenter.shown[0].text.startsWith(QStringLiteral("问题性质：目标规划\r\n")));
        QVERIFY(bench.presenter.shown[0].text.contains(QStringLiteral("各优先级达成值：P1：0，P2：0，P3：0\r\n")));
        QVERIFY(bench.state.Solved_Run.get<orv::goal::GoalRun>());
        QCOMPARE(bench.state.StepCount, 2);
        QVERIFY(bench.processEnabled());
        // Nothing of the linear run is left for the viewer, the linear graph or practice to mix in.
        QVERIFY(!bench.state.Solved_Run.get<orv::kinds::HundredthsRun>());
        QVERIFY(bench.state.Solved_String_Tables.empty());
        QVERIFY(bench.state.Solved_ModelText.empty());
        QVERIFY(bench.action("MnuTuJie")->isEnabled());  // two decision variables: the goal graph

        // The reverse switch: a linear solve must drop the goal run too.
        bench.type(kProduction);
        bench.trigger("mnuCheck");
        QVERIFY(!bench.state.Solved_Run.get<orv::goal::GoalRun>());
    }

    void faultShowsItsBoxAndPutsTheCursorOnIt() {
        Workbench bench;
        // A good solve comes first, so the last two checks prove that the fault discards a kept
        // run, not merely that none was made.
        bench.type(kExample);
        bench.trigger("mnuCheck");
        bench.presenter.shown.clear();
        bench.type(QStringLiteral("min z = P1d1- + P2d1+\n\nwhen\nx1 + d1- = 4"));
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("KAVEL"));
        QCOMPARE(bench.presenter.shown[0].text, QStringLiteral("第4行第6列：目标约束缺少d1+：每个目标约束要同时含有d1-和d1+！"));
        QCOMPARE(bench.presenter.shown[0].icon, MessageIcon::Error);
        const QTextCursor cursor = bench.editor()->textCursor();
        QCOMPARE(cursor.selectedText(), QStringLiteral("d"));
        QCOMPARE(cursor.selectionStart(), int(QStringLiteral("min z = P1d1- + P2d1+\n\nwhen\nx1 + ").size()));
        QVERIFY(!bench.state.Solved_Run.get<orv::goal::GoalRun>());
        QVERIFY(!bench.processEnabled());
    }

    void methodItemsAreOffForAGoalModel() {
        Workbench bench;
        auto* menu = bench.window.findChild<QMenu*>(QStringLiteral("mnuSolv"));
        const auto enabled = [&](const char* name) { return bench.action(name)->isEnabled(); };
        bench.type(kExample);
        // The menu is never opened here, so its signal is emitted by hand before the items are
        // read, and again after the text changes.
        emit menu->aboutToShow();
        QVERIFY(!enabled("mnuMethodHundredths") && !enabled("mnuMethodBigM") && !enabled("mnuMethodTwoPhase"));
        QVERIFY(enabled("mnuBland"));
        bench.type(kProduction);
        emit menu->aboutToShow();
        QVERIFY(enabled("mnuMethodHundredths") && enabled("mnuMethodBigM") && enabled("mnuMethodTwoPhase"));
    }

    void saveAsProposesTheGoalType() {
        Workbench bench;
        bench.type(kExample);
        bench.trigger("mnuSaveAs");  // the dialog is cancelled: only its filters matter here
        QCOMPARE(bench.chooser.saveCalls.size(), std::size_t{1});
        QCOMPARE(bench.chooser.saveCalls[0].filters, QStringList{QStringLiteral("目标规划 (*.OP)")});
        bench.type(kProduction);
        bench.trigger("mnuSaveAs");
        // Calls accumulate, so index 1 is the second dialog; its filter follows the text now in
        // the editor.
        QCOMPARE(bench.chooser.saveCalls[1].filters, QStringList{QStringLiteral("线性规划 (*.lp)")});
    }
};

QTEST_MAIN(GoalSolveTest)
#include "goal_solve_test.moc"
