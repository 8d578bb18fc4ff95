// orvessa-cli on integer models: the JSON a tool reads, the exit status of every way a run ends,
// and the text, handout and usage paths.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_on_stdin.h"

using orv::test::runOn;
using Json = nlohmann::json;

namespace {

// Every line ends in a carriage return and a line feed, the last one included, so the models in
// this test reach the program with Windows line endings.
std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text += std::string(line) + "\r\n";
    return text;
}

// The relaxation's optimum is x1 = 630/131, x2 = 238/131 with z = 46620/131. Both variables are
// fractional, so the search has to branch. The best integer point is (4, 2), with z = 160 + 180 =
// 340.
const std::string kBranch = lines({"max z = 40x1 + 90x2", "when", "9x1 + 7x2 <= 56", "7x1 + 20x2 <= 70", "int", "x1", "x2"});
// The relaxation's optimum is x1 = 3/4, x2 = 7/4, z = 5/2. A single cut moves it to the integer
// point (1, 1) with z = 2, which keeps the expected cut list to one entry.
const std::string kCuts = lines({"max z = x1 + x2", "when", "-x1 + x2 <= 1", "3x1 + x2 <= 4", "int", "x1", "x2"});

}  // namespace

TEST(IntegerCli, BranchAndBoundJson) {
    const auto result = runOn(kBranch, {"--json"});
    // A fatal check, because Json::parse below throws on output that is not JSON; the program's
    // error text is shown instead.
    ASSERT_EQ(result.status, 0) << result.err;
    const Json json = Json::parse(result.out);
    EXPECT_EQ(json["kind"], "integer");
    EXPECT_EQ(json["method"], "branchbound");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["z_exact"], "340");
    EXPECT_EQ(json["values_exact"], Json::array({"4", "2"}));
    // The count must hold before nodes 3 and 8 are read: operator[] on a const Json does not check
    // an array index, and one out of range is undefined behaviour.
    ASSERT_EQ(json["nodes"].size(), 9u);
    const Json& root = json["nodes"][0];
    EXPECT_TRUE(root["parent"].is_null());
    EXPECT_TRUE(root["branch"].is_null());
    EXPECT_EQ(root["fate"], "branched");
    EXPECT_EQ(root["z_exact"], "46620/131");
    // Node 3 adds x1 >= 6 to node 1's x2 <= 1. At x1 = 6 the first constraint leaves 7x2 <= 2, so
    // x2 = 2/7 and z = 240 + 180/7 = 1860/7, about 265.7. That is below the 290 of the integer
    // point (5, 1). The node was solved before it was pruned, so it still has values.
    const Json& pruned = json["nodes"][3];
    EXPECT_EQ(pruned["parent"], 1);
    EXPECT_EQ(pruned["branch"], "x1 >= 6");
    EXPECT_EQ(pruned["fate"], "pruned");
    EXPECT_EQ(pruned["values_exact"], Json::array({"6", "2/7"}));
    // This node needs x1 >= 5 where x2 >= 2 already holds, and 7*5 + 20*2 = 75 exceeds 70. Without
    // a solution there is no bound, so z_exact is null.
    const Json& infeasible = json["nodes"][8];
    EXPECT_EQ(infeasible["outcome"], "infeasible");
    EXPECT_TRUE(infeasible["z_exact"].is_null());
    EXPECT_EQ(infeasible["fate"], "infeasible");
    // Each node's tableaux with their cells, as the exact runs write them.
    const Json& first = root["tableaux"][0];
    // The row of 9x1 + 7x2 + X3 = 56: the basic variable's cost 0, its index 3, the right-hand
    // side 56, then the coefficients of x1, x2 and the two slacks.
    EXPECT_EQ(first["cells"][0], Json::array({"0", "3", "56", "9", "7", "1", "0"}));
    // Column 2 has the larger objective coefficient, 90 against 40. The ratios are 56/7 = 8 and
    // 70/20 = 3.5, so row 2 leaves.
    EXPECT_EQ(first["pivot"], "2,2");
    EXPECT_FALSE(json.contains("cuts"));
}

TEST(IntegerCli, GomoryJson) {
    const auto result = runOn(kCuts, {"--json", "--method", "gomory", "--explain"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Json json = Json::parse(result.out);
    EXPECT_EQ(json["method"], "gomory");
    EXPECT_EQ(json["z_exact"], "2");
    ASSERT_EQ(json["cuts"].size(), 1u);
    // Row 1 of the optimal tableau is x1 - 1/4X3 + 1/4X4 = 3/4. The fractional parts of its
    // entries are 3/4 (from -1/4), 1/4 and 3/4, which make up the cut's text.
    EXPECT_EQ(json["cuts"][0]["from_row"], 1);
    EXPECT_EQ(json["cuts"][0]["text"], "3/4X3 + 1/4X4 >= 3/4");
    // Putting X3 = 1 + x1 - x2 and X4 = 4 - 3x1 - x2 into the cut cancels x1 and leaves 7/4 - x2
    // >= 3/4, that is x2 <= 1.
    EXPECT_EQ(json["cuts"][0]["in_variables"], "x2 <= 1");
    EXPECT_EQ(json["tableaux"].size(), 3u);
    EXPECT_NE(json["cuts"][0]["explain"].get<std::string>().find("对偶单纯形法"), std::string::npos);
}

TEST(IntegerCli, ExitStatusAndOutcome) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> options;
        int status;
        const char* outcome;  // nullptr: not JSON
    };
    // Status 0 goes with an optimum, 1 with a rejected model, 2 with options that are refused, and
    // 3 with a run that ends without an optimum. The model without an integer point has a feasible
    // relaxation, such as x1 = 1/2, but 2x1 + 2x2 is even at integers and cannot be 1.
    const Case cases[] = {
        {"optimum", kBranch, {"--json"}, 0, "optimal"},
        {"best-bound", kBranch, {"--json", "--best-bound"}, 0, "optimal"},
        {"Big-M relaxations", kBranch, {"--json", "--relaxation", "bigm"}, 0, "optimal"},
        {"no integer point", lines({"max z = x1 + x2", "when", "2x1 + 2x2 = 1", "x1 <= 5", "int", "x1", "x2"}), {"--json"}, 3, "infeasible"},
        {"unbounded relaxation", lines({"max z = x1 + x2", "when", "x1 - x2 <= 1", "x1 <= 3", "int", "x1", "x2"}), {"--json"}, 3,
         "unbounded"},
        {"gomory refuses a mixed model", lines({"max z = x1 + x2", "when", "x1 + x2 <= 4.5", "x1 <= 3", "int", "x1"}),
         {"--json", "--method", "gomory"}, 3, "refused"},
        {"a section fault", lines({"max z = x1 + x2", "when", "x1 + x2 <= 4", "x1 <= 3", "int", "x5"}), {"--json"}, 1, nullptr},
        {"gomory on a linear model", lines({"max z = x1 + x2", "when", "x1 + x2 <= 4", "x1 <= 3"}), {"--method", "gomory"}, 2, nullptr},
        {"branchbound on a linear model", lines({"max z = x1 + x2", "when", "x1 + x2 <= 4", "x1 <= 3"}), {"--method", "branchbound"}, 2,
         nullptr},
        {"nodes solved anew", kBranch, {"--json", "--node-start", "fresh"}, 0, "optimal"},
        {"a node limit reached", kBranch, {"--json", "--node-limit", "3"}, 3, "limit"},
        {"a cut limit reached", kBranch, {"--json", "--method", "gomory", "--cut-limit", "2"}, 3, "limit"},
        {"no node limit of 0", kBranch, {"--node-limit", "0"}, 2, nullptr},
        {"no node limit above 100000", kBranch, {"--node-limit", "100001"}, 2, nullptr},
        {"no node start of a kind unknown", kBranch, {"--node-start", "root"}, 2, nullptr},
        {"node limit on a linear model", lines({"max z = x1 + x2", "when", "x1 + x2 <= 4", "x1 <= 3"}), {"--node-limit", "5"}, 2,
         nullptr},
    };
    for (const Case& c : cases) {
        const auto result = runOn(c.text, c.options);
        EXPECT_EQ(result.status, c.status) << c.name << result.err;
        // A null outcome leaves the output unparsed. The section fault does print JSON, but its
        // outcome there is null, so it is examined after the loop.
        if (c.outcome) {
            EXPECT_EQ(Json::parse(result.out)["outcome"], c.outcome) << c.name;
        }
    }
    // The undeclared x5 stands on the sixth line of the model, and the message must give that
    // number, counted from 1 at the objective.
    const auto rejected = runOn(lines({"max z = x1 + x2", "when", "x1 + x2 <= 4", "x1 <= 3", "int", "x5"}), {"--json"});
    const Json json = Json::parse(rejected.out);
    EXPECT_EQ(json["messages"][0]["text"], "第6行：变量x5不在目标函数中");
    EXPECT_TRUE(json["outcome"].is_null());
}

// A stop names its cause and its number; a node from its parent's tableau writes the row it adds
// and its dual steps' ratios; a node pruned before it was solved has no outcome of its own.
TEST(IntegerCli, NodeStartsAndStops) {
    const Json limited = Json::parse(runOn(kBranch, {"--json", "--node-limit", "3"}).out);
    EXPECT_EQ(limited["stop"], "node_limit");
    EXPECT_EQ(limited["stop_words"], "达到结点个数上限（3个）");
    EXPECT_NE(limited["summary"].get<std::string>().find("解的情况：达到结点个数上限（3个），计算停止"), std::string::npos);
    const Json cut = Json::parse(runOn(kBranch, {"--json", "--method", "gomory", "--cut-limit", "2"}).out);
    EXPECT_EQ(cut["stop"], "cut_limit");
    EXPECT_EQ(cut["stop_words"], "达到割平面个数上限（2个）");
    EXPECT_EQ(cut["cuts"].size(), 2u);

    const Json parent = Json::parse(runOn(kBranch, {"--json"}).out);
    const Json& one = parent["nodes"][1];
    EXPECT_EQ(one["solved"], true);
    // The bound x2 <= 1 becomes X2 + X5 = 1 with a new slack X5, so the row has one entry more
    // than the root's four variables.
    EXPECT_EQ(one["added_row"]["row"], Json::array({"0", "1", "0", "0", "1"}));
    EXPECT_EQ(one["added_row"]["rhs"], "1");
    // Clearing the basic X2 from the added row leaves 7/131X3 - 9/131X4 + X5 = -107/131. Its
    // negative right-hand side makes row 3 the leaving row.
    EXPECT_EQ(one["tableaux"][0]["dual_row"], 3);
    // Only a negative coefficient in the leaving row gets a ratio, here X4's alone: 530/131
    // divided by 9/131 is 530/9.
    EXPECT_EQ(one["tableaux"][0]["dual_theta"], Json::array({"—", "—", "—", "530/9", "—"}));
    EXPECT_FALSE(parent["nodes"][0].contains("added_row"));
    const Json fresh = Json::parse(runOn(kBranch, {"--json", "--node-start", "fresh"}).out);
    EXPECT_FALSE(fresh["nodes"][1].contains("solved"));  // solved anew: the JSON as it always was
    EXPECT_FALSE(fresh["nodes"][1]["tableaux"][0].contains("dual_row"));

    // The first constraint caps z at 5, and the integer point (2, 1) reaches it. Node 2 cannot
    // improve on that, so its parent's bound of 5 is enough to drop it without building a tableau.
    const std::string prunes = lines({"max z = x1 + 3x2", "when", "x1 + 3x2 <= 5", "5x1 + 4x2 <= 32", "int", "x1", "x2"});
    const Json pruned = Json::parse(runOn(prunes, {"--json"}).out)["nodes"][2];
    EXPECT_EQ(pruned["solved"], false);
    EXPECT_TRUE(pruned["outcome"].is_null());
    EXPECT_EQ(pruned["parent_bound"], "5");
    EXPECT_EQ(pruned["tableaux"], Json::array());
    const auto text = runOn(kBranch, {});
    EXPECT_NE(text.out.find("结点1：x2 <= 1\n增加的约束：x2 <= 1\n\n加入最优表的约束\nX2 + X5 = 1\n\n单纯形表：0"), std::string::npos);
}

TEST(IntegerCli, TextAndHandouts) {
    const auto text = runOn(kBranch, {"--explain"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("分支定界树\n结点0（松弛问题） z=46620/131"), std::string::npos);
    // Six leading spaces put node 6 three levels below the root, two per level. Its x2 <= 2 meets
    // the earlier x2 >= 2, which fixes x2 at 2.
    EXPECT_NE(text.out.find("      结点6（x2 <= 2） z=340 x1=4，x2=2 整数解（新的最好解） ★最优"), std::string::npos);
    EXPECT_NE(text.out.find("结点3：在结点1的基础上增加约束x1 >= 6。松弛问题的最优值z=1860/7，不大于当前最好的整数解z=290"),
              std::string::npos);
    const auto cuts = runOn(kCuts, {"--method", "gomory"});
    EXPECT_NE(cuts.out.find("割平面1：3/4X3 + 1/4X4 >= 3/4（即 x2 <= 1）"), std::string::npos);
    // Both reduced costs are 1/2 in size, so the ratios are (1/2)/(3/4) = 2/3 and (1/2)/(1/4) = 2;
    // the smaller one brings in X3.
    EXPECT_NE(cuts.out.find("对偶单纯形法的比值（检验数/出基行的负系数）：X3 2/3，X4 2"), std::string::npos);
    const auto markdown = runOn(kBranch, {"--format", "markdown"});
    // rfind with position 0 can match only at the very start, so the title must open the handout.
    EXPECT_EQ(markdown.out.rfind("# 分支定界法解题步骤", 0), 0u);
    EXPECT_NE(markdown.out.find("## 结点8：x1 >= 5"), std::string::npos);
    const auto cutsMarkdown = runOn(kCuts, {"--format", "markdown", "--method", "gomory"});
    EXPECT_NE(cutsMarkdown.out.find("## 割平面1：3/4X3 + 1/4X4 >= 3/4"), std::string::npos);
}
