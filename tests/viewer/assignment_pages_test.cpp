// The assignment run's pages: every ◎ circled, every Ø struck, the √ and the covering lines where
// the marking rule put them, and the layout that a click is placed by.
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
        QCOMPARE(panel.practice()->stage(), assignment::AssignmentPractice::Stage::DrawLines);
        QCOMPARE(state.StepIndex, 3);
        panel.drawPage(s);
        panel.clickAt(QPointF(layout.left - 10, centre(layout.cellRect(2, 0)).y()));  // row 3's number
        QVERIFY(panel.verdict()->text().startsWith(QStringLiteral("第3行要打√")));
        panel.clickAt(QPointF(centre(layout.cellRect(0, 0)).x(), layout.top - 5));  // column 1's number
        QVERIFY(panel.verdict()->text().startsWith(QStringLiteral("对：第1列打了√")));
        QVERIFY(changes >= 6);

        panel.toggle()->setChecked(false);
        QVERIFY(!panel.active());
        QCOMPARE(state.StepIndex, -1);
    }
};

QTEST_MAIN(AssignmentPagesTest)
#include "assignment_pages_test.moc"
