// The assignment run's pages: every ◎ circled, every Ø struck, the √ and the covering lines where
// the marking rule put them, and the layout that a click is placed by.
#include <QtTest>

#include "assignment/hungarian.h"
#include "recording_surface.h"
#include "viewer/assignment_pages.h"

using namespace orv;
using namespace orv::test;

namespace {

assignment::AssignmentRun textbookRun() {
    assignment::AssignmentFault fault;
    const auto model = assignment::parseAssignment(
        "min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6\n", fault);
    return assignment::solveAssignment(*model);
}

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
        drawAssignmentPage(run, 4, s);  // 打√画线（第1次）
        QCOMPARE(s.stateLabel, QStringLiteral("打√画线（第1次）"));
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
        QCOMPARE(ys, (std::vector<double>{layout.cellRect(0, 0).center().y(), layout.cellRect(3, 0).center().y(),
                                          layout.cellRect(4, 0).center().y()}));
        QCOMPARE(xs, (std::vector<double>{layout.cellRect(0, 0).center().x()}));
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
        const QRectF cell = layout.cellRect(2, 3);
        const auto found = layout.cellAt(cell.center());
        QVERIFY(found && found->row == 2 && found->column == 3);
        QVERIFY(!layout.cellAt(layout.cellRect(5, 0).center()));
        const auto rowLabel = layout.labelAt(QPointF(layout.left - 10, cell.center().y()));
        QVERIFY(rowLabel && rowLabel->first && rowLabel->second == 2);
        const auto columnLabel = layout.labelAt(QPointF(cell.center().x(), layout.top - 5));
        QVERIFY(columnLabel && !columnLabel->first && columnLabel->second == 3);
    }
};

QTEST_MAIN(AssignmentPagesTest)
#include "assignment_pages_test.moc"
