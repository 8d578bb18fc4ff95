#include "explain/sensitivity_words.h"

#include <vector>

#include "common/numbers.h"
#include "common/text.h"

namespace orv::explain {

std::string sensitivityRowLabel(int line) { return "第" + integerText(line) + "行"; }

std::string sensitivityVariableLabel(const RunRecord& record, int position) {
    if (pieceOrEmpty(splitKeepEmpty(record.checked, "/"), 1) == "11") return "第" + integerText(position) + "个变量";
    return "x" + integerText(position);
}

std::string sensitivityWords(const RunRecord& record) {
    std::vector<std::string> lines{
        "最终表是最优表。灵敏度分析看最终基在什么范围内保持最优，下面每一项都取自最终表。",
        "影子价格：约束的右端值增加一个单位时，最优目标函数值的变化；右端值在“右端值范围”内变动时，最终基保持最优。",
        "检验数：变量从它的值增加一个单位时，目标函数值的变化；价值系数在“价值系数范围”内变动时，最终基保持最优。",
        "-∞、+∞表示这一端没有限制。",
    };
    for (std::size_t i = 0; i < record.rowSensitivity.size(); ++i)
        lines.push_back(sensitivityRowLabel(static_cast<int>(i) + 1) + "：" + record.rowSensitivity[i].source);
    for (std::size_t k = 0; k < record.variableSensitivity.size(); ++k)
        lines.push_back(sensitivityVariableLabel(record, static_cast<int>(k) + 1) + "：" +
                        record.variableSensitivity[k].source);
    std::string words;
    for (std::size_t i = 0; i < lines.size(); ++i) words += (i > 0 ? "\n" : "") + lines[i];
    return words;
}

}  // namespace orv::explain
