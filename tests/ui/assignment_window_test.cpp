// An assignment model in the windows: 解算 gives its summary or its fault with the cursor on it,
// the 解算 menu shows the one method that fits, and the step viewer pages through every matrix
// with its 说明.
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "assignment/hungarian.h"
#include "ui_test_doubles.h"
#include "viewer/frm_disp_table.h"

using namespace orv;
using namespace orv::test;

namespace {

// The best assignment costs 7 + 9 + 6 + 6 + 6 = 34. The row minima 4, 7, 6, 6, 6 take off 29, the
// column minima 1 and 3 another 4, and a single adjustment by 1 makes up the rest.
const QString kTextbook =
    QStringLiteral("min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6");

}  // namespace

// Qt Test runs the private slots in the order they are declared. Each one builds its own
// Workbench, so no text, run or message passes from one to the next.
class AssignmentWindowTest : public QObject {
    Q_OBJECT
    // The linear model solved after the assignment runs by the default method, whatever was kept.
    TestSettingsScope settingsScope_;
private slots:
    // Runs once before the tests. By default Qt quits the application when its last window closes,
    // and the tests open and close windows one after another.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Runs before each test, so that settings kept by one do not reach the next.
    void init() { settingsScope_.reset(); }

    void solveShowsTheSummaryAndKeepsTheRun() {
        Workbench bench;
        bench.type(kTextbook);
        bench.trigger("mnuCheck");
        // A failed QCOMPARE leaves the slot, which guards the index on the next line.
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QCOMPARE(bench.presenter.shown[0].text,
                 QStringLiteral("问题性质：指派问题（匈牙利法），求最小\r\n矩阵：5行5列\r\n调整次数：1\r\n"
                                "指派：第1行→第3列，第2行→第2列，第3行→第1列，第4行→第4列，第5行→第5列\r\n"
                                "目标函数值：34\r\n"));
        // Solved_Run holds one kind of run at a time: get for the kind it holds succeeds, and for
        // the others it gives nothing.
        QVERIFY(bench.state.Solved_Run.get<orv::assignment::AssignmentRun>());
        QVERIFY(!bench.state.Solved_Run.get<orv::RunRecord>() && !bench.state.Solved_Run.get<orv::kinds::HundredthsRun>());
        QVERIFY(bench.processEnabled());
        // The graphical solution has to stay off for an assignment even though the step viewer is
        // available.
        QVERIFY(!bench.action("MnuTuJie")->isEnabled());

        // A linear model solved next replaces the assignment run.
        bench.type(QStringLiteral("max z = x1 + x2\nwhen\nx1 <= 1\nx2 <= 1"));
        bench.trigger("mnuCheck");
        QVERIFY(!bench.state.Solved_Run.get<orv::assignment::AssignmentRun>());
        QVERIFY(bench.state.Solved_Run.get<orv::kinds::HundredthsRun>());
    }

    void exampleOpensFromTheHelpMenuAndSolves() {
        Workbench bench;
        QVERIFY(bench.action("MnuShiLi_hungarian_5x5"));
        bench.trigger("MnuShiLi_hungarian_5x5");
        bench.trigger("mnuCheck");
        // The total alone is compared, and it is the same 34 as for the matrix typed above.
        QVERIFY(bench.presenter.shown.back().text.endsWith(QStringLiteral("目标函数值：34\r\n")));
    }

    void faultPutsTheCursorOnIt() {
        Workbench bench;
        // A good model is solved first so that there is a run to lose: the fault must clear it and
        // switch the step viewer off again.
        bench.type(kTextbook);
        bench.trigger("mnuCheck");
        bench.type(QStringLiteral("min\n4 8 7\n7 9x 17"));
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.back().title, QStringLiteral("KAVEL"));
        QCOMPARE(bench.presenter.shown.back().icon, MessageIcon::Error);
        QCOMPARE(bench.presenter.shown.back().text, QStringLiteral("第3行第3列的“9x”不是数字，也不是表示不能指派的 M！"));
        // "min" and its line break take 4 characters, "4 8 7" with its break 6 more, and "7 "
        // another 2, so "9x" starts at offset 12.
        QCOMPARE(bench.editor()->textCursor().selectionStart(), 12);
        QVERIFY(!bench.state.Solved_Run.get<orv::assignment::AssignmentRun>());
        QVERIFY(!bench.processEnabled());
    }

    // Save As proposes the assignment type for an assignment text and gives the name its ending.
    void saveAsProposesTheAssignmentType() {
        QTemporaryDir folder;
        Workbench bench;
        bench.type(kTextbook);
        // The answer is queued before Save As is triggered, because the chooser double replies
        // from this list. The name has no ending, and ".asg" must be added to it.
        bench.chooser.saveAnswers = {ChosenFile{folder.filePath(QStringLiteral("five")), 1}};
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.chooser.saveCalls.size(), std::size_t{1});
        QCOMPARE(bench.chooser.saveCalls[0].filters, QStringList{QStringLiteral("指派问题 (*.asg)")});
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("five.asg"))));
    }

    void solveMenuShowsTheMethodThatFits() {
        Workbench bench;
        auto* menu = bench.window.findChild<QMenu*>(QStringLiteral("mnuSolv"));
        // Looks the action up by object name; a name the menu does not hold counts as hidden.
        const auto visible = [&](const char* name) {
            for (QAction* action : menu->actions()) {
                if (action->objectName() == QLatin1String(name)) return action->isVisible();
            }
            return false;
        };
        bench.type(kTextbook);
        // The entries are brought up to date when the menu is about to open. The test does not
        // open it, so the signal is sent by hand, and again after the text changes.
        emit menu->aboutToShow();
        QVERIFY(visible("mnuMethodHungarian"));
        QVERIFY(!visible("mnuMethodBigM") && !visible("mnuMethodHundredths") && !visible("mnuBland"));
        bench.type(QStringLiteral("max z = x1 + x2\nwhen\nx1 <= 1\nx2 <= 1"));
        emit menu->aboutToShow();
        QVERIFY(!visible("mnuMethodHungarian"));
        QVERIFY(visible("mnuMethodBigM") && visible("mnuMethodHundredths"));
    }

    void viewerPagesThroughEveryMatrixWithItsWords() {
        Workbench bench;
        bench.type(kTextbook);
        bench.trigger("mnuCheck");
        // -1 is the page before the first step, the matrix as typed. It has to be set before
        // Display_table, which draws the page the index names.
        bench.state.StepIndex = -1;
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        const auto* state = viewer.findChild<QLabel*>(QStringLiteral("lbState"));
        auto* forward = viewer.findChild<QPushButton*>(QStringLiteral("Jin"));
        auto* toggle = viewer.findChild<QPushButton*>(QStringLiteral("narrationToggle"));
        auto* words = viewer.findChild<QTextEdit*>();
        QVERIFY(state && forward && toggle && words);
        QVERIFY(toggle->isEnabled());
        toggle->setChecked(true);
        // One adjustment gives one round of trial, lines and adjustment, and then a second trial
        // that succeeds.
        const QStringList titles = {QStringLiteral("费用矩阵"),        QStringLiteral("行变换"),
                                    QStringLiteral("列变换"),          QStringLiteral("试指派（1）"),
                                    QStringLiteral("打√画线（1）"), QStringLiteral("调整（1）"),
                                    QStringLiteral("试指派（2）"), QStringLiteral("最优指派")};
        // Pages run from -1, so 8 titles end at page 6.
        QCOMPARE(viewer.lastPage(), titles.size() - 2);
        for (qsizetype page = 0; page < titles.size(); ++page) {
            QCOMPARE(state->text(), titles[page]);
            QVERIFY2(!words->toPlainText().isEmpty(), qPrintable(titles[page]));
            QCOMPARE(forward->isEnabled(), page + 1 < titles.size());
            // The button is off on the last page, so the loop ends there and the words read below
            // are those of the result.
            if (forward->isEnabled()) forward->click();
        }
        QVERIFY(words->toPlainText().contains(QStringLiteral("最小总和 z = 34。")));
        QVERIFY(!viewer.pageImage().isNull());
    }
};

// Creates the QApplication that widgets need and runs the class; the .moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AssignmentWindowTest)
#include "assignment_window_test.moc"
