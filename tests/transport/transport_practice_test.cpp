/*
 * Solves small tables and then puts a learner's answers to the recorded run: which cell should
 * enter at a check step, and which cells form its loop. The judging functions take the run and a
 * step index, and the exact words of their reasons are compared. The indexes rely on the order of
 * steps: a start, then check and loop in turn, then the closing step.
 */
#include <gtest/gtest.h>

#include "transport/transport_practice.h"
#include "transport_grid.h"

namespace {

using namespace orv::transport;

const char* const kExample = "min\r\n3 11 3 10 | 7\r\n1 9 2 8 | 4\r\n7 4 10 5 | 9\r\n3 6 5 6\r\n";

TEST(TransportPractice, EnteringCellJudgedWithItsReason) {
    // North-west start, second check: σ24 = -3 is the most negative.
    const TransportRun run = solveTransport(transport_test::modelOf(kExample), {StartMethod::NorthWest});
    // Index 5 is the check after two adjustments. The cells give the right answer, a negative
    // number that is not the least, a positive number, and a cell of the plan.
    const struct {
        Cell cell;
        bool right;
        const char* reason;
    } cases[] = {
        {{1, 3}, true, "对。σ24=-3是最小的负检验数，(A2,B4)进基。"},
        {{0, 3}, false, "σ14=-2是负数，但不是最小的；最小的是σ24=-3。"},
        {{2, 0}, false, "σ31=11不是负数，它进基不会降低总运费。应选σ24=-3。"},
        {{0, 0}, false, "(A1,B1)是基格（有调运量），基格的检验数为0，不能进基。"},
    };
    ASSERT_TRUE(hasEntering(run, 5));
    for (const auto& c : cases) {
        const auto verdict = judgeEntering(run, 5, c.cell);
        EXPECT_EQ(verdict.right, c.right) << c.reason;
        EXPECT_EQ(verdict.reason, c.reason);
    }
    // The closing step comes last, so the final check is at size() - 2.
    EXPECT_FALSE(hasEntering(run, run.steps.size() - 2));  // the optimal plan's check numbers
    EXPECT_EQ(judgeEntering(run, run.steps.size() - 2, {0, 1}).reason, "所有检验数都≥0，方案已经最优，没有格要进基。");
}

TEST(TransportPractice, TiedEnteringCellIsRight) {
    // North-west start: σ13 and σ21 are both -1; the run takes (A1,B3), the first by rows.
    const TransportRun run = solveTransport(transport_test::modelOf("min\r\n3 0 2 | 4\r\n4 2 5 | 1\r\n3 1 1"),
                                            {StartMethod::NorthWest});
    // With u = 0 2 and v = 3 0 3, σ13 = 2 - 0 - 3 and σ21 = 4 - 2 - 3 are both -1. The answer
    // judged below is the cell that the run did not take.
    ASSERT_EQ(run.steps[2].loop.front(), (Cell{0, 2}));
    const auto verdict = judgeEntering(run, 1, {1, 0});
    EXPECT_TRUE(verdict.right);
    EXPECT_EQ(verdict.reason, "对。σ21=-1与σ13=-1并列最小，选哪一个都可以；本题按行的顺序取(A1,B3)。");
}

TEST(TransportPractice, LoopJudgedCornerByCorner) {
    const TransportRun run = solveTransport(transport_test::modelOf(kExample), {StartMethod::NorthWest});
    // The loop of (A2,B4) after the second check: (A2,B4) (A2,B3) (A1,B3) (A1,B2) (A3,B2) (A3,B4).
    const struct {
        // May come in any order: the first case starts with the last corner of the loop and is
        // still right, and its reason gives the amounts in loop order.
        std::vector<Cell> corners;
        bool right;
        const char* reason;
    } cases[] = {
        {{{2, 3}, {0, 1}, {1, 3}, {1, 2}, {0, 2}, {2, 1}}, true, "对。−号顶点上的调运量为4，3，6，θ=3，(A1,B2)出基。"},
        {{{1, 2}, {0, 2}, {0, 1}}, false, "闭回路要从进基格(A2,B4)出发，它应是一个顶点。"},
        {{{1, 3}, {1, 0}, {0, 0}, {0, 3}}, false, "(A2,B1)不是基格：除进基格外，闭回路的顶点都必须是基格。"},
        {{{1, 3}, {1, 2}, {0, 2}, {0, 1}, {2, 1}}, false, "A3行上有1个顶点：闭回路在每行、每列上的顶点都恰好是两个。"},
    };
    for (const auto& c : cases) {
        const auto verdict = judgeLoop(run, 5, c.corners);
        EXPECT_EQ(verdict.right, c.right) << c.reason;
        EXPECT_EQ(verdict.reason, c.reason);
    }
}

}  // namespace
