/*
 * Builds the text beside the sensitivity tables as one string: four fixed lines on how to read
 * them, the record's note if there is one, then a line for each constraint and each variable in
 * record order. The label functions take positions from 1, so the loops pass the index plus one.
 * The record's sensitivity lists may be empty, which leaves just the general lines.
 */
#include "explain/sensitivity_words.h"

#include <vector>

#include "common/numbers.h"
#include "exact/readable.h"

namespace orv::explain {

std::string sensitivityRowLabel(int line) { return "第" + integerText(line) + "行"; }

std::string sensitivityVariableLabel(const RunRecord& record, int position) {
    return exact::userVariableName(record, position);
}

std::string sensitivityWords(const RunRecord& record) {
    std::vector<std::string> lines{
        "最终表是最优表。灵敏度分析看最终基在什么范围内保持最优，下面每一项都取自最终表。",
        "影子价格：约束的右端值增加一个单位时，最优目标函数值的变化；右端值在“右端值范围”内变动时，最终基保持最优。",
        "检验数：变量从它的值增加一个单位时，目标函数值的变化；价值系数在“价值系数范围”内变动时，最终基保持最优。",
        "-∞、+∞表示这一端没有限制，这一端用圆括号。分数后“≈”的小数保留" + integerText(exact::kDecimalDigits) +
            "位有效数字。",
    };
    if (!record.sensitivityNote.empty()) lines.push_back(record.sensitivityNote);
    for (std::size_t i = 0; i < record.rowSensitivity.size(); ++i) {
        lines.push_back(sensitivityRowLabel(static_cast<int>(i) + 1) + "：" + exact::rowSourceSentence(record.rowSensitivity[i]));
    }
    for (std::size_t k = 0; k < record.variableSensitivity.size(); ++k) {
        lines.push_back(sensitivityVariableLabel(record, static_cast<int>(k) + 1) + "：" +
                        exact::variableSourceSentence(record.variableSensitivity[k]));
    }
    std::string words;
    // The break goes in front of every line but the first, so the text ends without one.
    for (std::size_t i = 0; i < lines.size(); ++i) words += (i > 0 ? "\n" : "") + lines[i];
    return words;
}

}  // namespace orv::explain
