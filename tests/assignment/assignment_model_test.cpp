/*
 * Checks how a text is recognised as an assignment model, how its numbers become exact rationals,
 * and which line, column and message a faulty text gets. The texts mix line ends, blank lines and
 * separators, since positions are counted in the text as typed.
 */
#include "assignment/assignment_model.h"

#include <gtest/gtest.h>

namespace orv::assignment {
namespace {

// Tests the kind, not validity: the first data line needs a readable cell, so "q 2" passes by its
// 2 while "q r" does not.
TEST(AssignmentDetect, TellsTheKindFromTheFirstLines) {
    struct Case {
        const char* text;
        bool assignment;
    };
    const Case cases[] = {
        {"min\r\n4 8\r\n7 9\r\n", true},
        {"\r\n  MAX \r\n\r\n1,2\r\n3,4\r\n", true},
        {"max\nM 2\n3 4\n", true},
        {"min\n-1.5 2\n3 4\n", true},
        {"min\n4 x\n", true},  // broken later on: still this kind, so its fault is told in its words
        {"min\nq 2\n3 4\n", true},  // its first cell mistyped, the others numbers
        {"min\nq r\n", false},
        {"max z = 2x1 + 3x2\nwhen\nx1 + x2 <= 4\n", false},
        {"min\nwhen\n", false},
        {"min\n", false},
        {"", false},
        {"minimum\n1 2\n3 4\n", false},
        {"min\n3 11 | 7\n1 9 | 4\n5 6\n", false},  // supplies after "|": a transportation table
    };
    for (const Case& c : cases) EXPECT_EQ(isAssignmentText(c.text), c.assignment) << c.text;
}

// Blanks, commas or both separate cells, blank lines make no row, and 0.1 must become exactly
// 1/10, which a binary double cannot hold.
TEST(AssignmentParse, ReadsNumbersExactlyWithBlanksCommasAndM) {
    AssignmentFault fault;
    const auto model = parseAssignment("MAX\r\n\r\n 1.5, 2 ,m\r\n\t-3 0.1 4\r\n\r\n", fault);
    ASSERT_TRUE(model) << fault.message;
    EXPECT_TRUE(model->maximise);
    EXPECT_EQ(model->rows, 2);
    EXPECT_EQ(model->columns, 3);
    EXPECT_EQ(*model->cells[0][0], exact::Rational(3, 2));
    // A lower-case m counts as M: a forbidden pair, held as an empty optional.
    EXPECT_FALSE(model->cells[0][2].has_value());
    EXPECT_EQ(*model->cells[1][0], exact::Rational(-3));
    EXPECT_EQ(*model->cells[1][1], exact::Rational(1, 10));
}

TEST(AssignmentParse, FaultsNameTheLineAndColumn) {
    struct Case {
        const char* text;
        int line;
        int column;
        const char* message;
    };
    const Case cases[] = {
        {"", 0, 0, "没有数据呀！"},
        {"  \r\n", 0, 0, "没有数据呀！"},
        {"least\n1 2\n3 4\n", 1, 0, "第1行应当只写 min 或 max！"},
        {"min\n4 8 7\n7 9x 17\n", 3, 3, "第3行第3列的“9x”不是数字，也不是表示不能指派的 M！"},
        {"min\n1 2\n3 ..4\n", 3, 3, "第3行第3列的“..4”不是数字，也不是表示不能指派的 M！"},
        {"min\n\n4 8 7\n7 9\n", 4, 0, "第4行有2个数，与第3行的3个数不一样多！"},
        {"min\n4 8\n7 9 10\n", 3, 5, "第3行有3个数，与第2行的2个数不一样多！"},
        {"min\n\n4 8 7\n\n", 3, 0, "数据太少呀！第3行之后没有数据了：min 或 max 之后至少要有两行数（矩阵的两行）。"},
        {"max\n", 1, 0, "数据太少呀！第1行之后没有数据了：min 或 max 之后至少要有两行数（矩阵的两行）。"},
        {"min\nq 2\n3 4\n", 2, 1, "第2行第1列的“q”不是数字，也不是表示不能指派的 M！"},
        {"min\n1 2\n3 \x01\n", 3, 3, "第3行第3列含有非法字符！"},
        {"min\n1 2\n\xff 4\n", 3, 1, "第3行第1列的“\xEF\xBF\xBD”不是数字，也不是表示不能指派的 M！"},
        // A column counts characters, not bytes: the cursor must land on the right one.
        {"min\n1 2\n3 ４\n", 3, 3, "第3行第3列的“４”不是数字，也不是表示不能指派的 M！"},
    };
    for (const Case& c : cases) {
        AssignmentFault fault;
        EXPECT_FALSE(parseAssignment(c.text, fault)) << c.text;
        EXPECT_EQ(fault.line, c.line) << c.text;
        EXPECT_EQ(fault.column, c.column) << c.text;
        EXPECT_EQ(fault.message, c.message) << c.text;
    }
}

TEST(AssignmentParse, RefusesMoreRowsOrColumnsThanTheLimit) {
    std::string wide = "min\n";
    for (int c = 0; c <= kLargestSide; ++c) wide += "1 ";
    wide += "\n1\n";
    AssignmentFault fault;
    EXPECT_FALSE(parseAssignment(wide, fault));
    EXPECT_EQ(fault.line, 2);

    std::string tall = "min\n";
    for (int r = 0; r <= kLargestSide; ++r) tall += "1 2\n";
    EXPECT_FALSE(parseAssignment(tall, fault));
    EXPECT_EQ(fault.line, kLargestSide + 2);
}

}  // namespace
}  // namespace orv::assignment
