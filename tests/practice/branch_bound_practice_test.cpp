// Practice on the branch-and-bound tree: the nodes in the method's order, each fate and branching
// variable judged against the student's own tree so far, undo, and what the tree shows meanwhile.
#include <gtest/gtest.h>

#include <memory>

#include "integer/branch_bound.h"
#include "practice/branch_bound_practice.h"

using namespace orv;
using namespace orv::integer;
using namespace orv::practice;

namespace {

using Question = BranchBoundPractice::Question;

// The textbook tree: 0 branches on x2; 1 (x2 <= 1) on x1; 2 (x1 <= 5) integer, z = 290; 3 (x1 >= 6)
// pruned; 4 (x2 >= 2) on x1; 5 (x1 <= 4) on x2; 6 (x2 <= 2) integer, z = 340; 7 (x2 >= 3) pruned;
// 8 (x1 >= 5) infeasible.
const std::string kTree = "max z = 40x1 + 90x2\r\nwhen\r\n9x1 + 7x2 <= 56\r\n7x1 + 20x2 <= 70\r\nint\r\nx1\r\nx2\r\n";

std::shared_ptr<const IntegerRun> runOf(const std::string& text, bool bestBound = false) {
    SilentMessageSink sink;
    BranchBoundOptions options;
    options.bestBound = bestBound;
    return std::make_shared<const IntegerRun>(branchAndBound(*checkIntegerModel(text, sink).model, options));
}

// The node the method solves next: the nodes come in order, so it is the first not yet whole.
int nextNode(const BranchBoundPractice& p) {
    const auto shown = p.shown();
    int whole = 0;
    while (whole < static_cast<int>(shown.size()) && shown[static_cast<std::size_t>(whole)] == NodeShown::Whole) ++whole;
    return whole;
}

Judgement answerRight(BranchBoundPractice& p) {
    switch (p.question()) {
        case Question::NextNode: return p.pickNode(nextNode(p));
        case Question::Fate: return p.nameFate(p.run().nodes[static_cast<std::size_t>(p.askedNode())].fate);
        case Question::Variable: return p.nameVariable(p.run().nodes[static_cast<std::size_t>(p.askedNode())].branchVariable);
        case Question::Done: break;
    }
    return {};
}

}  // namespace

TEST(BranchBoundPractice, TheWholeTreeInTheMethodsOrder) {
    BranchBoundPractice p(runOf(kTree));
    EXPECT_EQ(p.prompt(), "结点0的结局是什么？");
    EXPECT_EQ(p.shown(), (std::vector<NodeShown>{NodeShown::Solved, NodeShown::Hidden, NodeShown::Hidden, NodeShown::Hidden,
                                                 NodeShown::Hidden, NodeShown::Hidden, NodeShown::Hidden, NodeShown::Hidden,
                                                 NodeShown::Hidden}));
    int answers = 0;
    while (!p.finished()) {
        ASSERT_TRUE(answerRight(p).right) << p.prompt();
        ++answers;
        if (answers == 2) {
            // The root branched on x2: its children wait, nothing below them is on the tree.
            EXPECT_EQ(p.shown()[0], NodeShown::Whole);
            EXPECT_EQ(p.shown()[1], NodeShown::Waiting);
            EXPECT_EQ(p.shown()[4], NodeShown::Waiting);
            EXPECT_EQ(p.shown()[2], NodeShown::Hidden);
        }
    }
    // 9 fates, 4 variables and 8 picks.
    EXPECT_EQ(answers, 21);
    EXPECT_EQ(p.endText(), "练习完成：回答了21次，答错0次。整数最优解，在结点6，z = 340。");
    while (p.undo()) --answers;
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(p.question(), Question::Fate);
    EXPECT_EQ(p.askedNode(), 0);
}

// Wrong answers, each at its place in the walk: what is wrong, with the numbers the student sees
// or has found, and the state unchanged.
TEST(BranchBoundPractice, WrongAnswersSayWhatIsWrong) {
    struct Case {
        const char* name;
        int rightAnswersBefore;
        std::function<Judgement(BranchBoundPractice&)> answer;
        const char* text;
    };
    const Case cases[] = {
        {"prune the root with no integer point yet", 0, [](auto& p) { return p.nameFate(NodeFate::Pruned); },
         "还没有找到整数解，没有可以比较的界，不能剪去结点0。"},
        {"an integer root", 0, [](auto& p) { return p.nameFate(NodeFate::Integer); }, "结点0的解中x1=630/131不是整数。"},
        {"the smaller fractional part", 1, [](auto& p) { return p.nameVariable(1); },
         "x1的小数部分不是最大的：按小数部分最大的整数变量分支。"},
        {"the >= child first", 2, [](auto& p) { return p.pickNode(4); },
         "这个结点现在还不解。深度优先：先解最近一次分支得到的“≤”子结点；一支走到底后，再回到最近分出而还没有解的结点。"},
        {"a node already solved", 2, [](auto& p) { return p.pickNode(0); }, "结点0已经解过了。"},
        {"a node not yet on the tree", 2, [](auto& p) { return p.pickNode(2); }, "这个结点还不在树上。"},
        {"x2 is already whole at node 1", 4, [](auto& p) { return p.nameVariable(2); }, "x2=1已经是整数，不需要对它分支。"},
        // Node 3 comes after the student found z = 290 at node 2.
        {"branch a node that cannot beat 290", 8, [](auto& p) { return p.nameFate(NodeFate::Branched); },
         "结点3不必再分支：它的最优值z=1860/7不比已找到的最好整数解z=290更大，这一支里不会有更好的整数解。"},
        {"an infeasible node", 20, [](auto& p) { return p.nameFate(NodeFate::Unbounded); },
         "结点8的松弛问题不是无界：看看它的最后一张单纯形表是怎样结束的。"},
        {"prune an infeasible node", 20, [](auto& p) { return p.nameFate(NodeFate::Pruned); },
         "结点8的松弛问题没有最优解，谈不上与最好整数解比较。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BranchBoundPractice p(runOf(kTree));
        for (int k = 0; k < c.rightAnswersBefore; ++k) ASSERT_TRUE(answerRight(p).right);
        const std::string before = p.prompt();
        const Judgement j = c.answer(p);
        EXPECT_FALSE(j.right);
        EXPECT_EQ(j.text, c.text);
        EXPECT_EQ(p.prompt(), before);
        EXPECT_EQ(p.wrongAnswers(), 1);
    }
}

TEST(BranchBoundPractice, HintsGiveTheRuleThenTheAnswer) {
    BranchBoundPractice p(runOf(kTree));
    EXPECT_EQ(p.hint(), "先看松弛问题有没有最优解；有的话，看整数变量是否都取整数值，再与已找到的最好整数解比较。");
    EXPECT_EQ(p.hint(), "结点0的结局是“分支”。");
    ASSERT_TRUE(answerRight(p).right);
    EXPECT_EQ(p.hint(), "在取小数值的整数变量中，选小数部分最大的（相同时取下标小的）。");
    EXPECT_EQ(p.hint(), "对x2分支。");
    ASSERT_TRUE(answerRight(p).right);
    // The waiting node by its parent and row: its number would tell how big the branch before it is.
    EXPECT_EQ(p.hint(), "深度优先：先解最近一次分支得到的“≤”子结点；一支走到底后，再回到最近分出而还没有解的结点。");
    EXPECT_EQ(p.hint(), "下一个解结点0分出的x2 <= 1。");
}

// Best-bound order: the rule a wrong pick is told is the best bound's.
TEST(BranchBoundPractice, BestBoundOrder) {
    BranchBoundPractice p(runOf(kTree, true));
    ASSERT_TRUE(answerRight(p).right);
    ASSERT_TRUE(answerRight(p).right);
    const int next = nextNode(p);
    const int other = p.run().nodes[0].children[0] == next ? p.run().nodes[0].children[1] : p.run().nodes[0].children[0];
    EXPECT_EQ(p.pickNode(other).text, "这个结点现在还不解。最好界优先：先解父结点的松弛问题最优值最好的等待结点（相同时取先分出的）。");
    EXPECT_TRUE(p.pickNode(next).right);
}
