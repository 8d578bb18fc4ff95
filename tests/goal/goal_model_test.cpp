/*
 * Checks that goal programming text becomes the expected model, that broken text is refused at an
 * exact position, and that goal texts are told apart from linear ones. Texts are mostly built by
 * the lines helper and passed to parseGoalModel, whose result carries either a model or a fault.
 * One test reads a full example field by field. Another runs a table of broken texts and compares
 * position and message, and the last runs a table through isGoalText, which needs no parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "goal/goal_model.h"

namespace orv::goal {
namespace {

// Lines joined with CR LF, as the editor and the files hold them.
std::string lines(std::initializer_list<const char*> pieces) {
    std::string text;
    // The ending follows the last piece too, so every text built here closes with CR LF, and an
    // empty piece becomes a blank line.
    for (const char* p : pieces) text += std::string(p) + "\r\n";
    return text;
}

// One text mixes upper and lower case, a bracketed priority, a weight before the P, a decimal
// right side and a plain constraint among the goals, so that each expectation below checks a
// different reading rule.
TEST(GoalModel, ReadsTheExampleWithItsPrioritiesWeightsAndLines) {
    const auto parse = parseGoalModel(lines({"MIN Z = P1d1+ + P2(d2- + 2D2+) + 3P3d3-", "", "When",
                                             "2x1 + x2 <= 11", "x1 - x2 + d1- - d1+ = 0", "x1 + 2x2 + d2- - d2+ = 10",
                                             "8x1 + 10x2 + d3- - d3+ = -5.5", "but", "x2"}));
    // Stops the test before the model is dereferenced below. The message is only read when the
    // check fails, which is when a fault exists.
    ASSERT_FALSE(parse.fault) << parse.fault->message;
    const GoalModel& m = *parse.model;
    EXPECT_EQ(m.variables, 2);
    EXPECT_EQ(m.levels, 3);
    // The bracket P2(d2- + 2D2+) opens into two terms at level 2, so three priorities give four
    // terms: d1+, d2-, d2+ and d3-.
    ASSERT_EQ(m.terms.size(), 4u);
    EXPECT_EQ(deviationName(m.terms[0].deviation), "d1+");
    EXPECT_EQ(m.terms[2].level, 2);
    EXPECT_EQ(m.terms[2].weight, 2);
    // The weight comes from the 3 in front of P3, while the 2 of the term before it stands inside
    // the bracket.
    EXPECT_EQ(m.terms[3].weight, 3);
    ASSERT_EQ(m.rows.size(), 4u);
    // 0 marks a row without deviations; goal rows carry the number of their d pair, as row 3 does
    // with d3.
    EXPECT_EQ(m.rows[0].goal, 0);
    EXPECT_EQ(m.rows[0].relation, "<=");
    EXPECT_EQ(m.rows[3].goal, 3);
    // -5.5 is held as the exact fraction -11/2, so the comparison needs no tolerance.
    EXPECT_EQ(m.rows[3].rhs, Rational(-11, 2));
    EXPECT_EQ(m.rows[1].x[1], -1);
    EXPECT_EQ(m.rows[0].line, 4);  // raw lines: the blank one counts
    // Index 1 is x2, listed bare under "but"; x1 is not listed and keeps the default sign.
    EXPECT_EQ(m.signs[1], Sign::Free);
    EXPECT_EQ(m.signs[0], Sign::NonNegative);
}

TEST(GoalModel, FaultsNameTheirLineAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        // Both count from 1. Column 0 means the fault belongs to a whole line, and 0, 0 that it
        // belongs to the whole model; the message then leaves out the part it cannot name.
        int line, column;
        const char* message;
    };
    // A valid goal line with d1- at column 6 and d1+ at column 12, shared by cases whose fault
    // lies elsewhere.
    const char* goal = "x1 + d1- - d1+ = 4";
    const Case cases[] = {
        {"objective deviation no goal line holds", lines({"min z = P1d4- + P2d1+", "when", goal}), 1, 9,
         "第1行第9列：偏差变量d4-没有出现在任何目标约束中！"},
        {"goal line missing its partner", lines({"min z = P1d1- + P2d1+", "when", "x1 + d1- = 4"}), 3, 6,
         "第3行第6列：目标约束缺少d1+：每个目标约束要同时含有d1-和d1+！"},
        {"a priority written twice for one variable", lines({"min z = P1d1- + P2d1-", "when", goal}), 1, 17,
         "第1行第17列：偏差变量d1-在目标函数中写了两次（每个偏差变量只能有一个优先级）！"},
        {"max objective", lines({"max z = P1d1-", "when", goal}), 1, 1,
         "第1行第1列：目标规划的目标函数只能是min z =（使偏差最小）！"},
        {"no when line", lines({"min z = P1d1-", goal, "when"}), 2, 0, "第2行：目标函数的下一行应为界定符号when！"},
        {"d+ written with +1", lines({"min z = P1d1-", "when", "x1 + d1- + d1+ = 4"}), 3, 12,
         "第3行第12列：目标约束中d1+的系数应为-1（写成+d1- - d1+）！"},
        {"goal line as an inequality", lines({"min z = P1d1-", "when", "x1 + d1- - d1+ <= 4"}), 3, 16,
         "第3行第16列：目标约束应写成等式（=）！"},
        {"two goals in one line", lines({"min z = P1d1-", "when", "x1 + d1- - d2+ = 4"}), 3, 12,
         "第3行第12列：一个目标约束只能含一对偏差变量：本行已有d1，又出现了d2+！"},
        {"a level skipped", lines({"min z = P1d1- + P3d1+", "when", goal}), 1, 0,
         "第1行：目标函数中有P3却没有P2：优先级应从P1起连续编号！"},
        {"a Chinese character counts as one column", lines({"min z = P1d1-", "when", "x1 + d1- - d1+ = 4 目标"}), 3,
         20, "第3行第20列：含有非法字符！"},
        {"a negative priority term", lines({"min z = P1d1- - P2d1+", "when", goal}), 1, 15,
         "第1行第15列：优先级项前不能是负号：偏差变量只能以正的权系数进入目标函数！"},
        {"one goal in two lines", lines({"min z = P1d1-", "when", goal, "x1 + d1- - d1+ = 6"}), 4, 6,
         "第4行第6列：偏差变量d1已用在第3行的目标约束中！"},
        {"a bad sign line", lines({"min z = P1d1-", "when", goal, "but", "x1 >= 0"}), 5, 4,
         "第5行第4列：符号约束应写成xk（自由变量）或xk<=0！"},
        {"a gap in the x numbering", lines({"min z = P1d1-", "when", "x1 + x3 + d1- - d1+ = 4"}), 3, 0,
         "第3行：约束中没有变量x2：决策变量应从x1起连续编号！"},
        {"a zero weight", lines({"min z = P1(d1- + 0d1+)", "when", goal}), 1, 18, "第1行第18列：权系数必须大于0！"},
        {"a deviation without its side", lines({"min z = P1d1", "when", goal}), 1, 13,
         "第1行第13列：偏差变量d1后面应为-或+！"},
        {"x on the right side", lines({"min z = P1d1-", "when", "x1 + d1- - d1+ = 4 + x2"}), 3, 20,
         "第3行第20列：关系符号右边只能是一个常数！"},
        {"a strict relation", lines({"min z = P1d1-", "when", "x1 + d1- - d1+ < 4"}), 3, 16,
         "第3行第16列：关系符号只能是<=、>=或=！"},
        {"a tableau beyond the cells every run may hold", [] {
             std::string text = "min z = P1d1-\nwhen\nx1 + d1- - d1+ = 4\n";
             std::string row;
             // Builds x1 + x2 + ... + x99 without a gap in the numbering, so the size is what gets
             // refused and not a missing variable.
             for (int j = 1; j <= 99; ++j) row += (j > 1 ? " + x" : "x") + std::to_string(j);
             for (int h = 0; h < 500; ++h) text += row + " <= 9\n";
             return text;
         }(), 0, 0, "模型太大，超出处理范围！"},
    };
    for (const Case& c : cases) {
        const auto parse = parseGoalModel(c.text);
        // An assertion, because the lines below dereference the fault; a case that parses cleanly
        // ends the whole test and the later cases do not run.
        ASSERT_TRUE(parse.fault) << c.what;
        EXPECT_EQ(parse.fault->line, c.line) << c.what;
        EXPECT_EQ(parse.fault->column, c.column) << c.what;
        EXPECT_EQ(parse.fault->message, c.message) << c.what;
        EXPECT_FALSE(parse.model) << c.what;
    }
}

TEST(GoalModel, DetectorTellsGoalTextsFromLinearOnes) {
    struct Case {
        std::string text;
        bool goal;
    };
    const Case cases[] = {
        {lines({"min z = P1d1+", "when", "x1 + d1- - d1+ = 1"}), true},
        {lines({"", "  MIN Z = 2 p 1 d1-", "when"}), true},  // blanks anywhere, case ignored
        {"min z = P1d1-\nwhen\n", true},
        {lines({"max z = 2x1 + 3x2", "when", "x1 <= 4"}), false},
        {lines({"min z = x1 + x2", "when", "p1 <= 4"}), false},  // a P below line 1 decides nothing
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isGoalText(c.text), c.goal) << c.text;
}

}  // namespace
}  // namespace orv::goal
