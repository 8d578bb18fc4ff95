/*
 * Judges a student's answers about a finished branch-and-bound tree, one function for the
 * branching variable and one for a node's fate. Both look the node up by number first, then
 * compare the answer with what the run recorded, and return a verdict carrying a Chinese reason.
 * The run is read and not changed, and no state is kept between calls.
 */
#include "practice/integer_practice.h"

#include "common/numbers.h"
#include "exact/exact_number.h"
#include "integer/integer_explain.h"

namespace orv::practice {
namespace {

using exact::Rational;
using namespace orv::integer;

// Takes the floor towards minus infinity, so the part lies in [0, 1) for negative values too: 7/2
// gives 1/2, and -7/3 has floor -3 and gives 2/3. Text that does not read as a fraction counts as
// 0.
Rational fractionalPart(const std::string& text) {
    const Rational v = exact::fractionOf(text).value_or(Rational(0));
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return v - Rational(floor);
}

const BranchNode* nodeOf(const IntegerRun& run, int node) {
    // The sign is tested before the cast, since -1 as an unsigned index would become huge.
    if (node < 0 || node >= static_cast<int>(run.nodes.size())) return nullptr;
    return &run.nodes[static_cast<std::size_t>(node)];
}

std::string fatePhrase(NodeFate fate) {
    switch (fate) {
        case NodeFate::Branched: return "分支";
        case NodeFate::Integer: return "得到整数解";
        case NodeFate::Pruned: return "剪枝";
        case NodeFate::Infeasible: return "无可行解";
        case NodeFate::Unbounded: return "松弛问题无界";
    }
    return {};
}

}  // namespace

TreeVerdict judgeBranchVariable(const IntegerRun& run, int node, int position) {
    const BranchNode* n = nodeOf(run, node);
    if (!n) return {false, "没有这个结点。"};
    const IntegerModel& model = run.model;
    // branchVariable is used as an index below, so a node that did not branch must leave here.
    if (n->fate != NodeFate::Branched) {
        return {false, "结点" + integerText(node) + "不分支：" + fateWords(*n) + "。"};
    }
    if (position < 1 || position > model.variables) return {false, "没有这个变量。"};
    const auto p = static_cast<std::size_t>(position - 1);
    const std::string& name = model.names[p];
    const std::string& chosenName = model.names[static_cast<std::size_t>(n->branchVariable - 1)];
    const std::string rule = "按小数部分最大的整数变量分支（相同时取下标小的）";
    if (!model.isInteger(position)) return {false, name + "不是整数变量，不对它分支；" + rule + "，这里是" + chosenName + "。"};
    const Rational part = fractionalPart(n->values[p]);
    if (sgn(part) == 0) return {false, name + "=" + n->values[p] + "已经是整数，不需要分支；" + rule + "，这里是" + chosenName + "。"};
    const std::string chosenPart = exact::fractionText(fractionalPart(n->values[static_cast<std::size_t>(n->branchVariable - 1)]));
    if (position == n->branchVariable) {
        // Value minus part is the floor: 7/2 with part 1/2 gives the branches <= 3 and >= 4.
        return {true, "对：" + name + "=" + n->values[p] + "的小数部分" + chosenPart + "最大，分支为" + name + " <= " +
                          exact::fractionText(exact::fractionOf(n->values[p]).value_or(0) - part) + "和" + name + " >= " +
                          exact::fractionText(exact::fractionOf(n->values[p]).value_or(0) - part + 1) + "。"};
    }
    // Ties go to the smallest index, so an earlier variable that was not chosen has a strictly
    // smaller part, while a later one may be equal and is called "not larger".
    return {false, name + "的小数部分" + exact::fractionText(part) + (position < n->branchVariable ? "小于" : "不大于") + chosenName +
                       "的小数部分" + chosenPart + "；" + rule + "，这里是" + chosenName + "。"};
}

TreeVerdict judgeNodeFate(const IntegerRun& run, int node, NodeFate fate) {
    const BranchNode* n = nodeOf(run, node);
    if (!n) return {false, "没有这个结点。"};
    const std::string why = nodeNarration(run, *n);
    if (fate == n->fate) return {true, "对：" + why};
    return {false, "不是“" + fatePhrase(fate) + "”，而是“" + fatePhrase(n->fate) + "”。" + why};
}

}  // namespace orv::practice
