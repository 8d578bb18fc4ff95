// Practice on the tree: the branching variable and each node's fate, judged with their reasons.
#include <gtest/gtest.h>

#include "integer/branch_bound.h"
#include "practice/integer_practice.h"

using namespace orv;
using namespace orv::integer;
using namespace orv::practice;

namespace {

// At the root the first two rows give x1 = 630/131 = 4 + 106/131 and x2 = 238/131 = 1 + 107/131,
// so the fractions are close and x2 wins narrowly. x3 is left out of the int list on purpose for
// the judge: it takes a fractional bound but must not be branched on.
IntegerRun treeRun() {
    const std::string text =
        "max z = 40x1 + 90x2 + 0x3\r\nwhen\r\n9x1 + 7x2 <= 56\r\n7x1 + 20x2 <= 70\r\nx3 <= 0.5\r\nint\r\nx1\r\nx2\r\n";
    SilentMessageSink sink;
    return branchAndBound(*checkIntegerModel(text, sink).model, BranchBoundOptions{});
}

}  // namespace

TEST(TreePractice, BranchVariable) {
    const IntegerRun run = treeRun();
    struct Case {
        int node;
        int position;
        bool right;
        const char* reason;
    };
    // Node 1 has x2 <= 1, so x2 = 1 and x1 = 49/9 is left to branch on. Node 2 adds x1 <= 5 and is
    // integer with z = 290.
    const Case cases[] = {
        {0, 2, true, "对：x2=238/131的小数部分107/131最大，分支为x2 <= 1和x2 >= 2。"},
        {0, 1, false, "x1的小数部分106/131小于x2的小数部分107/131；按小数部分最大的整数变量分支（相同时取下标小的），这里是x2。"},
        {0, 3, false, "x3不是整数变量，不对它分支；按小数部分最大的整数变量分支（相同时取下标小的），这里是x2。"},
        {1, 2, false, "x2=1已经是整数，不需要分支；按小数部分最大的整数变量分支（相同时取下标小的），这里是x1。"},
        {2, 1, false, "结点2不分支：整数解（新的最好解）。"},
    };
    for (const Case& c : cases) {
        const TreeVerdict verdict = judgeBranchVariable(run, c.node, c.position);
        EXPECT_EQ(verdict.right, c.right) << c.node << " " << c.position;
        EXPECT_EQ(verdict.reason, c.reason) << c.node << " " << c.position;
    }
}

TEST(TreePractice, NodeFate) {
    const IntegerRun run = treeRun();
    // Node 3 has x1 >= 6, so x2 <= 2/7 and z is about 265.7, below 290.
    const TreeVerdict pruned = judgeNodeFate(run, 3, NodeFate::Pruned);
    EXPECT_TRUE(pruned.right);
    EXPECT_NE(pruned.reason.find("不大于当前最好的整数解z=290"), std::string::npos);
    const TreeVerdict wrong = judgeNodeFate(run, 3, NodeFate::Branched);
    EXPECT_FALSE(wrong.right);
    // rfind from position 0 that returns 0 means the reason starts with this text.
    EXPECT_EQ(wrong.reason.rfind("不是“分支”，而是“剪枝”。", 0), 0u);
    EXPECT_FALSE(judgeNodeFate(run, 8, NodeFate::Pruned).right);
    EXPECT_TRUE(judgeNodeFate(run, 8, NodeFate::Infeasible).right);
    // The tree has no node 42, and a fate proposed for it is judged wrong.
    EXPECT_FALSE(judgeNodeFate(run, 42, NodeFate::Infeasible).right);
}
