/*
 * Steps a student through a finished branch-and-bound run, asking about its nodes in the order the
 * run stores them and judging each answer against the recorded result. The state is one node index
 * plus the question now open: a node goes from being picked to its fate and, if it branched, to
 * its variable, and then the index moves on. Right answers go through advance() and undo()
 * reverses that path, so the two must stay mirror images. Verdicts, hints and the tree view read
 * this state and the run, and nothing here solves a relaxation again.
 */
#include "practice/branch_bound_practice.h"

#include "common/numbers.h"
#include "exact/exact_number.h"
#include "integer/integer_explain.h"

namespace orv::practice {
namespace {

using exact::Rational;
using integer::BranchNode;
using integer::NodeFate;
using integer::NodeShown;

// Text that does not parse as a fraction counts as 0, so it also has a fractional part of 0 and is
// treated as a whole number.
Rational valueOf(const std::string& text) { return exact::fractionOf(text).value_or(Rational(0)); }

Rational floorOf(const Rational& v) {
    mpz_class floor;
    // fdiv rounds towards minus infinity, which keeps every fractional part in [0, 1). For -7/2
    // the floor is -4 and the part 1/2; truncation would give -3 and -1/2, and the comparison of
    // parts would go wrong.
    mpz_fdiv_q(floor.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return Rational(floor);
}

Rational fractionalPart(const std::string& text) { return valueOf(text) - floorOf(valueOf(text)); }

std::string nodeName(int id) { return "结点" + integerText(id); }

// A waiting node by its parent and its row ("结点1分出的x1 >= 6"): its own number is the order in
// which the method solves it, which would tell how many nodes come before it.
std::string waitingName(const BranchNode& node) {
    // A negative parent marks the root, which has no parent number or row to be named by.
    return node.parent < 0 ? std::string("松弛问题") : nodeName(node.parent) + "分出的" + node.branch;
}

// The first integer variable with a fractional value, as "x2=7/2"; empty when there is none.
std::string fractionalValue(const integer::IntegerModel& model, const BranchNode& node) {
    // The second bound keeps the loop inside the node's values when it holds fewer of them than
    // the model has variables. Positions count from 1, the vectors from 0.
    for (int p = 1; p <= model.variables && static_cast<std::size_t>(p) <= node.values.size(); ++p) {
        const std::string& value = node.values[static_cast<std::size_t>(p - 1)];
        if (model.isInteger(p) && sgn(fractionalPart(value)) != 0) return model.names[static_cast<std::size_t>(p - 1)] + "=" + value;
    }
    return {};
}

}  // namespace

std::string fateCaption(NodeFate fate) {
    switch (fate) {
        case NodeFate::Branched: return "分支";
        case NodeFate::Integer: return "整数解";
        case NodeFate::Pruned: return "剪枝";
        case NodeFate::Infeasible: return "无可行解";
        case NodeFate::Unbounded: return "松弛问题无界";
    }
    return {};
}

BranchBoundPractice::BranchBoundPractice(std::shared_ptr<const integer::IntegerRun> run) : run_(std::move(run)) {
    // Otherwise the defaults stand: node 0 with its fate asked. The root is therefore never
    // picked, as there is nothing to choose between.
    if (run_->nodes.empty()) question_ = Question::Done;
}

int BranchBoundPractice::askedNode() const {
    return question_ == Question::Fate || question_ == Question::Variable ? current_ : -1;
}

std::string BranchBoundPractice::prompt() const {
    switch (question_) {
        case Question::NextNode: return "选下一个要解的结点：点击它的方框。";
        case Question::Fate: return nodeName(current_) + "的结局是什么？";
        case Question::Variable: return nodeName(current_) + "对哪个变量分支？";
        case Question::Done: break;
    }
    return endText();
}

// Counts a right answer and moves to the next question. For a root that branches into two leaves
// the order is fate 0, variable 0, pick 1, fate 1, pick 2, fate 2, done: six right answers.
// Callers finish the text about the present node first, because current_ may change here.
void BranchBoundPractice::advance() {
    ++right_;
    hintLevel_ = 0;
    if (question_ == Question::NextNode) {
        question_ = Question::Fate;
        return;
    }
    if (question_ == Question::Fate && node(current_).fate == NodeFate::Branched) {
        question_ = Question::Variable;
        return;
    }
    ++current_;
    // At the end current_ equals the number of nodes and is no longer a valid index, so code that
    // calls node(current_) has to rule out Done first.
    question_ = current_ < static_cast<int>(run_->nodes.size()) ? Question::NextNode : Question::Done;
}

bool BranchBoundPractice::undo() {
    // The hints start again from the rule, even when there is no earlier question to go back to.
    hintLevel_ = 0;
    switch (question_) {
        case Question::Fate:
            if (current_ == 0) return false;
            question_ = Question::NextNode;
            break;
        case Question::Variable: question_ = Question::Fate; break;
        case Question::NextNode:
        case Question::Done:
            --current_;
            // The last question asked of the previous node depends on its fate: a branched node
            // ended with its variable, another node with its fate.
            question_ = node(current_).fate == NodeFate::Branched ? Question::Variable : Question::Fate;
            break;
    }
    // Only right answers are taken back. Wrong ones stay in the count, so undoing does not improve
    // the student's score.
    --right_;
    return true;
}

Judgement BranchBoundPractice::wrong(std::string text) {
    ++wrong_;
    return {false, std::move(text)};
}

// The text has no closing full stop; pickNode() and hint() add it.
std::string BranchBoundPractice::orderRule() const {
    return run_->bestBound ? "最好界优先：先解父结点的松弛问题最优值最好的等待结点（相同时取先分出的）"
                           : "深度优先：先解最近一次分支得到的“≤”子结点；一支走到底后，再回到最近分出而还没有解的结点";
}

// Works out what each node may reveal from current_ and question_ alone, so it needs no update
// after an answer or an undo. Nodes before current_ show whole, and current_ shows more with each
// question.
std::vector<NodeShown> BranchBoundPractice::shown() const {
    const int n = static_cast<int>(run_->nodes.size());
    std::vector<NodeShown> shown(static_cast<std::size_t>(n), NodeShown::Hidden);
    for (int i = 0; i < n; ++i) {
        NodeShown& s = shown[static_cast<std::size_t>(i)];
        const int parent = node(i).parent;
        if (i < current_ || question_ == Question::Done) {
            s = NodeShown::Whole;
        } else if (i == current_) {
            s = question_ == Question::NextNode ? NodeShown::Waiting
                : question_ == Question::Fate   ? NodeShown::Solved
                                                : NodeShown::Fate;
        } else if (parent >= 0 && parent < current_) {
            // A later node is on the tree once its parent is finished. Children of current_ itself
            // stay hidden, since showing them would give away that it branches.
            s = NodeShown::Waiting;
        }
    }
    return shown;
}

Judgement BranchBoundPractice::pickNode(int id) {
    // An answer to a question that is not open gets the prompt back and is not counted as wrong.
    // nameFate() and nameVariable() do the same.
    if (question_ != Question::NextNode) return {false, prompt()};
    const std::vector<NodeShown> now = shown();
    if (id < 0 || id >= static_cast<int>(now.size()) || now[static_cast<std::size_t>(id)] == NodeShown::Hidden) {
        return wrong("这个结点还不在树上。");
    }
    if (now[static_cast<std::size_t>(id)] != NodeShown::Waiting) return wrong(nodeName(id) + "已经解过了。");
    // Several nodes can be waiting at once, but only the one the run solved next is accepted, and
    // the verdict explains the order without naming that node.
    if (id != current_) return wrong("这个结点现在还不解。" + orderRule() + "。");
    advance();
    return {true, "对：下一个解" + nodeName(id) + "，它的松弛问题的解写在方框里（点击方框可看它的单纯形表）。" + prompt()};
}

Judgement BranchBoundPractice::nameFate(NodeFate fate) {
    if (question_ != Question::Fate) return {false, prompt()};
    const BranchNode& n = node(current_);
    const std::string name = nodeName(n.id);
    const std::string incumbent = n.incumbentBefore;
    const std::string better = run_->model.maximise ? "大" : "小";
    // An empty z means the node has no optimum of its own, so the messages below must not quote
    // one.
    const bool solved = !n.z.empty();
    if (fate == n.fate) {
        std::string text;
        if (fate == NodeFate::Branched) {
            text = "对：" + name + "的解中有整数变量取小数值，" +
                   (incumbent.empty() ? "还没有找到整数解可以比较"
                                      : "而且z=" + n.z + "比已找到的最好整数解z=" + incumbent + "更" + better) +
                   "，要分支。";
        } else {
            text = "对：" + integer::nodeNarration(*run_, n);
        }
        // The verdict is built before this call and the next prompt added after it, so each speaks
        // of the right node. The reference n stays valid because it points into the run, which
        // does not change.
        advance();
        if (question_ != Question::Done) text += prompt();
        return {true, text};
    }
    // From here the named fate differs from the node's own, so each case only has to tell the
    // other four fates apart.
    switch (fate) {
        case NodeFate::Branched:
            if (n.fate == NodeFate::Integer) return wrong(name + "的解中整数变量都已取整数值，不能再分支。");
            if (n.fate == NodeFate::Pruned) {
                // A node cut off by its parent's bound has no optimum of its own to compare.
                const std::string value = solved ? "它的最优值z=" + n.z + "不比" : "它父结点的界不比";
                return wrong(name + "不必再分支：" + value + "已找到的最好整数解z=" + incumbent + "更" + better +
                             "，这一支里不会有更好的整数解。");
            }
            return wrong(name + "的松弛问题没有最优解，没有可以分支的小数值。");
        case NodeFate::Integer:
            if (solved) return wrong(name + "的解中" + fractionalValue(run_->model, n) + "不是整数。");
            return wrong(name + "的松弛问题没有最优解，也就没有整数的最优解。");
        case NodeFate::Pruned:
            if (n.fate == NodeFate::Integer) return wrong("不算剪枝：" + name + "的整数变量都已取整数值。");
            if (!solved) return wrong(name + "的松弛问题没有最优解，谈不上与最好整数解比较。");
            if (incumbent.empty()) return wrong("还没有找到整数解，没有可以比较的界，不能剪去" + name + "。");
            // What is left here is a branched node with an optimum and an incumbent: its value is
            // better than the incumbent, so the branch cannot be cut off.
            return wrong(name + "的最优值z=" + n.z + "比已找到的最好整数解z=" + incumbent + "更" + better + "，不能剪去。");
        case NodeFate::Infeasible:
            if (solved) return wrong(name + "的松弛问题有最优解z=" + n.z + "。");
            return wrong(name + "的松弛问题有可行解。");
        case NodeFate::Unbounded:
            if (solved) return wrong(name + "的松弛问题有最优解z=" + n.z + "，不是无界。");
            return wrong(name + "的松弛问题不是无界：看看它的最后一张单纯形表是怎样结束的。");
    }
    return wrong({});
}

Judgement BranchBoundPractice::nameVariable(int position) {
    if (question_ != Question::Variable) return {false, prompt()};
    const BranchNode& n = node(current_);
    const integer::IntegerModel& model = run_->model;
    if (position < 1 || position > model.variables) return wrong("没有这个变量。");
    const auto p = static_cast<std::size_t>(position - 1);
    const std::string& name = model.names[p];
    const std::string& value = n.values[p];
    if (position == n.branchVariable) {
        const Rational down = floorOf(valueOf(value));
        // With x1=7/2 the floor is 3 and the part 1/2, so the text names the rows x1 <= 3 and x1
        // >= 4.
        std::string text = "对：" + name + "=" + value + "的小数部分" + exact::fractionText(fractionalPart(value)) + "最大，分支为" +
                           name + " <= " + exact::fractionText(down) + "和" + name + " >= " + exact::fractionText(down + 1);
        if (n.children.size() == 2) text += "，得到两个子结点";
        text += "。";
        advance();
        return {true, text + prompt()};
    }
    if (!model.isInteger(position)) return wrong(name + "不是整数变量，不对它分支。");
    const Rational part = fractionalPart(value);
    if (sgn(part) == 0) return wrong(name + "=" + value + "已经是整数，不需要对它分支。");
    // The branching variable holds the largest part, the one with the smallest index on a tie.
    // With x1=7/2 and x2=5/2 both parts are 1/2 and x1 branches, so naming x2 gets the tie
    // message; x2=9/4 has only 1/4 and gets the one after it.
    const Rational best = fractionalPart(n.values[static_cast<std::size_t>(n.branchVariable - 1)]);
    // The fractional parts are the student's to compare: the verdict says which rule the choice
    // breaks, not the numbers.
    if (part == best) return wrong(name + "的小数部分与一个下标更小的变量相同：小数部分相同时取下标小的。");
    return wrong(name + "的小数部分不是最大的：按小数部分最大的整数变量分支。");
}

std::string BranchBoundPractice::hint() {
    // This has to come before node(current_), whose index is past the end once the practice is
    // done.
    if (question_ == Question::Done) return endText();
    // The first request for a question gives the rule, the second and later ones the answer. A
    // wrong answer does not reset the level; advance() and undo() do.
    const bool answer = ++hintLevel_ > 1;
    const BranchNode& n = node(current_);
    switch (question_) {
        case Question::NextNode: return answer ? "下一个解" + waitingName(n) + "。" : orderRule() + "。";
        case Question::Fate:
            return answer ? nodeName(current_) + "的结局是“" + fateCaption(n.fate) + "”。"
                          : "先看松弛问题有没有最优解；有的话，看整数变量是否都取整数值，再与已找到的最好整数解比较。";
        case Question::Variable:
            return answer ? "对" + run_->model.names[static_cast<std::size_t>(n.branchVariable - 1)] + "分支。"
                          : "在取小数值的整数变量中，选小数部分最大的（相同时取下标小的）。";
        case Question::Done: break;
    }
    return {};
}

std::string BranchBoundPractice::endText() const {
    std::string text = "练习完成：回答了" + integerText(right_ + wrong_) + "次，答错" + integerText(wrong_) + "次。";
    text += integer::integerOutcomeWords(*run_);
    // The node and its z are added only for an optimal outcome with an incumbent; other outcomes
    // have just the words for the result.
    if (run_->incumbent >= 0 && run_->outcome == Outcome::Optimal) {
        text += "，在" + nodeName(run_->incumbent) + "，z = " + run_->z;
    }
    return text + "。";
}

}  // namespace orv::practice
