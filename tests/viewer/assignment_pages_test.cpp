// The assignment run's pages: every ◎ circled, every Ø struck, the √ and the covering lines where
// the marking rule put them, and the layout that a click is placed by.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "assignment/hungarian.h"
#include "../pages/assignment_example.h"
#include "../pages/recording_surface.h"
#include "pages/assignment_pages.h"
#include "viewer/assignment_practice_panel.h"
#include "viewer/page_export.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <QLabel>
#include <QPushButton>

using namespace orv;
using namespace orv::test;

namespace {

assignment::AssignmentRun textbookRun() { return textbookAssignment(); }

QPointF centre(const PageRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

class AssignmentPagesTest : public QObject {
    Q_OBJECT
private slots:
    // Export walks the same pages: every matrix of the run on a PDF page of its own.
    void exportWritesEveryPage() {
        WorkbenchState state;
        state.Solved_Run = std::make_shared<const assignment::AssignmentRun>(textbookRun());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("steps.pdf"));
        QCOMPARE(writePagesPdf(state, assignmentLastViewerPage(*state.Solved_Run.get<orv::assignment::AssignmentRun>()), path), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("/Type /Page\n"), 8);
    }

    // The practice panel places a click by the page's own layout: a cell circles, a number draws.
    void practiceClicksAreJudgedWhereTheyLand() {
        WorkbenchState state;
        state.Solved_Run = std::make_shared<const assignment::AssignmentRun>(textbookRun());
        QWidget strip;
        AssignmentPracticePanel panel(state, &strip, nullptr);
        int changes = 0;
        connect(&panel, &AssignmentPracticePanel::pageChanged, [&] { ++changes; });
        QVERIFY(panel.toggle()->isEnabled());
        panel.toggle()->setChecked(true);
        QVERIFY(panel.active());
        QCOMPARE(state.StepIndex, 2);  // the first trial assignment
        RecordingSurface s;
        panel.drawPage(s);
        QCOMPARE(QString::fromStdString(s.stateLabel), QStringLiteral("试指派（1）"));
        const AssignmentLayout layout = assignmentLayout(*state.Solved_Run.get<orv::assignment::AssignmentRun>(), s);

        panel.clickAt(centre(layout.cellRect(0, 1)));
        QVERIFY(panel.verdict()->text().startsWith(QStringLiteral("第1行第2列是3，不是0")));
        for (const auto& [r, c] : {std::pair{1, 0}, {0, 2}, {3, 1}, {4, 4}}) panel.clickAt(centre(layout.cellRect(r, c)));
        QCOMPARE(panel.practice()->stage(), practice::AssignmentPractice::Stage::DrawLines);
        QCOMPARE(state.StepIndex, 3);
        panel.drawPage(s);
        panel.clickAt(QPointF(layout.left - 10, centre(layout.cellRect(2, 0)).y()));  // row 3's number
        QVERIFY(panel.verdict()->text().startsWith(QStringLiteral("第3行不画横线")));
        panel.clickAt(QPointF(centre(layout.cellRect(0, 0)).x(), layout.top - 5));  // column 1's number
        QVERIFY(panel.verdict()->text().startsWith(QStringLiteral("对：第1列打了√")));
        QVERIFY(changes >= 6);
        for (const int r : {0, 3, 4}) panel.clickAt(QPointF(layout.left - 10, centre(layout.cellRect(r, 0)).y()));
        // The adjusted matrix is the student's to find: δ first, then each number it changes.
        QCOMPARE(panel.practice()->stage(), practice::AssignmentPractice::Stage::Adjust);
        QCOMPARE(state.StepIndex, 4);
        panel.drawPage(s);
        QVERIFY(QString::fromStdString(s.textsAsString()).contains(QStringLiteral("未覆盖的数减 ?，交叉处加 ?")));
        auto* number = panel.findChild<QLineEdit*>(QStringLiteral("assignmentPracticeNumber"));
        number->setText(QStringLiteral("2"));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(panel.verdict()->text(), QStringLiteral("δ不对：δ是没有被直线覆盖的数中最小的一个。"));
        number->setText(QStringLiteral("1"));
        QTest::keyClick(number, Qt::Key_Return);
        QVERIFY2(panel.verdict()->text().startsWith(QStringLiteral("对：δ = 1。调整后第1行第1列是多少？")), qPrintable(panel.verdict()->text()));
        QVERIFY(number->text().isEmpty());
        panel.findChild<QPushButton*>(QStringLiteral("assignmentPracticeUndo"))->click();
        QCOMPARE(panel.practice()->prompt(), std::string("求δ：未被直线覆盖的数中最小的是多少？"));

        panel.toggle()->setChecked(false);
        QVERIFY(!panel.active());
        QCOMPARE(state.StepIndex, -1);
    }
};

QTEST_MAIN(AssignmentPagesTest)
#include "assignment_pages_test.moc"
