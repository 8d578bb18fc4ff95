// The exact results as a person reads them: named values with a decimal beside each fraction,
// the method named, open brackets at infinite ends, whole sentences for the sources; the record's
// own texts, which tools read, unchanged.
#include <gtest/gtest.h>

#include <string>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "exact/readable.h"

namespace {

using orv::SensitivityItem;
using namespace orv::exact;

// Returns the record by value, so a test can keep it after the local sink and options are gone.
orv::RunRecord solved(const std::string& text, orv::Method method) {
    orv::SilentMessageSink sink;
    ExactOptions options;
    options.method = method;
    return solveExact(text, sink, options).record;
}

// 9/5, 4/5, z = 13/5, as checked by hand: 3·9/5 + 2·4/5 = 7, 9/5 + 4·4/5 = 5.
const std::string kFractions = "max z = x1 + x2\r\nwhen\r\n3x1 + 2x2 <= 7\r\nx1 + 4x2 <= 5\r\n";

TEST(Readable, DecimalBesideFractionsOnly) {
    const struct {
        const char* exact;
        const char* shown;
    } cases[] = {
        {"3", "3"},
        {"-2", "-2"},
        {"0", "0"},
        {"34886/3503", "34886/3503 ≈ 9.9589"},
        {"-1/3", "-1/3 ≈ -0.33333"},
        {"1/80000", "1/80000 ≈ 1.25e-05"},
        {"123456789/2", "123456789/2 ≈ 61728395"},
        {"1+M", "1+M"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(withDecimal(c.exact), c.shown) << c.exact;
}

TEST(Readable, SummaryNamesValuesAndMethodAndKeepsTheRecordsOwn) {
    const orv::RunRecord record = solved(kFractions, orv::Method::TwoPhase);
    // Copied before the readable text is made, so the later comparison would show a change to the
    // record.
    const std::string tools = record.summary;
    EXPECT_EQ(readableSummary(record),
              "问题性质：max\r\n变量个数：2\r\n无约束变量个数：0\r\n约束方程个数：2\r\n迭代次数： 2\r\n"
              "变量值：  x1 = 9/5 ≈ 1.8，x2 = 4/5 ≈ 0.8\r\n目标函数值：max z = 13/5 ≈ 2.6\r\n解的情况：唯一最优解\r\n"
              "计算方法：两阶段法（精确分数）\r\n");
    EXPECT_EQ(record.summary, tools);
    // The record's own list stays bare: values in variable order, no names or decimals, a comma
    // after each one.
    EXPECT_NE(tools.find("变量值：  9/5,4/5,"), std::string::npos);

    // No optimum: nothing to name, the outcome as the record says it.
    const orv::RunRecord none = solved("max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 2\r\nx1 + x2 >= 3\r\n", orv::Method::BigM);
    // The rows ask for a sum of at most 2 and at least 3, so no point satisfies both. The values
    // line keeps its label with nothing after it, and the method is still named.
    const std::string shown = readableSummary(none);
    EXPECT_NE(shown.find("变量值：  \r\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("计算方法：大M法（精确分数）\r\n"), std::string::npos) << shown;
    EXPECT_EQ(readableSummary(orv::RunRecord{}), "");  // a rejected model has no summary
}

TEST(Readable, RangesAndSentences) {
    SensitivityItem item;
    item.low = "4/3";
    item.high = "6";
    EXPECT_EQ(rangeText(item), "[4/3 ≈ 1.3333, 6]");
    // An end without a value is infinite and takes a round bracket; the finite end keeps its
    // square one.
    item.low.reset();
    EXPECT_EQ(rangeText(item), "(-∞, 6]");
    // Zero is a finite end, so it must not be taken for a missing one.
    item.low = "0";
    item.high.reset();
    EXPECT_EQ(rangeText(item), "[0, +∞)");

    // `row` chooses the function under test: true for a right side's source, false for a cost's.
    const struct {
        bool row;
        const char* source;
        const char* sentence;
    } cases[] = {
        {true, "最终表X3列（第1行的松弛变量）的检验数，与b列和X3列",
         "影子价格取自最终表X3列（第1行的松弛变量）的检验数；右端值范围由b列和X3列的值算出。"},
        {true, "最终基的逆矩阵B⁻¹第2列（第2行的人工变量A6列在第二阶段已去掉）与b列",
         "影子价格和右端值范围由最终基的逆矩阵B⁻¹第2列（第2行的人工变量A6列在第二阶段已去掉）与b列的值算出。"},
        {true, "第3行是多余的方程，第一阶段后已删去：影子价格为0，右端不能单独改变",
         "第3行是多余的方程，第一阶段后已删去：影子价格为0，右端不能单独改变。"},
        {true, "最终表X3列（第1行的松弛变量）的检验数，与b列和X3列；删去的多余方程由这一行组合而成，右端不能单独改变",
         "影子价格取自最终表X3列（第1行的松弛变量）的检验数；右端值范围由b列和X3列的值算出。"
         "删去的多余方程由这一行组合而成，右端不能单独改变。"},
        {false, "X1是基变量（最终表第1行）：Cj-Zj行与第1行在非基变量列X3、X4的值",
         "X1是基变量（最终表第1行）：价值系数范围由Cj-Zj行与第1行在非基变量列X3、X4的值算出。"},
        {false, "X2是非基变量：最终表X2列的检验数", "X2是非基变量：价值系数范围由最终表X2列的检验数算出。"},
        {false, "X1是基变量（最终表第1行）：第1行在非基变量列中全为0，费用系数可以任意改变",
         "X1是基变量（最终表第1行）：第1行在非基变量列中全为0，费用系数可以任意改变。"},
    };
    for (const auto& c : cases) {
        // Only the source is set, so the sentence has to come from that text alone. One that
        // already states its conclusion just gains a full stop.
        SensitivityItem source;
        source.source = c.source;
        EXPECT_EQ(c.row ? rowSourceSentence(source) : variableSourceSentence(source), c.sentence) << c.source;
    }
}

}  // namespace
