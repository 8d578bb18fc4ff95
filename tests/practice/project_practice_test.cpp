// Practice on a network: each tE, each tL from the end back, then the critical activities; every
// answer judged with its reason, hints that give the rule and then the answer, and undo.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "practice/project_practice.h"
#include "project/project_method.h"

namespace orv::practice {
namespace {

using Question = ProjectPractice::Question;

ProjectPractice practiceOf(const std::string& text) {
    const project::ProjectParse parse = project::parseProject(text);
    EXPECT_TRUE(parse.model);
    return ProjectPractice(std::make_shared<const project::ProjectRun>(project::solveProject(*parse.model)));
}

const std::string kFive = "cpm\r\nA 3 -\r\nB 4 A\r\nC 2 A\r\nD 5 B, C\r\nE 6 B\r\n";

TEST(ProjectPractice, VerdictsGiveTheirReason) {
    ProjectPractice p = practiceOf(kFive);
    EXPECT_EQ(p.prompt(), "输入事件1的最早时间tE(1)：");
    EXPECT_EQ(p.enter("2").text, "不对。开始事件1是计时的起点，它的最早时间就是起点的时刻。");
    EXPECT_TRUE(p.enter(" 0 ").right);
    EXPECT_TRUE(p.enter("3").right);
    EXPECT_EQ(p.enter("7").text, "对。tE(3) = tE(2)+t(2,3) = 3+4 = 7。");
    struct Case {
        const char* typed;
        std::string verdict;
    };
    const Case event4[] = {
        {"x", "请输入一个数，如 7、7/2 或 3.5。"},
        {"5", "不对。这是经由C(2,4)的tE(2)+t(2,4)，但事件4要等所有进入它的工作都完成：最早时间取各进入箭线的tE(i)+t(i,j)中最大的一个。"},
        {"10/2", "不对。这是经由C(2,4)的tE(2)+t(2,4)，但事件4要等所有进入它的工作都完成：最早时间取各进入箭线的tE(i)+t(i,j)中最大的一个。"},
        {"9.5", "不对。tE(4)应等于某条进入事件4的箭线的tE(i)+t(i,j)（虚工作不占时间）；进入它的箭线有：C(2,4)、虚工作(3,4)。"},
    };
    for (const Case& c : event4) {
        const Judgement j = p.enter(c.typed);
        EXPECT_FALSE(j.right) << c.typed;
        EXPECT_EQ(j.text, c.verdict) << c.typed;
    }
    EXPECT_EQ(p.wrongAnswers(), 4);  // the text that is no number is not counted
    EXPECT_EQ(p.hint(), "看进入事件4的箭线：C(2,4)、虚工作(3,4)；对每一条算tE(i)+t(i,j)，取最大的一个。");
    EXPECT_EQ(p.hint(), "tE(4) = max{tE(2)+t(2,4), tE(3)+t(3,4)} = max{3+2, 7+0} = max{5, 7} = 7。");
    EXPECT_TRUE(p.enter("7").right);
    EXPECT_TRUE(p.enter("13").right);
    EXPECT_EQ(p.question(), Question::Late);
    EXPECT_EQ(p.askedEvent(), 4);
    EXPECT_EQ(p.enter("14").text, "不对。没有规定计划工期时，结束事件的最迟时间等于它的最早时间。");
    EXPECT_TRUE(p.enter("13").right);
    EXPECT_TRUE(p.enter("8").right);
    EXPECT_EQ(p.enter("8").text,
              "不对。这是经由虚工作(3,4)的tL(4)-t(3,4)，但从事件3出发的每项工作都要按时完成：最迟时间取各出发箭线的tL(j)-t(i,j)中最小的一个。");
    EXPECT_TRUE(p.enter("7").right);
    EXPECT_EQ(p.enter("3/1").text, "对。tL(2) = min{tL(3)-t(2,3), tL(4)-t(2,4)} = min{7-4, 8-2} = min{3, 6} = 3。");
    EXPECT_TRUE(p.enter("0").right);

    EXPECT_EQ(p.question(), Question::Critical);
    EXPECT_EQ(p.prompt(), "点击关键工作的箭线（或输入工作名），都选出后按“选完了”。");
    EXPECT_EQ(p.pick(2).text, "不对。工作C(2,4)的总时差 tL(4)-tE(2)-t = 8-3-2 不为0：它可以推迟而不影响总工期，不是关键工作。");
    EXPECT_EQ(p.enter("Z").text, "没有名为“Z”的工作。");
    EXPECT_TRUE(p.enter("A").right);
    EXPECT_EQ(p.pick(0).text, "工作A已经选过了。");
    EXPECT_TRUE(p.pick(4).right);
    // How many are left is not told, only that some are.
    EXPECT_EQ(p.allPicked().text, "不对。还有关键工作没有选出：关键工作连成从开始事件到结束事件的关键路线，沿着它们找一找。");
    EXPECT_EQ(p.enter("B").text, "对。工作B(2,3)的总时差 tL(3)-tE(2)-t = 7-3-4 = 0，是关键工作。");
    EXPECT_FALSE(p.finished());
    EXPECT_EQ(p.allPicked().text, "对。关键工作都已选出；关键路线：A→B→E，总工期13。");
    EXPECT_TRUE(p.finished());
    EXPECT_TRUE(p.shown().finished);
}

// Undo takes back the right answers one by one, across the questions.
TEST(ProjectPractice, UndoGoesBackOneRightAnswer) {
    ProjectPractice p = practiceOf("cpm\r\nA 3 -\r\nB 2 A\r\n");
    EXPECT_FALSE(p.undo());
    for (const char* time : {"0", "3", "5", "5", "3", "0"}) ASSERT_TRUE(p.enter(time).right) << time;
    EXPECT_TRUE(p.pick(0).right);
    EXPECT_FALSE(p.enter("C").right);  // a wrong answer leaves nothing to undo
    EXPECT_TRUE(p.undo());
    EXPECT_FALSE(p.shown().picked[0]);
    EXPECT_TRUE(p.undo());
    EXPECT_EQ(p.question(), Question::Late);
    EXPECT_EQ(p.askedEvent(), 0);
    EXPECT_FALSE(p.shown().late[0]);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(p.undo());
    EXPECT_EQ(p.question(), Question::Early);
    EXPECT_FALSE(p.shown().lateAsked);
    EXPECT_EQ(p.askedEvent(), 2);
    EXPECT_EQ(p.shown().early[1], project::Rational(3));
    EXPECT_FALSE(p.shown().early[2]);
}

// With a planned time the end event's latest time is T, and the critical activities those of
// the least float, however negative.
TEST(ProjectPractice, APlannedTimeIsTheEndsLatestTime) {
    // B and C both follow A and end the project: C ends at event 3, joined to the end by a dummy.
    ProjectPractice p = practiceOf("cpm 4\r\nA 3 -\r\nB 2 A\r\nC 1 A\r\n");
    for (const char* time : {"0", "3", "4", "5"}) ASSERT_TRUE(p.enter(time).right) << time;
    EXPECT_EQ(p.enter("5").text, "不对。规定了计划工期T时，结束事件的最迟时间取T。");
    EXPECT_EQ(p.hint(), "结束事件的最迟时间取计划工期T。");
    for (const char* time : {"4", "4", "2", "-1"}) ASSERT_TRUE(p.enter(time).right) << time;
    EXPECT_EQ(p.pick(2).text, "不对。工作C(2,3)的总时差 tL(3)-tE(2)-t = 4-3-1 不是最小的总时差：它不是关键工作。");
    EXPECT_EQ(p.hint(), "工作(i,j)的总时差R = tL(j)-tE(i)-t；规定了计划工期时，R最小的工作是关键工作。");
    EXPECT_EQ(p.hint(), "工作A是关键工作。");
    EXPECT_TRUE(p.pick(1).right);
}

}  // namespace
}  // namespace orv::practice
