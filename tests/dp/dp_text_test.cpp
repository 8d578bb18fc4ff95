// The words of a run: a row told with its numbers (ties, a single choice, the last stage), the
// cells as the tables write them, the equations with the problem's data, the trace and the summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dp/dp_method.h"
#include "dp/dp_text.h"
#include "dp_examples.h"

namespace orv::dp {
namespace {

DpRun solved(const std::string& text) { return solveDp(*parseDp(text).model); }

TEST(DpText, RowsAreToldWithTheirNumbers) {
    const DpRun allocate = solved(test::kAllocate);
    // k counts stages from 1 while r counts rows from 0. In stages 2 and 3 of this allocation row
    // r is also the state r.
    const auto row = [&](int k, std::size_t r) { return rowWords(allocate, k, allocate.stage(k).rows[r]); };
    // Each sum is the activity's own return plus f3 of the units left: x2 = 1 leaves 3 units and
    // adds f3(3) = 11, x2 = 2 leaves 2 and adds 6.
    EXPECT_EQ(row(2, 4), "s2 = 4 时，x2 = 1 得 5 + 11 = 16，x2 = 2 得 10 + 6 = 16，同为最大，f2(4) = 16，x2* = 1或2。");
    EXPECT_EQ(row(2, 3), "s2 = 3 时，x2 = 2 得 10 + 4 = 14 最大，f2(3) = 14，x2* = 2。");
    EXPECT_EQ(row(2, 0), "s2 = 0 时只能取 x2 = 0，得 0 + 0 = 0，f2(0) = 0，x2* = 0。");
    // On the last stage f4 = 0: a cell is the return alone.
    EXPECT_EQ(row(3, 3), "s3 = 3 时只能取 x3 = 3，得 11，f3(3) = 11，x3* = 3。");
    const DpRun route = solved(test::kRoute);
    EXPECT_EQ(rowWords(route, 3, route.stage(3).rows[2]), "s3 = C3 时，x3 = D2 得 3 + 6 = 9 最小，f3(C3) = 9，x3* = D2。");
}

TEST(DpText, CellsAndEquationsCarryTheData) {
    const DpRun route = solved("route\nA -> B -2\nA -> C 1\nB -> D -3\nC -> D 4\n");
    const DpRow& start = route.stage(1).rows.front();
    // A negative second term is put in brackets so that no two signs meet. The first cell of A's
    // row is the arc to B: -2 plus f2(B) = -3.
    EXPECT_EQ(cellText(route, 1, *start.cellOf(start.cells.front().decision)), "-2+(-3)=-5");
    EXPECT_EQ(cellSumText(route, 1, *start.cellOf(start.cells.front().decision)), "-2+(-3)");
    EXPECT_EQ(cellText(route, 2, route.stage(2).rows.front().cells.front()), "-3");
    EXPECT_EQ(stageEquation(route.model, 2), "f2(s2) = min{ d(s2, x2) + f3(x2) }");
    const DpRun knapsack = solved(test::kKnapsack);
    EXPECT_EQ(stageEquation(knapsack.model, 2), "f2(s2) = max{ 5x2 + f3(s2 - 4x2) }");
    const DpRun production = solved(test::kProduction);
    // The 3 taken from the stock is period 2's demand, while the 3 in c2 is the setup cost. That
    // cost is due only when something is produced, hence the condition x2 > 0.
    EXPECT_EQ(stageEquation(production.model, 2),
              "f2(s2) = min{ c2(x2) + (1/2)s3 + f3(s3) }，s3 = s2 + x2 - 3，c2(x2) = 3 + x2（x2 > 0）");
    EXPECT_EQ(cellMeaning(production.model, 4), "格中为 v4（f5 = 0）；各行的最小者为 f4(s4)，取到它的决策为 x4*。");
    EXPECT_EQ(definitions(route.model).front(), "阶段：从起点A到终点D的路线分为2个阶段，k = 1, 2，每个阶段走一段弧。");
    EXPECT_EQ(definitions(production.model)[4],
              "阶段指标：v_k(s_k, x_k) = c(x_k) + h s_{k+1}，c(0) = 0，c(x) = 3 + x（x > 0，生产准备费加生产费），h = 1/2（单位存储费）。");
}

TEST(DpText, TheTraceAndTheSummaryNameEveryOptimalPolicy) {
    const DpRun allocate = solved(test::kAllocate);
    // The first line follows the first of the tied decisions, and the list then holds both
    // branches. x1 = 0 gives 0 + f2(5) = 21, and x1 = 2 gives 7 + f2(3) = 7 + 14 = 21. Lines end
    // in \n here but in \r\n in the summary.
    EXPECT_EQ(traceWords(allocate),
              "由 s1 = 5 起顺序追踪，每一阶段取表中的 x_k*：x1* = 0，s2 = 5；x2* = 2，s3 = 3；x3* = 3，s4 = 0。\n"
              "有的阶段 x_k* 不止一个，分支追踪，共有2个最优策略，最优值都是 f1(5) = 21：\n"
              "（1）(x1, x2, x3) = (0, 2, 3)\n"
              "（2）(x1, x2, x3) = (2, 2, 1)");
    EXPECT_EQ(dpSummary(allocate),
              "问题性质：资源分配问题，求最大（动态规划，逆序解法）\r\n阶段数：3\r\n最优值：f1(5) = 21\r\n"
              "最优策略：(x1, x2, x3) = (0, 2, 3)\r\n另有最优策略：(x1, x2, x3) = (2, 2, 1)\r\n");
    const DpRun production = solved(test::kProduction);
    // Producing 5 and 6 costs 8 + 9 = 17 and storage adds 7/2, which makes 41/2. The decimal
    // follows because the value is not whole.
    EXPECT_EQ(dpSummary(production),
              "问题性质：生产与存储问题，求最小（动态规划，逆序解法）\r\n阶段数：4\r\n最优值：f1(0) = 41/2 ≈ 20.5\r\n"
              "最优策略：(x1, x2, x3, x4) = (5, 0, 6, 0)\r\n");
    // This text parses without a fault; that 3 units cannot go to an activity taking at most 1
    // shows only in solving.
    const DpRun none = solved("allocate 3\n1: 0 1\n");
    EXPECT_EQ(dpSummary(none), "问题性质：资源分配问题，求最大（动态规划，逆序解法）\r\n阶段数：1\r\n最优值：无可行策略\r\n"
                               "原因：各活动最多能分得的单位数之和是1，少于要分完的3个单位，没有可行的分配。\r\n");
    EXPECT_EQ(traceWords(solved(test::kRoute)).substr(traceWords(solved(test::kRoute)).find('\n') + 1),
              "最优策略 A→B1→C2→D1→E2→F2→G，最短路长 f1(A) = 18。");
}

// Routes are counted by 条: seven layers of two vertices, every arc of length 1, give 128 routes,
// of which the summary lists the first 100.
TEST(DpText, TheSummaryCountsRoutesByTheirOwnWord) {
    std::string text = "route\n";
    const std::string layers = "ABCDEFGHI";
    for (std::size_t l = 0; l + 1 < layers.size(); ++l) {
        // The first and last layers have one vertex, as a route may have only one start and one
        // end.
        const auto names = [&](std::size_t at) {
            return at == 0 || at + 1 == layers.size() ? std::vector<std::string>{std::string(1, layers[at])}
                                                      : std::vector<std::string>{layers[at] + std::string("1"), layers[at] + std::string("2")};
        };
        for (const std::string& from : names(l)) {
            for (const std::string& to : names(l + 1)) text += from + " -> " + to + " 1\n";
        }
    }
    const std::string summary = dpSummary(solved(text));
    // The last free choice varies fastest, so the second route differs from the first only at H.
    EXPECT_NE(summary.find("\r\n最优路线：A→B1→C1→D1→E1→F1→G1→H1→I\r\n另有最优路线：A→B1→C1→D1→E1→F1→G1→H2→I\r\n"), std::string::npos);
    EXPECT_TRUE(summary.ends_with("\r\n最优路线条数：128（列出前100条）\r\n")) << summary.substr(summary.size() - 80);
}

}  // namespace
}  // namespace orv::dp
