/*
 * Turns the record of a run into Chinese text: a block of labelled lines, or shorter phrases and
 * an English name for the outcome alone. exactSummary appends line by line, and its last line
 * joins the outcome's words with a bracketed reason chosen by a switch on the outcome. For a run
 * stopped at a limit, stopCauseText supplies that reason and outcomeWords(record) refines the
 * plain wording of outcomeWords(Outcome). The record is only read, so the functions need no order
 * of calls.
 */
#include "exact/exact_summary.h"

#include "common/numbers.h"
#include "common/text.h"
#include "exact/dual_method.h"

namespace orv::exact {
namespace {

// Ends the last line too, so the summary itself finishes with CR LF.
constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string stopCauseText(const RunRecord& record) {
    // None leaves the switch for the general sentence after it, which names both possible limits.
    switch (record.stopCause) {
        case RunRecord::StopCause::PivotLimit: return "换基次数达到上限" + integerText(record.pivotLimit) + "次";
        case RunRecord::StopCause::TimeLimit: return "计算时间达到上限";
        case RunRecord::StopCause::Cancelled: return "计算被中途取消";
        case RunRecord::StopCause::None: break;
    }
    return "迭代次数或计算时间达到上限";
}

std::string outcomeWords(Outcome outcome) {
    switch (outcome) {
        case Outcome::Optimal: return "唯一最优解";
        case Outcome::Multiple: return "无穷多最优解";
        case Outcome::Unbounded: return "无界解";
        case Outcome::Infeasible: return "无可行解";
        case Outcome::Cycling: return "出现循环";
        case Outcome::Limit: return "达到迭代次数上限";
        case Outcome::Error: return "没找到最优解";
    }
    return {};
}

// Only a time limit and a cancel have words of their own here; a pivot limit, or a Limit with no
// cause recorded, takes the general wording.
std::string outcomeWords(const RunRecord& record) {
    if (record.outcome == Outcome::Limit) {
        if (record.stopCause == RunRecord::StopCause::TimeLimit) return "达到计算时间上限";
        if (record.stopCause == RunRecord::StopCause::Cancelled) return "计算被中途取消";
    }
    return outcomeWords(record.outcome);
}

// Sees the outcome alone, so a run out of time and a cancelled one both give "limit".
std::string outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Optimal: return "optimal";
        case Outcome::Multiple: return "multiple";
        case Outcome::Unbounded: return "unbounded";
        case Outcome::Infeasible: return "infeasible";
        case Outcome::Cycling: return "cycling";
        case Outcome::Limit: return "limit";
        case Outcome::Error: return "error";
    }
    return {};
}

std::string exactSummary(const RunRecord& record) {
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text += label;
        text += value;
        text += kLineEnd;
    };
    // Without an optimum the label of the values is still written, with nothing after it, so the
    // summary keeps its eight lines.
    const bool optimum = record.outcome == Outcome::Optimal || record.outcome == Outcome::Multiple;
    line("问题性质：", record.checked.substr(0, 3));
    line("变量个数：", integerText(record.userVariables));
    line("无约束变量个数：", integerText(record.signLines));
    line("约束方程个数：", integerText(record.constraintLines));
    line("迭代次数： ", integerText(record.pivots));
    line("变量值：  ", optimum ? terminated(record.values, ",") : std::string());
    // An error's words already say that no optimum was found, so only the other outcomes without
    // one get the phrase added.
    line("目标函数值：", optimum                             ? record.z
                         : record.outcome == Outcome::Error ? outcomeWords(record)
                                                            : outcomeWords(record) + "，没找到最优解");

    std::string why;
    // outcomeColumn counts from 1; at 0 there is no column to name and the name stays empty.
    const std::string column = record.outcomeColumn > 0 ? columnName(record, record.outcomeColumn) : std::string();
    switch (record.outcome) {
        case Outcome::Optimal:
            if (record.degenerateZeroColumn > 0) {
                why = "（非基变量" + columnName(record, record.degenerateZeroColumn) +
                      "的检验数为0，但它进基的换基是退化的，解不变）";
            }
            break;
        case Outcome::Multiple:
            // Tested first because decideUniqueness can store another optimum with outcomeColumn
            // 0, and the sentence below would then lack its column.
            if (!record.otherOptimum.empty()) {
                why = std::string("（") +
                      (record.degenerateZeroColumn > 0 ? "非基变量" + columnName(record, record.degenerateZeroColumn) +
                                                             "的检验数为0，它进基的换基虽是退化的，但"
                                                       : "") +
                      "最优解不唯一，另一个最优解：" + terminated(record.otherOptimum, ",") + "）";
                break;
            }
            why = "（非基变量" + column + "的检验数为0，它进基可以得到另一个最优解）";
            break;
        case Outcome::Unbounded:
            why = "（" + column + "的检验数大于0，但它所在列没有正的系数，目标函数可以无限增大）";
            break;
        case Outcome::Infeasible:
            why = record.method == Method::TwoPhase ? "（第一阶段的最优值小于0，人工变量不能全部为0）"
                  : record.method == Method::Dual   ? dualInfeasibleWords(record)
                                                    : "（检验数中已没有正的M项，但仍有人工变量大于0）";
            break;
        case Outcome::Cycling:
            why = "（基重复出现，单纯形法陷入循环；使用Bland规则可以避免循环）";
            break;
        case Outcome::Limit:
            // The pivots counted name their limit; a time limit or a cancel is said by the words before.
            why = record.stopCause == RunRecord::StopCause::TimeLimit || record.stopCause == RunRecord::StopCause::Cancelled
                      ? "（计算停止）"
                      : "（" + stopCauseText(record) + "，计算停止）";
            break;
        case Outcome::Error:
            if (!record.error.empty()) why = "（" + record.error + "）";
            break;
    }
    // With a pivot limit of 50 this reads "达到迭代次数上限（换基次数达到上限50次，计算停止）"; an error without a message
    // gets no brackets.
    line("解的情况：", outcomeWords(record) + why);
    return text;
}

}  // namespace orv::exact
