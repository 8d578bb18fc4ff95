/*
 * Turns a finished integer run into text: fixed names for methods and fates, Chinese phrases for
 * outcomes and stops, and the line-by-line summary. integerSummary builds the plain summary from
 * the run's model, counts and results, and takes its phrases from methodWords and
 * integerOutcomeWords, which in turn asks stopWords for the cause of a limit. readableSummary
 * later rewrites the values and objective lines of such a summary and keeps the others. Nothing
 * here changes the run.
 */
#include "integer/integer_run.h"

#include "common/numbers.h"
#include "common/text.h"
#include "exact/readable.h"

namespace orv::integer {
namespace {

constexpr const char* kLineEnd = "\r\n";
// integerSummary writes these two labels and readableSummary finds its lines by them, so both must
// use the same constants, down to the trailing blanks.
const std::string kValuesLabel = "变量值：  ";
const std::string kObjectiveLabel = "目标函数值：";

// Lists integer and 0-1 variables alike in position order, separated by commas; the result is
// empty when all variables are continuous.
std::string declaredNames(const IntegerModel& model) {
    std::string text;
    for (std::size_t p = 0; p < model.kinds.size(); ++p) {
        if (model.kinds[p] == VariableKind::Continuous) continue;
        if (!text.empty()) text += ",";
        text += model.names[p];
    }
    return text;
}

}  // namespace

// BranchBound leaves the switch for the last return, and so would a method without a case. A new
// method therefore needs its own case here and in methodWords, or it is reported as branch and
// bound.
std::string methodName(IntegerMethod method) {
    switch (method) {
        case IntegerMethod::BranchBound: break;
        case IntegerMethod::Gomory: return "gomory";
        case IntegerMethod::Enumeration: return "enumeration";
    }
    return "branchbound";
}

std::string methodWords(IntegerMethod method) {
    switch (method) {
        case IntegerMethod::BranchBound: break;
        case IntegerMethod::Gomory: return "割平面法";
        case IntegerMethod::Enumeration: return "隐枚举法";
    }
    return "分支定界法";
}

std::string fateName(NodeFate fate) {
    switch (fate) {
        case NodeFate::Branched: return "branched";
        case NodeFate::Integer: return "integer";
        case NodeFate::Pruned: return "pruned";
        case NodeFate::Infeasible: return "infeasible";
        case NodeFate::Unbounded: return "unbounded";
    }
    return {};
}

std::string nodeStartName(NodeStart start) { return start == NodeStart::Parent ? "parent" : "fresh"; }

std::string stopWords(const IntegerRun& run) {
    switch (run.stop) {
        case IntegerStop::None: break;
        case IntegerStop::NodeLimit: return "达到结点个数上限（" + integerText(run.nodeLimit) + "个）";
        case IntegerStop::CutLimit: return "达到割平面个数上限（" + integerText(run.cutLimit) + "个）";
        case IntegerStop::TimeLimit: return "计算时间达到上限";
        case IntegerStop::Cancelled: return "计算被中途取消";
        case IntegerStop::MemoryBound: return "记录的步骤达到内存上限";
        // The detail is passed on word for word, so it is empty if the run recorded none.
        case IntegerStop::Relaxation: return run.stopDetail;
    }
    return {};
}

std::string fateWords(const BranchNode& node) {
    // Tested before the fate, because a node that was never solved has no relaxation result for a
    // fate to describe.
    if (!node.solved) return "剪枝（未求解：父结点的界不优于已有整数解）";
    switch (node.fate) {
        case NodeFate::Branched: return "分支";
        case NodeFate::Integer: return node.newIncumbent ? "整数解（新的最好解）" : "整数解（不优于已有解）";
        case NodeFate::Pruned: return "剪枝（不优于已有整数解）";
        case NodeFate::Infeasible: return "无可行解";
        case NodeFate::Unbounded: return "松弛问题无界";
    }
    return {};
}

std::string integerOutcomeWords(const IntegerRun& run) {
    // A refusal comes first: the method did not run, so the outcome field says nothing about the
    // model.
    if (!run.refusal.empty()) return run.refusal;
    switch (run.outcome) {
        case Outcome::Optimal:
        case Outcome::Multiple: return "整数最优解";
        case Outcome::Infeasible: return run.relaxationInfeasible ? "无可行解（松弛问题无可行解）" : "无整数可行解";
        case Outcome::Unbounded: return "松弛问题无界，不能得出结论";
        case Outcome::Limit:
            // The recorded cause wins; the general phrases below serve a run that reached a limit
            // with stop left at None.
            if (run.stop != IntegerStop::None) return stopWords(run) + "，计算停止";
            return run.method == IntegerMethod::Gomory ? "达到割平面个数上限，计算停止" : "达到结点个数上限，计算停止";
        case Outcome::Cycling:
        case Outcome::Error: break;
    }
    return "没找到最优解";
}

std::string integerSummary(const IntegerRun& run) {
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text += label;
        text += value;
        text += kLineEnd;
    };
    const IntegerModel& model = run.model;
    // Gates the values and z together: for any other outcome the values line stays blank and the
    // objective line says in words that no optimum was found.
    const bool optimum = run.outcome == Outcome::Optimal;
    int signLines = 0;
    for (const int s : model.signs) signLines += s != 0 ? 1 : 0;
    line("问题性质：", model.checked.substr(0, 3));
    line("变量个数：", integerText(model.variables));
    line("整数变量：", declaredNames(model));
    line("无约束变量个数：", integerText(signLines));
    line("约束方程个数：", integerText(model.constraints));
    std::string method = methodWords(run.method);
    if (run.method == IntegerMethod::BranchBound) method += run.bestBound ? "（最好界优先）" : "（深度优先）";
    // Any relaxation method other than BigM is described as two-phase.
    method += run.lpMethod == Method::BigM ? "，松弛问题用大M法" : "，松弛问题用两阶段法";

    line("求解方法：", method);
    if (run.method == IntegerMethod::BranchBound) line("结点个数：", integerText(static_cast<long long>(run.nodes.size())));
    else line("割平面个数：", integerText(static_cast<long long>(run.cuts.size())));
    line(kValuesLabel, optimum ? terminated(run.values, ",") : std::string());
    // A refused run gets the short phrase here because the next line already gives the refusal in
    // full.
    line(kObjectiveLabel, optimum ? run.z : run.refusal.empty() ? integerOutcomeWords(run) + "，没找到最优解" : "没找到最优解");
    line("解的情况：", integerOutcomeWords(run));
    return text;
}

std::string readableSummary(const IntegerRun& run) {
    // Passing no values for a run without an optimum makes the overload below return the summary
    // unchanged.
    return readableSummary(run.summary, run.model, run.outcome == Outcome::Optimal ? run.values : std::vector<std::string>{},
                           run.z);
}

std::string readableSummary(const std::string& summary, const IntegerModel& model, const std::vector<std::string>& values,
                            const std::string& z) {
    if (values.empty()) return summary;
    std::string named;
    // Stops at the shorter list, so a mismatch of values and names cannot read past either end.
    for (std::size_t p = 0; p < values.size() && p < model.names.size(); ++p) {
        named += (p > 0 ? "，" : "") + model.names[p] + " = " + exact::withDecimal(values[p]);
    }
    std::string text;
    for (const std::string& piece : splitKeepEmpty(summary, kLineEnd)) {
        // The CR LF that ends the summary leaves an empty last piece; skipping it avoids an extra
        // blank line, since each kept piece gets its own line end.
        if (piece.empty()) continue;
        if (piece.rfind(kValuesLabel, 0) == 0) {
            text += kValuesLabel + named;
        } else if (piece.rfind(kObjectiveLabel, 0) == 0) {
            // The first three characters of the checked model hold the direction, so z = 340 in a
            // maximising model reads "max z = 340".
            text += kObjectiveLabel + model.checked.substr(0, 3) + " z = " + exact::withDecimal(z);
        } else {
            text += piece;
        }
        text += kLineEnd;
    }
    return text;
}

}  // namespace orv::integer
