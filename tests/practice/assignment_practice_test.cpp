// Practice on an assignment run: each ◎ and each line judged with its reason, the adjusted
// matrix found number by number, undo, and random matrices worked by the hints to the method's
// own total.
#include "practice/assignment_practice.h"

#include <random>

#include <gtest/gtest.h>

#include "../assignment/run_of.h"

#include "assignment/assignment_narration.h"

namespace orv::assignment {
namespace {

using practice::AssignmentPractice;

// The answer a hint names, asked for twice (the first time gives the rule).
std::string answerHint(AssignmentPractice& practice) {
    practice.hint();
    return practice.hint();
}

// Follows the hints to the end: the way a student who always asks would go.
void playByHints(AssignmentPractice& practice) {
    for (int guard = 0; guard < 5000; ++guard) {
        if (practice.finished()) return;
        if (practice.stage() == AssignmentPractice::Stage::Adjust) {
            // "δ = 1。" or "第2行第3列调整后是4。": the number before the last "。".
            const std::string hint = answerHint(practice);
            const std::size_t end = hint.rfind("。");
            std::size_t start = end;
            while (start > 0 && std::string("0123456789/-").find(hint[start - 1]) != std::string::npos) --start;
            ASSERT_TRUE(practice.enter(hint.substr(start, end - start)).right) << hint;
            continue;
        }
        // The hint names the row and column; try every cell or line until one is right.
        bool moved = false;
        const int n = practice.run().size;
        for (int r = 0; r < n && !moved; ++r) {
            for (int c = 0; c < n && !moved; ++c) {
                if (practice.stage() != AssignmentPractice::Stage::Circle) break;
                const std::string hint = answerHint(practice);
                if (hint.find(rowName(practice.run(), r) + columnName(practice.run(), c)) == std::string::npos &&
                    hint.find(rowName(practice.run(), r) + "只剩") == std::string::npos &&
                    hint.find(columnName(practice.run(), c) + "只剩") == std::string::npos) {
                    continue;
                }
                moved = practice.circle({r, c}).right;
            }
        }
        for (int k = 0; k < n && !moved && practice.stage() == AssignmentPractice::Stage::DrawLines; ++k) {
            moved = practice.drawLine(true, k).right || practice.drawLine(false, k).right;
        }
        ASSERT_TRUE(moved) << answerHint(practice);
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
    const Case cases[] = {
        {{0, 1}, false, "第1行第2列是3，不是0：只能圈0。"},
        // Circling row 1's first zero leaves rows 2 and 3 without any: fewer ◎ than possible.
        {{0, 0}, false, "圈了第1行第1列的0，剩下的0就圈不出尽可能多的◎了。先圈只有一个0的行或列中的0。"},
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
    for (const Cell cell : {Cell{1, 0}, Cell{0, 2}, Cell{3, 1}, Cell{4, 4}}) ASSERT_TRUE(practice.circle(cell).right);
    struct Case {
        bool row;
        int index;
        bool right;
        const char* says;
    };
    const Case cases[] = {
        {true, 2, false, "第3行不画横线：按打√的规则它要打√，打√的行不画横线。"},
        {true, 1, false, "第2行不画横线：按打√的规则它要打√，打√的行不画横线。"},
        {false, 1, false, "第2列不画竖线：按打√的规则它不打√，只有打√的列画竖线。"},
        {true, 0, true, "对：第1行没有√，画横线。"},
        {true, 0, false, "第1行已经画了线。"},
        {false, 0, true, "对：第1列打了√，画竖线。"},
        {true, 3, true, "对：第4行没有√，画横线。"},
        {true, 4, true, "共4条直线，覆盖了所有的0。现在调整矩阵。求δ：未被直线覆盖的数中最小的是多少？"},
    };
    for (const Case& c : cases) {
        const auto verdict = practice.drawLine(c.row, c.index);
        EXPECT_EQ(verdict.right, c.right) << c.says;
        EXPECT_NE(verdict.text.find(c.says), std::string::npos) << verdict.text;
    }
    EXPECT_EQ(practice.stage(), AssignmentPractice::Stage::Adjust);
    // The adjusted matrix, δ first: each number that changes, the rest as they were.
    EXPECT_EQ(practice.run().steps.back().delta, "?");
    const int wrongBefore = practice.wrongAnswers();
    EXPECT_EQ(practice.enter("2").text, "δ不对：δ是没有被直线覆盖的数中最小的一个。");
    EXPECT_FALSE(practice.enter("x").right);
    EXPECT_EQ(practice.wrongAnswers(), wrongBefore + 1);  // what is not a number is not counted
    ASSERT_TRUE(practice.enter("1").right);
    const Cell first = *practice.askedCell();
    EXPECT_EQ(first, (Cell{0, 0}));  // where row 1's line crosses column 1's
    EXPECT_EQ(practice.run().steps.back().matrix[0][0], "?");
    EXPECT_EQ(practice.enter("0").text, "第1行第1列不对：它在两条直线的交叉处，调整时加上δ。");
    EXPECT_EQ(practice.enter("1").right, true);
    while (practice.stage() == AssignmentPractice::Stage::Adjust) {
        const std::string hint = answerHint(practice);
        const std::size_t end = hint.rfind("。");
        std::size_t start = end;
        while (start > 0 && std::string("0123456789/-").find(hint[start - 1]) != std::string::npos) --start;
        ASSERT_TRUE(practice.enter(hint.substr(start, end - start)).right) << hint;
    }
    EXPECT_EQ(practice.stage(), AssignmentPractice::Stage::Circle);
    const AssignmentRun method = runOf(kTextbook);
    EXPECT_EQ(practice.run().steps[practice.run().steps.size() - 2].matrix, method.steps[5].matrix);
    EXPECT_EQ(practice.run().steps[practice.run().steps.size() - 2].delta, "1");
    // Undo goes back answer by answer, to the zeros of the first round.
    while (practice.undo()) {
    }
    EXPECT_EQ(practice.stage(), AssignmentPractice::Stage::Circle);
    EXPECT_EQ(practice.run().steps.size(), 3u);
    EXPECT_TRUE(practice.run().steps.back().circled.empty());
}

TEST(AssignmentPractice, FollowingTheHintsReachesTheMethodsTotal) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 150; ++trial) {
        const int rows = std::uniform_int_distribution<int>(2, 6)(random);
        const int columns = std::uniform_int_distribution<int>(2, 6)(random);
        std::string text = trial % 2 ? "max\n" : "min\n";
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const int v = std::uniform_int_distribution<int>(0, 9)(random);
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
            EXPECT_EQ(practice.run().z, run.z);
            EXPECT_EQ(practice.run().steps.back().kind, StepKind::Done);
        }
    }
}

}  // namespace
}  // namespace orv::assignment
