// Practice on the branch-and-bound tree, one answer at a time: the student picks the node the
// method solves next (its relaxation's optimum then shows on its box), names its fate (分支,
// 整数解, 剪枝, 无可行解, 松弛问题无界) and, for a node that branches, the variable. The nodes come
// in the method's own order, so the incumbent a verdict compares with is always one the student
// has found; nothing the student has not reached is shown or said. A waiting node has no number
// yet (a node's number is the order it is solved in, which would tell how big the branches before
// it are): the pages and the words name it by its parent and its row.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "integer/integer_run.h"
#include "practice/judgement.h"

namespace orv::practice {

// The fates in the order a front end offers them, and their captions.
inline constexpr std::array<integer::NodeFate, 5> kNodeFates{integer::NodeFate::Branched, integer::NodeFate::Integer,
                                                             integer::NodeFate::Pruned, integer::NodeFate::Infeasible,
                                                             integer::NodeFate::Unbounded};
std::string fateCaption(integer::NodeFate fate);

class BranchBoundPractice {
public:
    enum class Question {
        NextNode,  // which waiting node is solved next (a click on its box)
        Fate,      // the fate of askedNode()
        Variable,  // the variable askedNode() branches on
        Done,
    };

    // `run` is a branch-and-bound run with at least its root.
    explicit BranchBoundPractice(std::shared_ptr<const integer::IntegerRun> run);

    const integer::IntegerRun& run() const { return *run_; }
    Question question() const { return question_; }
    // The node the fate or the variable is asked of; -1 while the next node is to be picked (its
    // number is the answer) and at the end.
    int askedNode() const;
    bool finished() const { return question_ == Question::Done; }
    // What is asked now: "选下一个要解的结点：点击它的方框。", "结点3的结局是什么？", ...
    std::string prompt() const;

    Judgement pickNode(int node);
    Judgement nameFate(integer::NodeFate fate);
    // `position` is the variable's position, 1 for x1.
    Judgement nameVariable(int position);
    // The hint to the question asked: first the rule, then the answer.
    std::string hint();
    // Back to the question before the last right answer; false at the start.
    bool undo();

    // What the tree page shows of each node, in node order.
    std::vector<integer::NodeShown> shown() const;
    int rightAnswers() const { return right_; }
    int wrongAnswers() const { return wrong_; }
    // "练习完成：回答了9次，答错2次。整数最优解在结点6，z = 340。"
    std::string endText() const;

private:
    const integer::BranchNode& node(int id) const { return run_->nodes[static_cast<std::size_t>(id)]; }
    void advance();
    Judgement wrong(std::string text);
    std::string orderRule() const;

    std::shared_ptr<const integer::IntegerRun> run_;
    int current_ = 0;  // the node being worked on, in the method's order
    Question question_ = Question::Fate;
    int right_ = 0;
    int wrong_ = 0;
    int hintLevel_ = 0;
};

}  // namespace orv::practice
