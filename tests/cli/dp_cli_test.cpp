// orvessa-cli on dynamic-programming problems: the JSON's stage tables and policies, the
// rejected and infeasible texts with their exit status, and the text and Markdown tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "run_on_stdin.h"

namespace {

using orv::test::runOn;
using Json = nlohmann::ordered_json;

// Each row lists the return of giving 0 to 5 units to one activity, six figures for the five
// units. Two splits tie at the best total: 0 + 10 + 11 and 7 + 10 + 4 both make 21, so the tests
// below can check how ties are shown.
const std::string kAllocate = "allocate 5\r\n1: 0 3 7 9 12 13\r\n2: 0 5 10 11 11 11\r\n3: 0 4 6 11 12 12\r\n";

// Drops the exit status and the error text, so tests that need them call runOn themselves. Output
// that is not JSON makes the parse throw, which fails the test. With ordered_json, comparing
// objects also compares the order of their keys.
Json jsonOf(const std::string& text) { return Json::parse(runOn(text, {"--json"}).out); }

TEST(CliDp, JsonHoldsEveryStageTableAndEveryOptimalPolicy) {
    const Json json = jsonOf(kAllocate);
    EXPECT_EQ(json["kind"], "dp");
    EXPECT_EQ(json["problem"], "allocate");
    EXPECT_EQ(json["sense"], "max");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["z_exact"], "21");
    EXPECT_EQ(json["policy_count"], "2");
    // Each state is what the earlier decisions leave: 5 - 0 = 5 and 5 - 2 = 3 in the first policy,
    // 5 - 2 = 3 and 3 - 2 = 1 in the second.
    EXPECT_EQ(json["policies"], Json::parse(R"([
        [{"stage":1,"state":"5","decision":"0"},{"stage":2,"state":"5","decision":"2"},{"stage":3,"state":"3","decision":"3"}],
        [{"stage":1,"state":"5","decision":"2"},{"stage":2,"state":"3","decision":"2"},{"stage":3,"state":"1","decision":"1"}]])"));
    // The stages in the order the method makes them, stage n first.
    std::vector<int> ks;
    for (const Json& stage : json["stages"]) ks.push_back(stage["k"]);
    EXPECT_EQ(ks, (std::vector<int>{3, 2, 1}));
    // Index 1 is stage 2 and its row 4 is state 4. A cell adds the stage's own return to the best
    // of stage 3 for the units left: 5 + 11 for one unit, 10 + 6 for two, so both decisions are
    // kept as best.
    EXPECT_EQ(json["stages"][1]["rows"][4], Json::parse(R"({"state":"4","cells":{"0":"12","1":"16","2":"16","3":"15","4":"11"},
        "best_exact":"16","best_decisions":["1","2"]})"));
    // A route's decision is the vertex reached, the last one the end.
    const Json route = jsonOf("route\r\nA -> B 1\r\nB -> E 2\r\n");
    EXPECT_EQ(route["policies"][0][1], Json::parse(R"({"stage":2,"state":"B","decision":"E"})"));
    EXPECT_EQ(route["z_exact"], "3");
}

TEST(CliDp, RejectedAndInfeasibleTexts) {
    const std::string faulty = "route\r\nA -> B x\r\n";
    const Json rejected = jsonOf(faulty);
    EXPECT_EQ(rejected["outcome"], "rejected");
    EXPECT_EQ(rejected["messages"], Json::parse(R"([{"title":"KAVEL","text":"第2行第8列：“x”不是数，这里应写弧的长度！",
        "icon":"error","line":2,"column":8}])"));
    const auto text = runOn(faulty, {});
    EXPECT_EQ(text.status, orv::cli::kRejected);
    EXPECT_EQ(text.out, "KAVEL：第2行第8列：“x”不是数，这里应写弧的长度！\n");
    const std::string none = "production\r\ndemand 3 3\r\ncapacity 2\r\n";
    const Json infeasible = jsonOf(none);
    // Period 1 can make 2 but needs 3. The text is well formed, so this ends as a run error and
    // not as a rejection.
    EXPECT_EQ(infeasible["outcome"], "infeasible");
    EXPECT_EQ(infeasible["reason"], "期初库存加前1期的生产能力共2，少于前1期的需求量3，没有可行的生产计划。");
    EXPECT_TRUE(infeasible["z_exact"].is_null());
    EXPECT_TRUE(infeasible["stages"].empty() && infeasible["policies"].empty());
    EXPECT_EQ(runOn(none, {}).status, orv::cli::kRunError);
    EXPECT_EQ(runOn(kAllocate, {}).status, orv::cli::kOptimum);
    // The linear methods' options are not the backward method's.
    const auto refused = runOn(kAllocate, {"--method", "bigm"});
    EXPECT_EQ(refused.status, orv::cli::kUsageOrFile);
    EXPECT_EQ(refused.err, "orvessa-cli: --method is for linear, integer and network models, not for a dynamic-programming problem\n");
}

TEST(CliDp, TextAndMarkdownSetEachStageAsATable) {
    const std::string text = runOn(kAllocate, {}).out;
    // Compares everything before the first blank line, so an added or missing summary line fails
    // here too.
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "问题性质：资源分配问题，求最大（动态规划，逆序解法）\n阶段数：3\n最优值：f1(5) = 21\n"
              "最优策略：(x1, x2, x3) = (0, 2, 3)\n另有最优策略：(x1, x2, x3) = (2, 2, 1)");
    // Stage 1 has the single state 5, since nothing is allotted before it. The second terms are
    // the best of stage 2 for 5 down to 0 units: 21, 16, 14, 10, 5 and 0.
    EXPECT_NE(text.find("第1阶段\nf1(s1) = max{ g1(x1) + f2(s1 - x1) }\n"
                        "s1 \\ x1        0        1        2        3        4        5  f1(s1)  x1*\n"
                        "5        0+21=21  3+16=19  7+14=21  9+10=19  12+5=17  13+0=13      21  0或2\n"),
              std::string::npos)
        << text;
    const std::string explained = runOn(kAllocate, {"--explain"}).out;
    EXPECT_NE(explained.find("s2 = 4 时，x2 = 1 得 5 + 11 = 16，x2 = 2 得 10 + 6 = 16，同为最大"), std::string::npos);
    const std::string markdown = runOn(kAllocate, {"--format", "markdown"}).out;
    EXPECT_NE(markdown.find("| 5 | **[0+21=21]** | 3+16=19 | **[7+14=21]** | 9+10=19 | 12+5=17 | 13+0=13 | 21 | 0或2 |"),
              std::string::npos)
        << markdown;
}

}  // namespace
