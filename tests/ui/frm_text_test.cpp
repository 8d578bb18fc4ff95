// The main window: its make-up, Solve and what it leaves in the workbench state, and when
// Process can be chosen.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "simplex/lp_danchunxingbiao.h"
#include "ui/frm_setup.h"
#include "ui_test_doubles.h"
#include "viewer/frm_graph.h"

using namespace orv;
using namespace orv::test;

namespace {

// The optimum is x1 = 4, x2 = 2: x1 + 2x2 = 8 and 4x1 = 16 are both tight, 4x2 = 8 stays under 12,
// and z = 8 + 6 = 14. Lines end in \n because the text is compared with the editor's
// toPlainText().
const QString kProduction = QStringLiteral("max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12");
// Compared character by character with the message shown, so the \r\n breaks, the blank before the
// iteration count and the comma after the last value all matter.
const QString kProductionSummary = QStringLiteral(
    "问题性质：max\r\n变量个数：2\r\n无约束变量个数：0\r\n约束方程个数：3\r\n迭代次数： 3\r\n"
    "变量值：  4,2,\r\n目标函数值：14\r\n");
// Two constraints instead of three, so that its run is shorter than that of kProduction.
const QString kSmall = QStringLiteral("max z = x1 + x2\nwhen\nx1 <= 1\nx2 <= 1");

// The results of the same text run through a pipeline of its own.
struct Reference {
    std::string biaoZhun;
    // Element 0 is empty and pivot k sits at index k, so three pivots give four elements.
    std::vector<std::string> kL;
    // Element 0 is empty here too, and the tableaux count from 0, so tableau t sits at index t +
    // 1.
    std::vector<std::string> tables;
    std::int16_t fangCheng = 0;
    // For kProduction this is 5: its two variables and one more for each of the three <=
    // constraints.
    std::int16_t xNew = 0;
};
// Gives the tests an expectation that does not pass through the window. The input must be set
// before Solve() and the getters read after it. The silent sink stands where the window's message
// output would be.
Reference solvedAlone(const QString& plainText) {
    SilentMessageSink sink;
    Class_LP_DanChunXingBiao pipeline(sink);
    // replace() changes the string in place, so it works on a copy of the const argument. The
    // pipeline is given \r\n line ends, while the tests write \n.
    pipeline.setString_in(QString(plainText).replace(u'\n', QStringLiteral("\r\n")).toStdString());
    pipeline.Solve();
    // The braces fill Reference by position, so this order must follow the order of its fields.
    return {pipeline.String_BiaoZhun(), pipeline.kL(), pipeline.String_Tables(), pipeline.Num_FangCheng(),
            pipeline.Num_x_new()};
}

// A failing QCOMPARE returns from this helper alone: the failure is recorded, but the calling test
// runs on to its next line.
void compareWithReference(const WorkbenchState& state, const Reference& expected) {
    QCOMPARE(state.Solved_String_BiaoZhun, expected.biaoZhun);
    QCOMPARE(state.Solved_kL, expected.kL);
    QCOMPARE(state.Solved_String_Tables, expected.tables);
    QCOMPARE(state.Solved_Num_FangCheng, expected.fangCheng);
    QCOMPARE(state.Solved_Num_x_new, expected.xNew);
}

// Runs `inspect` on the modal window that `open` shows, then closes it if still open.
template <typename Inspect>
void whileModal(const std::function<void()>& open, Inspect inspect) {
    // Stays false if no modal window was up when the timer fired, or if the timer never ran, so a
    // command that opens nothing cannot pass unnoticed.
    bool seen = false;
    // The timer must be set before open() is called, because open() blocks in the window's own
    // event loop, and that loop is what fires it. The lambda refers to locals of this function, so
    // `open` has to be a call that returns only once the window is closed.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        seen = true;
        // A failed check inside `inspect` returns from `inspect` alone, so the close below still
        // runs and open() can return.
        inspect(modal);
        // `inspect` may have closed the window itself, as settingsShowsCurrentSpacings does by
        // pressing OK.
        if (modal->isVisible()) modal->close();
    });
    open();
    QVERIFY(seen);
}

}  // namespace

// Drives the real main window through its menu actions, with test doubles standing in for message
// boxes and file dialogs. Each test builds its own Workbench, types a model, triggers actions by
// object name, and then reads the recorded messages, the workbench state and the enabled items.
// Solve results are compared with solvedAlone, which runs the same text outside the window.
// Commands that open a modal window go through whileModal, since their trigger does not return
// until that window closes.
class FrmTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Otherwise closing a test's last window would ask the application to quit, which could
        // end the event loops that later tests rely on.
        QApplication::setQuitOnLastWindowClosed(false);
        QStandardPaths::setTestModeEnabled(true);  // Open keeps its folder in a test location
    }
    // Qt Test calls init() before each test function and again before each data row, so settings
    // written by one row are reset for the next.
    void init() { settingsScope_.reset(); }

    void makeUpAtStart();
    void menuItems_data();
    void menuItems();
    void aboutDoesNothing();
    void modelGuideShowsTheLanguage();
    void examplesOpenFromTheHelpMenu();
    void altKeysOpenMenus_data();
    void altKeysOpenMenus();

    void solveWorkedExample();
    void solveTwiceGivesTheSameSummary();
    void graphItemOnlyForTwoVariables();
    void secondSmallerSolveLeavesNothingOfTheFirst();
    void nothingToSolve_data();
    void nothingToSolve();
    void rejectedModel_data();
    void rejectedModel();
    void faultWithoutPlaceLeavesCursor();

    void processFollowsSolveNewAndOpen();
    void processOpensViewerOnStandardFormPage();
    void anEditedModelIsSaidAndLosesItsGraph();
    void settingsShowsCurrentSpacings();

private:
    TestSettingsScope settingsScope_;
};

void FrmTextTest::makeUpAtStart() {
    Workbench bench;
    QCOMPARE(bench.window.windowTitle(), QStringLiteral("Orvessa（线性规划）"));
    // Fixed: 644 x 489 under the menu bar, which holds every control whole.
    const int menuBar = bench.window.menuBar()->sizeHint().height();
    // The menu bar's height depends on style and font, so it is asked for at run time and added to
    // the fixed 489.
    QCOMPARE(bench.window.minimumSize(), QSize(644, 489 + menuBar));
    QCOMPARE(bench.window.maximumSize(), QSize(644, 489 + menuBar));
    bench.window.show();
    // The central widget gets its final size from the layout when the window is shown, so its size
    // is compared only after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&bench.window));
    QCOMPARE(bench.window.centralWidget()->size(), QSize(644, 489));
    // Nothing is cut at the bottom edge (the upper picture's specified place runs one pixel past the right one).
    for (const char* name : {"TxtString", "Image1", "Image2"}) {
        const QWidget* control = bench.window.centralWidget()->findChild<QWidget*>(QString::fromLatin1(name));
        // bottom() is y + height - 1: a control at y 462 and 20 high ends at row 481, inside the
        // last row, 488. The null test must come first in the condition.
        QVERIFY2(control && control->geometry().bottom() < bench.window.centralWidget()->height(), name);
    }
    QVERIFY(!(bench.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(bench.window.windowType(), Qt::Window);  // an ordinary window with its taskbar entry
    QVERIFY(!bench.window.windowIcon().isNull());

    QCOMPARE(bench.state.FileType, 1);
    QVERIFY(bench.state.CurrentFile.empty());
    QVERIFY(!bench.processEnabled());

    QPlainTextEdit* editor = bench.editor();
    QVERIFY(editor);
    QVERIFY(editor->toPlainText().isEmpty());
    QCOMPARE(editor->geometry(), QRect(0, 3, 643, 459));
    QCOMPARE(editor->parentWidget(), bench.window.centralWidget());
    QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(editor->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!editor->tabChangesFocus());
    QTest::keyClick(editor, Qt::Key_Tab);
    // Were Tab to change focus, the key would leave the editor and the text would stay empty.
    QCOMPARE(editor->toPlainText(), QStringLiteral("\t"));  // a typed tab stays in the text

    const QList<QLabel*> pictures = bench.window.centralWidget()->findChildren<QLabel*>();
    // findChildren searches the whole subtree, so another QLabel anywhere under the central widget
    // would fail this count. The indexes below rely on the order in which the labels stand among
    // their parent's children.
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures[0]->geometry(), QRect(462, 0, 183, 20));
    QCOMPARE(pictures[1]->geometry(), QRect(3, 462, 183, 20));
    for (const QLabel* picture : pictures) QCOMPARE(picture->pixmap().size(), QSize(183, 20));
}

void FrmTextTest::menuItems_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QStringList>("items");     // object names in order, separators included
    QTest::addColumn<QStringList>("captions");  // "-" for a separator
    QTest::addColumn<QList<QKeySequence>>("shortcuts");

    // The three lists run in parallel, one entry for each action. An item without a shortcut needs
    // an empty {} and a separator the caption "-", since menuItems compares only the number of
    // items before it indexes the other two lists.
    QTest::newRow("文件") << "mnuFile" << "文件"
                        << QStringList{"mnuNew", "mnuOpen", "mnuSave", "mnuSaveAs", "mnuExercises", "MnuSheDing", "mnu11", "mnuQuit"}
                        << QStringList{"新建", "打开", "保存", "另存为...", "生成练习题…", "设定", "-", "退出"}
                        << QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+N")),
                                               QKeySequence(QStringLiteral("Ctrl+O")),
                                               QKeySequence(QStringLiteral("Ctrl+S")),
                                               QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                                               {}, {}, {},
                                               QKeySequence(QStringLiteral("Ctrl+Q"))};
    // The choice of method follows the solve items, and the graph the method items: every kind's
    // methods in the order of the table of model kinds, of which the menu shows only those of
    // the model in the editor (Bland's rule, a linear and a goal model's both, before the next
    // choice of each).
    QTest::newRow("解算") << "mnuSolv" << "解算"
                        << QStringList{"mnuCheck", "mnu21", "MnuGuoCheng", "mnuDpMethods", "mnuMethodDp", "mnuNetworkMethods",
                                       "mnuTreeKruskal", "mnuTreeBreakCycle", "mnuTreePrim", "mnuProjectMethods", "mnuMethodProject",
                                       "mnuIntegerMethods", "mnuMethodBranchBound",
                                       "mnuMethodGomory", "mnuMethodEnumeration", "mnuBestBound", "mnuRelaxationBigM",
                                       "mnuNodeStarts", "mnuNodeStartParent", "mnuNodeStartFresh", "mnuGoalMethods", "mnuMethodGoal",
                                       "mnuLinearMethods", "mnuMethodHundredths",
                                       "mnuMethodBigM", "mnuMethodTwoPhase", "mnuMethodDual", "mnuBland", "mnuTransportStarts",
                                       "mnuStartNorthWest", "mnuStartLeastCost", "mnuStartVogel", "mnuTransportChecks",
                                       "mnuCheckPotentials", "mnuCheckLoops", "mnuAssignmentMethods", "mnuMethodHungarian",
                                       "mnuGraphAndDual", "MnuTuJie", "MnuDuiOu"}
                        << QStringList{"解算", "-", "过程", "-", "逆序解法（动态规划）", "-", "最小生成树：避圈法（Kruskal）", "最小生成树：破圈法",
                                       "最小生成树：Prim法", "-", "网络计划（关键路线法、PERT）", "-", "分支定界法", "割平面法", "隐枚举法", "最好界优先（分支定界法）",
                                       "松弛问题用大M法", "-", "子结点从父结点的最优表出发（对偶单纯形法）", "每个结点重新求解松弛问题",
                                       "-", "目标规划单纯形法（精确分数）", "-", "两位小数单纯形法",
                                       "大M法（精确分数）", "两阶段法（精确分数）", "对偶单纯形法（精确分数）",
                                       "Bland规则（防止循环）", "-", "初始方案：西北角法", "初始方案：最小元素法",
                                       "初始方案：伏格尔法", "-", "检验数：位势法", "检验数：闭回路法", "-",
                                       "匈牙利法（指派问题）", "-", "图解法", "写出对偶问题"}
                        << QList<QKeySequence>{QKeySequence(Qt::Key_F5), {}, QKeySequence(Qt::Key_F6), {}, {}, {}, {}, {}, {}, {},
                                               {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                                               {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    QTest::newRow("帮助") << "MnuHelp" << "帮助" << QStringList{"MnuAbout", "MnuXieFa", "MnuShouCe", "MnuShiLi"}
                        << QStringList{"关于", "模型写法…", "使用手册", "示例模型"} << QList<QKeySequence>{{}, {}, {}, {}};
}

void FrmTextTest::menuItems() {
    QFETCH(QString, menu);
    QFETCH(QString, menuCaption);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    QFETCH(QList<QKeySequence>, shortcuts);

    Workbench bench;
    auto* qmenu = bench.window.findChild<QMenu*>(menu);
    QVERIFY(qmenu);
    QCOMPARE(qmenu->title(), menuCaption);
    QVERIFY(bench.window.menuBar()->actions().contains(qmenu->menuAction()));
    // actions() also returns hidden actions, which is why the methods of all model kinds can be
    // checked with an empty editor.
    const QList<QAction*> actions = qmenu->actions();
    QCOMPARE(actions.size(), items.size());
    for (int i = 0; i < actions.size(); ++i) {
        // For a submenu the name is set on the QMenu, not on the action that opens it, as with
        // MnuShiLi.
        const QString name = actions[i]->menu() ? actions[i]->menu()->objectName() : actions[i]->objectName();
        QCOMPARE(name, items[i]);
        QCOMPARE(actions[i]->isSeparator(), captions[i] == "-");
        if (!actions[i]->isSeparator()) QCOMPARE(actions[i]->text(), captions[i]);
        QCOMPARE(actions[i]->shortcut(), shortcuts[i]);
    }
}

void FrmTextTest::aboutDoesNothing() {
    Workbench bench;
    // With a model in the editor, a command that cleared the text or started a solve would show up
    // below.
    bench.type(kProduction);
    bench.trigger("MnuAbout");
    QVERIFY(bench.presenter.shown.empty());
    QCOMPARE(bench.editor()->toPlainText(), kProduction);
    QVERIFY(!bench.processEnabled());
}

void FrmTextTest::modelGuideShowsTheLanguage() {
    Workbench bench;
    whileModal([&] { bench.trigger("MnuXieFa"); }, [](QWidget* modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("模型写法"));
        auto* page = modal->findChild<QTextBrowser*>(QStringLiteral("ModelGuidePage"));
        QVERIFY(page);
        // toPlainText() drops the markup and gives \n between lines, so the worked example has to
        // appear with its line breaks whole.
        const QString text = page->toPlainText();
        // Each part of the language, with the production example as it is typed.
        for (const QString& part : {QStringLiteral("max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12"),
                                    QStringLiteral("目标函数"), QStringLiteral("when"), QStringLiteral("约束"),
                                    QStringLiteral("but"), QStringLiteral("x3 <= 0"), QStringLiteral("x11"),
                                    QStringLiteral("会被拒绝"), QStringLiteral("全角"), QStringLiteral("汉字")})
            QVERIFY2(text.contains(part), qPrintable(part));
    });
    // The guide is a window of its own and must not go through the message presenter.
    QVERIFY(bench.presenter.shown.empty());
}

void FrmTextTest::examplesOpenFromTheHelpMenu() {
    Workbench bench;
    auto* examples = bench.window.findChild<QMenu*>(QStringLiteral("MnuShiLi"));
    QVERIFY(examples && examples->isEnabled());
    // Each example under a Chinese title, its file's name in the status line.
    QStringList names;
    for (const QAction* action : examples->actions()) {
        names << action->statusTip();
        // The title must be a real one: neither the file name itself nor any text with a dot, such
        // as one ending in .lp.
        QVERIFY2(action->text() != action->statusTip() && !action->text().contains(u'.'), qPrintable(action->text()));
    }
    QVERIFY2(names.contains(QStringLiteral("production.lp")) && names.contains(QStringLiteral("assignment_2x2.lp")),
             qPrintable(names.join(u' ')));
    QCOMPARE(bench.window.findChild<QAction*>(QStringLiteral("MnuShiLi_production"))->text(),
             QStringLiteral("生产计划（单纯形法入门例题）"));

    // Unsaved changes are asked about first; 取消 keeps the text.
    bench.editor()->insertPlainText(QStringLiteral("my model"));
    // The answers are used in order. After Cancel the text is still unsaved, so the second trigger
    // asks again and gets Discard: two questions in all.
    bench.presenter.answers = {SaveAnswer::Cancel, SaveAnswer::Discard};
    bench.trigger("MnuShiLi_production");
    QCOMPARE(bench.editor()->toPlainText(), QStringLiteral("my model"));
    bench.trigger("MnuShiLi_production");
    QCOMPARE(bench.presenter.questions, 2);
    QCOMPARE(bench.editor()->toPlainText(), kProduction);
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("examples/production.lp"));
    // Compared as QFileInfo, so two spellings of the path to the same file count as equal.
    QCOMPARE(QFileInfo(QString::fromStdString(bench.state.CurrentFile)), QFileInfo(file));
    // The path follows the caption directly, with no separator between them.
    QCOMPARE(bench.window.windowTitle(), QStringLiteral("Orvessa（线性规划）") + QString::fromStdString(bench.state.CurrentFile));
    QVERIFY(bench.chooser.openCalls.empty());  // no dialog

    bench.trigger("mnuCheck");
    // Solving shows that the installed example is the very model the other tests type by hand;
    // back() takes the latest message.
    QCOMPARE(bench.presenter.shown.back().text, kProductionSummary);
}

void FrmTextTest::altKeysOpenMenus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F 文件") << int(Qt::Key_F) << "mnuFile";
    QTest::newRow("Alt+J 解算") << int(Qt::Key_J) << "mnuSolv";
    QTest::newRow("Alt+H 帮助") << int(Qt::Key_H) << "MnuHelp";
}

// menuItems requires the menu titles to be bare, with no & letter, so these Alt keys cannot come
// from Qt's usual caption mnemonics.
void FrmTextTest::altKeysOpenMenus() {
    QFETCH(int, key);
    QFETCH(QString, menu);

    Workbench bench;
    bench.window.show();
    QApplication::setActiveWindow(&bench.window);
    // Shortcut keys need an active window, so the key is sent only after activation has been
    // confirmed.
    QVERIFY(QTest::qWaitForWindowActive(&bench.window));
    bench.editor()->setFocus();
    QTest::keyClick(bench.editor(), static_cast<Qt::Key>(key), Qt::AltModifier);

    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    // Checking the name matters: some popup being open does not prove that the right menu
    // answered.
    QCOMPARE(popup->objectName(), menu);
    QCOMPARE(bench.editor()->toPlainText(), QString());  // nothing typed
    // An open popup grabs mouse and keyboard, so it is closed before the window goes away.
    popup->close();
}

void FrmTextTest::solveWorkedExample() {
    Workbench bench;
    bench.type(kProduction);
    bench.trigger("mnuCheck");

    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
    QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("Orvessa"));
    QCOMPARE(bench.presenter.shown[0].text, kProductionSummary);
    QCOMPARE(bench.presenter.shown[0].icon, MessageIcon::None);

    // Three pivots lead from tableau 0 to tableau 3, which explains the sizes below: 3 + 2 = 5
    // tables and 3 + 1 = 4 pivots, each with the empty element 0.
    QCOMPARE(bench.state.StepCount, 3);
    QCOMPARE(bench.state.Solved_Num_FangCheng, 3);
    QCOMPARE(bench.state.Solved_Num_x_new, 5);
    QCOMPARE(bench.state.Solved_String_Tables.size(), std::size_t{5});  // empty element 0, tableaux 0 to 3
    QCOMPARE(bench.state.Solved_kL.size(), std::size_t{4});             // empty element 0, pivots 1 to 3
    compareWithReference(bench.state, solvedAlone(kProduction));
    QVERIFY(bench.processEnabled());
    QCOMPARE(bench.editor()->toPlainText(), kProduction);  // Solve never touches the text
}

void FrmTextTest::graphItemOnlyForTwoVariables() {
    Workbench bench;
    auto* item = bench.window.findChild<QAction*>(QStringLiteral("MnuTuJie"));
    // No model has been solved yet, so the item starts out grey.
    QVERIFY(item && !item->isEnabled());
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    QVERIFY(item->isEnabled());
    bench.trigger("MnuTuJie");
    auto* graph = bench.window.findChild<orv::FrmGraph*>(QStringLiteral("FrmGraph"));
    QVERIFY(graph && graph->isVisible());
    QCOMPARE(graph->highlighted(), 3);  // the last tableau's point: the optimum

    // A model of three variables: the item goes grey and the open picture goes away.
    bench.type(QStringLiteral("max z = x1 + x2 + x3\nwhen\nx1 <= 1\nx2 + x3 <= 2"));
    bench.trigger("mnuCheck");
    QVERIFY(!item->isEnabled());
    // Hiding the picture would not be enough: findChild also finds hidden children, so the window
    // must no longer have it as a child when the solve returns.
    QVERIFY(!bench.window.findChild<orv::FrmGraph*>(QStringLiteral("FrmGraph")));
}

// A second run on the same text must replace the first one's results. If steps were added up, the
// iteration count in the summary or the sizes of the lists would differ.
void FrmTextTest::solveTwiceGivesTheSameSummary() {
    Workbench bench;
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    bench.trigger("mnuCheck");
    QCOMPARE(bench.presenter.shown.size(), std::size_t{2});
    QCOMPARE(bench.presenter.shown[1].text, bench.presenter.shown[0].text);
    compareWithReference(bench.state, solvedAlone(kProduction));
}

void FrmTextTest::secondSmallerSolveLeavesNothingOfTheFirst() {
    Workbench bench;
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    bench.type(kSmall);
    bench.trigger("mnuCheck");

    const Reference small = solvedAlone(kSmall);
    // At least 2 keeps the subtraction below from going negative; fewer than 5 makes sure that
    // tables left over from the first solve would lengthen the list and be noticed.
    QVERIFY(small.tables.size() >= 2 && small.tables.size() < 5);
    compareWithReference(bench.state, small);
    // Two elements are not steps: the empty element 0 and the starting tableau. For kProduction
    // the same rule gives 5 - 2 = 3.
    QCOMPARE(bench.state.StepCount, static_cast<std::int16_t>(small.tables.size() - 2));
}

void FrmTextTest::nothingToSolve_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    // The title tells who refused: 错误 is the window's own check before any solve, KAVEL the
    // checker's message once a solve has begun.
    QTest::newRow("empty") << "" << "错误" << "没有数据！";
    QTest::newRow("only blanks") << "     " << "错误" << "没有数据！";
    // Only blanks count as nothing: line breaks and tabs reach the checker.
    QTest::newRow("only line breaks") << "\n\n" << "KAVEL" << "数据太少呀！";
    QTest::newRow("a tab") << "\t" << "KAVEL" << "第1行第1列含有非法字符！";
}

void FrmTextTest::nothingToSolve() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, message);

    Workbench bench;
    // Leaves a full set of results behind, so that the end of the test can tell whether the
    // refused text kept or cleared them.
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    bench.presenter.shown.clear();

    bench.type(text);
    bench.trigger("mnuCheck");
    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
    QCOMPARE(bench.presenter.shown[0].title, title);
    QCOMPARE(bench.presenter.shown[0].text, message);
    QCOMPARE(bench.presenter.shown[0].icon, MessageIcon::Error);

    if (title == "错误") {  // no solve ran: the last one's results stay
        compareWithReference(bench.state, solvedAlone(kProduction));
        QVERIFY(bench.processEnabled());
    } else {
        // Here the solve did start, so it has already dropped the earlier results, and Process
        // goes grey with them.
        QVERIFY(bench.state.Solved_String_BiaoZhun.empty());
        QVERIFY(!bench.processEnabled());
    }
}

void FrmTextTest::rejectedModel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("selectionStart");  // position in the editor's plain text
    QTest::addColumn<QString>("selected");

    // Raw line 4 holds a tab at its ninth character.
    QTest::newRow("tab, blank line counted")
        << "max z = 2x1 + 3x2\n\nwhen\n4x2 <= 1\t2" << "第4行第9列含有非法字符！" << 32 << "\t";
    // The message counts non-empty lines and the trimmed line; the cursor goes by raw lines and
    // characters of the raw line.
    QTest::newRow("letter in an indented constraint")
        << "max z = x1 + x2\n\nwhen\n  x1 + y <= 4\nx2 <= 1" << "第3 行第6列含有非法字符！" << 29 << "y";
    // A character outside the 16-bit plane is one character for the checker, two units here.
    QTest::newRow("character beyond 16 bits")
        << "max z = x1 + x2\nwhen\nx1 + \U0001D465 <= 4\nx2 <= 1" << "第3行第6列含有非法字符！" << 26
        << "\U0001D465";
    // 16 + 5 + 8 = 29 is the start of the raw line, before its leading blank. The message names no
    // column, so nothing is selected.
    QTest::newRow("constraint without relation: start of its line")
        << "max z = x1 + x2\nwhen\nx1 <= 1\n x1 < 4" << "第4 行约束方程错误！" << 29 << "";
}

void FrmTextTest::rejectedModel() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, selectionStart);
    QFETCH(QString, selected);

    Workbench bench;
    // A successful solve comes first, so the zeros and empty lists below must come from clearing
    // and not from a state that was never filled.
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    bench.presenter.shown.clear();

    bench.type(text);
    bench.trigger("mnuCheck");
    QCOMPARE(bench.presenter.shown.size(), std::size_t{1});  // the checker's message, no summary
    QCOMPARE(bench.presenter.shown[0].text, message);
    QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("KAVEL"));
    QCOMPARE(bench.presenter.shown[0].icon, MessageIcon::Error);

    QCOMPARE(bench.state.StepCount, 0);
    QCOMPARE(bench.state.Solved_Num_FangCheng, 0);
    QCOMPARE(bench.state.Solved_Num_x_new, 0);
    QVERIFY(bench.state.Solved_String_BiaoZhun.empty());
    QVERIFY(bench.state.Solved_kL.empty());
    QVERIFY(bench.state.Solved_String_Tables.empty());
    QVERIFY(!bench.processEnabled());

    const QTextCursor cursor = bench.editor()->textCursor();
    QCOMPARE(cursor.selectionStart(), selectionStart);
    // selectedText() tells the two kinds of fault apart: the offending character when the message
    // gives a column, an empty string when it gives just a line.
    QCOMPARE(cursor.selectedText(), selected);
}

void FrmTextTest::faultWithoutPlaceLeavesCursor() {
    Workbench bench;
    bench.type(QStringLiteral("max z = x1 + x2\nwhen\nx1 <= 4"));
    QTextCursor cursor = bench.editor()->textCursor();
    // Position 5 is neither the start nor the end of the text, so a cursor sent to either would be
    // noticed.
    cursor.setPosition(5);
    bench.editor()->setTextCursor(cursor);
    bench.trigger("mnuCheck");
    // One constraint is too few for the checker, and the message names no line to go to.
    QCOMPARE(bench.presenter.shown.at(0).text, QStringLiteral("数据太少呀！"));
    QCOMPARE(bench.editor()->textCursor().position(), 5);
    QVERIFY(!bench.editor()->textCursor().hasSelection());
}

void FrmTextTest::processFollowsSolveNewAndOpen() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("model.lp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kProduction.toUtf8());
    // Closing flushes the buffer, so Open later finds the whole model on disk.
    file.close();

    Workbench bench;
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    QVERIFY(bench.processEnabled());
    // Real key presses, so the text counts as edited and New has a question to ask, which the
    // Discard below answers.
    QTest::keyClicks(bench.editor(), QStringLiteral(" x"));
    QVERIFY(bench.processEnabled());  // editing alone keeps the last solve's steps

    bench.presenter.answers = {SaveAnswer::Discard};
    bench.trigger("mnuNew");
    QVERIFY(!bench.processEnabled());

    bench.type(kProduction);
    bench.trigger("mnuCheck");
    QVERIFY(bench.processEnabled());
    bench.chooser.openAnswers = {ChosenFile{path, 1}};
    // The file holds the same text that was just solved, so it is the opening itself, not a
    // difference in the model, that turns Process off.
    bench.trigger("mnuOpen");
    QVERIFY(!bench.processEnabled());
}

void FrmTextTest::processOpensViewerOnStandardFormPage() {
    Workbench bench;
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    // A step left over from an earlier look at the viewer: opening it must set the index back to
    // -1, the standard form page.
    bench.state.StepIndex = 2;
    whileModal([&] { bench.trigger("MnuGuoCheng"); }, [&](QWidget* viewer) {
        QCOMPARE(viewer->windowTitle(), QStringLiteral("解题步骤"));
        QCOMPARE(viewer->parentWidget(), &bench.window);
        QCOMPARE(bench.state.StepIndex, -1);
    });
}

// After the text is edited, 过程 still shows the last run and says so, and 图解法 waits for a
// solve of the text in the editor: a goal run's picture is no picture of a linear model typed after it.
void FrmTextTest::anEditedModelIsSaidAndLosesItsGraph() {
    const auto noteShown = [](QWidget* viewer) {
        // isVisibleTo asks whether the note would show along with the viewer, and a missing label
        // counts as not shown.
        auto* note = viewer->findChild<QLabel*>(QStringLiteral("lbModelChanged"));
        return note && note->isVisibleTo(viewer) && note->text() == QStringLiteral("模型已修改，显示的是上次解算的结果");
    };
    Workbench bench;
    bench.type(kProduction);
    bench.trigger("mnuCheck");
    QVERIFY(bench.action("MnuTuJie")->isEnabled());
    whileModal([&] { bench.trigger("MnuGuoCheng"); }, [&](QWidget* viewer) { QVERIFY(!noteShown(viewer)); });
    // Adds a constraint on a line of its own, so the editor no longer matches the solved text.
    // Process stays available because the old steps are kept, while the graph item waits for a new
    // solve.
    bench.editor()->appendPlainText(QStringLiteral("x1 <= 3"));
    QVERIFY(!bench.action("MnuTuJie")->isEnabled());
    QVERIFY(bench.processEnabled());
    whileModal([&] { bench.trigger("MnuGuoCheng"); }, [&](QWidget* viewer) { QVERIFY(noteShown(viewer)); });
    // Back to the text that was solved: nothing to say.
    bench.type(kProduction);
    QVERIFY(bench.action("MnuTuJie")->isEnabled());
    whileModal([&] { bench.trigger("MnuGuoCheng"); }, [&](QWidget* viewer) { QVERIFY(!noteShown(viewer)); });

    bench.type(QStringLiteral("min z = P1d1+ + P2d2-\nwhen\nx1 + x2 <= 10\nx1 - x2 + d1- - d1+ = 0\nx1 + 2x2 + d2- - d2+ = 12"));
    bench.trigger("mnuCheck");
    // The model also holds the four deviations d1-, d1+, d2- and d2+, yet the graph is offered: x1
    // and x2 are the two variables that count.
    QVERIFY(bench.action("MnuTuJie")->isEnabled());
    bench.type(QStringLiteral("max z = x1 + x2 + x3\nwhen\nx1 + x2 + x3 <= 4\nx1 <= 2"));
    // Grey at first because the text has not been solved, and after the solve below because the
    // model has three variables.
    QVERIFY(!bench.action("MnuTuJie")->isEnabled());
    bench.trigger("mnuCheck");
    QVERIFY(!bench.action("MnuTuJie")->isEnabled());
}

void FrmTextTest::settingsShowsCurrentSpacings() {
    Workbench bench;
    // Two different values, neither of them the starting 50, so swapped boxes or a dialog filled
    // with defaults would be noticed.
    bench.state.DisplaySpacing = {42, 77};
    whileModal([&] { bench.trigger("MnuSheDing"); }, [&](QWidget* dialog) {
        QVERIFY(qobject_cast<FrmSetup*>(dialog));
        QCOMPARE(dialog->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("42"));
        QCOMPARE(dialog->findChild<QLineEdit*>("Text2")->text(), QStringLiteral("77"));
        // 64 lies within the accepted 30 to 100; a value outside would be refused and leave 42.
        dialog->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("64"));
        dialog->findChild<QPushButton*>("Command1")->click();
    });
    QCOMPARE(bench.state.DisplaySpacing[0], 64);
    // OK reads both boxes, so the untouched one must bring back the value it was shown with.
    QCOMPARE(bench.state.DisplaySpacing[1], 77);
}

QTEST_MAIN(FrmTextTest)
#include "frm_text_test.moc"
