#include "simplex/summary.h"

#include <cstddef>

#include "common/numbers.h"

namespace orv {
namespace {

constexpr const char* kLineEnd = "\r\n";
// The problem kind is the checked model's leading "max" or "min".
constexpr std::size_t kKindLength = 3;

// What the objective line says in place of a value when the run found no optimum.
const char* noOptimumText(const std::string& error) {
    if (error == "Error/50") return "没找到最优解";
    if (error == "Error/Unbounded") return "无界解，没找到最优解";
    if (error == "Error/NoBasis") return "约束方程多于变量，无法取得初始基，没找到最优解";
    if (error == "Error/Overflow") return "数值溢出，没找到最优解";
    return nullptr;
}

}  // namespace

std::optional<std::string> solveSummary(const Class_LP_DanChunXingBiao& pipeline) {
    if (pipeline.String_Error() == "无解") return std::nullopt;

    std::string text;
    const auto line = [&text](const char* label, const std::string& value) {
        text += label;
        text += value;
        text += kLineEnd;
    };
    line("问题性质：", pipeline.String_YuanShi().substr(0, kKindLength));
    line("变量个数：", integerText(pipeline.Num_x_Old()));
    line("无约束变量个数：", integerText(pipeline.Num_x_ZiYou()));
    line("约束方程个数：", integerText(pipeline.Num_FangCheng()));
    line("迭代次数： ", pipeline.LoopTimes());
    line("变量值：  ", pipeline.String_OldX());
    const char* noOptimum = noOptimumText(pipeline.String_Error());
    line("目标函数值：", noOptimum ? std::string(noOptimum) : pipeline.Z_Value());
    // Without a slack basis the run started from columns that need not be feasible, so whatever
    // it reports may be wrong; the user must be told.
    if (!pipeline.StartsFromSlackBasis()) {
        line("注意：标准化后含有“>=”或“=”约束，初始基不是可行基，以上结果不一定正确！", "");
    }
    return text;
}

}  // namespace orv
