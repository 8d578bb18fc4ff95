/*
 * Checks the Chinese sentences that explain a dual simplex run and those that describe a problem's
 * dual. Model text goes through solveExact, and the record it returns goes to narrate, which gives
 * a list of pages, or to dualProblemWords, which gives one text. The expected sentences hold exact
 * fractions and row and column names, so a changed pivot choice fails a test just as a changed
 * wording does.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "explain/dual_narration.h"
#include "explain/narration.h"

namespace {

std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

std::vector<std::string> narrated(const std::string& text) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = orv::Method::Dual;
    return orv::explain::narrate(orv::exact::solveExact(text, sink, options).record);
}

TEST(DualNarration, TextbookExampleEveryPage) {
    // Negating both rows gives b = -3 and -4, so row 2 leaves first, and the ratios 1 for x1 and
    // 4/3 for x3 let x1 enter. Two pivots and the optimal tableau make three pages.
    const auto pages = narrated(modelText({"min z = 2x1 + 3x2 + 4x3", "when", "x1 + 2x2 + x3 >= 3", "2x1 - x2 + 3x3 >= 4"}));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0],
              "原问题求最小值：令z' = -z，化为求max z'的标准形，价值系数都变号。\n"
              "第1、2行是“>=”约束，两边同乘以-1化为“<=”约束，再加松弛变量。\n"
              "初始基X4、X5由松弛变量组成。\n"
              "Cj-Zj行中没有正数，这个基是对偶可行的；但b列中有负数，基本解不可行，用对偶单纯形法迭代："
              "每次换基都保持检验数不大于0，使b列逐步变为非负。\n"
              "b列中有负数（第1行 -3，第2行 -4），当前解不可行。最小的b = -4，在第2行，基变量X5出基。\n"
              "对偶比值θ = (Cj-Zj) ÷ a（只对第2行中的负数计算）：X1列 -2 ÷ -2 = 1，X3列 -4 ÷ -3 = 4/3。\n"
              "最小的θ = 1，在X1列，X1进基，主元是-2。取最小的θ，换基后各检验数仍不大于0。\n"
              "换基运算（使X1列除主元外都变为0）：主元行第2行除以主元-2；第1行加上新第2行的1倍；Cj-Zj行加上新第2行的2倍。\n"
              "第2行的基变量换成X1，CB换成它的价值系数-2。");
    EXPECT_EQ(pages[2],
              "b列中没有负数，当前解可行；Cj-Zj行中没有正数，当前表是最优表。\n"
              "最优解：x1 = 11/5，x2 = 2/5，x3 = 0；目标函数值z = 28/5。\n"
              "所有非基变量的检验数都小于0，最优解是唯一的。");
}

TEST(DualNarration, EndsWithoutAnOptimum) {
    // In the first model the >= row becomes -x1 - x2 <= -6. Once x1 enters there, row 1 has b = 4
    // - 6 = -2 and no negative coefficient for a ratio.
    const struct {
        std::string text;
        const char* lastSentence;
    } cases[] = {
        {modelText({"min z = x1 + x2", "when", "x1 + x2 <= 4", "x1 + x2 >= 6"}),
         "第1行的b = -2小于0，但该行没有负数，θ无法计算：这一行等式左边的系数都不是负数，变量又都不小于0，"
         "左边不可能等于负数，原问题无可行解。"},
        {modelText({"max z = 2x1 + 3x2", "when", "x1 + x2 <= 4", "x1 - x2 >= 1"}),
         "初始单纯形表中X1、X2的检验数大于0，不是对偶可行的基，不能用对偶单纯形法求解；"
         "请改用大M法（精确分数）或两阶段法（精确分数）求解。"},
    };
    for (const auto& c : cases) {
        const auto pages = narrated(c.text);
        ASSERT_FALSE(pages.empty());
        const std::string& last = pages.back();
        // If the page has no line break, rfind returns npos and adding 1 wraps to 0, so the whole
        // page is compared.
        EXPECT_EQ(last.substr(last.rfind('\n') + 1), c.lastSentence) << c.text;
    }
}

TEST(DualNarration, WordsBesideThePageOfTheDual) {
    const std::string diet = modelText({"min z = 2x1 + 3x2", "when", "x1 + x2 >= 4", "x1 + 3x2 >= 6"});
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = orv::Method::TwoPhase;
    // Kept in a named variable because its address is passed on below. The optimum x1 = 3, x2 = 1
    // goes with y1 = 3/2, y2 = 1/2.
    const auto record = orv::exact::solveExact(diet, sink, options).record;
    const std::string words = orv::explain::dualProblemWords(diet, &record);
    for (const char* sentence : {"y1 = 3/2：最终表中X3列（第1行的剩余变量）的检验数为-3/2，y1是它的相反数\n",
                                 "w = 4×3/2 + 6×1/2 = 9，与原问题的最优值z = 9相等（强对偶定理）。\n",
                                 "x2 = 1 ≠ 0，所以对偶第2个约束取等号（aᵀy − c = 0）：x2·(aᵀy − c) = 0。"}) {
        EXPECT_NE(words.find(sentence), std::string::npos) << sentence;
    }
    // Without an exact optimum the words say how the dual is written, and why no solution is shown.
    const std::string plain = orv::explain::dualProblemWords(diet, nullptr);
    EXPECT_EQ(plain.substr(plain.rfind('\n') + 1),
              "用精确分数的方法（大M法、两阶段法或对偶单纯形法）求出最优解后，这里列出对偶问题的最优解。");
}

}  // namespace
