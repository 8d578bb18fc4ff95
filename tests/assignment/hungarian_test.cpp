/*
 * Checks solveAssignment against results worked by hand, both the answer and the route to it. A
 * run records its steps in order: row reduction, column reduction, then trial assignment, covering
 * lines and adjustment repeated until there are as many circles as rows, and a closing step. One
 * test follows the textbook example through all its steps; the others look at endings, dummies,
 * maximising and the point where an infeasible run stops. Matrix entries are compared as text, so
 * that M and fractions can appear beside whole numbers.
 */
#include "assignment/hungarian.h"

#include <gtest/gtest.h>

#include "run_of.h"

namespace orv::assignment {
namespace {

using Texts = std::vector<std::vector<std::string>>;
using Cells = std::vector<Cell>;
using Lines = std::vector<int>;


// The textbook's 5 x 5 example, every page as it is worked by hand (rows and columns from 0).
TEST(Hungarian, WorksTheTextbookExamplePageByPage) {
    const AssignmentRun run =
        runOf("min\r\n4 8 7 15 12\r\n7 9 17 14 10\r\n6 9 12 8 7\r\n6 7 14 6 10\r\n6 9 12 10 6\r\n");
    // Each row less its smallest number: 4 8 7 15 12 less 4 gives 0 4 3 11 8.
    const Texts reducedRows = {{"0", "4", "3", "11", "8"},
                               {"0", "2", "10", "7", "3"},
                               {"0", "3", "6", "2", "1"},
                               {"0", "1", "8", "0", "4"},
                               {"0", "3", "6", "4", "0"}};
    // Columns 2 and 3 had no zero yet and lose 1 and 3; the others stay as they were.
    const Texts reduced = {{"0", "3", "0", "11", "8"},
                           {"0", "1", "7", "7", "3"},
                           {"0", "2", "3", "2", "1"},
                           {"0", "0", "5", "0", "4"},
                           {"0", "2", "3", "4", "0"}};
    // Uncovered numbers lose 1, and numbers where two lines cross gain 1: row 2, column 2 goes
    // from 1 to 0, while row 1, column 1 goes from 0 to 1. Numbers under a single line stay.
    const Texts adjusted = {{"1", "3", "0", "11", "8"},
                            {"0", "0", "6", "6", "2"},
                            {"0", "1", "2", "1", "0"},
                            {"1", "0", "5", "0", "4"},
                            {"1", "2", "3", "4", "0"}};
    struct Page {
        StepKind kind;
        Texts matrix;
        Cells circled;
        Cells crossed;
        Lines markedRows, markedColumns, lineRows, lineColumns;
    };
    // A Cover page repeats the circles of the trial before it, and an Adjust page repeats the
    // lines while already showing the new matrix.
    const std::vector<Page> pages = {
        {StepKind::ReduceRows, reducedRows, {}, {}, {}, {}, {}, {}},
        {StepKind::ReduceColumns, reduced, {}, {}, {}, {}, {}, {}},
        {StepKind::Assign, reduced, {{0, 2}, {1, 0}, {3, 1}, {4, 4}}, {{0, 0}, {2, 0}, {3, 0}, {3, 3}, {4, 0}},
         {}, {}, {}, {}},
        {StepKind::Cover, reduced, {{0, 2}, {1, 0}, {3, 1}, {4, 4}}, {{0, 0}, {2, 0}, {3, 0}, {3, 3}, {4, 0}},
         {1, 2}, {0}, {0, 3, 4}, {0}},
        {StepKind::Adjust, adjusted, {}, {}, {}, {}, {0, 3, 4}, {0}},
        {StepKind::Assign, adjusted, {{0, 2}, {1, 1}, {2, 0}, {3, 3}, {4, 4}}, {{1, 0}, {2, 4}, {3, 1}}, {}, {}, {}, {}},
    };
    // The extra step is the closing Done, which is checked separately below.
    ASSERT_EQ(run.steps.size(), pages.size() + 1);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const AssignmentStep& step = run.steps[i];
        const Page& page = pages[i];
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(step.kind, page.kind);
        EXPECT_EQ(step.matrix, page.matrix);
        EXPECT_EQ(step.circled, page.circled);
        EXPECT_EQ(step.crossed, page.crossed);
        EXPECT_EQ(step.markedRows, page.markedRows);
        EXPECT_EQ(step.markedColumns, page.markedColumns);
        EXPECT_EQ(step.lineRows, page.lineRows);
        EXPECT_EQ(step.lineColumns, page.lineColumns);
    }
    EXPECT_EQ(run.steps[0].subtracted, (std::vector<std::string>{"4", "7", "6", "6", "6"}));
    EXPECT_EQ(run.steps[1].subtracted, (std::vector<std::string>{"0", "1", "3", "0", "0"}));
    // With rows 1, 4, 5 and column 1 covered, rows 2 and 3 keep 1 7 7 3 and 2 3 2 1, whose
    // smallest number is 1.
    EXPECT_EQ(run.steps[4].delta, "1");
    // The marking, in the order a student makes it.
    const auto& marks = run.steps[3].marks;
    // The order matters as well as the set: a mark follows from the one before it. The index is a
    // row or a column depending on the reason.
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].reason, Mark::Reason::NoCircle);
    EXPECT_EQ(marks[0].index, 2);
    EXPECT_EQ(marks[1].reason, Mark::Reason::ZeroInMarkedRow);
    EXPECT_EQ(marks[1].index, 0);
    EXPECT_EQ(marks[2].reason, Mark::Reason::CircleInColumn);
    EXPECT_EQ(marks[2].index, 1);

    const AssignmentStep& done = run.steps.back();
    EXPECT_EQ(done.kind, StepKind::Done);
    // The last step goes back to the original costs, since the total is read from them: 7 + 9 + 6
    // + 6 + 6 = 34.
    EXPECT_EQ(done.matrix, run.original);
    EXPECT_EQ(run.outcome, AssignmentOutcome::Optimal);
    EXPECT_EQ(run.assignment, (Cells{{0, 2}, {1, 1}, {2, 0}, {3, 3}, {4, 4}}));
    EXPECT_EQ(run.pairValues, (std::vector<std::string>{"7", "9", "6", "6", "6"}));
    EXPECT_EQ(run.z, "34");
    EXPECT_FALSE(run.otherOptimum);
}

TEST(Hungarian, SmallCases) {
    struct Case {
        const char* name;
        const char* text;
        AssignmentOutcome outcome;
        const char* z;
        // Pairs in row order, without those that fall on a dummy; empty when the run is
        // infeasible.
        Cells assignment;
        bool other;  // another assignment of the same total
        int dummyRows, dummyColumns;
    };
    const auto optimal = AssignmentOutcome::Optimal;
    const auto none = AssignmentOutcome::Infeasible;
    // Totals are exact sums of original entries. "max with M" gives 5 + 6 + 1 = 12, and the
    // fractions give 1/2 + 1/10 = 3/5. In the one-column case row 1 gets the dummy, so just row
    // 2's pair remains.
    const Case cases[] = {
        {"max", "max\n3 1\n1 2\n", optimal, "5", {{0, 0}, {1, 1}}, false, 0, 0},
        {"max with M", "max\n5 M 3\n2 4 6\nM 1 2\n", optimal, "12", {{0, 0}, {1, 2}, {2, 1}}, false, 0, 0},
        {"3x4", "min\n9 2 7 8\n6 4 3 7\n5 8 1 8\n", optimal, "9", {{0, 1}, {1, 0}, {2, 2}}, false, 1, 0},
        {"4x3", "min\n9 2 7\n6 4 3\n5 8 1\n7 6 4\n", optimal, "9", {{0, 1}, {1, 0}, {2, 2}}, false, 0, 1},
        {"forbidden pairs", "min\nM 2 3\n4 M 1\n2 2 M\n", optimal, "5", {{0, 1}, {1, 2}, {2, 0}}, false, 0, 0},
        {"a row of M only", "min\nM M\n1 2\n", none, "", {}, false, 0, 0},
        {"a column of M only", "min\n1 M\n2 M\n", none, "", {}, false, 0, 0},
        {"forbidden pairs leave no full assignment", "min\nM 1 M\nM 2 M\n3 4 5\n", none, "", {}, false, 0, 0},
        {"ties", "min\n1 1\n1 1\n", optimal, "2", {{0, 0}, {1, 1}}, true, 0, 0},
        {"all equal", "max\n7 7 7\n7 7 7\n7 7 7\n", optimal, "21", {{0, 0}, {1, 1}, {2, 2}}, true, 0, 0},
        {"one column, a dummy added", "min\n5\n3\n", optimal, "3", {{1, 0}}, false, 0, 1},
        {"fractions and decimals", "min\n0.5 1.25\n2 0.1\n", optimal, "3/5", {{0, 0}, {1, 1}}, false, 0, 0},
        {"negative costs", "min\n-1 2\n3 -4\n", optimal, "-5", {{0, 0}, {1, 1}}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssignmentRun run = runOf(c.text);
        EXPECT_EQ(run.outcome, c.outcome);
        // An infeasible run leaves z as an empty text, not "0".
        EXPECT_EQ(run.z, c.z);
        EXPECT_EQ(run.assignment, c.assignment);
        EXPECT_EQ(run.otherOptimum.has_value(), c.other);
        EXPECT_EQ(run.dummyRows, c.dummyRows);
        EXPECT_EQ(run.dummyColumns, c.dummyColumns);
    }
}

TEST(Hungarian, MaximisingSubtractsFromTheLargestAndDummiesAreZero) {
    const AssignmentRun run = runOf("max\n3 1 M\n1 2 4\n");
    EXPECT_EQ(run.largest, "4");
    // Numbers become 4 - x, so 3 gives 1 and 4 gives 0, while M stays M. The dummy row is 0, not 4
    // - 0 = 4.
    EXPECT_EQ(run.start, (Texts{{"1", "3", "M"}, {"3", "2", "0"}, {"0", "0", "0"}}));
}

TEST(Hungarian, SaysWhereAnInfeasibleRunStops) {
    AssignmentRun run = runOf("min\nM M\n1 2\n");
    // Row 1 is all M and has no number to subtract, so the run ends with the row reduction as its
    // one step, where "M" stands in place of a minimum.
    EXPECT_EQ(run.forbiddenRow, 0);
    ASSERT_EQ(run.steps.size(), 1u);
    EXPECT_EQ(run.steps[0].subtracted, (std::vector<std::string>{"M", "1"}));

    run = runOf("min\nM 1 M\nM 2 M\n3 4 5\n");
    // No single row or column is all M here, hence -1 for both. Rows 1 and 2 both need column 2,
    // and everything left uncovered is M, so no adjustment can follow the lines.
    EXPECT_EQ(run.forbiddenRow, -1);
    EXPECT_EQ(run.forbiddenColumn, -1);
    EXPECT_EQ(run.steps.back().kind, StepKind::Cover);
}

}  // namespace
}  // namespace orv::assignment
