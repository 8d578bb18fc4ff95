// The assignment run's pages: the marks of the rule on a cover page, every page's matrix and the
// last page's original costs, and the layout that places a click on a cell or a label.
#include <gtest/gtest.h>

#include "assignment/hungarian.h"
#include "assignment_example.h"
#include "pages/assignment_pages.h"
#include "recording_surface.h"

using namespace orv;
using namespace orv::test;

namespace {

assignment::AssignmentRun textbookRun() { return textbookAssignment(); }

PagePoint centre(const PageRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

constexpr Rgb kCircle{220, 0, 0};
constexpr Rgb kStrike{90, 90, 90};
constexpr Rgb kCover{0, 70, 200};

int linesIn(const RecordingSurface& s, Rgb color) {
    int count = 0;
    for (const RecordedLine& l : s.lines) count += l.color == color;
    return count;
}

bool printed(const RecordingSurface& s, const std::string& part) { return s.textsAsString().find(part) != std::string::npos; }

TEST(AssignmentPages, CoverPageDrawsTheMarksOfTheRule) {
    const auto run = textbookRun();
    RecordingSurface s;
    drawAssignmentPage(run, 4, s);  // 打√画线（1）
    EXPECT_EQ(s.stateLabel, "打√画线（1）");
    EXPECT_EQ(linesIn(s, kCircle), 4 * 24);  // four ◎, each a closed ring of segments
    EXPECT_EQ(linesIn(s, kStrike), 5);       // five Ø
    EXPECT_EQ(linesIn(s, kCover), 4);        // rows 1, 4, 5 and column 1
    int ticks = 0;
    for (const RecordedText& t : s.texts) ticks += t.text == "√";
    EXPECT_EQ(ticks, 3);  // rows 2 and 3, column 1

    // The horizontal lines run through the middle of their rows, the vertical one of its column.
    const AssignmentLayout layout = assignmentLayout(run, s);
    std::vector<double> ys;
    std::vector<double> xs;
    for (const RecordedLine& l : s.lines) {
        if (!(l.color == kCover)) continue;
        if (l.y1 == l.y2) ys.push_back(l.y1);
        else xs.push_back(l.x1);
    }
    EXPECT_EQ(ys, (std::vector<double>{centre(layout.cellRect(0, 0)).y, centre(layout.cellRect(3, 0)).y,
                                       centre(layout.cellRect(4, 0)).y}));
    EXPECT_EQ(xs, (std::vector<double>{centre(layout.cellRect(0, 0)).x}));
}

TEST(AssignmentPages, EveryPageDrawsItsMatrixAndTheLastTheOriginalCosts) {
    const auto run = textbookRun();
    EXPECT_EQ(assignmentLastViewerPage(run), 6);
    RecordingSurface s;
    drawAssignmentPage(run, 7, s);
    EXPECT_EQ(s.stateLabel, "最优指派");
    EXPECT_TRUE(printed(s, "15@"));
    EXPECT_TRUE(printed(s, "最小总和 z = 34"));
    EXPECT_EQ(linesIn(s, kCircle), 5 * 24);
    s.clear();
    drawAssignmentPage(run, 0, s);  // the starting matrix: no marks yet
    EXPECT_EQ(linesIn(s, kCircle) + linesIn(s, kStrike) + linesIn(s, kCover), 0);
    EXPECT_TRUE(printed(s, "17@"));
}

TEST(AssignmentPages, LayoutFindsCellsAndLabels) {
    const auto run = textbookRun();
    RecordingSurface s;
    const AssignmentLayout layout = assignmentLayout(run, s);
    const PageRect cell = layout.cellRect(2, 3);
    const auto found = layout.cellAt(centre(cell));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->row == 2 && found->column == 3);
    EXPECT_FALSE(layout.cellAt(centre(layout.cellRect(5, 0))));
    const auto rowLabel = layout.labelAt(PagePoint{layout.left - 10, centre(cell).y});
    EXPECT_TRUE(rowLabel && rowLabel->first && rowLabel->second == 2);
    const auto columnLabel = layout.labelAt(PagePoint{centre(cell).x, layout.top - 5});
    EXPECT_TRUE(columnLabel && !columnLabel->first && columnLabel->second == 3);
}

}  // namespace
