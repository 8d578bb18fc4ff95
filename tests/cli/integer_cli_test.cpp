// orvessa-cli on integer models: the JSON a tool reads, the exit status of every way a run ends,
// and the text, handout and usage paths.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_on_stdin.h"

using orv::test::runOn;
using Json = nlohmann::json;

namespace {

// Ends every line with CR LF, the last one included, so the line numbers in messages count from 1
// in the order of the list.
std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text += std::string(line) + "\r\n";
    return text;
}

// The relaxation meets both rows at x1 = 630/131, x2 = 238/131, where z = 46620/131, about 355.9.
// Neither value is whole, so the search has to branch. The best whole point is (4, 2) with z = 160
// + 180 = 340.
const std::string kBranch = lines({"max z = 40x1 + 90x2", "when", "9x1 + 7x2 <= 56", "7x1 + 20x2 <= 70", "int", "x1", "x2"});
// The relaxed optimum is x1 = 3/4, x2 = 7/4 with z = 5/2. One cut, x2 <= 1, moves it to (1, 1)
// with z = 2.
const std::string kCuts = lines({"max z = x1 + x2", "when", "-x1 + x2 <= 1", "3x1 + x2 <= 4", "int", "x1", "x2"});

}  // namespace

TEST(IntegerCli, BranchAndBoundJson) {
    const auto result = runOn(kBranch, {"--json"});
    // Has to stop the test on failure, because Json::parse throws when the output is not JSON.
    ASSERT_EQ(result.status, 0) << result.err;
    const Json json = Json::parse(result.out);
    EXPECT_EQ(json["kind"], "integer");
    EXPECT_EQ(json["method"], "branchbound");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["z_exact"], "340");
    EXPECT_EQ(json["values_exact"], Json::array({"4", "2"}));
    // An assertion rather than an expectation: indexing a const Json array past its end is
    // undefined, and nodes up to 8 are read below.
    ASSERT_EQ(json["nodes"].size(), 9u);
    const Json& root = json["nodes"][0];
    EXPECT_TRUE(root["parent"].is_null());
    EXPECT_TRUE(root["branch"].is_null());
    EXPECT_EQ(root["fate"], "branched");
    EXPECT_EQ(root["z_exact"], "46620/131");
    // With x1 = 6 the first row leaves 56 - 54 = 2 for 7x2, so x2 = 2/7 and z = 240 + 180/7 =
    // 1860/7, about 265.7. That cannot beat the whole-number solution with z = 290 already found,
    // so the node is cut off although its relaxation has an optimum.
    const Json& pruned = json["nodes"][3];
    EXPECT_EQ(pruned["parent"], 1);
    EXPECT_EQ(pruned["branch"], "x1 >= 6");
    EXPECT_EQ(pruned["fate"], "pruned");
    EXPECT_EQ(pruned["values_exact"], Json::array({"6", "2/7"}));
    const Json& infeasible = json["nodes"][8];
    EXPECT_EQ(infeasible["outcome"], "infeasible");
    EXPECT_TRUE(infeasible["z_exact"].is_null());
    EXPECT_EQ(infeasible["fate"], "infeasible");
    // Each node's tableaux with their cells, as the exact runs write them.
    const Json& first = root["tableaux"][0];
    // The first row as an equation, 9x1 + 7x2 + X3 = 56: the cost 0 and the index 3 of its basic
    // variable, the right side, then the coefficients of the four columns.
    EXPECT_EQ(first["cells"][0], Json::array({"0", "3", "56", "9", "7", "1", "0"}));
    // Row 2, column 2: x2 has the larger objective coefficient, 90, and the ratio 70/20 = 3.5 is
    // below 56/7 = 8.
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
    EXPECT_EQ(json["cuts"][0]["from_row"], 1);
    // The row of x2 in the relaxation's last tableau reads x2 + 3/4X3 + 1/4X4 = 7/4. Taking
    // fractional parts gives the cut, since 7/4 has the fraction 3/4.
    EXPECT_EQ(json["cuts"][0]["text"], "3/4X3 + 1/4X4 >= 3/4");
    // The same cut without slacks: x2 = 7/4 - (3/4X3 + 1/4X4), and the bracket is at least 3/4.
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
    // Status 3 covers runs that end without an optimum, 1 a rejected model and 2 a method that
    // does not fit the kind of model. The equation 2x1 + 2x2 = 1 has real solutions such as (1/2,
    // 0) but no whole ones, and leaving x2 out of the int section is what makes a model mixed.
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
    };
    for (const Case& c : cases) {
        const auto result = runOn(c.text, c.options);
        EXPECT_EQ(result.status, c.status) << c.name << result.err;
        // A null outcome skips the parse, as the two runs without --json cannot be parsed. The
        // rejected model is run again after the loop to read its JSON.
        if (c.outcome) {
            EXPECT_EQ(Json::parse(result.out)["outcome"], c.outcome) << c.name;
        }
    }
    const auto rejected = runOn(lines({"max z = x1 + x2", "when", "x1 + x2 <= 4", "x1 <= 3", "int", "x5"}), {"--json"});
    const Json json = Json::parse(rejected.out);
    EXPECT_EQ(json["messages"][0]["text"], "第6行：变量x5不在目标函数中");
    EXPECT_TRUE(json["outcome"].is_null());
}

TEST(IntegerCli, TextAndHandouts) {
    const auto text = runOn(kBranch, {"--explain"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("分支定界树\n结点0（松弛问题） z=46620/131"), std::string::npos);
    // The leading blanks are part of the expected text, so the node's indentation in the tree is
    // checked along with its values.
    EXPECT_NE(text.out.find("      结点6（x2 <= 2） z=340 x1=4，x2=2 整数解（新的最好解） ★最优"), std::string::npos);
    EXPECT_NE(text.out.find("结点3：在结点1的基础上增加约束x1 >= 6。松弛问题的最优值z=1860/7，不大于当前最好的整数解z=290"),
              std::string::npos);
    const auto cuts = runOn(kCuts, {"--method", "gomory"});
    EXPECT_NE(cuts.out.find("割平面1：3/4X3 + 1/4X4 >= 3/4（即 x2 <= 1）"), std::string::npos);
    // The reduced costs of X3 and X4 are both 1/2 in size, so dividing by 3/4 and 1/4 gives 2/3
    // and 2. X3 has the smaller ratio and enters.
    EXPECT_NE(cuts.out.find("对偶单纯形法的比值（检验数/出基行的负系数）：X3 2/3，X4 2"), std::string::npos);
    const auto markdown = runOn(kBranch, {"--format", "markdown"});
    // Searching backwards from position 0 can match at the very start alone, so this checks that
    // the handout begins with its title.
    EXPECT_EQ(markdown.out.rfind("# 分支定界法解题步骤", 0), 0u);
    EXPECT_NE(markdown.out.find("## 结点8：x1 >= 5"), std::string::npos);
    const auto cutsMarkdown = runOn(kCuts, {"--format", "markdown", "--method", "gomory"});
    EXPECT_NE(cutsMarkdown.out.find("## 割平面1：3/4X3 + 1/4X4 >= 3/4"), std::string::npos);
}
