// The step viewer's 说明 panel on the offscreen platform: it tells the page on show and follows
// paging, its text can be selected and copied, it opens beside the page without covering it, and
// on the result page of an exact optimum it holds the sensitivity report.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "exact/readable.h"
#include "common/message_sink.h"
#include "common/numbers.h"
#include "exact/exact_simplex.h"
#include "explain/narration.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/run_record.h"
#include "viewer/frm_disp_table.h"

using orv::FrmDispTable;
using orv::RunRecord;
using orv::WorkbenchState;

namespace {

// The worked example of examples/production.lp.
const char* const kProduction = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";
// Two ">=" rows and a slack one: a Big-M run with artificials and a sensitivity report with finite
// and infinite ends.
const char* const kDiet = "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\nx1 <= 10\r\n";

// The state as the main window keeps a two-decimal solve.
WorkbenchState hundredthsRun(const char* model) {
    orv::SilentMessageSink sink;
    orv::Class_LP_DanChunXingBiao pipeline(sink);
    pipeline.setString_in(model);
    pipeline.Solve();
    WorkbenchState state;
    state.Solved_Num_FangCheng = pipeline.Num_FangCheng();
    state.Solved_Num_x_new = pipeline.Num_x_new();
    state.StepCount = orv::toInt16(orv::leadingNumber(pipeline.LoopTimes()));
    state.Solved_String_BiaoZhun = pipeline.String_BiaoZhun();
    state.Solved_kL = pipeline.kL();
    state.Solved_String_Tables = pipeline.String_Tables();
    state.Solved_ModelText = model;
    state.Solved_Run = orv::kinds::HundredthsRun{nullptr, std::make_shared<const RunRecord>(orv::recordOfPipeline(pipeline))};
    return state;
}

WorkbenchState exactRun(const char* model) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = orv::Method::BigM;
    WorkbenchState state;
    state.Solved_Run = std::make_shared<const RunRecord>(orv::exact::solveExact(model, sink, options).record);
    state.StepCount = static_cast<std::int16_t>(state.Solved_Run.get<orv::RunRecord>()->tableaux.size() - 1);
    state.Solved_ModelText = model;
    return state;
}

void open(WorkbenchState& state, FrmDispTable& viewer) {
    state.StepIndex = -1;
    viewer.Display_table();
    viewer.show();
}

QPushButton* toggle(FrmDispTable& viewer) { return viewer.findChild<QPushButton*>(QStringLiteral("narrationToggle")); }
QWidget* panel(FrmDispTable& viewer) { return viewer.findChild<QWidget*>(QStringLiteral("narrationPanel")); }
QTextEdit* text(FrmDispTable& viewer) { return viewer.findChild<QTextEdit*>(QStringLiteral("narrationText")); }
QTableWidget* table(FrmDispTable& viewer, const char* name) {
    return viewer.findChild<QTableWidget*>(QString::fromLatin1(name));
}

QRect inWindow(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

}  // namespace

class NarrationPanelTest : public QObject {
    Q_OBJECT
private slots:
    void opensBesideThePageAndClosesAgain();
    void followsPagingWithEveryPageOfTheRun_data();
    void followsPagingWithEveryPageOfTheRun();
    void textCanBeSelectedAndCopied();
    void sensitivityTableOnTheResultPageOnly();
    void silentWhilePractising_data();
    void silentWhilePractising();
    void toggleOffWithoutARecord();
};

void NarrationPanelTest::opensBesideThePageAndClosesAgain() {
    WorkbenchState state = hundredthsRun(kProduction);
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Shut at the start: the viewer opens as it always has.
    QVERIFY(!panel(viewer)->isVisible());
    const QSize outer = viewer.frameGeometry().size();
    QCOMPARE(outer, QSize(696, 405));
    auto* area = viewer.findChild<QScrollArea*>(QStringLiteral("pageArea"));
    auto* strip = viewer.findChild<QWidget*>(QStringLiteral("Picture1"));
    const QRect pageBefore = inWindow(*area, viewer);

    QVERIFY(toggle(viewer)->isEnabled());
    QTest::mouseClick(toggle(viewer), Qt::LeftButton);
    QTest::qWait(0);
    QVERIFY(panel(viewer)->isVisible());
    const QRect page = inWindow(*area, viewer);
    const QRect beside = inWindow(*panel(viewer), viewer);
    QVERIFY2(!page.intersects(beside), "the panel covers the page");
    QVERIFY(beside.left() > page.right());
    QCOMPARE(page.topLeft(), pageBefore.topLeft());
    QCOMPARE(page.height(), pageBefore.height());
    QVERIFY(page.width() > 0);
    // The window grew, as far as the screen let it, instead of taking the page's room.
    QVERIFY(viewer.width() > pageBefore.width());
    QVERIFY(viewer.screen()->availableGeometry().contains(viewer.frameGeometry()));
    // The strip stays at the bottom over the full width; its buttons keep their places.
    QCOMPARE(strip->geometry(), QRect(0, viewer.height() - 23, viewer.width(), 23));
    QCOMPARE(viewer.findChild<QPushButton*>(QStringLiteral("Jin"))->geometry(), QRect(534, 0, 49, 19));
    QVERIFY(!toggle(viewer)->geometry().intersects(viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->geometry()));
    QVERIFY(!toggle(viewer)->geometry().intersects(viewer.findChild<QPushButton*>(QStringLiteral("btnGraph"))->geometry()));

    QTest::mouseClick(toggle(viewer), Qt::LeftButton);
    QTest::qWait(0);
    QVERIFY(!panel(viewer)->isVisible());
    QCOMPARE(viewer.frameGeometry().size(), outer);
    QCOMPARE(inWindow(*area, viewer), pageBefore);
}

// Every page of both kinds of run, reached by the arrows with the panel open: the page's own text.
void NarrationPanelTest::followsPagingWithEveryPageOfTheRun_data() {
    QTest::addColumn<bool>("exact");
    QTest::newRow("two-decimal worked example") << false;
    QTest::newRow("Big-M run") << true;
}

void NarrationPanelTest::followsPagingWithEveryPageOfTheRun() {
    QFETCH(bool, exact);
    WorkbenchState state = exact ? exactRun(kDiet) : hundredthsRun(kProduction);
    const RunRecord& record = exact ? *state.Solved_Run.get<orv::RunRecord>() : *state.Solved_Run.record();
    const std::vector<std::string> pages = orv::explain::narrate(record);
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Opened on the standard form: nothing to tell there yet, but a hint where the words are.
    toggle(viewer)->click();
    QCOMPARE(text(viewer)->toPlainText(), QString());
    QVERIFY(!text(viewer)->placeholderText().isEmpty());

    QCOMPARE(static_cast<int>(pages.size()), static_cast<int>(record.tableaux.size()));
    for (std::size_t t = 0; t < pages.size(); ++t) {
        QTest::keyClick(&viewer, Qt::Key_Right);
        QCOMPARE(state.StepIndex, static_cast<std::int16_t>(t));
        QCOMPARE(text(viewer)->toPlainText(), QString::fromStdString(pages[t]));
    }
    QTest::keyClick(&viewer, Qt::Key_Left);
    QCOMPARE(text(viewer)->toPlainText(), QString::fromStdString(pages[pages.size() - 2]));
    QTest::keyClick(&viewer, Qt::Key_Home);
    QCOMPARE(text(viewer)->toPlainText(), QString());
}

void NarrationPanelTest::textCanBeSelectedAndCopied() {
    WorkbenchState state = hundredthsRun(kProduction);
    FrmDispTable viewer(state);
    open(state, viewer);
    toggle(viewer)->click();
    QTest::keyClick(&viewer, Qt::Key_Right);
    QTextEdit* words = text(viewer);
    QVERIFY(words->isReadOnly());
    QVERIFY(words->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QVERIFY(words->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    words->setFocus();
    QTest::keyClick(words, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, QString::fromStdString(orv::explain::narrate(*state.Solved_Run.record())[0]));
    QVERIFY(copied.contains(QStringLiteral("X2进基")));
    // The arrows still page while the text has the focus.
    QTest::keyClick(words, Qt::Key_Right);
    QCOMPARE(state.StepIndex, std::int16_t{1});
}

void NarrationPanelTest::sensitivityTableOnTheResultPageOnly() {
    WorkbenchState state = exactRun(kDiet);
    const RunRecord& record = *state.Solved_Run.get<orv::RunRecord>();
    QVERIFY(!record.rowSensitivity.empty());
    FrmDispTable viewer(state);
    open(state, viewer);
    toggle(viewer)->click();
    QTableWidget* rows = table(viewer, "rowSensitivity");
    QTableWidget* variables = table(viewer, "variableSensitivity");
    QVERIFY(rows && variables);
    // The result page follows the last tableau; the page of the dual comes after it.
    const int resultPage = static_cast<int>(record.tableaux.size());
    for (int page = -1; page < resultPage; ++page) {
        QVERIFY(!rows->isVisible() && !variables->isVisible());
        QTest::keyClick(&viewer, Qt::Key_Right);
    }
    QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text(), QStringLiteral("结果"));
    QVERIFY(rows->isVisible() && variables->isVisible());
    QVERIFY(viewer.findChild<QLabel*>(QStringLiteral("sensitivityTitle"))->isVisible());

    // Open brackets at an infinite end, a decimal beside a fraction, the sources as sentences.
    const auto range = [](const orv::SensitivityItem& item) {
        return QString::fromStdString(item.low ? "[" + orv::exact::withDecimal(*item.low) : "(-∞") + QStringLiteral(", ") +
               QString::fromStdString(item.high ? orv::exact::withDecimal(*item.high) + "]" : "+∞)");
    };
    bool rowItems = true;  // the constraints' table is checked first
    const auto check = [&](QTableWidget& shown, const std::vector<orv::SensitivityItem>& items, const QStringList& heading,
                           const QString& firstLabel) {
        QCOMPARE(shown.rowCount(), static_cast<int>(items.size()));
        QCOMPARE(shown.columnCount(), 4);
        for (int c = 0; c < 4; ++c) QCOMPARE(shown.horizontalHeaderItem(c)->text(), heading[c]);
        QCOMPARE(shown.item(0, 0)->text(), firstLabel);
        for (int r = 0; r < shown.rowCount(); ++r) {
            const auto& item = items[static_cast<std::size_t>(r)];
            QCOMPARE(shown.item(r, 1)->text(), QString::fromStdString(orv::exact::withDecimal(item.rate)));
            QCOMPARE(shown.item(r, 2)->text(), QString::fromStdString(orv::exact::withDecimal(item.current)));
            QCOMPARE(shown.item(r, 3)->text(), range(item));
            const std::string sentence =
                rowItems ? orv::exact::rowSourceSentence(item) : orv::exact::variableSourceSentence(item);
            QCOMPARE(shown.item(r, 1)->toolTip(), QString::fromStdString(sentence));
            QVERIFY(shown.item(r, 1)->toolTip().endsWith(QStringLiteral("。")));
            QVERIFY(text(viewer)->toPlainText().contains(QString::fromStdString(sentence)));
        }
        rowItems = false;
    };
    check(*rows, record.rowSensitivity, {"约束", "影子价格", "右端值", "右端值范围"}, QStringLiteral("第1行"));
    check(*variables, record.variableSensitivity, {"变量", "检验数", "价值系数", "价值系数范围"}, QStringLiteral("x1"));
    // An infinite end reads as in orvessa-cli.
    bool infinite = false;
    for (const auto& item : record.rowSensitivity) infinite = infinite || !item.low || !item.high;
    for (const auto& item : record.variableSensitivity) infinite = infinite || !item.low || !item.high;
    QVERIFY(infinite);

    // The tables stay inside the panel, beside the page.
    const QRect beside(panel(viewer)->mapTo(&viewer, QPoint(0, 0)), panel(viewer)->size());
    QVERIFY(beside.contains(QRect(variables->mapTo(&viewer, QPoint(0, 0)), variables->size())));
    QTest::keyClick(&viewer, Qt::Key_Left);
    QVERIFY(!rows->isVisible() && !variables->isVisible());

    // A Big-M optimum with an artificial basic at zero: the panel says where its prices come from
    // and that they are one set of several.
    const char* const artificialLeft = "max z = 3x1 + 2x2\r\nwhen\r\nx1 + x2 <= 4\r\n-x1 >= 0\r\n";
    WorkbenchState second = exactRun(artificialLeft);
    QVERIFY(!second.Solved_Run.get<orv::RunRecord>()->sensitivityNote.empty());
    FrmDispTable other(second);
    open(second, other);
    toggle(other)->click();
    for (int page = -1; page < static_cast<int>(second.Solved_Run.get<orv::RunRecord>()->tableaux.size()); ++page) {
        QTest::keyClick(&other, Qt::Key_Right);
    }
    QCOMPARE(other.findChild<QLabel*>(QStringLiteral("lbState"))->text(), QStringLiteral("结果"));
    QVERIFY(text(other)->toPlainText().contains(QString::fromStdString(second.Solved_Run.get<orv::RunRecord>()->sensitivityNote)));
}

// The words would give the pivot away while the student looks for it.
void NarrationPanelTest::silentWhilePractising_data() {
    QTest::addColumn<bool>("exact");
    QTest::newRow("two-decimal run") << false;
    QTest::newRow("Big-M run") << true;
}

void NarrationPanelTest::silentWhilePractising() {
    QFETCH(bool, exact);
    WorkbenchState state = exact ? exactRun(kDiet) : hundredthsRun(kProduction);
    const RunRecord& record = exact ? *state.Solved_Run.get<orv::RunRecord>() : *state.Solved_Run.record();
    FrmDispTable viewer(state);
    open(state, viewer);
    toggle(viewer)->click();
    QTest::keyClick(&viewer, Qt::Key_Right);
    QVERIFY(!text(viewer)->toPlainText().isEmpty());
    auto* practice = viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"));
    QVERIFY(practice && practice->isEnabled());
    practice->click();
    QCOMPARE(text(viewer)->toPlainText(), QString());
    practice->click();
    QCOMPARE(text(viewer)->toPlainText(),
             QString::fromStdString(orv::explain::narrate(record)[static_cast<std::size_t>(state.StepIndex)]));
}

void NarrationPanelTest::toggleOffWithoutARecord() {
    WorkbenchState state;
    state.Solved_String_Tables = {""};
    FrmDispTable viewer(state);
    open(state, viewer);
    QVERIFY(!toggle(viewer)->isEnabled());
}

QTEST_MAIN(NarrationPanelTest)
#include "narration_panel_test.moc"
