/*
 * Runs transportation models through the command line and checks the steps of the solution in
 * JSON, the exit status, and the text and handout forms. Most checks share one balanced 3 by 4
 * example whose least-cost start needs a single loop adjustment, so its potentials, loop and cost
 * can be followed by hand. Two small helpers get the parsed JSON and the sequence of step kinds;
 * the status is read from separate runs where it matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "run_on_stdin.h"

namespace {

using orv::test::runOn;
using Json = nlohmann::json;

// Supplies 7 + 4 + 9 and demands 3 + 6 + 5 + 6 both come to 20, so no dummy row or column is
// needed.
const std::string kExample = "min\r\n3 11 3 10 | 7\r\n1 9 2 8 | 4\r\n7 4 10 5 | 9\r\n3 6 5 6\r\n";

// Drops the exit status, so a test that cares about it calls runOn itself. Json::parse throws if
// the command writes anything but JSON, which fails the test.
Json jsonOf(const std::string& text, std::vector<std::string> options = {}) {
    options.insert(options.begin(), "--json");
    return Json::parse(runOn(text, options).out);
}

std::vector<std::string> kindsOf(const Json& json) {
    std::vector<std::string> kinds;
    for (const auto& step : json["steps"]) kinds.push_back(step["kind"]);
    return kinds;
}

TEST(CliTransport, JsonOfTheExampleByLeastCost) {
    const auto json = jsonOf(kExample, {"--start", "leastcost"});
    EXPECT_EQ(json["kind"], "transport");
    EXPECT_TRUE(json["messages"].empty());
    // After the adjustment the cell (1,1) has the check number 3 - 0 - 3 = 0, so another plan
    // costs the same 85.
    EXPECT_EQ(json["outcome"], "multiple");
    EXPECT_EQ(json["z_exact"], "85");
    EXPECT_EQ(json["shipments"], Json::parse(R"([[1,3,"5"],[1,4,"2"],[2,1,"3"],[2,4,"1"],[3,2,"6"],[3,4,"3"]])"));
    EXPECT_EQ(kindsOf(json), (std::vector<std::string>{"start", "check", "loop", "check", "done"}));
    const auto& start = json["steps"][0];
    // Blank cells are not in the basis; the six filled ones are 3 + 4 - 1. This plan costs 12 + 30
    // + 3 + 2 + 24 + 15 = 86.
    EXPECT_EQ(start["plan"], Json::parse(R"([["","","4","3"],["3","","1",""],["","6","","3"]])"));
    EXPECT_TRUE(start["checks"].empty());
    EXPECT_TRUE(start["theta"].is_null());
    const auto& check = json["steps"][1];
    EXPECT_EQ(check["u"], Json::parse(R"(["0","-1","-5"])"));
    EXPECT_EQ(check["v"], Json::parse(R"(["2","9","3","10"])"));
    // Each entry is the cost minus u and v, blank for a basic cell. Cell (2,4) gives 8 - (-1) - 10
    // = -1, the one negative entry, so the plan can be improved there.
    EXPECT_EQ(check["checks"], Json::parse(R"([["1","2","",""],["","1","","-1"],["10","","12",""]])"));
    const auto& loop = json["steps"][2];
    // The loop starts at the entering cell (2,4), and its corners gain and lose in turn. The
    // losing ones, (2,3) and (1,4), hold 1 and 3, so theta is 1 and the cost falls by 1 to 85.
    EXPECT_EQ(loop["loop"], Json::parse("[[2,4],[2,3],[1,3],[1,4]]"));
    EXPECT_EQ(loop["theta"], "1");
    EXPECT_EQ(runOn(kExample, {"--json"}).status, orv::cli::kOptimum);
}

TEST(CliTransport, StartAndCheckOptions) {
    // A start, a first check, four pairs of loop and check, and the end make 11 steps.
    EXPECT_EQ(jsonOf(kExample, {"--start", "northwest"})["steps"].size(), 11u);
    EXPECT_EQ(jsonOf(kExample)["steps"].size(), 3u);  // Vogel's plan is optimal at once
    const auto loops = jsonOf(kExample, {"--check", "loops"});
    EXPECT_TRUE(loops["steps"][1]["u"].empty());
    // The two ways of checking must agree on the numbers; the loop method just has no potentials
    // to show.
    EXPECT_EQ(loops["steps"][1]["checks"], jsonOf(kExample)["steps"][1]["checks"]);
    EXPECT_EQ(runOn(kExample, {"--start", "corner"}).status, orv::cli::kUsageOrFile);
}

TEST(CliTransport, OutcomesAndExitStatus) {
    const struct {
        const char* name;
        std::string text;
        int status;
        const char* outcome;  // nullptr: JSON null
    } cases[] = {
        {"optimum, dummy left out of the shipments", "min\r\n1 2 | 5\r\n3 1 | 5\r\n4 4\r\n", orv::cli::kOptimum, "optimal"},
        {"M routes make it impossible", "min\r\nM 1 | 2\r\nM 1 | 2\r\n2 2\r\n", orv::cli::kRunError, "infeasible"},
        {"a fault", "min\r\n1 2 | 3\r\n1 x\r\n", orv::cli::kRejected, nullptr},
    };
    for (const auto& c : cases) {
        const auto result = runOn(c.text, {"--json"});
        EXPECT_EQ(result.status, c.status) << c.name;
        const auto json = Json::parse(result.out);
        if (c.outcome) {
            EXPECT_EQ(json["outcome"], c.outcome) << c.name;
        } else {
            EXPECT_TRUE(json["outcome"].is_null()) << c.name;
        }
    }
    EXPECT_EQ(jsonOf(cases[0].text)["shipments"], Json::parse(R"([[1,1,"4"],[2,2,"4"]])"));
    EXPECT_TRUE(jsonOf(cases[1].text)["z_exact"].is_null());
    const auto fault = jsonOf(cases[2].text)["messages"][0];
    EXPECT_EQ(fault["text"], "第3行第3列的“x”不是数！");
    EXPECT_EQ(fault["line"], 3);
    EXPECT_EQ(fault["column"], 3);
    EXPECT_EQ(runOn(cases[2].text, {}).out, "KAVEL：第3行第3列的“x”不是数！\n");
}

TEST(CliTransport, TextExplainAndHandouts) {
    const auto text = runOn(kExample, {"--explain", "--start", "leastcost"}).out;
    EXPECT_NE(text.find("总运费：  85\n"), std::string::npos);
    // The entering cell shows θ+ in place of an amount, the other corners show their amount with
    // the sign of the change, and A2's 3 lies off the loop and has no sign.
    EXPECT_NE(text.find("闭回路调整 1\n      B1  B2  B3  B4  产量\nA1            4+  3-     7\nA2     3      1-  θ+     4\n"),
              std::string::npos);
    EXPECT_NE(text.find("  −号顶点上调运量的最小值θ=1，在(A2,B3)。\n"), std::string::npos);
    EXPECT_EQ(jsonOf(kExample, {"--explain"})["explain"].size(), 3u);
    const auto markdown = runOn(kExample, {"--format", "markdown"}).out;
    EXPECT_NE(markdown.find("### 检验数（位势法）\n\n|  | B1 | B2 | B3 | B4 | 产量 | u |\n"), std::string::npos);
    const auto latex = runOn(kExample, {"--format", "latex", "--start", "northwest"}).out;
    // The fourth adjustment is the last one of the 11-step northwest run.
    EXPECT_NE(latex.find("\\subsection*{闭回路调整 4}"), std::string::npos);
    EXPECT_NE(latex.find("\\end{document}"), std::string::npos);
    EXPECT_EQ(runOn(kExample, {"--check-pivots", "1,1"}).status, orv::cli::kUsageOrFile);
}

}  // namespace
