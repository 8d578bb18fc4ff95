// Practice on a network: each tE, each tL from the end back, then the critical activities; every
// answer judged with its reason, no wrong answer told the right one, and undo.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "project/project_practice.h"
#include "project/project_text.h"

namespace orv::project {
namespace {

using Stage = ProjectPractice::Stage;

ProjectPractice practiceOf(const std::string& text) {
    const ProjectParse parse = parseProject(text);
    EXPECT_TRUE(parse.model);
    return ProjectPractice(solveProject(*parse.model));
}

const std::string kFive = "cpm\r\nA 3 -\r\nB 4 A\r\nC 2 A\r\nD 5 B, C\r\nE 6 B\r\n";

// The numbers a verdict states, leaving out the events it names ("事件4", "tE(4)", "(2,4)").
std::vector<std::string> numbersIn(const std::string& text) {
    const std::string plain = std::regex_replace(std::regex_replace(text, std::regex("\\([^)]*\\)"), ""), std::regex("事件[0-9]+"), "");
    std::vector<std::string> numbers;
    const std::regex number("-?[0-9]+(/[0-9]+)?");
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), number); it != std::sregex_iterator(); ++it) numbers.push_back(it->str());
    return numbers;
}

TEST(ProjectPractice, VerdictsGiveTheirReason) {
    ProjectPractice practice = practiceOf(kFive);
    EXPECT_EQ(practice.prompt(), "输入事件1的最早时间tE(1)：");
    EXPECT_EQ(practice.answer("2").text, "不对。开始事件1是计时的起点，它的最早时间就是起点的时刻。");
    EXPECT_TRUE(practice.answer(" 0 ").right);
    EXPECT_TRUE(practice.answer("3").right);
    EXPECT_EQ(practice.answer("7").text, "对。tE(3) = tE(2)+t(2,3) = 3+4 = 7。");
    struct Case {
        const char* typed;
        std::string verdict;
    };
    const Case event4[] = {
        {"x", "请输入一个数，如 7、7/2 或 3.5。"},
        {"5", "不对。5是经由C(2,4)的tE(2)+t(2,4)，但事件4要等所有进入它的工作都完成：最早时间取各进入箭线的tE(i)+t(i,j)中最大的一个。"},
        {"10/2", "不对。5是经由C(2,4)的tE(2)+t(2,4)，但事件4要等所有进入它的工作都完成：最早时间取各进入箭线的tE(i)+t(i,j)中最大的一个。"},
        {"9.5", "不对。tE(4)应等于某条进入事件4的箭线的tE(i)+t(i,j)（虚工作不占时间）；进入它的箭线有：C(2,4)、虚工作(3,4)。"},
    };
    for (const Case& c : event4) {
        const auto verdict = practice.answer(c.typed);
        EXPECT_FALSE(verdict.right) << c.typed;
        EXPECT_EQ(verdict.text, c.verdict) << c.typed;
    }
    EXPECT_EQ(practice.hint(), "看进入事件4的箭线：C(2,4)、虚工作(3,4)；对每一条算tE(i)+t(i,j)，取最大的一个。");
    EXPECT_TRUE(practice.answer("7").right);
    EXPECT_TRUE(practice.answer("13").right);
    EXPECT_EQ(practice.stage(), Stage::Late);
    EXPECT_EQ(practice.event(), 4);
    EXPECT_EQ(practice.answer("14").text, "不对。没有规定计划工期时，结束事件的最迟时间等于它的最早时间。");
    EXPECT_TRUE(practice.answer("13").right);
    EXPECT_TRUE(practice.answer("8").right);
    EXPECT_EQ(practice.answer("8").text,
              "不对。8是经由虚工作(3,4)的tL(4)-t(3,4)，但从事件3出发的每项工作都要按时完成：最迟时间取各出发箭线的tL(j)-t(i,j)中最小的一个。");
    EXPECT_TRUE(practice.answer("7").right);
    EXPECT_EQ(practice.answer("3/1").text, "对。tL(2) = min{tL(3)-t(2,3), tL(4)-t(2,4)} = min{7-4, 8-2} = min{3, 6} = 3。");
    EXPECT_TRUE(practice.answer("0").right);

    EXPECT_EQ(practice.stage(), Stage::Critical);
    EXPECT_EQ(practice.prompt(), "点击关键工作的箭线（或输入工作名），都选出后按“选完了”。");
    EXPECT_EQ(practice.pick("C").text, "不对。工作C(2,4)的总时差R = tL(4)-tE(2)-t = 8-3-2 = 3，不为0：它可以推迟而不影响总工期，不是关键工作。");
    EXPECT_EQ(practice.pick("Z").text, "没有名为“Z”的工作。");
    EXPECT_TRUE(practice.pick("A").right);
    EXPECT_EQ(practice.pick(0).text, "工作A已经选过了。");
    EXPECT_TRUE(practice.pick("E").right);
    // How many are left is not told, only that some are.
    EXPECT_EQ(practice.finish().text, "不对。还有关键工作没有选出：关键工作连成从开始事件到结束事件的关键路线，沿着它们找一找。");
    const auto last = practice.answer("B");  // a name typed into the field picks too
    EXPECT_EQ(last.text, "对。工作B(2,3)的总时差R = tL(3)-tE(2)-t = 7-3-4 = 0，是关键工作。");
    EXPECT_EQ(practice.stage(), Stage::Critical);
    EXPECT_EQ(practice.finish().text, "对。关键工作都已选出；关键路线：A→B→E，总工期13。");
    EXPECT_EQ(practice.stage(), Stage::Finished);
}

// No wrong time, of many tried at every event, is told the right one.
TEST(ProjectPractice, NoVerdictNamesTheAnswer) {
    for (const std::string& text : {kFive, std::string("cpm 15\r\nA 3 -\r\nB 2 -\r\nC 4 A\r\nD 5 A\r\nE 6 B, C\r\nF 4 D\r\nG 3 D, E\r\n"),
                                    std::string("pert\r\nA 2 3 4 -\r\nB 1 2 9 A\r\nC 2 3 5 A\r\nD 1 2 3 B, C\r\n")}) {
        ProjectPractice practice = practiceOf(text);
        const ProjectRun& run = practice.run();
        while (practice.stage() == Stage::Early || practice.stage() == Stage::Late) {
            const EventTime& time = run.events[static_cast<std::size_t>(practice.event())];
            const Rational right = practice.stage() == Stage::Early ? time.early : time.late;
            for (int twice = -4; twice <= 50; ++twice) {
                Rational wrong(twice, 2);
                wrong.canonicalize();
                if (wrong == right) continue;
                const auto verdict = practice.answer(wrong);
                ASSERT_FALSE(verdict.right) << numberText(wrong);
                for (const std::string& n : numbersIn(verdict.text)) {
                    ASSERT_NE(n, numberText(right)) << verdict.text;
                }
            }
            ASSERT_TRUE(practice.answer(right).right);
        }
    }
}

// Undo takes back the right answers one by one, across the stages.
TEST(ProjectPractice, UndoGoesBackOneRightAnswer) {
    ProjectPractice practice = practiceOf("cpm\r\nA 3 -\r\nB 2 A\r\n");
    EXPECT_FALSE(practice.canUndo());
    for (const char* time : {"0", "3", "5", "5", "3", "0"}) ASSERT_TRUE(practice.answer(time).right) << time;
    EXPECT_TRUE(practice.pick("A").right);
    EXPECT_EQ(practice.stage(), Stage::Critical);
    EXPECT_FALSE(practice.answer("9").right);  // a wrong answer leaves nothing to undo
    EXPECT_TRUE(practice.undo());
    EXPECT_FALSE(practice.picked()[0]);
    EXPECT_TRUE(practice.undo());
    EXPECT_EQ(practice.stage(), Stage::Late);
    EXPECT_EQ(practice.event(), 0);
    EXPECT_FALSE(practice.shownLate()[0]);
    EXPECT_TRUE(practice.undo());
    EXPECT_TRUE(practice.undo());
    EXPECT_TRUE(practice.undo());
    EXPECT_EQ(practice.stage(), Stage::Early);
    EXPECT_EQ(practice.event(), 2);
    EXPECT_EQ(practice.shownEarly()[1], Rational(3));
    EXPECT_FALSE(practice.shownEarly()[2]);
}

// With a planned time the end event's latest time is T, and the critical activities those of
// the least float, however negative.
TEST(ProjectPractice, APlannedTimeIsTheEndsLatestTime) {
    // B and C both follow A and end the project: C ends at event 3, joined to the end by a dummy.
    ProjectPractice practice = practiceOf("cpm 4\r\nA 3 -\r\nB 2 A\r\nC 1 A\r\n");
    for (const char* time : {"0", "3", "4", "5"}) ASSERT_TRUE(practice.answer(time).right) << time;
    EXPECT_EQ(practice.answer("5").text, "不对。规定了计划工期T时，结束事件的最迟时间取T。");
    for (const char* time : {"4", "4", "2", "-1"}) ASSERT_TRUE(practice.answer(time).right) << time;
    EXPECT_EQ(practice.pick("C").text,
              "不对。工作C(2,3)的总时差R = tL(3)-tE(2)-t = 4-3-1 = 0，不是最小的总时差：它不是关键工作。");
    EXPECT_TRUE(practice.pick("B").right);
}

}  // namespace
}  // namespace orv::project
