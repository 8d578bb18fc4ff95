// Branch and bound: a tree worked by hand, a child from its parent's tableau, a node pruned
// before it is solved, the stops, the table of small cases that end every way a run can end, and
// random small models against every integer point of a box; both node starts throughout.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "exact/exact_number.h"
#include "integer/branch_bound.h"

using namespace orv;
using namespace orv::integer;

namespace {

// Turns a text into a checked model. ASSERT needs a function that returns void, so a rejected text
// is reported with a non-fatal EXPECT, together with the first message in the sink, and an empty
// model is returned in its place.
IntegerModel modelOf(const std::string& text) {
    RecordingMessageSink sink;
    IntegerCheck checked = checkIntegerModel(text, sink);
    EXPECT_TRUE(checked.model) << text << (sink.messages.empty() ? "" : sink.messages[0].text);
    return checked.model ? *checked.model : IntegerModel{};
}

IntegerRun solve(const std::string& text, bool bestBound = false, Method method = Method::TwoPhase,
                 NodeStart start = NodeStart::Parent, std::size_t keptTextBytes = kKeptNodeTextBytes) {
    BranchBoundOptions options;
    options.keptTextBytes = keptTextBytes;
    options.bestBound = bestBound;
    options.lpMethod = method;
    options.nodeStart = start;
    return branchAndBound(modelOf(text), options);
}

constexpr NodeStart kStarts[] = {NodeStart::Parent, NodeStart::Fresh};

const char* nameOf(NodeStart start) { return start == NodeStart::Parent ? "from the parent" : "solved anew"; }

// Every node that reached an optimum ends on an optimal tableau at the node's own point, whether
// its tableaux were kept or are remade from its parent's: b >= 0, the basic columns' b the values
// and, for a node's dual simplex steps, Cj-Zj <= 0 (the user's variables are the first columns of these models). Read backwards, each
// tableau has the same texts as read forwards.
void expectOptimalLastTableaux(const IntegerRun& run, const std::string& name) {
    for (const BranchNode& node : run.nodes) {
        const auto& tableaux = node.record.tableaux;
        if (node.z.empty() || tableaux.empty()) continue;
        std::vector<CellTexts> forward;
        for (const RunTableau& t : tableaux) forward.push_back(tableauCells(t).rows());
        for (std::size_t p = tableaux.size(); p-- > 0;) EXPECT_EQ(tableauCells(tableaux[p]).rows(), forward[p]) << name << node.id;
        const CellTexts& last = forward.back();
        const std::size_t rows = last.size() - 1;
        std::vector<exact::Rational> x(static_cast<std::size_t>(tableaux.back().columns), exact::Rational(0));
        for (std::size_t i = 0; i < rows; ++i) {
            const exact::Rational b = exact::cellValue(last[i][2]);
            EXPECT_GE(sgn(b), 0) << name << " node " << node.id;
            x[static_cast<std::size_t>(std::stoi(last[i][1]) - 1)] = b;
        }
        if (node.record.method == Method::Dual) {
            for (std::size_t f = 3; f < last[rows].size(); ++f) EXPECT_LE(sgn(exact::cellValue(last[rows][f])), 0) << name << node.id;
        }
        for (std::size_t k = 0; k < node.values.size(); ++k) {
            EXPECT_EQ(exact::fractionText(x[k]), node.values[k]) << name << " node " << node.id << " x" << k + 1;
        }
    }
}

std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text += std::string(line) + "\r\n";
    return text;
}

// Writes one signed term, with j counted from 0: term(-3, 1) gives " - 3x2". A zero coefficient is
// written out as well, so the text names every variable. The first term of a line carries its sign
// too, as in "max z = + 2x1".
std::string term(int coefficient, int j) {
    return (coefficient < 0 ? " - " : " + ") + std::to_string(coefficient < 0 ? -coefficient : coefficient) + "x" +
           std::to_string(j + 1);
}

}  // namespace

// max 40x1 + 90x2, 9x1 + 7x2 <= 56, 7x1 + 20x2 <= 70: the tree drawn by hand, depth-first with
// the "<=" child first, branching on the largest fractional part.
TEST(BranchBound, TreeWorkedByHand) {
    const std::string text = lines({"max z = 40x1 + 90x2", "when", "9x1 + 7x2 <= 56", "7x1 + 20x2 <= 70", "int", "x1", "x2"});
    struct Expected {
        int parent;
        const char* branch;
        const char* z;
        NodeFate fate;
    };
    const Expected tree[] = {
        {-1, "", "46620/131", NodeFate::Branched},       // x1 = 630/131, x2 = 238/131: x2 (0.82) before x1 (0.81)
        {0, "x2 <= 1", "2770/9", NodeFate::Branched},    // x1 = 49/9
        {1, "x1 <= 5", "290", NodeFate::Integer},        // (5, 1), the first incumbent
        {1, "x1 >= 6", "1860/7", NodeFate::Pruned},      // below 290
        {0, "x2 >= 2", "2460/7", NodeFate::Branched},    // x1 = 30/7
        {4, "x1 <= 4", "349", NodeFate::Branched},       // x2 = 21/10
        {5, "x2 <= 2", "340", NodeFate::Integer},        // (4, 2), the new incumbent
        {5, "x2 >= 3", "2290/7", NodeFate::Pruned},      // below 340
        {4, "x1 >= 5", "", NodeFate::Infeasible},
    };
    // Every relaxation of this tree has one optimum: both node starts give the same tree.
    for (const auto& [method, start] : {std::pair{Method::TwoPhase, NodeStart::Parent}, {Method::BigM, NodeStart::Parent},
                                        {Method::TwoPhase, NodeStart::Fresh}, {Method::BigM, NodeStart::Fresh}}) {
        SCOPED_TRACE(nameOf(start));
        const IntegerRun run = solve(text, false, method, start);
        ASSERT_EQ(run.nodes.size(), std::size(tree));
        for (std::size_t i = 0; i < std::size(tree); ++i) {
            const BranchNode& node = run.nodes[i];
            EXPECT_EQ(node.id, static_cast<int>(i));
            EXPECT_EQ(node.parent, tree[i].parent) << i;
            EXPECT_EQ(node.branch, tree[i].branch) << i;
            EXPECT_EQ(node.z, tree[i].z) << i;
            EXPECT_EQ(node.fate, tree[i].fate) << i;
            EXPECT_FALSE(node.record.tableaux.empty()) << i;
        }
        EXPECT_TRUE(run.nodes[2].newIncumbent);
        EXPECT_TRUE(run.nodes[6].newIncumbent);
        EXPECT_EQ(run.nodes[0].children, (std::vector{1, 4}));
        EXPECT_EQ(run.nodes[0].branchVariable, 2);
        EXPECT_EQ(run.nodes[7].incumbentBefore, "340");
        EXPECT_EQ(run.outcome, Outcome::Optimal);
        EXPECT_EQ(run.incumbent, 6);
        EXPECT_EQ(run.z, "340");
        EXPECT_EQ(run.values, (std::vector<std::string>{"4", "2"}));
        // Every node's relaxation is the model with its rows, the root's the relaxation itself;
        // x2 >= 3 replaces the weaker x2 >= 2 of node 4.
        EXPECT_EQ(run.nodes[6].rows, (std::vector<std::string>{"x2 >= 2", "x1 <= 4", "x2 <= 2"}));
        EXPECT_EQ(run.nodes[7].rows, (std::vector<std::string>{"x1 <= 4", "x2 >= 3"}));
        EXPECT_EQ(run.nodes[0].record.constraintLines, 2);
        EXPECT_EQ(run.nodes[7].record.constraintLines, 4);
        expectOptimalLastTableaux(run, nameOf(start));
        if (start == NodeStart::Parent) {
            // Every node's tableaux remade when read, none kept as the run made them: the same
            // texts, tableau for tableau.
            BranchBoundOptions remade;
            remade.lpMethod = method;
            remade.keptTextBytes = 0;
            const IntegerRun again = branchAndBound(modelOf(text), remade);
            ASSERT_EQ(again.nodes.size(), run.nodes.size());
            for (std::size_t i = 0; i < run.nodes.size(); ++i) {
                const auto& kept = run.nodes[i].record.tableaux;
                const auto& made = again.nodes[i].record.tableaux;
                ASSERT_EQ(made.size(), kept.size()) << i;
                for (std::size_t p = made.size(); p-- > 0;) EXPECT_EQ(tableauCells(made[p]).rows(), tableauCells(kept[p]).rows()) << i << " " << p;
            }
            expectOptimalLastTableaux(again, "remade");
        }
    }
    const IntegerRun run = solve(text);
    EXPECT_EQ(run.summary,
              "问题性质：max\r\n变量个数：2\r\n整数变量：x1,x2\r\n无约束变量个数：0\r\n约束方程个数：2\r\n"
              "求解方法：分支定界法（深度优先），松弛问题用两阶段法\r\n结点个数：9\r\n变量值：  4,2,\r\n"
              "目标函数值：340\r\n解的情况：整数最优解\r\n");
    // For people: each value named, z with its kind, as an exact linear run's summary reads.
    EXPECT_EQ(readableSummary(run),
              "问题性质：max\r\n变量个数：2\r\n整数变量：x1,x2\r\n无约束变量个数：0\r\n约束方程个数：2\r\n"
              "求解方法：分支定界法（深度优先），松弛问题用两阶段法\r\n结点个数：9\r\n变量值：  x1 = 4，x2 = 2\r\n"
              "目标函数值：max z = 340\r\n解的情况：整数最优解\r\n");
}

TEST(BranchBound, ReadableSummaryNamesEveryValue) {
    const IntegerRun mixed = solve(lines({"min z = 4x1 + 5x2 + 3x3", "when", "x1 + x2 + x3 >= 3.5", "2x1 + x2 >= 2.5", "int", "x1", "x2"}));
    const std::string text = readableSummary(mixed);
    EXPECT_NE(text.find("\r\n变量值：  x1 = 2，x2 = 0，x3 = 3/2 ≈ 1.5\r\n目标函数值：min z = 25/2 ≈ 12.5\r\n"), std::string::npos) << text;
    // Without an optimum there is nothing to name.
    const IntegerRun none = solve(lines({"max z = x1 + x2", "when", "2x1 + 2x2 = 1", "x1 <= 5", "int", "x1", "x2"}));
    EXPECT_EQ(readableSummary(none), none.summary);
}

// A node from its parent's tableau: the bound as a row in the parent's basis, its slack basic,
// then dual simplex steps; a bound tighter than one the parent has moves that row's right side.
TEST(BranchBound, ChildStartsFromItsParentsOptimalTableau) {
    const std::string text = lines({"max z = 40x1 + 90x2", "when", "9x1 + 7x2 <= 56", "7x1 + 20x2 <= 70", "int", "x1", "x2"});
    const IntegerRun run = solve(text);
    ASSERT_EQ(run.nodes.size(), 9u);
    EXPECT_EQ(run.nodes[0].record.method, Method::TwoPhase);  // the root by the chosen method
    const RunRecord& one = run.nodes[1].record;                // x2 <= 1 under the root
    EXPECT_EQ(one.method, Method::Dual);
    EXPECT_EQ(one.change, "x2 <= 1");
    EXPECT_EQ(one.columns, 5);  // X1..X4 and the bound's slack X5
    EXPECT_EQ(one.matrix, (std::vector<std::vector<std::string>>{{"0", "1", "0", "0", "1"}}));
    EXPECT_EQ(one.rhs, (std::vector<std::string>{"1"}));
    ASSERT_EQ(one.tableaux.size(), 2u);
    // The new row written in the root's basis: b = 1 - 238/131, the one row that leaves.
    EXPECT_EQ(tableauCells(one.tableaux[0])[2][2], "-107/131");
    EXPECT_EQ(one.tableaux[0].dualRow, 3);
    EXPECT_EQ(one.tableaux[0].pivot, "4,3");
    EXPECT_NE(one.changeWords[0].find("加入分支约束x2 <= 1"), std::string::npos);
    // Node 7, x2 >= 3 under node 5 (whose path has x2 >= 2): the same columns, the row moved.
    const RunRecord& seven = run.nodes[7].record;
    EXPECT_EQ(seven.columns, run.nodes[5].record.columns);
    EXPECT_EQ(seven.rhs, (std::vector<std::string>{"-3"}));
    EXPECT_NE(seven.changeWords[0].find("比结点5已有的约束x2 >= 2更紧"), std::string::npos) << seven.changeWords[0];
    EXPECT_TRUE(run.nodes[7].modelText.empty());  // no model was solved anew
}

// A node whose parent's bound does not beat the incumbent is pruned before it is solved; solved
// anew, the same node is solved (here: no point).
TEST(BranchBound, PrunedBeforeItIsSolved) {
    const std::string text = lines({"max z = x1 + 3x2", "when", "x1 + 3x2 <= 5", "5x1 + 4x2 <= 32", "int", "x1", "x2"});
    const IntegerRun parent = solve(text);
    ASSERT_EQ(parent.nodes.size(), 3u);
    const BranchNode& node = parent.nodes[2];
    EXPECT_FALSE(node.solved);
    EXPECT_EQ(node.fate, NodeFate::Pruned);
    EXPECT_EQ(node.parentBound, "5");
    EXPECT_EQ(node.incumbentBefore, "5");
    EXPECT_TRUE(node.record.tableaux.empty());
    EXPECT_EQ(fateWords(node), "剪枝（未求解：父结点的界不优于已有整数解）");
    EXPECT_EQ(parent.z, "5");
    const IntegerRun fresh = solve(text, false, Method::TwoPhase, NodeStart::Fresh);
    ASSERT_EQ(fresh.nodes.size(), 3u);
    EXPECT_TRUE(fresh.nodes[2].solved);
    EXPECT_EQ(fresh.nodes[2].fate, NodeFate::Infeasible);
    EXPECT_EQ(fresh.z, "5");
}

// Every stop says what stopped the run, in the summary and as the run's stop.
TEST(BranchBound, StopsNameTheirCause) {
    // Rows that an integer point cannot meet and a relaxation always can: the tree only ends
    // at a stop.
    const std::string text = lines({"max z = x1 + 0x2", "when", "2x1 - 2x2 = 1", "x1 <= 1000", "int", "x1", "x2"});
    struct Case {
        const char* name;
        std::function<void(BranchBoundOptions&)> set;
        IntegerStop stop;
        std::string words;
    };
    const Case cases[] = {
        {"node limit", [](BranchBoundOptions& o) { o.nodeLimit = 15; }, IntegerStop::NodeLimit, "达到结点个数上限（15个），计算停止"},
        {"memory bound", [](BranchBoundOptions& o) { o.memoryBound = 1; }, IntegerStop::MemoryBound, "记录的步骤达到内存上限，计算停止"},
        {"cancel", [](BranchBoundOptions& o) { o.progress = [](int nodes) { return nodes < 4; }; }, IntegerStop::Cancelled,
         "计算被中途取消，计算停止"},
        {"time limit", [](BranchBoundOptions& o) { o.deadline = std::chrono::steady_clock::now(); }, IntegerStop::TimeLimit,
         "计算时间达到上限，计算停止"},
    };
    for (const NodeStart start : kStarts) {
        for (const Case& c : cases) {
            BranchBoundOptions options;
            options.nodeStart = start;
            c.set(options);
            const IntegerRun run = branchAndBound(modelOf(text), options);
            EXPECT_EQ(run.outcome, Outcome::Limit) << c.name;
            EXPECT_EQ(run.stop, c.stop) << c.name;
            EXPECT_NE(run.summary.find("解的情况：" + c.words + "\r\n"), std::string::npos) << c.name << "\n" << run.summary;
        }
    }
}

TEST(BranchBound, BestBoundSolvesTheBestWaitingNodeFirst) {
    const std::string text = lines({"max z = 40x1 + 90x2", "when", "9x1 + 7x2 <= 56", "7x1 + 20x2 <= 70", "int", "x1", "x2"});
    const IntegerRun run = solve(text, true);
    ASSERT_GE(run.nodes.size(), 3u);
    // Both children of the root wait with the root's bound; the "<=" child goes first, then
    // the children of the better of the two.
    EXPECT_EQ(run.nodes[1].branch, "x2 <= 1");
    EXPECT_EQ(run.nodes[2].branch, "x2 >= 2");
    // Node 1 has z = 2770/9, about 307.8, and node 2 has 2460/7, about 351.4. The children of node
    // 2 therefore wait with the higher bound and go first, where depth-first order would go down
    // from node 1.
    EXPECT_EQ(run.nodes[3].parent, 2);
    EXPECT_EQ(run.z, "340");
    EXPECT_NE(run.summary.find("最好界优先"), std::string::npos);
}

TEST(BranchBound, SmallCases) {
    struct Case {
        const char* name;
        std::string text;
        Outcome outcome;
        std::string z;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"infeasible integer model, feasible relaxation",
         lines({"max z = x1 + x2", "when", "2x1 + 2x2 = 1", "x1 <= 5", "int", "x1", "x2"}), Outcome::Infeasible, "", {}},
        {"infeasible relaxation", lines({"max z = x1 + x2", "when", "x1 + x2 >= 5", "x1 + x2 <= 4", "int", "x1"}),
         Outcome::Infeasible, "", {}},
        {"unbounded relaxation", lines({"max z = x1 + x2", "when", "x1 - x2 <= 1", "x1 <= 3", "int", "x1", "x2"}),
         Outcome::Unbounded, "", {}},
        {"relaxation already integer",
         lines({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12", "int", "x1", "x2"}),
         Outcome::Optimal, "14", {"4", "2"}},
        {"mixed: x2 stays fractional",
         lines({"max z = x1 + x2", "when", "2x1 + 2x2 <= 7", "x1 <= 2.5", "int", "x1"}), Outcome::Optimal, "7/2", {"2", "3/2"}},
        {"free integer variable",
         lines({"min z = x1 + x2", "when", "x1 + x2 >= -2.5", "x1 >= -1.5", "x2 >= -1.5", "but", "x1", "x2", "int", "x1", "x2"}),
         Outcome::Optimal, "-2", {"-1", "-1"}},
        {"non-positive integer variable",
         lines({"max z = x1 - x2", "when", "x1 - x2 <= 3.5", "x1 <= 2", "but", "x2 <= 0", "int", "x2"}),
         Outcome::Optimal, "7/2", {"3/2", "-2"}},
        {"bin only: each variable at most 1",
         lines({"max z = 3x1 - 2x2 + 5x3", "when", "x1 + 2x2 - x3 <= 2", "x1 + 4x2 + x3 <= 4", "x1 + x2 <= 3", "4x2 + x3 <= 6",
                "bin", "x1", "x2", "x3"}),
         Outcome::Optimal, "8", {"1", "0", "1"}},
        {"one constraint line: a knapsack", lines({"max z = 5x1 + 3x2 + 2x3 + 7x4 + 4x5", "when", "2x1 + 8x2 + 4x3 + 2x4 + 5x5 <= 10",
                                                    "bin", "x1", "x2", "x3", "x4", "x5"}),
         Outcome::Optimal, "16", {"1", "0", "0", "1", "1"}},
        {"one constraint line, integer", lines({"max z = 3x1 + 2x2", "when", "2x1 + 3x2 <= 7.5", "int", "x1", "x2"}), Outcome::Optimal,
         "9", {"3", "0"}},
        {"min with >= rows", lines({"min z = 4x1 + 5x2 + 3x3", "when", "x1 + x2 + x3 >= 3.5", "2x1 + x2 >= 2.5", "x2 + 2x3 <= 6",
                                    "int", "x1", "x2"}),
         Outcome::Optimal, "25/2", {"2", "0", "3/2"}},
    };
    for (const Case& c : cases) {
        for (const NodeStart start : kStarts) {
            for (const Method method : {Method::TwoPhase, Method::BigM}) {
                const IntegerRun run = solve(c.text, false, method, start);
                const std::string name = std::string(c.name) + ", " + nameOf(start);
                EXPECT_EQ(run.outcome, c.outcome) << name;
                EXPECT_EQ(run.z, c.z) << name;
                EXPECT_EQ(run.values, c.values) << name;
                EXPECT_FALSE(run.nodes.empty()) << name;
                // Free and non-positive variables split or negate their columns: values come
                // from the map, not the first columns.
                if (std::string(c.name).find("free") == std::string::npos && std::string(c.name).find("non-positive") == std::string::npos) {
                    expectOptimalLastTableaux(run, name);
                }
            }
        }
    }
}

TEST(BranchBound, RandomModelsAgreeWithEveryPointOfABox) {
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> coefficient(-4, 6);
    std::uniform_int_distribution<int> size(2, 3);
    int optimal = 0;
    for (int trial = 0; trial < 150; ++trial) {
        const int n = size(random);
        const int m = size(random);
        std::vector<std::vector<int>> a(static_cast<std::size_t>(m), std::vector<int>(static_cast<std::size_t>(n)));
        std::vector<int> b(static_cast<std::size_t>(m));
        std::vector<int> c(static_cast<std::size_t>(n));
        const bool maximise = trial % 2 == 0;
        std::string text = maximise ? "max z =" : "min z =";
        for (int j = 0; j < n; ++j) {
            c[static_cast<std::size_t>(j)] = coefficient(random);
            text += term(c[static_cast<std::size_t>(j)], j);
        }
        text += "\r\nwhen\r\n";
        for (int i = 0; i < m; ++i) {
            std::string row;
            for (int j = 0; j < n; ++j) {
                a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = coefficient(random);
                row += term(a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], j);
            }
            b[static_cast<std::size_t>(i)] = coefficient(random) + 3;
            text += row + " <= " + std::to_string(b[static_cast<std::size_t>(i)]) + "\r\n";
        }
        // The box 0..4 for every variable, as rows, and every variable integer.
        for (int j = 0; j < n; ++j) text += "x" + std::to_string(j + 1) + " <= 4\r\n";
        text += "int\r\n";
        for (int j = 0; j < n; ++j) text += "x" + std::to_string(j + 1) + "\r\n";

        std::optional<long> best;
        std::vector<int> x(static_cast<std::size_t>(n), 0);
        for (int code = 0; code < (n == 2 ? 25 : 125); ++code) {
            int rest = code;
            for (int j = 0; j < n; ++j) {
                x[static_cast<std::size_t>(j)] = rest % 5;
                rest /= 5;
            }
            bool fits = true;
            for (int i = 0; i < m && fits; ++i) {
                long lhs = 0;
                for (int j = 0; j < n; ++j) lhs += a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
                fits = lhs <= b[static_cast<std::size_t>(i)];
            }
            if (!fits) continue;
            long z = 0;
            for (int j = 0; j < n; ++j) z += c[static_cast<std::size_t>(j)] * x[static_cast<std::size_t>(j)];
            if (!best || (maximise ? z > *best : z < *best)) best = z;
        }
        for (const auto& [bestBound, start] : {std::pair{false, NodeStart::Parent}, {true, NodeStart::Parent},
                                               {false, NodeStart::Fresh}, {true, NodeStart::Fresh}}) {
            // Half the trees remade when read, so that the optimal tableaux checked are the replay's.
            const IntegerRun run = solve(text, bestBound, Method::TwoPhase, start, trial % 2 == 0 ? kKeptNodeTextBytes : 0);
            if (start == NodeStart::Parent) expectOptimalLastTableaux(run, text);
            if (!best) {
                EXPECT_EQ(run.outcome, Outcome::Infeasible) << text;
                continue;
            }
            ASSERT_EQ(run.outcome, Outcome::Optimal) << text;
            EXPECT_EQ(run.z, std::to_string(*best)) << text;
            if (!bestBound && start == NodeStart::Parent) ++optimal;
        }
    }
    EXPECT_GT(optimal, 50);  // the boxes are mostly feasible: the comparison is not empty
}
