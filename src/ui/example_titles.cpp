/*
 * Looks up the menu title of an example model in a fixed table, by a linear search over base
 * names.
 */
#include "ui/example_titles.h"

#include <QFileInfo>

namespace orv {
namespace {

struct ExampleTitle {
    const char* baseName;
    const char* title;
};

// By the file's name without its ending.
constexpr ExampleTitle kTitles[] = {
    {"production", "生产计划（单纯形法入门例题）"},
    {"product_mix", "产品组合（求最大利润）"},
    {"diet_min", "配料问题（求最小费用，≥约束）"},
    {"free_and_nonpositive", "自由变量与非正变量（等式约束）"},
    {"assignment_2x2", "2×2指派写成线性规划"},
    {"hungarian_5x5", "指派问题：5人5项工作（匈牙利法，求最小）"},
    {"hungarian_max_3x4", "指派问题：3人4项工作（求最大，含禁止分配M）"},
    {"transport", "运输问题：3产地4销地（求最小运费）"},
    {"transport_profit", "运输问题：产销不平衡（求最大利润，含M）"},
    {"goal_three_priorities", "目标规划：三个优先级"},
    {"integer_branch", "整数规划：分支定界法例题"},
    {"integer_cuts", "整数规划：割平面法例题"},
    {"mixed_min", "混合整数规划（求最小）"},
    {"binary_choice", "0-1规划：三个0-1变量"},
};

}  // namespace

QString exampleTitle(const QString& fileName) {
    // Drops the folder and only the last ending, so "transport.lp" is looked up as "transport".
    // The comparison is case-sensitive.
    const QString base = QFileInfo(fileName).completeBaseName();
    for (const ExampleTitle& t : kTitles)
        if (base == QLatin1String(t.baseName)) return QString::fromUtf8(t.title);
    // An unlisted name comes back just as it was passed in, ending included.
    return fileName;
}

}  // namespace orv
