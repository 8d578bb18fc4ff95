// The step viewer's practice mode on the offscreen platform: the student does the worked example,
// and a Big-M and a two-phase run, pivot by pivot by clicking cells, and types a new pivot row.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "example_run.h"
#include "exact/exact_simplex.h"
#include "../pages/recording_surface.h"
#include "viewer/frm_disp_table.h"
#include "viewer/page_qt.h"
#include "viewer/practice_mode.h"
#include "pages/tableau_page.h"
#include "viewer/run_pages.h"

using orv::FrmDispTable;
using orv::WorkbenchState;

namespace {

const std::string kWorkedModel = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

WorkbenchState practiceRun() {
    WorkbenchState state = orv::test::exampleRun();
    state.Solved_ModelText = kWorkedModel;
    return state;
}

// The middle of cell (column j, row i) on a two-decimal tableau page with column spacing 50: row
// i's texts stand 35 px apart, the first at y = 125.
QPoint cellCentre(int j, int i) { return QPoint(50 + (j + 3) * 50, 125 + 35 * (i - 1) + 8); }

// min z = 2x1 + 3x2 over two ">=" rows: pivots (X2, row 2) then (X1, row 1), z = 9.
const char* const kDiet = "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n";

WorkbenchState exactPracticeRun(orv::Method method) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    WorkbenchState state;
    state.Solved_Run = std::make_shared<const orv::RunRecord>(orv::exact::solveExact(kDiet, sink, options).record);
    state.StepCount = static_cast<std::int16_t>(state.Solved_Run.get<orv::RunRecord>()->tableaux.size() - 1);
    state.Solved_ModelText = kDiet;
    state.StepIndex = -1;
    return state;
}

// The viewer of a run with its practice controls.
struct Viewer {
    explicit Viewer(WorkbenchState& state) : window(state) {
        window.Display_table();
        window.show();
        toggle = window.findChild<QPushButton*>(QStringLiteral("practiceToggle"));
        verdict = window.findChild<QLabel*>(QStringLiteral("practiceVerdict"));
        hint = window.findChild<QPushButton*>(QStringLiteral("practiceHint"));
        undo = window.findChild<QPushButton*>(QStringLiteral("practiceUndo"));
        handRows = window.findChild<QPushButton*>(QStringLiteral("practiceHandRows"));
        canvas = window.findChild<QWidget*>(QStringLiteral("pageCanvas"));
        practice = window.findChild<orv::PracticeMode*>();
    }
    // A click in the middle of cell (column, row) of the exact tableau on show, where its page put it.
    void clickCell(int column, int row) {
        const QRectF cell = orv::qtRect(practice->currentCells().cellRect(column, row));
        QVERIFY(!cell.isEmpty());
        QTest::mouseClick(canvas, Qt::LeftButton, {}, cell.center().toPoint());
    }
    // The page on show as texts, drawn again on a recording surface.
    orv::test::RecordingSurface recorded() {
        orv::test::RecordingSurface surface;
        practice->drawPage(surface);
        window.Display_table();  // the click places come from the window's own drawing again
        return surface;
    }
    QLineEdit* field(int f) { return window.findChild<QLineEdit*>(QStringLiteral("practiceRowField%1").arg(f)); }

    FrmDispTable window;
    QPushButton* toggle = nullptr;
    QLabel* verdict = nullptr;
    QPushButton* hint = nullptr;
    QPushButton* undo = nullptr;
    QPushButton* handRows = nullptr;
    QWidget* canvas = nullptr;
    orv::PracticeMode* practice = nullptr;
};

bool hasText(const orv::test::RecordingSurface& surface, const QString& wanted) {
    for (const auto& t : surface.texts)
        if (QString::fromStdString(t.text) == wanted) return true;
    return false;
}

bool hasRedText(const orv::test::RecordingSurface& surface) {
    for (const auto& t : surface.texts)
        if (t.color == orv::test::RecordingSurface::kRed) return true;
    return false;
}

int redPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 90 && qBlue(p) < 90) ++count;
        }
    return count;
}

}  // namespace

class PracticeModeTest : public QObject {
    Q_OBJECT
private slots:
    // Every drawn cell of the tableau page lies inside the cell the click test finds for it.
    void clickFindsTheCellDrawnThere() {
        WorkbenchState state = orv::test::exampleRun();
        state.StepIndex = 0;
        orv::test::RecordingSurface surface;
        orv::drawTableauPage(state, surface);
        bool sawPivot = false;
        for (const auto& t : surface.texts) {
            if (t.text != "[4]") continue;
            sawPivot = true;
            const QPointF centre(t.x + surface.textWidth(t.text) / 2, t.y + 8);
            QCOMPARE(orv::tableauCellAt(state, centre), std::make_optional(std::make_pair(2, 3)));
        }
        QVERIFY(sawPivot);
        QCOMPARE(orv::tableauCellAt(state, QPointF(60, 130)), std::nullopt);  // the CB column
        QCOMPARE(orv::tableauCellAt(state, QPointF(250, 100)), std::nullopt);  // the heading row
    }

    void wholeRunByClicks() {
        WorkbenchState state = practiceRun();
        FrmDispTable viewer(state);
        state.StepIndex = -1;
        viewer.Display_table();
        viewer.show();
        auto* toggle = viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"));
        auto* verdict = viewer.findChild<QLabel*>(QStringLiteral("practiceVerdict"));
        auto* hint = viewer.findChild<QPushButton*>(QStringLiteral("practiceHint"));
        auto* undo = viewer.findChild<QPushButton*>(QStringLiteral("practiceUndo"));
        QWidget* canvas = viewer.findChild<QWidget*>(QStringLiteral("pageCanvas"));
        QVERIFY(toggle && verdict && hint && undo && canvas);
        QVERIFY(toggle->isEnabled());
        QVERIFY(!hint->isVisible());

        toggle->click();
        QVERIFY(hint->isVisible());
        QCOMPARE(state.StepIndex, 0);
        // The next tableau is hidden, and so is the pivot of this one.
        QCOMPARE(viewer.lastPage(), 0);
        QTest::keyClick(&viewer, Qt::Key_Right);
        QCOMPARE(state.StepIndex, 0);
        QCOMPARE(redPixels(viewer.pageImage()), 0);

        QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(1, 1));
        QVERIFY2(verdict->text().contains(QStringLiteral("不是最大的")), qPrintable(verdict->text()));
        QVERIFY2(!verdict->text().contains(QStringLiteral("X2")), qPrintable(verdict->text()));  // left to the hints
        QCOMPARE(state.StepIndex, 0);
        QVERIFY(redPixels(viewer.pageImage()) > 0);  // the wrong cell framed in red

        // The Cj-Zj row, the headings and the b column are no pivot: the student is told where to click.
        for (const QPoint beside : {cellCentre(2, 4), QPoint(cellCentre(2, 1).x(), 100), QPoint(200, cellCentre(2, 1).y())}) {
            verdict->clear();
            QTest::mouseClick(canvas, Qt::LeftButton, {}, beside);
            QVERIFY2(verdict->text().startsWith(QStringLiteral("这里不能作主元")), qPrintable(verdict->text()));
            QCOMPARE(state.StepIndex, 0);
        }

        hint->click();
        QVERIFY(verdict->text().startsWith(QStringLiteral("提示1：看检验数行")));
        hint->click();
        QVERIFY(verdict->text().startsWith(QStringLiteral("提示2：")));

        QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(2, 3));
        QVERIFY(verdict->text().startsWith(QStringLiteral("正确：")));
        QCOMPARE(state.StepIndex, 1);
        QCOMPARE(viewer.lastPage(), 1);
        QCOMPARE(redPixels(viewer.pageImage()), 0);
        // Tableau 0 now shows the pivot made on it, bracketed in red as usual.
        QTest::keyClick(&viewer, Qt::Key_Left);
        QCOMPARE(state.StepIndex, 0);
        QVERIFY(redPixels(viewer.pageImage()) > 0);
        // A click on a page already done proposes nothing.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(1, 1));
        QCOMPARE(viewer.lastPage(), 1);

        QTest::keyClick(&viewer, Qt::Key_Right);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(1, 1));
        QCOMPARE(state.StepIndex, 2);
        undo->click();
        QCOMPARE(state.StepIndex, 1);
        QCOMPARE(viewer.lastPage(), 1);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(1, 1));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, cellCentre(5, 2));
        QCOMPARE(state.StepIndex, 3);
        QVERIFY2(verdict->text().contains(QStringLiteral("练习完成：换基3次，错误尝试1次。")), qPrintable(verdict->text()));
        QVERIFY(!hint->isEnabled());
        const QImage practised = viewer.pageImage().copy();

        // Leaving practice mode gives the normal viewer back, on the same last tableau.
        toggle->click();
        QVERIFY(!hint->isVisible());
        QCOMPARE(viewer.lastPage(), 3);
        QCOMPARE(state.StepIndex, 3);
        QCOMPARE(viewer.pageImage(), practised);
    }

    void exactRunByClicks_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("wrongColumn");
        QTest::addColumn<int>("wrongRow");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("resultPage");
        QTest::addColumn<QString>("movedOn");
        QTest::newRow("Big-M, X1 enters") << int(orv::Method::BigM) << 1 << 2
                                          << "X1的检验数-2+2M虽然是正数，但不是最大的" << 3 << "";
        // The second pivot ends phase I; phase II's first tableau is already optimal.
        QTest::newRow("two-phase, row 1's ratio") << int(orv::Method::TwoPhase) << 2 << 1
                                                  << "第1行的θ = 4 ÷ 1 = 4，不是最小的" << 4
                                                  << "单纯形表：2 第一阶段结束";
    }

    void exactRunByClicks() {
        QFETCH(int, method);
        QFETCH(int, wrongColumn);
        QFETCH(int, wrongRow);
        QFETCH(QString, fault);
        QFETCH(int, resultPage);
        QFETCH(QString, movedOn);
        WorkbenchState state = exactPracticeRun(orv::Method(method));
        Viewer v(state);
        QVERIFY(v.toggle && v.verdict && v.hint && v.undo && v.handRows && v.canvas && v.practice);
        QVERIFY(v.toggle->isEnabled());

        v.toggle->click();
        QCOMPARE(state.StepIndex, 0);
        QCOMPARE(v.window.lastPage(), 0);
        QTest::keyClick(&v.window, Qt::Key_Right);
        QCOMPARE(state.StepIndex, 0);
        // Neither the pivot nor the entering column nor the ratios give the answer away.
        orv::test::RecordingSurface page = v.recorded();
        QVERIFY(!hasText(page, QStringLiteral("θ")));
        QVERIFY(!hasRedText(page));
        QCOMPARE(redPixels(v.window.pageImage()), 0);

        v.clickCell(wrongColumn, wrongRow);
        QVERIFY2(v.verdict->text().startsWith(QStringLiteral("错误：")), qPrintable(v.verdict->text()));
        QVERIFY2(v.verdict->text().contains(fault), qPrintable(v.verdict->text()));
        QCOMPARE(state.StepIndex, 0);
        QVERIFY(redPixels(v.window.pageImage()) > 0);  // the wrong cell framed in red

        v.hint->click();
        QVERIFY2(v.verdict->text().startsWith(QStringLiteral("提示1：")), qPrintable(v.verdict->text()));
        QVERIFY(v.verdict->text().contains(QStringLiteral("X2")));

        v.clickCell(2, 2);
        QVERIFY2(v.verdict->text().startsWith(QStringLiteral("正确：")), qPrintable(v.verdict->text()));
        QCOMPARE(state.StepIndex, 1);
        QCOMPARE(v.window.lastPage(), 1);
        QCOMPARE(redPixels(v.window.pageImage()), 0);
        // Tableau 0 now shows its pivot, its entering column and its θ column, as usual.
        QTest::keyClick(&v.window, Qt::Key_Left);
        page = v.recorded();
        QVERIFY(hasText(page, QStringLiteral("θ")));
        QVERIFY(hasText(page, QStringLiteral("[3]")));
        QTest::keyClick(&v.window, Qt::Key_Right);

        v.undo->click();
        QCOMPARE(state.StepIndex, 0);
        QCOMPARE(v.window.lastPage(), 0);
        QVERIFY(!hasText(v.recorded(), QStringLiteral("θ")));

        v.clickCell(2, 2);
        v.clickCell(1, 1);
        QVERIFY2(v.verdict->text().contains(QStringLiteral("练习完成：换基2次，错误尝试1次。")), qPrintable(v.verdict->text()));
        QVERIFY2(v.verdict->text().contains(movedOn), qPrintable(v.verdict->text()));
        QVERIFY(!v.hint->isEnabled());
        // The last tableau, and after it the result page, as in the normal viewer.
        QCOMPARE(state.StepIndex, resultPage - 1);
        QCOMPARE(v.window.lastPage(), resultPage);
        QTest::keyClick(&v.window, Qt::Key_Right);
        QCOMPARE(v.window.findChild<QLabel*>(QStringLiteral("lbState"))->text(), QStringLiteral("结果"));
        const QImage practised = v.window.pageImage().copy();

        v.toggle->click();
        QCOMPARE(state.StepIndex, resultPage);
        QCOMPARE(v.window.pageImage(), practised);
    }

    // With 手算主元行 the next tableau waits for the typed pivot row: a wrong entry is marked, the
    // answer fills in the right value; a row typed right brings the next tableau at once.
    void typedPivotRow() {
        WorkbenchState state = exactPracticeRun(orv::Method::BigM);
        Viewer v(state);
        auto* panel = v.window.findChild<QWidget*>(QStringLiteral("practiceRowPanel"));
        auto* check = v.window.findChild<QPushButton*>(QStringLiteral("practiceRowCheck"));
        auto* answer = v.window.findChild<QPushButton*>(QStringLiteral("practiceRowAnswer"));
        QVERIFY(panel && check && answer);
        v.toggle->click();
        v.handRows->click();
        QVERIFY(!panel->isVisible());

        v.clickCell(2, 2);
        QVERIFY(panel->isVisible());
        QCOMPARE(state.StepIndex, 0);
        QCOMPARE(v.window.lastPage(), 0);  // the next tableau stays hidden
        QVERIFY(hasText(v.recorded(), QStringLiteral("[3]")));
        QVERIFY(!v.hint->isEnabled());

        // New row 2 of tableau 1: b = 2, then 1/3 1 0 -1/3 0 1/3; 2/6 is 1/3 too.
        const QStringList typed = {QStringLiteral("2"), QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("0"),
                                   QStringLiteral(" -1/3"), QString(), QStringLiteral("2/6")};
        for (int f = 0; f < typed.size(); ++f) {
            QVERIFY(v.field(f));
            QTest::keyClicks(v.field(f), typed[f]);
        }
        QVERIFY(!v.field(typed.size()));
        check->click();
        for (int f = 0; f < typed.size(); ++f) {
            const bool wrong = f == 1 || f == 5;  // 0.5 for 1/3, and the empty field
            QCOMPARE(v.field(f)->property("check").toString(), wrong ? QStringLiteral("wrong") : QStringLiteral("right"));
        }
        QVERIFY2(v.verdict->text().startsWith(QStringLiteral("有2个数不对")), qPrintable(v.verdict->text()));
        QCOMPARE(v.window.lastPage(), 0);

        answer->click();
        QCOMPARE(v.field(1)->text(), QStringLiteral("1/3"));
        QCOMPARE(v.field(1)->property("check").toString(), QStringLiteral("answer"));
        QCOMPARE(v.field(5)->text(), QStringLiteral("0"));
        QCOMPARE(v.field(0)->property("check").toString(), QStringLiteral("right"));
        QCOMPARE(state.StepIndex, 1);
        QCOMPARE(v.window.lastPage(), 1);
        QVERIFY(v.hint->isEnabled());

        // The second pivot's row 1 typed right: tableau 2 comes at once, and the run is done.
        v.clickCell(1, 1);
        const QStringList right = {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-3/2"),
                                   QStringLiteral("0.5"), QStringLiteral("3/2"), QStringLiteral("-1/2")};
        for (int f = 0; f < right.size(); ++f) QTest::keyClicks(v.field(f), right[f]);
        QTest::keyClick(v.field(0), Qt::Key_Return);
        QVERIFY2(v.verdict->text().startsWith(QStringLiteral("正确：新的主元行全部算对了。")), qPrintable(v.verdict->text()));
        QVERIFY(v.verdict->text().contains(QStringLiteral("练习完成：换基2次，错误尝试0次。")));
        QCOMPARE(state.StepIndex, 2);

        // 撤销 during a typed row takes the pivot back.
        v.undo->click();
        QCOMPARE(state.StepIndex, 1);
        v.clickCell(1, 1);
        QVERIFY(panel->isVisible());
        v.undo->click();
        QVERIFY(!panel->isVisible());
        QCOMPARE(state.StepIndex, 1);
        QVERIFY(!hasText(v.recorded(), QStringLiteral("θ")));
    }

    void noModelTextNoPractice() {
        WorkbenchState state = orv::test::exampleRun();
        FrmDispTable viewer(state);
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->isEnabled());
    }
};

QTEST_MAIN(PracticeModeTest)
#include "practice_mode_test.moc"
