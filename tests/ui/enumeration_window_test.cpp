// Implicit enumeration in the windows: 解算 lists 隐枚举法 for a 0-1 model only, Solve shows its
// summary, and the step viewer and 说明 page through the order, the table and the result.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include "integer/implicit_enumeration.h"
#include "integer/integer_run.h"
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

// Written in the order x2, x1, x3 of the objective coefficients -2, 3, 5, the eight points give z
// = 0, 5, 3, 8, -2, 3, 1, 6. The counts of rows, bands and crosses below all depend on these
// numbers, so a change here means working them out again.
const QString kBinary = QStringLiteral(
    "max z = 3x1 - 2x2 + 5x3\nwhen\nx1 + 2x2 - x3 <= 2\nx1 + 4x2 + x3 <= 4\nx1 + x2 <= 3\n4x2 + x3 <= 6\nbin\nx1\nx2\nx3");

// Emitting aboutToShow runs whatever is connected to the menu's opening without popping it up,
// which would need a real window and a click. Call it again after each change of the model, since
// the visibility checks read the items as the last opening left them.
void openMenu(const Workbench& bench) { emit bench.window.findChild<QMenu*>(QStringLiteral("mnuSolv"))->aboutToShow(); }

}  // namespace

// Each test builds its own Workbench, and most drive it as a user would: type a model, choose the
// method, solve, then read the state, a recorded drawing or the viewer's widgets found by object
// name. Renaming such a widget or menu item breaks the lookups here.
class EnumerationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // The chosen method is kept in the settings between workbenches, so without this reset a test
    // could start with the method an earlier one chose.
    void init() { settings_.reset(); }

    void listedForZeroOneModelsOnly() {
        Workbench bench;
        bench.type(kBinary);
        openMenu(bench);
        QVERIFY(bench.action("mnuMethodEnumeration")->isVisible());
        QVERIFY(bench.action("mnuMethodBranchBound")->isVisible());
        // Integer variables with bounds of 4 and 3 are not 0-1, so enumeration must go while
        // branch and bound stays.
        bench.type(QStringLiteral("max z = x1 + x2\nwhen\nx1 <= 4\nx2 <= 3\nint\nx1\nx2"));
        openMenu(bench);
        QVERIFY(!bench.action("mnuMethodEnumeration")->isVisible());
        QVERIFY(bench.action("mnuMethodBranchBound")->isVisible());
    }

    // The order page, one table page for eight rows, the result; the row that tightens the filter
    // on its yellow band, × in red, and 说明 telling each row.
    void solvesAndPagesThroughTheTable() {
        Workbench bench;
        bench.type(kBinary);
        bench.trigger("mnuMethodEnumeration");
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QVERIFY2(bench.presenter.shown[0].text.contains(QStringLiteral("求解方法：隐枚举法")), qPrintable(bench.presenter.shown[0].text));
        QVERIFY(bench.presenter.shown[0].text.contains(QStringLiteral("变量值：  x1 = 1，x2 = 0，x3 = 1\r\n目标函数值：max z = 8\r\n")));
        QVERIFY(bench.processEnabled());
        // Branch and bound also leaves an IntegerRun, so the enumeration member is what shows that
        // this method ran.
        QVERIFY(bench.state.Solved_Run.get<orv::integer::IntegerRun>() &&
                bench.state.Solved_Run.get<orv::integer::IntegerRun>()->enumeration);

        const std::vector<Page> pages = pagesOf(bench.state);
        QCOMPARE(pages.size(), std::size_t{3});
        QCOMPARE(pages[0].kind, PageKind::EnumerationOrder);
        QCOMPARE(pages[1].kind, PageKind::EnumerationTable);
        QCOMPARE(pages[2].kind, PageKind::EnumerationResult);

        // StepIndex holds a page number counted from kFirstPageNumber, not an index into pages, so
        // this is pages[1], the table.
        bench.state.StepIndex = kFirstPageNumber + 1;
        RecordingSurface surface;
        drawViewerPage(bench.state, surface);
        QCOMPARE(QString::fromStdString(surface.stateLabel), QStringLiteral("隐枚举表：1/1"));
        QVERIFY(QString::fromStdString(surface.textsAsString()).contains(QStringLiteral("点(x2,x1,x3)")));
        QCOMPARE(surface.polygons.size(), std::size_t{1});  // the one row that beats the filter
        int red = 0;
        int crosses = 0;
        for (const RecordedText& t : surface.texts) {
            if (t.text == "×") {
                ++crosses;
                red += t.color.red > 150 && t.color.green == 0 ? 1 : 0;
            }
        }
        // The filter stands at 5 from the first row. Rows 1, 3, 5, 6 and 7 (z = 0, 3, -2, 3, 1)
        // fall below it, row 4 raises it to 8, and row 8 with z = 6 then fails too: six crosses.
        // Row 2 passes with z = 5 but leaves the filter as it is.
        QCOMPARE(crosses, 6);
        QCOMPARE(red, 6);
        const QString words = QString::fromStdString(integerPageWords(bench.state));
        QVERIFY2(words.contains(QStringLiteral("过滤条件改为 3x1 - 2x2 + 5x3 >= 8")), qPrintable(words));
        // Seven line breaks part eight lines, so the text must not end with one.
        QCOMPARE(words.count(QLatin1Char('\n')), 7);  // a line per row

        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text(), QStringLiteral("隐枚举表：1/1"));
        for (int page = kFirstPageNumber; page <= lastPageNumber(pages); ++page) {
            QVERIFY(!measuredPageSize(bench.state, page).isEmpty());
        }
    }

    // Practice from a chosen row, one mark at a time: the row's z and marks wait for the student,
    // the rows after it show their point only, each mark is judged as it is made, and undo takes
    // the last one back.
    void practiceJudgesEachMark() {
        Workbench bench;
        bench.type(kBinary);
        bench.trigger("mnuMethodEnumeration");
        bench.trigger("mnuCheck");
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        auto* toggle = viewer.findChild<QCheckBox*>(QStringLiteral("enumerationPracticeToggle"));
        QVERIFY(toggle);
        toggle->setChecked(true);
        // The spin box counts rows from 1, while TableShown->row counts from 0, hence the 3
        // checked below.
        viewer.findChild<QSpinBox*>(QStringLiteral("enumerationPracticeRow"))->setValue(4);  // (0,1,1), z = 8
        auto* prompt = viewer.findChild<QLabel*>(QStringLiteral("enumerationPracticePrompt"));
        QCOMPARE(prompt->text(), QStringLiteral("第4行(0,1,1)：过滤条件这一格是√还是×？"));
        QVERIFY(bench.state.TableShown && bench.state.TableShown->row == 3);
        QCOMPARE(bench.state.StepIndex, kFirstPageNumber + 1);
        RecordingSurface surface;
        drawViewerPage(bench.state, surface);
        QCOMPARE(surface.polygons.size(), std::size_t{1});  // the blue band; the row's yellow one waits
        QVERIFY(!QString::fromStdString(surface.textsAsString()).contains(QStringLiteral("新的过滤值8")));
        QVERIFY(!QString::fromStdString(surface.textsAsString()).contains(QStringLiteral("≥8")));
        QVERIFY(QString::fromStdString(integerPageWords(bench.state)).contains(QStringLiteral("点(0,1,1)：练习中，请先自己判断。")));

        auto* verdict = viewer.findChild<QLabel*>(QStringLiteral("enumerationPracticeVerdict"));
        viewer.findChild<QPushButton*>(QStringLiteral("enumerationPracticeFail"))->click();  // wrong: 8 >= 5
        QCOMPARE(verdict->text(), QStringLiteral("过滤条件这一格不对：先算出这个点的z，再与过滤值5比较，z不小于过滤值才满足。"));
        // A wrong mark is judged but not entered, so the prompt stays on the same cell.
        QCOMPARE(prompt->text(), QStringLiteral("第4行(0,1,1)：过滤条件这一格是√还是×？"));
        viewer.findChild<QPushButton*>(QStringLiteral("enumerationPracticePass"))->click();
        QVERIFY2(verdict->text().startsWith(QStringLiteral("对：z=8，满足过滤条件z≥5。")), qPrintable(verdict->text()));
        QCOMPARE(prompt->text(), QStringLiteral("第4行(0,1,1)：约束①这一格是√还是×？"));
        // Passing the filter cell reveals z, as the verdict has just told it; undoing that mark
        // must hide it again.
        QVERIFY(bench.state.TableShown->zShown);
        viewer.findChild<QPushButton*>(QStringLiteral("enumerationPracticeUndo"))->click();
        QCOMPARE(prompt->text(), QStringLiteral("第4行(0,1,1)：过滤条件这一格是√还是×？"));
        QVERIFY(!bench.state.TableShown->zShown);
        toggle->setChecked(false);
        QVERIFY(!bench.state.TableShown);
    }

    // The widest table the method takes, 2^20 rows, pages and practises like a small one.
    void widestTablePages() {
        std::string text = "max z = x1";
        for (int j = 2; j <= 20; ++j) text += " + x" + std::to_string(j);
        text += "\r\nwhen\r\nx1 + x2 <= 1\r\nx3 + x4 >= 1\r\nbin\r\n";
        for (int j = 1; j <= 20; ++j) text += "x" + std::to_string(j) + "\r\n";
        SilentMessageSink sink;
        const auto model = integer::checkIntegerModel(text, sink).model;
        // The model is dereferenced below, so a rejected text has to end the test here.
        QVERIFY(model);
        Workbench bench;
        bench.state.Solved_Run = std::make_shared<const integer::IntegerRun>(integer::implicitEnumerationRun(*model));
        const std::vector<Page> pages = pagesOf(bench.state);
        // 1048576 rows at 64 a page make 16384 table pages, with the order page before them and
        // the result after.
        QCOMPARE(pages.size(), std::size_t{1 + 16384 + 1});  // 64 rows a page
        // The page number has to fit in 16 bits: about 16400 pages stay well under the limit of
        // 32767.
        bench.state.StepIndex = static_cast<std::int16_t>(lastPageNumber(pages));
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text(), QStringLiteral("结果"));
        viewer.findChild<QCheckBox*>(QStringLiteral("enumerationPracticeToggle"))->setChecked(true);
        // The last row has index 1048575, and 1048575 / 64 = 16383 counted from 0, so practice
        // must leave the result page for table page 16384.
        viewer.findChild<QSpinBox*>(QStringLiteral("enumerationPracticeRow"))->setValue(1048576);
        QCOMPARE(viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text(), QStringLiteral("隐枚举表：16384/16384"));
    }

private:
    TestSettingsScope settings_;
};

// QTEST_MAIN creates the QApplication that the widgets need before any test runs. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EnumerationWindowTest)
#include "enumeration_window_test.moc"
