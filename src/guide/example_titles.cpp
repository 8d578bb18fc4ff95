/*
 * Finds an example model's title by cutting the path and the ending off its file name and scanning
 * a compile-time table for the rest; a name that matches no entry comes back as a title itself.
 */
#include "guide/example_titles.h"

#include <array>

namespace orv::guide {
namespace {

// Both views point at string literals, which live as long as the program, so the table can be
// constexpr and owns no text.
struct ExampleTitle {
    std::string_view baseName;
    std::string_view title;
};

// By the file's name without its ending.
constexpr std::array kTitles{
    ExampleTitle{"production", "生产计划（单纯形法入门例题）"},
    ExampleTitle{"product_mix", "产品组合（求最大利润）"},
    ExampleTitle{"diet_min", "配料问题（求最小费用，≥约束）"},
    ExampleTitle{"free_and_nonpositive", "自由变量与非正变量（等式约束）"},
    ExampleTitle{"assignment_2x2", "2×2指派写成线性规划"},
    ExampleTitle{"hungarian_5x5", "指派问题：5人5项工作（匈牙利法，求最小）"},
    ExampleTitle{"hungarian_max_3x4", "指派问题：3人4项工作（求最大，含禁止分配M）"},
    ExampleTitle{"transport", "运输问题：3产地4销地（求最小运费）"},
    ExampleTitle{"transport_profit", "运输问题：产销不平衡（求最大利润，含M）"},
    ExampleTitle{"goal_three_priorities", "目标规划：三个优先级"},
    ExampleTitle{"integer_branch", "整数规划：分支定界法例题"},
    ExampleTitle{"integer_cuts", "整数规划：割平面法例题"},
    ExampleTitle{"mixed_min", "混合整数规划（求最小）"},
    ExampleTitle{"binary_choice", "0-1规划：三个0-1变量"},
    ExampleTitle{"project_cpm", "网络计划：9项工作的工程（关键路线法）"},
    ExampleTitle{"project_pert", "网络计划：三时估计与完工概率（PERT）"},
    ExampleTitle{"route_shortest", "动态规划：最短路线问题（6个阶段）"},
    ExampleTitle{"allocate_factories", "动态规划：资源分配问题（5台设备分给3个工厂）"},
    ExampleTitle{"knapsack_three_items", "动态规划：背包问题（3种物品，每种可装多件）"},
    ExampleTitle{"production_four_periods", "动态规划：生产与存储问题（4个时期）"},
    ExampleTitle{"shortest_dijkstra", "最短路：Dijkstra标号法（7个顶点，按图定位）"},
    ExampleTitle{"shortest_arcs", "最短路：有向网络，有到不了的顶点"},
    ExampleTitle{"allpairs_floyd", "各顶点间最短路：Floyd算法（含负长度的弧）"},
    ExampleTitle{"allpairs_edges", "各顶点间最短路：Floyd算法（无向图）"},
    ExampleTitle{"tree_kruskal", "最小生成树：6个顶点（避圈法、破圈法、Prim法）"},
    ExampleTitle{"tree_ties", "最小生成树：等长的边，另有总长相同的树"},
    ExampleTitle{"maxflow_given_flow", "最大流：标号法，从给定的可行流开始（按图定位）"},
    ExampleTitle{"maxflow_backward_arc", "最大流：从零流开始，增广链有后向弧"},
    ExampleTitle{"mincost_maxflow", "最小费用最大流：逐次最短路法（W(f)有负长度的弧）"},
    ExampleTitle{"mincost_value", "最小费用流：流量为10，有负费用的弧"},
};

}  // namespace

std::string exampleTitle(std::string_view fileName) {
    // Either kind of slash ends the path. Without one, find_last_of gives npos, and npos + 1 wraps
    // to 0, so the whole name is kept.
    const std::string_view name = fileName.substr(fileName.find_last_of("/\\") + 1);
    // Cuts at the last dot only: "models/diet_min.lp" gives "diet_min", while "a.b.lp" gives
    // "a.b". A name without a dot stays whole.
    const std::string_view base = name.substr(0, name.rfind('.'));
    for (const ExampleTitle& t : kTitles) {
        // The match is exact, letter case included.
        if (base == t.baseName) return std::string(t.title);
    }
    // The fallback keeps the ending but not the path.
    return std::string(name);
}

}  // namespace orv::guide
