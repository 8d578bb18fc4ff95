// Choosing the method in the 解算 menu, and Solve with an exact method: the summary, what the
// workbench keeps, a rejected model, and a long run that the user cancels.
#include <atomic>
#include <thread>

#include <QMenuBar>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "simplex/lp_danchunxingbiao.h"
#include "ui/method_choice.h"
#include "ui_test_doubles.h"

using namespace orv;
using namespace orv::test;

namespace {

const QString kDiet = QStringLiteral("min z = 2x1 + 3x2\nwhen\nx1 + x2 >= 4\nx1 + 3x2 >= 6");
// z = 9 at (3, 1), as an independent solver finds it; the box names the values and the method.
QString dietSummary(int method) {
    return QStringLiteral(
               "问题性质：min\r\n变量个数：2\r\n无约束变量个数：0\r\n约束方程个数：2\r\n迭代次数： 2\r\n"
               "变量值：  x1 = 3，x2 = 1\r\n目标函数值：min z = 9\r\n解的情况：唯一最优解\r\n计算方法：") +
           (method == int(orv::Method::BigM)   ? QStringLiteral("大M法")
            : method == int(orv::Method::Dual) ? QStringLiteral("对偶单纯形法")
                                               : QStringLiteral("两阶段法")) +
           QStringLiteral("（精确分数）\r\n");
}
const QString kProduction = QStringLiteral("max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12");

const char* const kMethodItems[] = {"mnuMethodHundredths", "mnuMethodBigM", "mnuMethodTwoPhase", "mnuMethodDual"};

QStringList checkedItems(const Workbench& bench) {
    QStringList checked;
    for (const char* name : kMethodItems)
        if (bench.action(name)->isChecked()) checked << QString::fromLatin1(name);
    return checked;
}

// A run that goes on, pivot after pivot, until it is told to stop.
exact::ExactResult endlessRun(const std::string&, const exact::ExactOptions& options) {
    exact::ExactResult result;
    for (int pivots = 0; options.progress(pivots); ++pivots) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    result.cancelled = true;
    result.record.outcome = Outcome::Limit;
    return result;
}

}  // namespace

class ExactSolveTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { settingsScope_.reset(); }

    void methodItemsAreOneExclusiveGroup();
    void choiceIsKeptBetweenRuns();
    void solveRunsTheChosenMethod_data();
    void solveRunsTheChosenMethod();
    void twoDecimalSolveAfterAnExactOne();
    void rejectedModelAsWithTheTwoDecimalMethod();
    void cancelledLongRunChangesNothing();
    void closingDuringALongRunCancelsItAndCloses();

private:
    TestSettingsScope settingsScope_;
};

void ExactSolveTest::methodItemsAreOneExclusiveGroup() {
    Workbench bench;
    for (const char* name : kMethodItems) QVERIFY(bench.action(name)->isCheckable());
    QVERIFY(bench.action("mnuBland")->isCheckable());
    QCOMPARE(checkedItems(bench), QStringList{"mnuMethodHundredths"});
    QVERIFY(!bench.action("mnuBland")->isChecked());

    for (const char* name : {"mnuMethodBigM", "mnuMethodTwoPhase", "mnuMethodTwoPhase", "mnuMethodDual", "mnuMethodHundredths"}) {
        bench.trigger(name);
        QCOMPARE(checkedItems(bench), QStringList{QString::fromLatin1(name)});  // choosing it again keeps it
    }
    // Bland's rule is no method: it goes with either exact method, and is greyed out, keeping its
    // tick, while the two-decimal method (which it does not change) is chosen.
    QVERIFY(!bench.action("mnuBland")->isEnabled());
    bench.trigger("mnuMethodBigM");
    QVERIFY(bench.action("mnuBland")->isEnabled());
    bench.trigger("mnuBland");
    QVERIFY(bench.action("mnuBland")->isChecked());
    QCOMPARE(checkedItems(bench), QStringList{"mnuMethodBigM"});
    bench.trigger("mnuMethodHundredths");
    QVERIFY(!bench.action("mnuBland")->isEnabled());
    QVERIFY(bench.action("mnuBland")->isChecked());
    QCOMPARE(checkedItems(bench), QStringList{"mnuMethodHundredths"});
    QCOMPARE(bench.window.windowTitle(), FrmText::kTitle);
}

void ExactSolveTest::choiceIsKeptBetweenRuns() {
    {
        Workbench first;
        first.trigger("mnuMethodTwoPhase");
        first.trigger("mnuBland");
    }
    Workbench second;
    QCOMPARE(checkedItems(second), QStringList{"mnuMethodTwoPhase"});
    QVERIFY(second.action("mnuBland")->isChecked());
    QCOMPARE(second.window.windowTitle(), FrmText::kTitle);

    // A kept name that this version does not know falls back to the two-decimal method.
    QSettings(QString::fromLatin1(MethodChoice::kOrganization), QString::fromLatin1(MethodChoice::kApplication))
        .setValue(MethodChoice::kMethodKey, "simplex2");
    Workbench third;
    QCOMPARE(checkedItems(third), QStringList{"mnuMethodHundredths"});
}

void ExactSolveTest::solveRunsTheChosenMethod_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("method");
    QTest::addColumn<int>("tableaux");
    QTest::addColumn<int>("columns");
    QTest::newRow("Big-M") << "mnuMethodBigM" << int(Method::BigM) << 3 << 6;
    QTest::newRow("two-phase") << "mnuMethodTwoPhase" << int(Method::TwoPhase) << 4 << 6;
    // The dual simplex method needs no artificial columns.
    QTest::newRow("dual simplex") << "mnuMethodDual" << int(Method::Dual) << 3 << 4;
}

void ExactSolveTest::solveRunsTheChosenMethod() {
    QFETCH(QString, item);
    QFETCH(int, method);
    QFETCH(int, tableaux);
    QFETCH(int, columns);
    Workbench bench;
    bench.type(kProduction);
    bench.trigger("mnuCheck");  // the two-decimal run's results, to be replaced
    bench.presenter.shown.clear();

    bench.trigger(item.toLatin1().constData());
    bench.type(kDiet);
    bench.trigger("mnuCheck");
    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
    QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("Orvessa"));
    QCOMPARE(bench.presenter.shown[0].text, dietSummary(method));
    QCOMPARE(bench.presenter.shown[0].icon, MessageIcon::None);

    QVERIFY(bench.state.Solved_Run.get<orv::RunRecord>());
    const RunRecord& record = *bench.state.Solved_Run.get<orv::RunRecord>();
    QCOMPARE(int(record.method), method);
    QCOMPARE(int(record.tableaux.size()), tableaux);
    QCOMPARE(bench.state.StepCount, tableaux - 1);
    QCOMPARE(bench.state.Solved_Num_FangCheng, 2);
    QCOMPARE(bench.state.Solved_Num_x_new, columns);
    // Nothing of the two-decimal run is left for the viewer to mix in.
    QVERIFY(bench.state.Solved_String_BiaoZhun.empty());
    QVERIFY(bench.state.Solved_kL.empty());
    QVERIFY(bench.state.Solved_String_Tables.empty());
    QVERIFY(bench.processEnabled());
}

void ExactSolveTest::twoDecimalSolveAfterAnExactOne() {
    Workbench bench;
    bench.trigger("mnuMethodBigM");
    bench.type(kDiet);
    bench.trigger("mnuCheck");
    bench.trigger("mnuMethodHundredths");
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    QVERIFY(!bench.state.Solved_Run.get<orv::RunRecord>());
    QCOMPARE(bench.state.StepCount, 3);
    QCOMPARE(bench.state.Solved_String_Tables.size(), std::size_t{5});
    QVERIFY(bench.presenter.shown.back().text.endsWith(QStringLiteral("目标函数值：14\r\n")));
    // The two-decimal run's record, which the viewer's 说明 panel tells, goes with the next exact solve.
    QVERIFY(bench.state.Solved_Run.get<orv::kinds::HundredthsRun>());
    QCOMPARE(bench.state.Solved_Run.record()->z, std::string("14"));
    QCOMPARE(bench.state.Solved_Run.record()->tableaux.size(), std::size_t{4});
    bench.trigger("mnuMethodBigM");
    bench.type(kDiet);
    bench.trigger("mnuCheck");
    QVERIFY(!bench.state.Solved_Run.get<orv::kinds::HundredthsRun>());
}

// The checker's box, the cursor on the fault, the results dropped and Process off: the same
// whichever method is chosen.
void ExactSolveTest::rejectedModelAsWithTheTwoDecimalMethod() {
    const QString faulty = QStringLiteral("max z = 2x1 + 3x2\n\nwhen\n4x2 <= 1\t2");
    const auto reject = [&](Workbench& bench, const char* item) {
        bench.trigger(item);
        bench.type(kDiet);
        bench.trigger("mnuCheck");
        bench.presenter.shown.clear();
        bench.type(faulty);
        bench.trigger("mnuCheck");
    };
    Workbench twoDecimal;
    reject(twoDecimal, "mnuMethodHundredths");
    QCOMPARE(twoDecimal.presenter.shown.size(), std::size_t{1});
    for (const char* item : {"mnuMethodBigM", "mnuMethodTwoPhase"}) {
        Workbench exact;
        reject(exact, item);
        QCOMPARE(exact.presenter.shown.size(), std::size_t{1});
        QCOMPARE(exact.presenter.shown[0].title, twoDecimal.presenter.shown[0].title);
        QCOMPARE(exact.presenter.shown[0].text, twoDecimal.presenter.shown[0].text);
        QCOMPARE(exact.presenter.shown[0].icon, twoDecimal.presenter.shown[0].icon);
        QCOMPARE(exact.editor()->textCursor().selectionStart(), twoDecimal.editor()->textCursor().selectionStart());
        QCOMPARE(exact.editor()->textCursor().selectedText(), QStringLiteral("\t"));
        QVERIFY(!exact.state.Solved_Run.get<orv::RunRecord>());
        QCOMPARE(exact.state.StepCount, 0);
        QVERIFY(!exact.processEnabled());
    }
}

// The run goes on a worker: the window's timers keep running, the progress dialog comes after
// half a second with the pivot count, and 取消 leaves the last results as they were.
void ExactSolveTest::cancelledLongRunChangesNothing() {
    Workbench bench;
    bench.trigger("mnuMethodBigM");
    bench.type(kDiet);
    bench.trigger("mnuCheck");
    const RunRecord* recordBefore = bench.state.Solved_Run.get<orv::RunRecord>();
    const WorkbenchState stateBefore = bench.state;
    bench.presenter.shown.clear();

    bench.trigger("mnuMethodTwoPhase");
    bench.window.setExactSolver(endlessRun);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    QElapsedTimer clock;
    qint64 shownAfter = -1;
    int ticksBeforeDialog = -1;
    QString label;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = bench.window.findChild<QProgressDialog*>();
        if (!dialog || !dialog->isVisible() || shownAfter >= 0) return;
        shownAfter = clock.elapsed();
        ticksBeforeDialog = ticks;
        QTest::qWait(250);  // let the count move on
        label = dialog->findChild<QLabel*>()->text();
        QPushButton* cancel = dialog->findChild<QPushButton*>();
        QCOMPARE(cancel->text(), QStringLiteral("取消"));
        cancel->click();
    });
    watcher.start(10);
    clock.start();
    bench.trigger("mnuCheck");
    watcher.stop();

    QVERIFY2(shownAfter >= ExactSolveRun::kProgressDelayMs - 20, qPrintable(QString::number(shownAfter)));
    QVERIFY(ticksBeforeDialog > 5);  // the window was not frozen meanwhile
    QVERIFY2(QRegularExpression(QStringLiteral("^正在计算……已换基 [1-9][0-9]* 次$")).match(label).hasMatch(),
             qPrintable(label));
    QVERIFY(bench.presenter.shown.empty());
    QCOMPARE(bench.state.Solved_Run.get<orv::RunRecord>(), recordBefore);  // the Big-M run's record itself
    QCOMPARE(int(bench.state.Solved_Run.get<orv::RunRecord>()->method), int(Method::BigM));
    QCOMPARE(bench.state.StepCount, stateBefore.StepCount);
    QCOMPARE(bench.state.Solved_Num_x_new, stateBefore.Solved_Num_x_new);
    QCOMPARE(bench.state.Solved_Num_FangCheng, stateBefore.Solved_Num_FangCheng);
    QVERIFY(bench.processEnabled());
}

// The main window's close box (and Ctrl+Q) during a long run: the run stops at once and the
// window closes; meanwhile the editor and the menus take nothing.
void ExactSolveTest::closingDuringALongRunCancelsItAndCloses() {
    Workbench bench;
    bench.trigger("mnuMethodTwoPhase");
    bench.type(kDiet);
    bench.window.setExactSolver(endlessRun);
    bench.window.show();
    bool editorWaited = false;
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = bench.window.findChild<QProgressDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        editorWaited = !bench.window.centralWidget()->isEnabled() && !bench.window.menuBar()->isEnabled();
        bench.window.close();
    });
    closer.start(ExactSolveRun::kProgressDelayMs + 200);
    QElapsedTimer clock;
    clock.start();
    bench.trigger("mnuCheck");
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(editorWaited);
    QTRY_VERIFY(!bench.window.isVisible());
    QVERIFY(bench.presenter.shown.empty());
    QVERIFY(bench.window.centralWidget()->isEnabled());
}

QTEST_MAIN(ExactSolveTest)
#include "exact_solve_test.moc"
