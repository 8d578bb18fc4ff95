/*
 * Words the recorded steps of an integer run in Chinese: a paragraph for a branch-and-bound node
 * or a cut, the equations of added rows, and an indented outline of the tree. Nothing is solved
 * here; values arrive as ready text in the nodes, cuts and records and are pasted in. Children are
 * indexes into run.nodes, while variable positions count from 1, so names are looked up at
 * position - 1.
 */
#include "integer/integer_explain.h"

#include "common/numbers.h"
#include "common/text.h"

namespace orv::integer {
namespace {

std::string pointText(const IntegerModel& model, const std::vector<std::string>& values) {
    std::string text;
    // Stops at the shorter of the two lists, so a value without a name is left out.
    for (std::size_t p = 0; p < values.size() && p < model.names.size(); ++p) {
        if (!text.empty()) text += "，";
        text += model.names[p] + "=" + values[p];
    }
    return text;
}

std::string nodeName(int id) { return "结点" + integerText(id); }

}  // namespace

std::string nodeNarration(const IntegerRun& run, const BranchNode& node) {
    const IntegerModel& model = run.model;
    std::string text = nodeName(node.id) + "：";
    if (node.parent < 0) {
        text += "原问题去掉整数要求，就是它的松弛问题";
        if (model.binaryOnly() || !model.binaryBoundRows().empty()) text += "（0-1变量加上不超过1的约束）";
        text += "。";
    } else {
        text += "在" + nodeName(node.parent) + "的基础上增加约束" + node.branch + "。";
    }
    // Picks the word of the comparison: a pruned bound is "not greater" than the incumbent for max
    // and "not less" for min.
    const bool better = model.maximise;
    // An unsolved node has no z of its own, so this must come before the fates, and the parent's
    // value serves as the bound. An added constraint can only shrink the region: for max, if the
    // parent reached 7 and the incumbent is 8, no child can pass 8.
    if (!node.solved) {
        text += nodeName(node.parent) + "的松弛问题最优值z=" + node.parentBound + "是这一支的界，它不" + std::string(better ? "大" : "小") +
                "于当前最好的整数解z=" + node.incumbentBefore + "，这一支不可能有更好的整数解：这个结点不必求解，剪枝。";
        return text;
    }
    switch (node.fate) {
        case NodeFate::Infeasible:
            text += "松弛问题无可行解，这一支不再往下分。";
            break;
        case NodeFate::Unbounded:
            text += "松弛问题无界，分支定界法不能得出结论。";
            break;
        case NodeFate::Integer:
            text += "松弛问题的最优解" + pointText(model, node.values) + "，z=" + node.z + "，整数变量都取整数值。";
            if (node.newIncumbent) {
                // An empty incumbentBefore means no integer solution was known when this node was
                // reached, so there is nothing to compare with.
                text += node.incumbentBefore.empty() ? "这是找到的第一个整数解，记为当前最好解。"
                                                     : "它比当前最好解z=" + node.incumbentBefore + "更好，成为新的当前最好解。";
            } else {
                text += "它不比当前最好解z=" + node.incumbentBefore + "更好，不采用。";
            }
            break;
        case NodeFate::Pruned:
            text += "松弛问题的最优值z=" + node.z + "，不" + std::string(better ? "大" : "小") + "于当前最好的整数解z=" +
                    node.incumbentBefore + "，这一支不可能有更好的整数解，剪枝。";
            break;
        case NodeFate::Branched: {
            const std::string& name = model.names[static_cast<std::size_t>(node.branchVariable - 1)];
            text += "松弛问题的最优解" + pointText(model, node.values) + "，z=" + node.z + "。";
            if (!node.incumbentBefore.empty()) text += "它比当前最好解z=" + node.incumbentBefore + "好，要继续分支。";
            text += "对小数部分最大的整数变量" + name + "=" + node.branchValue + "进行分支";
            // The branches are named only when both children are recorded; otherwise the sentence
            // ends after the branching value.
            if (node.children.size() == 2) {
                const auto& low = run.nodes[static_cast<std::size_t>(node.children[0])];
                const auto& high = run.nodes[static_cast<std::size_t>(node.children[1])];
                text += "：" + nodeName(low.id) + "加" + low.branch + "，" + nodeName(high.id) + "加" + high.branch + "。";
            } else {
                text += "。";
            }
            break;
        }
    }
    return text;
}

// Writes each matrix row as an equation, the rows joined by commas. Coefficients are compared as
// text, so exactly "0" is skipped and "1" or "-1" loses its digit: "1", "0", "-1/3" gives the
// first column's name, then " - 1/3" and the third's. A row of zeros reads "0", and a missing
// right side leaves nothing after the equals sign.
std::string addedRowText(const RunRecord& record) {
    std::string text;
    for (std::size_t r = 0; r < record.matrix.size(); ++r) {
        std::string line;
        for (std::size_t j = 0; j < record.matrix[r].size(); ++j) {
            const std::string& c = record.matrix[r][j];
            if (c == "0") continue;
            const bool negative = c[0] == '-';
            const std::string magnitude = negative ? c.substr(1) : c;
            line += line.empty() ? (negative ? "-" : "") : (negative ? " - " : " + ");
            line += (magnitude == "1" ? std::string() : magnitude) + columnName(record, static_cast<int>(j) + 1);
        }
        if (!text.empty()) text += "，";
        text += (line.empty() ? std::string("0") : line) + " = " + (r < record.rhs.size() ? record.rhs[r] : std::string());
    }
    return text;
}

std::string nodeStartWords(const BranchNode& node) { return join(node.record.changeWords, "\n"); }

std::string cutNarration(const IntegerRun& run, const GomoryCut& cut) {
    (void)run;
    std::string text = "最优表中b列小数部分最大的是第" + integerText(cut.fromRow) + "行（基变量X" +
                       integerText(cut.basisColumn) + "，b=" + cut.rowB + "，小数部分" + cut.fraction + "）。";
    text += "把这一行的系数和b都写成整数部分加小数部分，小数部分";
    // Collected apart from the sentence so that an empty list of terms can be worded as all
    // fractional parts being 0.
    std::string parts;
    for (const auto& term : cut.terms) {
        if (!parts.empty()) parts += "，";
        parts += "X" + integerText(term.column) + "：" + term.entry + "→" + term.fraction;
    }
    text += parts.empty() ? std::string("都为0") : "为" + parts;
    text += "。整数解必须满足割平面" + cut.text;
    if (!cut.userText.empty()) text += "（用原变量表示为" + cut.userText + "）";
    text += "。加入松弛变量X" + integerText(cut.slackColumn) + "，把它作为新的一行加到表中，再用对偶单纯形法求解。";
    return text;
}

// Walks the tree depth first with its own stack, starting from node 0; a run without nodes gives
// no lines. Each level indents by two spaces.
std::vector<std::string> treeLines(const IntegerRun& run) {
    std::vector<std::string> lines;
    // Tree order: a node, then its children's subtrees, the "<=" child first.
    std::vector<int> stack;
    if (!run.nodes.empty()) stack.push_back(0);
    while (!stack.empty()) {
        const BranchNode& node = run.nodes[static_cast<std::size_t>(stack.back())];
        // Popping at once is fine because node refers into run.nodes, not into the stack.
        stack.pop_back();
        std::string line(static_cast<std::size_t>(node.depth) * 2, ' ');
        line += nodeName(node.id);
        line += node.parent < 0 ? "（松弛问题）" : "（" + node.branch + "）";
        // An empty z means there is no solution to show, so the point is left out with it.
        if (!node.z.empty()) line += " z=" + node.z + " " + pointText(run.model, node.values);
        line += " " + fateWords(node);
        if (node.fate == NodeFate::Branched) line += "：" + run.model.names[static_cast<std::size_t>(node.branchVariable - 1)];
        if (node.id == run.incumbent) line += " ★最优";
        lines.push_back(std::move(line));
        // Pushed in reverse so that the first child is popped first: children {1, 2} go on as 2,
        // 1, and the whole subtree of 1 is listed before 2.
        for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) stack.push_back(*it);
    }
    return lines;
}

}  // namespace orv::integer
