// The main window and the step viewer with a transportation table in the editor.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "transport/transport_method.h"
#include "ui_test_doubles.h"
#include "viewer/frm_disp_table.h"
#include "viewer/frm_graph.h"
#include "viewer/image_surface.h"
#include "viewer/page_export.h"
#include "pages/transport_pages.h"
#include "viewer/page_qt.h"

using namespace orv;
using namespace orv::test;

namespace {

// Drives a real main window through typed text and menu actions, then checks the messages, the
// stored run, the viewer pages and the exported PDF. Typing only fills the editor; mnuCheck solves
// it and leaves a TransportRun in the bench's state. A FrmDispTable built on that same state shows
// the page named by StepIndex once Display_table is called. The slots that solve the example share
// this table: three supply rows and four demand columns, balanced at 7+4+9 = 3+6+5+6 = 20. The
// numbers expected further down are worked out from it.
const QString kExample = QStringLiteral("min\n3 11 3 10 | 7\n1 9 2 8 | 4\n7 4 10 5 | 9\n3 6 5 6");

}  // namespace

class TransportWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test slot. The slots that solve without picking a method
    // count on the defaults, so a choice kept by an earlier slot must be gone before their window
    // is built.
    void init() { settingsScope_.reset(); }

    void solveShowsTheSummary() {
        Workbench bench;
        bench.type(kExample);
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QVERIFY(bench.presenter.shown[0].text.startsWith(QStringLiteral("问题性质：运输问题，min\r\n")));
        // One plan that reaches 85 ships 5 on A1-B3, 2 on A1-B4, 3 on A2-B1, 1 on A2-B4, 6 on
        // A3-B2 and 3 on A3-B4: 15+20+3+8+24+15.
        QVERIFY(bench.presenter.shown[0].text.contains(QStringLiteral("总运费：  85\r\n")));
        QVERIFY(bench.state.Solved_Run.get<orv::transport::TransportRun>());
        // No start method was picked in this slot, so this pins the default.
        QCOMPARE(bench.state.Solved_Run.get<orv::transport::TransportRun>()->options.start, transport::StartMethod::Vogel);
        QVERIFY(bench.processEnabled());
        QVERIFY(!bench.action("MnuTuJie")->isEnabled());
        // A linear model solved next leaves nothing of the table behind, and a table solved after a
        // linear model closes that model's picture.
        bench.type(QStringLiteral("max z = x1 + x2\nwhen\nx1 <= 1\nx2 <= 1"));
        bench.trigger("mnuCheck");
        // The typed get yields null once the state holds another kind of run.
        QVERIFY(!bench.state.Solved_Run.get<orv::transport::TransportRun>());
        bench.trigger("MnuTuJie");
        QVERIFY(bench.window.findChild<FrmGraph*>(QStringLiteral("FrmGraph")));
        bench.type(kExample);
        bench.trigger("mnuCheck");
        QVERIFY(!bench.window.findChild<FrmGraph*>(QStringLiteral("FrmGraph")));
    }

    void menuShowsTheMethodsOfTheKind() {
        Workbench bench;
        auto* menu = bench.window.findChild<QMenu*>(QStringLiteral("mnuSolv"));
        // Emitting aboutToShow by hand lets the menu refresh its entries without a popup opening
        // and blocking the test. The pair reads (transport entry visible, linear entry visible).
        const auto shown = [&] {
            emit menu->aboutToShow();
            return std::make_pair(bench.action("mnuStartVogel")->isVisible(), bench.action("mnuMethodBigM")->isVisible());
        };
        bench.type(kExample);
        QCOMPARE(shown(), std::make_pair(true, false));
        bench.type(QStringLiteral("max z = x1 + x2\nwhen\nx1 <= 1"));
        QCOMPARE(shown(), std::make_pair(false, true));
        // The chosen methods are the run's.
        bench.type(kExample);
        // The choices have to be made before mnuCheck, because the run records the options it was
        // solved with.
        bench.trigger("mnuStartNorthWest");
        bench.trigger("mnuCheckLoops");
        bench.trigger("mnuCheck");
        QCOMPARE(bench.state.Solved_Run.get<orv::transport::TransportRun>()->options.start, transport::StartMethod::NorthWest);
        QCOMPARE(bench.state.Solved_Run.get<orv::transport::TransportRun>()->options.check, transport::CheckMethod::Loops);
        QCOMPARE(bench.state.Solved_Run.get<orv::transport::TransportRun>()->adjustments, 4);
    }

    void faultPutsTheCursorOnIt() {
        Workbench bench;
        bench.type(QStringLiteral("min\n3 11 | 7\n1 x | 4\n5 6"));
        bench.trigger("mnuCheck");
        QCOMPARE(bench.presenter.shown.size(), std::size_t{1});
        QCOMPARE(bench.presenter.shown[0].title, QStringLiteral("KAVEL"));
        QCOMPARE(bench.presenter.shown[0].text, QStringLiteral("第3行第3列的“x”不是数，也不是M！"));
        QCOMPARE(bench.presenter.shown[0].icon, MessageIcon::Error);
        const QTextCursor cursor = bench.editor()->textCursor();
        QCOMPARE(cursor.selectedText(), QStringLiteral("x"));
        // A failed parse must leave neither a run in the state nor the step viewer's menu entry
        // enabled.
        QVERIFY(!bench.processEnabled());
        QVERIFY(!bench.state.Solved_Run.get<orv::transport::TransportRun>());
    }

    void saveAsProposesTheTableType() {
        Workbench bench;
        bench.type(kExample);
        // The chooser has no scripted answer, so the dialog counts as cancelled. The call is still
        // recorded, and that record is what the test reads.
        bench.trigger("mnuSaveAs");
        QCOMPARE(bench.chooser.saveCalls.size(), std::size_t{1});
        QCOMPARE(bench.chooser.saveCalls[0].filters, QStringList{QStringLiteral("运输问题 (*.tp)")});
    }

    // The viewer pages from the cost table through every step; 说明 tells each page.
    void viewerPagesThroughEveryStep() {
        Workbench bench;
        bench.type(kExample);
        bench.trigger("mnuStartLeastCost");
        bench.trigger("mnuCheck");
        // Page -1 is the cost table that precedes the numbered steps. StepIndex lives in the
        // shared state, so it has to be set before Display_table draws.
        bench.state.StepIndex = -1;
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        QCOMPARE(viewer.lastPage(), 4);  // start, check, loop, check, done
        QStringList labels;
        // Starts at -1, so a last page of 4 gives six labels. The least-cost plan costs 86 and one
        // adjustment brings it to 85, hence the single 调整 page between two pages of check numbers.
        for (int page = -1; page <= viewer.lastPage(); ++page) {
            bench.state.StepIndex = static_cast<std::int16_t>(page);
            viewer.Display_table();
            labels << viewer.findChild<QLabel*>(QStringLiteral("lbState"))->text();
        }
        QCOMPARE(labels, (QStringList{"运价表", "初始方案", "检验数", "调整 1", "检验数", "结果"}));
        auto* toggle = viewer.findChild<QPushButton*>(QStringLiteral("narrationToggle"));
        QVERIFY(toggle && toggle->isEnabled());
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("practiceToggle"))->isEnabled());
        // Page 2 is the loop page, whose entering cell is (A2,B4) because σ24 = -1 is the only
        // negative check number.
        bench.state.StepIndex = 2;
        viewer.Display_table();
        QVERIFY(viewer.findChild<QTextEdit*>(QStringLiteral("narrationText"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("从进基格(A2,B4)出发")));
        // The loop page draws its loop in red.
        const QImage& image = viewer.pageImage();
        // The match is exact, so blended edge pixels don't count; one pixel of the full colour
        // ends both loops.
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y) {
            for (int x = 0; x < image.width() && !red; ++x) red = image.pixelColor(x, y) == QColor(200, 0, 0);
        }
        QVERIFY(red);
    }

    // The strip holds one practice toggle per kind of run at the same place; the ones hidden for a
    // table take no room, so the table's own toggle stays clear of --> on every page.
    void stripButtonsApartOnEveryPage() {
        Workbench bench;
        bench.type(kExample);
        bench.trigger("mnuStartNorthWest");
        bench.trigger("mnuCheck");
        bench.state.StepIndex = -1;
        FrmDispTable viewer(bench.state);
        viewer.Display_table();
        auto* forward = viewer.findChild<QPushButton*>(QStringLiteral("Jin"));
        for (int page = -1; page <= viewer.lastPage(); ++page) {
            bench.state.StepIndex = static_cast<std::int16_t>(page);
            viewer.Display_table();
            // Only direct children are compared, because geometry() is relative to the parent and
            // rectangles of widgets with different parents could not be intersected.
            for (QPushButton* button : forward->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
                // isVisibleTo asks whether the button would appear if the viewer were shown. Plain
                // isVisible would be false throughout, since this test does not show the viewer,
                // and the check would then compare nothing.
                if (button == forward || !button->isVisibleTo(&viewer)) continue;
                QVERIFY2(!button->geometry().intersects(forward->geometry()),
                         qPrintable(QStringLiteral("%1 at page %2").arg(button->objectName()).arg(page)));
            }
        }
    }

    // Practice on the first page of check numbers, one answer at a time: the potentials and the
    // check numbers typed, a wrong cell and the right one clicked, the loop's corners, θ.
    void practiceWorksACheckPage() {
        Workbench bench;
        bench.type(kExample);
        bench.trigger("mnuStartLeastCost");
        bench.trigger("mnuCheck");
        // Page 1 is the first page of check numbers; page 0 holds the starting plan.
        bench.state.StepIndex = 1;
        FrmDispTable viewer(bench.state);
        viewer.resize(1000, 600);
        viewer.Display_table();
        auto* toggle = viewer.findChild<QPushButton*>(QStringLiteral("transportPracticeToggle"));
        QVERIFY(toggle && toggle->isEnabled());
        toggle->click();
        auto* canvas = viewer.findChild<QWidget*>(QStringLiteral("pageCanvas"));
        auto* verdict = viewer.findChild<QLabel*>(QStringLiteral("transportVerdict"));
        auto* prompt = viewer.findChild<QLabel*>(QStringLiteral("transportPrompt"));
        auto* number = viewer.findChild<QLineEdit*>(QStringLiteral("transportNumber"));
        // Return submits the answer; setting the text alone would not be judged.
        const auto type = [&](const QString& text) {
            number->setText(text);
            QTest::keyClick(number, Qt::Key_Return);
        };
        ImageSurface measure;
        // The clicks use the page's own cell layout, so they follow any change in cell size.
        const TransportCells cells = transportCells(*bench.state.Solved_Run.get<orv::transport::TransportRun>(), measure);
        // Row and column count from 0, so click(1, 3) means (A2,B4). The centre is in unscaled
        // page coordinates, which match the canvas only while the page is shown at 100%.
        const auto click = [&](int row, int col) {
            const QPoint centre(static_cast<int>(cells.left + (col + 0.5) * cells.width),
                                static_cast<int>(cells.top + (row + 0.5) * cells.height));
            QTest::mouseClick(canvas, Qt::LeftButton, {}, centre);
        };
        // u1 = 0; the basic cells give v3, v4, u2, u3, v1, v2 in turn; then each non-basic cell.
        QCOMPARE(prompt->text(), QStringLiteral("求位势：v3 = ?"));
        // Deliberately wrong: c13 = 3 and u1 = 0 give v3 = 3. The prompt stays on v3, so the next
        // value typed answers it again.
        type(QStringLiteral("4"));
        QCOMPARE(verdict->text(), QStringLiteral("v3不对：在B3列中找一个行位势已知的基格，由 u + v = 运价 求出v3。"));
        // With u + v = cost on the basic cells: v3 = 3-0, v4 = 10-0, u2 = 2-3 = -1, u3 = 5-10 =
        // -5, v1 = 1+1 = 2, v2 = 4+5 = 9.
        for (const char* value : {"3", "10", "-1", "-5", "2", "9"}) type(QString::fromLatin1(value));
        QCOMPARE(prompt->text(), QStringLiteral("求检验数：σ11 = ?"));
        type(QStringLiteral("2"));
        QCOMPARE(verdict->text(), QStringLiteral("σ11不对：σ11 = c11 − (u1 + v1)。"));
        // Answers σ11, σ12, σ22, σ24, σ31 and σ33, row by row; for instance σ24 = 8-(-1+10) = -1
        // and σ33 = 10-(-5+3) = 12.
        for (const char* value : {"1", "2", "1", "-1", "10", "12"}) type(QString::fromLatin1(value));
        QCOMPARE(prompt->text(), QStringLiteral("点击进基的格；检验数都≥0时按“方案已最优”。"));
        viewer.findChild<QPushButton*>(QStringLiteral("transportOptimal"))->click();
        QCOMPARE(verdict->text(), QStringLiteral("还有负的检验数：方案还不是最优。"));
        click(0, 0);
        QCOMPARE(verdict->text(), QStringLiteral("σ11=1不是负数，它进基不会降低总运费。"));
        click(1, 3);
        QVERIFY2(verdict->text().startsWith(QStringLiteral("对：σ24=-1是最小的负检验数，(A2,B4)进基。")), qPrintable(verdict->text()));
        // Two different refusals follow: (A3,B3) is not basic at all, while (A2,B1) is basic but
        // lies off the loop.
        click(2, 2);
        QCOMPARE(verdict->text(), QStringLiteral("(A3,B3)不是基格：除进基格外，闭回路的顶点都是基格。"));
        click(1, 0);
        QVERIFY(verdict->text().startsWith(QStringLiteral("(A2,B1)不在这条闭回路上")));
        // The loop's other corners in order: (A2,B3), (A1,B3), (A1,B4). The prompt for θ comes
        // only after the third.
        click(1, 2);
        click(0, 2);
        click(0, 3);
        QCOMPARE(prompt->text(), QStringLiteral("求调整量：θ = ?"));
        // Undo takes back one corner, not the whole loop, so a single click on (A1,B4) completes
        // it again.
        viewer.findChild<QPushButton*>(QStringLiteral("transportUndo"))->click();
        QCOMPARE(prompt->text(), QStringLiteral("逐个点击进基格(A2,B4)的闭回路的其他顶点。"));
        click(0, 3);
        // θ is the smaller shipment on the corners that give up goods: 1 on (A2,B3) and 3 on
        // (A1,B4). So θ = 1 and (A2,B3) empties.
        type(QStringLiteral("1"));
        QCOMPARE(verdict->text(), QStringLiteral("对：θ = 1，(A2,B3)出基。向后翻页看调整后的方案。"));
    }

    void exportWritesEveryPage() {
        Workbench bench;
        bench.type(kExample);
        bench.trigger("mnuCheck");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("steps.pdf"));
        // The 2 is the last page number, not a count: start 0, check numbers 1, result 2, as for a
        // start that needs no adjustment. An empty optional means that no error was reported.
        QCOMPARE(writePagesPdf(bench.state, 2, path), std::optional<QString>());
        QVERIFY(QFileInfo(path).size() > 1000);
    }

private:
    // As a member of the test object it redirects the settings folder before the first slot builds
    // a window, and its temporary folder lasts for the whole run.
    TestSettingsScope settingsScope_;
};

QTEST_MAIN(TransportWindowTest)
#include "transport_window_test.moc"
