// The step viewer's practice mode on the offscreen platform: the student does the worked example
// pivot by pivot by clicking cells.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "example_run.h"
#include "recording_surface.h"
#include "viewer/frm_disp_table.h"
#include "viewer/practice_mode.h"
#include "viewer/tableau_page.h"

using orv::FrmDispTable;
using orv::WorkbenchState;

namespace {

const std::string kWorkedModel = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

WorkbenchState practiceRun() {
    WorkbenchState state = orv::test::exampleRun();
    state.Solved_ModelText = kWorkedModel;
    return state;
}

// The middle of cell (column j, row i) on a tableau page with column spacing 50.
QPoint cellCentre(int j, int i) { return QPoint(50 + (j + 3) * 50, 120 + 30 * (i - 1) + 15); }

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
            if (t.text != QStringLiteral("[4]")) continue;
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
        QCOMPARE(state.StepIndex, 0);
        QVERIFY(redPixels(viewer.pageImage()) > 0);  // the wrong cell framed in red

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

    void noModelTextNoPractice() {
        WorkbenchState state = orv::test::exampleRun();
        FrmDispTable viewer(state);
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->isEnabled());
    }
};

QTEST_MAIN(PracticeModeTest)
#include "practice_mode_test.moc"
