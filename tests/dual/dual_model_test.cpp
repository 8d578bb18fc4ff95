/*
 * Builds the dual of a linear model and checks it as model text, as a table of correspondences and
 * through complementary slackness. The texts go through the real model reader first, so the
 * expected duals are also tested as readable input, and taking the dual twice must give back the
 * model. The production model recurs because its optimum, (4, 2) with z = 14, is easy to verify by
 * hand.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "dual/dual_model.h"

namespace {

using orv::dual::Rational;

// Makes the input text from lines; orv::dual::modelText, which writes a model out, is a different
// function and is called with its full name below.
std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// Records a failure and returns an empty model if the text is refused. An ASSERT cannot be used
// here, because it needs a function that returns void.
orv::dual::LinearModel read(const std::string& text) {
    orv::SilentMessageSink sink;
    const auto model = orv::dual::readModel(text, sink);
    EXPECT_TRUE(model.has_value()) << text;
    return model.value_or(orv::dual::LinearModel{});
}

const std::string kProduction = modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"});

TEST(DualModel, EveryKindOfRowAndSign) {
    // In a maximum problem a <= row gives a dual variable >= 0, a >= row one that is <= 0, and an
    // equation a free one, written as a bare name under "but". The signs of the variables set the
    // dual rows the same way, so the free x2 becomes "x1 - x2 = -2". A variable in no line still
    // gets its row, "0x1 >= 1".
    const struct {
        const char* name;
        std::string primal;
        std::string dual;
    } cases[] = {
        {"max with <= rows", kProduction,
         modelText({"min z = 8x1 + 16x2 + 12x3", "when", "x1 + 4x2 >= 2", "2x1 + 4x3 >= 3"})},
        {"max with every row and sign",
         modelText({"max z = x1 - 2x2 + 3x3", "when", "x1 + x2 + x3 <= 10", "2x1 - x2 >= 2.5", "x1 + x3 = -4", "but", "x2",
                    "x3 <= 0"}),
         modelText({"min z = 10x1 + 2.5x2 - 4x3", "when", "x1 + 2x2 + x3 >= 1", "x1 - x2 = -2", "x1 + x3 <= 3", "but",
                    "x2 <= 0", "x3"})},
        {"min with >= and <= rows, a variable <= 0",
         modelText({"min z = 2x1 + 3x2", "when", "x1 + x2 >= 4", "x1 - x2 <= 1", "but", "x2 <= 0"}),
         modelText({"max z = 4x1 + x2", "when", "x1 + x2 <= 2", "x1 - x2 >= 3", "but", "x2 <= 0"})},
        {"zero cost, zero right side and a variable in no line",
         modelText({"max z = 0x1 + 0.25x2 + x3", "when", "x1 + x2 <= 0", "x1 - 0.5x2 <= 3"}),
         modelText({"min z = 0x1 + 3x2", "when", "x1 + x2 >= 0", "x1 - 0.5x2 >= 0.25", "0x1 >= 1"})},
    };
    for (const auto& c : cases) {
        const auto primal = read(c.primal);
        const auto dual = orv::dual::dualOf(primal);
        const std::string text = orv::dual::modelText(dual);
        EXPECT_EQ(text, c.dual) << c.name;
        // The text is a model the checker takes, and its dual is the model itself.
        EXPECT_EQ(orv::dual::modelText(orv::dual::dualOf(read(text))), orv::dual::modelText(primal)) << c.name;
    }
}

TEST(DualModel, TextsThatCannotBeWritten) {
    orv::SilentMessageSink sink;
    // One row means one dual variable, and a model text needs at least two in its objective. The
    // model itself is sound, so this is reported as a problem and not as a rejection.
    const auto single = orv::dual::dualText(modelText({"max z = x1 + x2", "when", "x1 + x2 <= 4", "but", "x2"}), sink);
    EXPECT_FALSE(single.rejected);
    EXPECT_TRUE(single.text.empty());
    EXPECT_EQ(single.problem,
              "原问题只有1个约束条件，对偶问题只有1个变量；模型写法要求目标函数中至少有2个变量，对偶问题无法写成模型文本");
    // A model without rows is refused by the reader, before any dual is formed.
    const auto rejected = orv::dual::dualText(modelText({"max z = x1 + x2", "when"}), sink);
    EXPECT_TRUE(rejected.rejected);
    EXPECT_TRUE(orv::dual::dualText(kProduction, sink).problem.empty());
}

TEST(DualModel, DecimalText) {
    // A fraction is written as a decimal when the decimal ends: 1/8 is 0.125, but 1/3 would go on
    // forever and stays a fraction.
    const struct {
        Rational value;
        const char* text;
    } cases[] = {{Rational(5, 2), "2.5"}, {Rational(-1, 8), "-0.125"}, {Rational(3), "3"}, {Rational(0), "0"},
                 {Rational(7, 100), "0.07"}, {Rational(-1205, 10), "-120.5"}, {Rational(1, 3), "1/3"}};
    for (const auto& c : cases) EXPECT_EQ(orv::dual::decimalText(c.value), c.text) << c.text;
}

TEST(DualModel, CorrespondenceTableForThisModel) {
    const auto table = orv::dual::correspondenceTable(
        read(modelText({"max z = x1 - 2x2 + 3x3", "when", "x1 + x2 + x3 <= 10", "2x1 - x2 >= 2.5", "x1 + x3 = -4", "but",
                        "x2", "x3 <= 0"})));
    std::vector<std::string> lines;
    // Joins both columns so that a mismatch shows the whole line of the table.
    for (const auto& row : table) lines.push_back(row.primal + " | " + row.dual);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "目标函数 max z | 目标函数 min w", "约束条件 3 个 | 变量 3 个（y1…y3）", "变量 3 个（x1…x3） | 约束条件 3 个",
                         "约束条件的右端项 b | 目标函数的系数", "目标函数的系数 c | 约束条件的右端项",
                         "约束系数矩阵 A | 约束系数矩阵 Aᵀ（A的转置）", "第1行为“<=” | y1 >= 0", "第2行为“>=” | y2 <= 0",
                         "第3行为“=” | y3 无约束", "x1 >= 0 | 第1个约束为“>=”", "x3 <= 0 | 第3个约束为“<=”",
                         "x2 无约束 | 第2个约束为“=”"}));
}

TEST(DualModel, ComplementarySlacknessOfTheProductionOptimum) {
    const auto primal = read(kProduction);
    // The optimum and its dual solution have the same value: 2·4 + 3·2 = 14 and 8·3/2 + 16·1/8 =
    // 14.
    const std::vector<Rational> x{4, 2};
    const std::vector<Rational> y{Rational(3, 2), Rational(1, 8), 0};
    const auto lines = orv::dual::complementarySlackness(primal, x, y);
    // One line for each of the three rows, then one for each of the two variables, so index 3
    // below is x1.
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines) EXPECT_EQ(line.product, "0") << line.what;
    EXPECT_EQ(lines[0].words, "y1 = 3/2 ≠ 0，所以第1行取等号（b − ax = 0）：y1·(b − ax) = 0");
    // The third row uses 4·2 = 8 of its 12, so 4 is left over and y3 has to be 0.
    EXPECT_EQ(lines[2].words, "第3行不取等号（b − ax = 4），所以y3 = 0：y3·(b − ax) = 0");
    EXPECT_EQ(lines[3].words, "x1 = 4 ≠ 0，所以对偶第1个约束取等号（aᵀy − c = 0）：x1·(aᵀy − c) = 0");
    // A pair that is no pair of optima shows a product other than zero.
    EXPECT_EQ(orv::dual::complementarySlackness(primal, {0, 0}, y)[0].product, "12");
}

}  // namespace
