// The assignment run's pages: every ◎ circled, every Ø struck, the √ and the covering lines where
// the marking rule put them, and the layout that a click is placed by.
#include <QtTest>

#include "assignment/hungarian.h"
#include "recording_surface.h"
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

assignment::AssignmentRun textbookRun() {
    assignment::AssignmentFault fault;
    const auto model = assignment::parseAssignment(
        "min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6\n", fault);
    return assignment::solveAssignment(*model);
}

QPointF centre(const PageRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
PagePoint pageCentre(const PageRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

constexpr Rgb kCircle{220, 0, 0};
constexpr Rgb kStrike{90, 90, 90};
constexpr Rgb kCover{0, 70, 200};

int linesIn(const RecordingSurface& s, Rgb color) {
    int count = 0;
    for (const RecordedLine& l : s.lines) count += l.color == color;
    return count;
}

}  // namespace

class AssignmentPagesTest : public QObject {
    Q_OBJECT
private slots:
    void coverPageDrawsTheMarksOfTheRule() {
        const auto run = textbookRun();
        RecordingSurface s;
        drawAssignmentPage(run, 4, s);  // 打√画线（1）
        QCOMPARE(s.stateLabel, QStringLiteral("打√画线（1）"));
        QCOMPARE(linesIn(s, kCircle), 4 * 24);  // four ◎, each a closed ring of segments
        QCOMPARE(linesIn(s, kStrike), 5);       // five Ø
        QCOMPARE(linesIn(s, kCover), 4);        // rows 1, 4, 5 and column 1
        int ticks = 0;
        for (const RecordedText& t : s.texts) ticks += t.text == QStringLiteral("√");
        QCOMPARE(ticks, 3);  // rows 2 and 3, column 1

        // The horizontal lines run through the middle of their rows, the vertical one of its column.
        const AssignmentLayout layout = assignmentLayout(run, s);
        std::vector<double> ys;
        std::vector<double> xs;
        for (const RecordedLine& l : s.lines) {
            if (!(l.color == kCover)) continue;
            if (l.y1 == l.y2) ys.push_back(l.y1);
            else xs.push_back(l.x1);
        }
        QCOMPARE(ys, (std::vector<double>{centre(layout.cellRect(0, 0)).y(), centre(layout.cellRect(3, 0)).y(),
                                          centre(layout.cellRect(4, 0)).y()}));
        QCOMPARE(xs, (std::vector<double>{centre(layout.cellRect(0, 0)).x()}));
    }

    void everyPageDrawsItsMatrixAndTheLastTheOriginalCosts() {
        const auto run = textbookRun();
        QCOMPARE(assignmentLastViewerPage(run), 6);
        RecordingSurface s;
        drawAssignmentPage(run, 7, s);
        QCOMPARE(s.stateLabel, QStringLiteral("最优指派"));
        QVERIFY(s.textsAsString().contains(QStringLiteral("15@")));
        QVERIFY(s.textsAsString().contains(QStringLiteral("最小总和 z = 34")));
        QCOMPARE(linesIn(s, kCircle), 5 * 24);
        s.clear();
        drawAssignmentPage(run, 0, s);  // the starting matrix: no marks yet
        QCOMPARE(linesIn(s, kCircle) + linesIn(s, kStrike) + linesIn(s, kCover), 0);
        QVERIFY(s.textsAsString().contains(QStringLiteral("17@")));
    }

    void layoutFindsCellsAndLabels() {
        const auto run = textbookRun();
        RecordingSurface s;
        const AssignmentLayout layout = assignmentLayout(run, s);
        const PageRect cell = layout.cellRect(2, 3);
        const auto found = layout.cellAt(pageCentre(cell));
        QVERIFY(found && found->row == 2 && found->column == 3);
        QVERIFY(!layout.cellAt(pageCentre(layout.cellRect(5, 0))));
        const auto rowLabel = layout.labelAt(PagePoint{layout.left - 10, pageCentre(cell).y});
        QVERIFY(rowLabel && rowLabel->first && rowLabel->second == 2);
        const auto columnLabel = layout.labelAt(PagePoint{pageCentre(cell).x, layout.top - 5});
        QVERIFY(columnLabel && !columnLabel->first && columnLabel->second == 3);
    }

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
        QCOMPARE(s.stateLabel, QStringLiteral("试指派（1）"));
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
