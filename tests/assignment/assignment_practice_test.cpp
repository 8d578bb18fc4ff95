/*
 * Plays the Hungarian method move by move, as a student would, and checks the verdict on each
 * move. An AssignmentPractice starts from a solved run and alternates between two stages: circling
 * zeros, then drawing lines once the circles are fewer than the matrix side. The last line needed
 * triggers the adjustment and a new circling stage, until the practice is Finished or Infeasible.
 * Moves build on one another, so the order of the cases in a table matters.
 */
#include "assignment/assignment_practice.h"

#include <random>

#include <gtest/gtest.h>

#include "run_of.h"

#include "assignment/assignment_narration.h"

namespace orv::assignment {
namespace {



// Follows the hints to the end: the way a student who always asks would go.
void playByHints(AssignmentPractice& practice) {
    // The bound turns a practice that never ends into a failed test instead of a hang.
    for (int guard = 0; guard < 1000; ++guard) {
        if (practice.stage() == AssignmentPractice::Stage::Finished ||
            practice.stage() == AssignmentPractice::Stage::Infeasible) {
            return;
        }
        // The hint names the row and column; try every cell or line until one is right.
        bool moved = false;
        const int n = practice.run().size;
        for (int r = 0; r < n && !moved; ++r) {
            for (int c = 0; c < n && !moved; ++c) {
                // In the line-drawing stage both cell loops fall through without a try, and the
                // loop below makes the move.
                if (practice.stage() != AssignmentPractice::Stage::Circle) break;
                const std::string hint = practice.hint();
                // A hint can name a cell by row and column, or just a row or a column with one
                // zero left. Cells matching none of the three forms are skipped.
                if (hint.find(rowName(practice.run(), r) + columnName(practice.run(), c)) == std::string::npos &&
                    hint.find(rowName(practice.run(), r) + "只剩") == std::string::npos &&
                    hint.find(columnName(practice.run(), c) + "只剩") == std::string::npos) {
                    continue;
                }
                // A refused circle leaves moved false, so the search goes on to the next cell the
                // hint allows.
                moved = practice.circle({r, c}).right;
            }
        }
        for (int k = 0; k < n && !moved && practice.stage() == AssignmentPractice::Stage::DrawLines; ++k) {
            // The column is tried only when the row was refused, so one pass draws at most one
            // line and the stage is looked at again before the next.
            moved = practice.drawLine(true, k).right || practice.drawLine(false, k).right;
        }
        // A failed ASSERT leaves just this helper; the caller goes on and then checks the stage
        // itself.
        ASSERT_TRUE(moved) << practice.hint();
    }
    FAIL() << "practice never ended";
}

TEST(AssignmentPractice, JudgesEveryCircleWithItsReason) {
    AssignmentPractice practice(runOf(kTextbook));
    struct Case {
        Cell cell;
        bool right;
        const char* says;
    };
    // The cases are played in order on one practice. Circling row 2's zero, for example, crosses
    // out the others in column 1, which is why row 3's zero is refused two cases later.
    const Case cases[] = {
        {{0, 1}, false, "第1行第2列是3，不是0：只能圈0。"},
        // Circling row 1's first zero leaves rows 2 and 3 without any: fewer ◎ than possible.
        {{0, 0}, false, "圈了第1行第1列的0，剩下的0最多还能圈出2个◎，一共3个，少于能圈出的4个。"},
        {{1, 0}, true, "对：圈出第2行第1列的0，划去第1行第1列、第3行第1列、第4行第1列、第5行第1列的0。"},
        {{1, 0}, false, "第2行第1列的0已经圈过了。"},
        {{2, 0}, false, "第3行第1列的0所在的列已有◎，它已被划去（Ø），不能再圈。"},
        {{0, 2}, true, "对：圈出第1行第3列的0。"},
        {{3, 3}, true, "对：圈出第4行第4列的0，划去第4行第2列的0。"},
        {{4, 4}, true, "共4个◎，少于5。现在按打√的规则画最少的直线"},
    };
    for (const Case& c : cases) {
        const auto verdict = practice.circle(c.cell);
        EXPECT_EQ(verdict.right, c.right) << c.says;
        EXPECT_NE(verdict.text.find(c.says), std::string::npos) << verdict.text;
    }
    EXPECT_EQ(practice.stage(), AssignmentPractice::Stage::DrawLines);
    // Each ◎ keeps why it could be drawn, as the method's own trial assignment does.
    const auto& circlings = practice.run().steps[2].circlings;
    ASSERT_EQ(circlings.size(), 4u);
    EXPECT_EQ(circlings[0].reason, Circling::Reason::OnlyInRow);     // row 2 has one zero
    EXPECT_EQ(circlings[1].reason, Circling::Reason::OnlyInRow);     // row 1's other zero is crossed
    EXPECT_EQ(circlings[2].reason, Circling::Reason::OnlyInColumn);  // row 4 has two, column 4 one
    EXPECT_EQ(circlings[3].reason, Circling::Reason::OnlyInRow);
}

TEST(AssignmentPractice, JudgesEveryLineByTheMarkingRule) {
    AssignmentPractice practice(runOf(kTextbook));
    // Four right circles, one short of the five needed, bring the practice to the line stage. Row
    // 4 uses its zero in column 2 here, not column 4 as in the test above.
    for (const Cell cell : {Cell{1, 0}, Cell{0, 2}, Cell{3, 1}, Cell{4, 4}}) ASSERT_TRUE(practice.circle(cell).right);
    struct Case {
        bool row;
        int index;
        bool right;
        const char* says;
    };
    // Row 3 has no ◎ and is marked, then column 1, then row 2. The right lines are therefore rows
    // 1, 4 and 5 and column 1, accepted in whatever order they come.
    const Case cases[] = {
        {true, 2, false, "第3行要打√（它没有◎），打√的行不画横线。"},
        {true, 1, false, "第2行要打√（它的◎在√列第1列中），打√的行不画横线。"},
        {false, 1, false, "第2列不打√：√行中没有0在这一列，不画竖线。"},
        {true, 0, true, "对：第1行没有√，画横线。"},
        {true, 0, false, "第1行已经画了线。"},
        {false, 0, true, "对：第1列打了√，画竖线。"},
        {true, 3, true, "对：第4行没有√，画横线。"},
        {true, 4, true, "共4条直线，覆盖了所有的0。调整：未覆盖的数减去其中最小的 1"},
    };
    for (const Case& c : cases) {
        const auto verdict = practice.drawLine(c.row, c.index);
        EXPECT_EQ(verdict.right, c.right) << c.says;
        EXPECT_NE(verdict.text.find(c.says), std::string::npos) << verdict.text;
    }
    EXPECT_EQ(practice.stage(), AssignmentPractice::Stage::Circle);
    // Step 5 of the solver's run is the trial after the adjustment, so the practice must have
    // reached the same adjusted matrix.
    EXPECT_EQ(practice.run().steps.back().matrix, runOf(kTextbook).steps[5].matrix);
}

TEST(AssignmentPractice, FollowingTheHintsReachesTheMethodsTotal) {
    // The fixed seed makes a failing trial repeatable; the trace below prints its matrix.
    std::mt19937 random(7);
    for (int trial = 0; trial < 150; ++trial) {
        const int rows = std::uniform_int_distribution<int>(2, 6)(random);
        const int columns = std::uniform_int_distribution<int>(2, 6)(random);
        std::string text = trial % 2 ? "max\n" : "min\n";
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const int v = std::uniform_int_distribution<int>(0, 9)(random);
                // Values fall to 0..4 through v % 5, so ties are common. In every third trial a 9
                // becomes M; in the others it becomes 4.
                text += (v == 9 && trial % 3 == 0 ? std::string("M") : std::to_string(v % 5)) + " ";
            }
            text += "\n";
        }
        SCOPED_TRACE(text);
        const AssignmentRun run = runOf(text);
        AssignmentPractice practice(run);
        playByHints(practice);
        if (run.outcome == AssignmentOutcome::Infeasible) {
            EXPECT_EQ(practice.stage(), AssignmentPractice::Stage::Infeasible);
        } else {
            ASSERT_EQ(practice.stage(), AssignmentPractice::Stage::Finished);
            // Totals are compared, not pairs, because with ties the hints may lead to a different
            // optimum of the same value.
            EXPECT_EQ(practice.run().z, run.z);
            EXPECT_EQ(practice.run().steps.back().kind, StepKind::Done);
        }
    }
}

}  // namespace
}  // namespace orv::assignment
