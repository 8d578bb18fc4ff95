/*
 * Checks the explanation pages written for primal simplex runs, from the two-decimal pipeline and
 * from the exact solver with its two-phase and Big-M methods. Two helpers turn model text into a
 * RunRecord, and narrate turns that record into one page per tableau. The first tests compare
 * whole pages of small worked models, so they fix the wording and the order of sentences. The
 * table-driven test then looks for a single sentence in runs that end, tie or degenerate in
 * different ways.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "explain/narration.h"
#include "simplex/lp_danchunxingbiao.h"

namespace {

using orv::Method;
using orv::explain::narrate;

std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

// The text has to be set before Solve, and the record is read from the pipeline after it. The sink
// is declared first so that it outlives the pipeline built on it.
orv::RunRecord hundredths(const std::string& text) {
    orv::SilentMessageSink sink;
    orv::Class_LP_DanChunXingBiao pipeline(sink);
    pipeline.setString_in(text);
    pipeline.Solve();
    return orv::recordOfPipeline(pipeline);
}

// With bland left false the entering column is the one with the largest positive reduced cost;
// true takes the lowest index among the positive ones.
orv::RunRecord exactRun(const std::string& text, Method method, bool bland = false) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    options.bland = bland;
    return orv::exact::solveExact(text, sink, options).record;
}

// These two models serve several tests. The <= rows of kProduction give a slack basis at once,
// while the >= rows of kDiet have no feasible slack basis and need artificial variables.
const std::string kProduction = modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"});
const std::string kDiet = modelText({"min z = 2x1 + 3x2", "when", "x1 + x2 >= 4", "x1 + 3x2 >= 6"});

TEST(Narration, WorkedExampleOfTheTwoDecimalMethodEveryPage) {
    const auto pages = narrate(hundredths(kProduction));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0],
              "初始基取标准形的最后3列：X3、X4、X5。\n"
              "本方法每次换基后都把算得的数截取到百分位（向负无穷方向舍去），表中的数是近似值。\n"
              "Cj-Zj行中还有正数，当前表不是最优表；其中最大的是X2列的3，所以X2进基。\n"
              "比值θ = b ÷ a（只对X2列中的正数计算）：第1行 8 ÷ 2 = 4，第3行 12 ÷ 4 = 3；第2行该列的数不是正数，不参加比较。\n"
              "最小的θ = 3，在第3行，基变量X5出基，主元是4。\n"
              "换基运算（使X2列除主元外都变为0）：主元行第3行除以主元4；第1行减去新第3行的2倍；Cj-Zj行减去新第3行的3倍；"
              "第2行在X2列的数是0，不变。\n"
              "第3行的基变量换成X2，CB换成它的价值系数3。");
    EXPECT_EQ(pages[1],
              "Cj-Zj行中还有正数，当前表不是最优表；其中最大的是X1列的2，所以X1进基。\n"
              "比值θ = b ÷ a（只对X1列中的正数计算）：第1行 2 ÷ 1 = 2，第2行 16 ÷ 4 = 4；第3行该列的数不是正数，不参加比较。\n"
              "最小的θ = 2，在第1行，基变量X3出基，主元是1。\n"
              "换基运算（使X1列除主元外都变为0）：主元行第1行除以主元1；第2行减去新第1行的4倍；Cj-Zj行减去新第1行的2倍；"
              "第3行在X1列的数是0，不变。\n"
              "第1行的基变量换成X1，CB换成它的价值系数2。");
    // The cut turns -1/8 into -0.13 outside the pivot row.
    EXPECT_EQ(pages[2],
              "Cj-Zj行中还有正数，当前表不是最优表；其中最大的是X5列的0.25，所以X5进基。\n"
              "比值θ = b ÷ a（只对X5列中的正数计算）：第2行 8 ÷ 2 = 4，第3行 3 ÷ 0.25 = 12；第1行该列的数不是正数，不参加比较。\n"
              "最小的θ = 4，在第2行，基变量X4出基，主元是2。\n"
              "换基运算（使X5列除主元外都变为0）：主元行第2行除以主元2；第1行加上新第2行的0.5倍；第3行减去新第2行的0.25倍；"
              "Cj-Zj行减去新第2行的0.25倍。\n"
              "第2行的基变量换成X5，CB换成它的价值系数0。\n"
              "其他行中被截取改变的值：第3行X4列 -0.125截为-0.13，Cj-Zj行X4列 -0.125截为-0.13。");
    EXPECT_EQ(pages[3], "Cj-Zj行中没有正数，当前表是最优表。\n最优解：x1 = 4，x2 = 2；目标函数值z = 14。");
}

TEST(Narration, TwoPhaseRunEveryPage) {
    const auto pages = narrate(exactRun(kDiet, Method::TwoPhase));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0],
              "原问题求最小值：令z' = -z，化为求max z'的标准形，价值系数都变号。\n"
              "第一阶段：求max w = -(A5 + A6)，人工变量的价值系数为-1，其余变量为0；初始基A5、A6是一个可行基，"
              "检验数Cj-Zj = Cj - ΣCB·aij。\n"
              "Cj-Zj行中还有正数，当前表不是最优表；其中最大的是X2列的4，所以X2进基。\n"
              "比值θ = b ÷ a（只对X2列中的正数计算）：第1行 4 ÷ 1 = 4，第2行 6 ÷ 3 = 2。\n"
              "最小的θ = 2，在第2行，基变量A6出基，主元是3。\n"
              "换基运算（使X2列除主元外都变为0）：主元行第2行除以主元3；第1行减去新第2行的1倍；Cj-Zj行减去新第2行的4倍。\n"
              "第2行的基变量换成X2，CB换成它的价值系数0。");
    // The 2/3 follows from the first pivot: X1 had reduced cost 1 + 1 = 2, and four times the new
    // row 2 entry 1/3 is taken off, so 2 - 4/3 = 2/3.
    EXPECT_EQ(pages[1],
              "Cj-Zj行中还有正数，当前表不是最优表；其中最大的是X1列的2/3，所以X1进基。\n"
              "比值θ = b ÷ a（只对X1列中的正数计算）：第1行 2 ÷ 2/3 = 3，第2行 2 ÷ 1/3 = 6。\n"
              "最小的θ = 3，在第1行，基变量A5出基，主元是2/3。\n"
              "换基运算（使X1列除主元外都变为0）：主元行第1行除以主元2/3；第2行减去新第1行的1/3倍；Cj-Zj行减去新第1行的2/3倍。\n"
              "第1行的基变量换成X1，CB换成它的价值系数0。");
    EXPECT_EQ(pages[2],
              "Cj-Zj行中没有正数，第一阶段结束：w的最大值为0，人工变量都已为0并已离开基，原问题有可行解。下一张表进入第二阶段。");
    EXPECT_EQ(pages[3],
              "第二阶段：去掉人工变量列，价值系数换回原目标函数的系数，以第一阶段的最终基X1、X2为初始基，重新计算检验数Cj-Zj。\n"
              "Cj-Zj行中没有正数，当前表是最优表。\n"
              "最优解：x1 = 3，x2 = 1；目标函数值z = 9。\n"
              "所有非基变量的检验数都小于0，最优解是唯一的。");
}

TEST(Narration, BigMRowOperationsUseTheMValuesOfTheCjZjRow) {
    const auto pages = narrate(exactRun(kDiet, Method::BigM));
    // One page fewer than the two-phase run on the same model, since there is no change of phase
    // to show.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("人工变量的价值系数为-M"), std::string::npos) << pages[0];
    // X2 costs -3 after the sign change and has entries 1 and 3 in the two artificial rows, so its
    // reduced cost is -3 + M + 3M = -3+4M.
    EXPECT_NE(pages[0].find("其中最大的是X2列的-3+4M，所以X2进基"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Cj-Zj行减去新第2行的(-3+4M)倍"), std::string::npos) << pages[0];
}

// Each case: the model, how it is run, the page (-1 the last) and a sentence that page must hold.
TEST(Narration, WhyTheRunGoesOnOrStops) {
    // Both leading rows have right side 0, so the first ratio is 0 and the pivot leaves the
    // solution where it was. Under the largest-coefficient rule the run comes back to its starting
    // basis.
    const auto beale = modelText({"max z = 0.75x1 - 20x2 + 0.5x3 - 6x4", "when", "0.25x1 - 8x2 - x3 + 9x4 <= 0",
                                  "0.5x1 - 12x2 - 0.5x3 + 3x4 <= 0", "x3 <= 1"});
    const auto redundant = modelText({"max z = x1 + 2x2", "when", "x1 + x2 = 2", "2x1 + 2x2 = 4", "x1 <= 3"});
    const struct {
        const char* name;
        std::string text;
        Method method;
        bool bland;
        int page;
        const char* sentence;
    } cases[] = {
        {"unbounded", modelText({"max z = x1 + x2", "when", "x1 - x2 <= 1", "x1 >= 0"}), Method::BigM, false, -1,
         "X2的检验数1是正数，但X2列中没有正数，θ无法计算"},
        {"infeasible by phase I", modelText({"max z = x1 + x2", "when", "x1 + x2 <= 1", "x1 + x2 >= 3"}),
         Method::TwoPhase, false, -1, "w的最大值是-2，小于0：人工变量不能全部为0，原问题无可行解。"},
        {"infeasible by Big-M", modelText({"max z = x1 + 0x2", "when", "x2 >= 2", "x2 <= 1", "x1 - x2 >= 0"}),
         Method::BigM, false, -1, "检验数中已没有正的M项，但人工变量仍在基中且大于0（A6 = 1）"},
        {"multiple optima", modelText({"max z = 2x1 + 4x2", "when", "x1 + 2x2 <= 8", "x1 <= 4"}), Method::BigM, false,
         -1, "非基变量X1的检验数为0，它进基可以得到另一个目标函数值相同的解"},
        {"cycling", beale, Method::TwoPhase, false, -1, "这张表的基与单纯形表0相同"},
        {"degenerate pivot", beale, Method::TwoPhase, false, 0, "θ = 0：这是一次退化的换基"},
        {"Bland's rule", beale, Method::TwoPhase, true, 0, "按Bland规则，取检验数为正的变量中下标最小的X1（检验数3/4）进基。"},
        {"redundant row", redundant, Method::TwoPhase, false, 1, "第2行在非人工变量列中全为0：这一行是多余的方程"},
        {"tied ratios", redundant, Method::TwoPhase, false, 0, "第1行和第2行的θ同为最小值2，取最上面的第1行"},
        {"tied columns", redundant, Method::TwoPhase, false, 0, "（X1、X2并列最大，取最左边的一列）"},
        {"two-decimal start not feasible", kDiet, Method::Hundredths, false, 0,
         "第1、2行不是“<=”约束，这些列不构成可行的初始基"},
        {"two-decimal run without a pivot row", modelText({"max z = x1 + x2", "when", "x1 - x2 <= 1", "x1 >= 0"}),
         Method::Hundredths, false, -1, "Cj-Zj行中最大的正数是X2列的1，但该列没有可取的主元行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = c.method == Method::Hundredths ? hundredths(c.text) : exactRun(c.text, c.method, c.bland);
        const auto pages = narrate(record);
        // One page per tableau is a rule of narrate, and it must hold before a page is picked by
        // index below.
        ASSERT_EQ(pages.size(), record.tableaux.size());
        // The sign is tested before the cast, because -1 as a size_t would be a huge index.
        const std::string& page = c.page < 0 ? pages.back() : pages[static_cast<std::size_t>(c.page)];
        EXPECT_NE(page.find(c.sentence), std::string::npos) << page;
    }
}

TEST(Narration, RejectedModelHasNoPages) {
    // The relation <== is not accepted, so the record has no tableau to explain and the result is
    // empty.
    EXPECT_TRUE(narrate(hundredths(modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <== 8"}))).empty());
}

}  // namespace
