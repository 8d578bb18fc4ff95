// Practice on a run: the tables stage by stage and row by row, then the trace; each answer judged
// with its reason, what the pages may show, and undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dp/dp_practice.h"
#include "dp/dp_text.h"
#include "dp_examples.h"

namespace orv::dp {
namespace {

class DpPracticeTest : public ::testing::Test {
protected:
    DpRun run = solveDp(*parseDp(test::kAllocate).model);
    DpPractice practice{run};

    // Answers every question up to stage k's first row with the run's own answers.
    void answerDownTo(int k) {
        while (practice.currentStage() > k) answerRight();
    }
    void answerRight() {
        const DpPractice::Question q = practice.question();
        const DpRow& row = q.ask == DpPractice::Ask::Trace ? *run.stage(q.stage).rowOf(q.state) : run.stage(q.stage).rows[q.row];
        const std::string answer = q.ask == DpPractice::Ask::Best        ? valueText(row.best)
                                   : q.ask == DpPractice::Ask::Decisions ? decisionsText(run.model, row.bestDecisions)
                                                                         : decisionText(run.model, row.bestDecisions.back());
        ASSERT_TRUE(practice.answer(answer).right) << practice.prompt() << " " << answer;
    }
};

TEST_F(DpPracticeTest, TheTablesComeFromTheLastStageRowByRow) {
    EXPECT_EQ(practice.prompt(), "第3阶段，s3 = 0 这一行：f3(0) = ？");
    EXPECT_EQ(practice.currentStage(), 3);
    // Nothing of stage 3 shows its answers yet; no page of stage 2 shows at all.
    EXPECT_FALSE(practice.bestShown(3, 0));
    EXPECT_FALSE(practice.rowShown(2, 0));
    EXPECT_EQ(practice.answer("3").text, "不对：这一行没有一格的值是 3；最后一个阶段每格就是阶段指标，取其中最大的。");
    EXPECT_TRUE(practice.answer("0").right);
    EXPECT_TRUE(practice.bestShown(3, 0));
    EXPECT_FALSE(practice.rowShown(3, 0));
    EXPECT_EQ(practice.prompt(), "第3阶段，s3 = 0 这一行：x3* = ？（并列的都写上，如“1或2”）");
    EXPECT_EQ(practice.answer("1").text, "不对：x3 = 1 不是 s3 = 0 时可选的决策。");
    EXPECT_TRUE(practice.answer(" 0 ").right);
    EXPECT_TRUE(practice.rowShown(3, 0));
    EXPECT_FALSE(practice.bestShown(3, 1));
}

TEST_F(DpPracticeTest, EachWrongAnswerSaysWhyAndNamesNoAnswer) {
    answerDownTo(2);
    // Stage 2, s2 = 0 .. 3 done; on to s2 = 4, where x2 = 1 and x2 = 2 both give 16.
    for (int i = 0; i < 8; ++i) answerRight();
    ASSERT_EQ(practice.prompt(), "第2阶段，s2 = 4 这一行：f2(4) = ？");
    struct Case {
        const char* typed;
        std::string text;
    };
    const std::vector<Case> best{
        {"abc", "“abc”不是数：请填整数、小数或分数（如 14、-3、7/2）。"},
        {"15", "不对：15 是 x2 = 3 一格的值，但不是这一行中最大的。"},
        {"10", "不对：10 只是 x2 = 2 一格的阶段指标，还要加上 f3(2)。"},
        {"13.5", "不对：这一行没有一格的值是 27/2；每格是阶段指标加 f3，算出各格再取最大的。"},
    };
    for (const Case& c : best) {
        const DpPractice::Verdict verdict = practice.answer(c.typed);
        EXPECT_FALSE(verdict.right) << c.typed;
        EXPECT_EQ(verdict.text, c.text) << c.typed;
        EXPECT_EQ(verdict.text.find("16"), std::string::npos) << c.typed;
    }
    EXPECT_EQ(practice.wrongAnswers(), 3);  // what is not a number is not counted
    // A hint says where to look; asked again, the answer.
    EXPECT_EQ(practice.hint(), "先算出这一行每格的和（阶段指标加 f3），再取其中最大的。");
    EXPECT_EQ(practice.hint(), "答案：f2(4) = 16。");
    EXPECT_EQ(practice.answer("32/2").text, "对：f2(4) = 16，是这一行各格中最大的。");
    EXPECT_EQ(practice.hint(), "找出这一行中值等于 f2(4) 的格，它们所在的列就是 x2*。");
    const std::vector<Case> decisions{
        {"", "请写出 x2*：取到 f2 的决策，并列的写成“1或2”。"},
        {"B", "“B”不是第2阶段的决策：请写 x2 的值，并列时写成“1或2”。"},
        {"7", "不对：x2 = 7 不是 s2 = 4 时可选的决策。"},
        {"2或3", "不对：x2 = 3 一格得 15，不等于 f2(4) = 16。"},
        {"2", "还不全：这一行还有别的 x2 也得 16，并列的都要写上（如“1或2”）。"},
    };
    for (const Case& c : decisions) EXPECT_EQ(practice.answer(c.typed).text, c.text) << c.typed;
    EXPECT_EQ(practice.wrongAnswers(), 6);  // nor what names no decision
    EXPECT_EQ(practice.answer("2, 1").text, "对：x2* = 1或2。");
}

TEST_F(DpPracticeTest, TheTraceFollowsTheStudentsTieAndUndoGoesBack) {
    answerDownTo(0);
    EXPECT_EQ(practice.question().ask, DpPractice::Ask::Trace);
    EXPECT_EQ(practice.prompt(), "顺序追踪，s1 = 5：x1 = ？");
    EXPECT_EQ(practice.answer("1").text, "不对：x1 = 1 不是第1阶段表中 s1 = 5 那一行的 x1*；顺序追踪要取各阶段表中的最优决策。");
    EXPECT_EQ(practice.answer("0或2").text, "顺序追踪每次只走一步：请只写一个 x1。");
    // Either tie goes on: the student's own choice decides the states that follow.
    EXPECT_EQ(practice.answer("2").text, "对：x1 = 2，s2 = 3。");
    EXPECT_EQ(practice.prompt(), "顺序追踪，s2 = 3：x2 = ？");
    EXPECT_TRUE(practice.undo());
    EXPECT_EQ(practice.answer("0").text, "对：x1 = 0，s2 = 5。");
    EXPECT_TRUE(practice.answer("2").right);
    EXPECT_EQ(practice.answer("3").text, "对：x3 = 3，s4 = 0。追踪完毕。");
    EXPECT_TRUE(practice.finished());
    const std::size_t answered = run.stage(1).rows.size() * 2 + run.stage(2).rows.size() * 2 + run.stage(3).rows.size() * 2 + 3;
    EXPECT_EQ(practice.answered(), answered);
    // The undone answer is no longer among them; both wrong ones are.
    EXPECT_EQ(practice.endText(), "练习完成：回答了" + std::to_string(answered + 2) +
                                      "次，答错2次。最优策略 (x1, x2, x3) = (0, 2, 3)，f1(5) = 21。");
    // Undo goes back through the trace into the last table.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(practice.undo());
    EXPECT_EQ(practice.currentStage(), 1);
    EXPECT_EQ(practice.question().ask, DpPractice::Ask::Decisions);
}

TEST(DpPractice, ARouteIsTracedByItsVertexNames) {
    const DpRun run = solveDp(*parseDp(test::kRoute).model);
    DpPractice practice(run);
    while (practice.currentStage() != 0) {
        const DpPractice::Question q = practice.question();
        const DpRow& row = run.stage(q.stage).rows[q.row];
        practice.answer(q.ask == DpPractice::Ask::Best ? valueText(row.best) : decisionsText(run.model, row.bestDecisions));
    }
    EXPECT_EQ(practice.answer("C1").text, "不对：从 A 没有弧通到 C1。");
    EXPECT_EQ(practice.answer("b2").text, "不对：x1 = B2 不是第1阶段表中 s1 = A 那一行的 x1*；顺序追踪要取各阶段表中的最优决策。");
    EXPECT_EQ(practice.answer("b1").text, "对：x1 = B1，s2 = B1。");
    EXPECT_FALSE(DpPractice::available(solveDp(*parseDp("allocate 3\n1: 0 1\n").model)));
}

}  // namespace
}  // namespace orv::dp
