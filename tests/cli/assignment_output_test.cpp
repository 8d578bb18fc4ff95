/*
 * Feeds assignment models to the command on standard input and checks the exit status, the JSON
 * fields and parts of the text output. One worked 5 x 5 matrix serves the full trace of steps, and
 * small models reach the infeasible and rejected endings. A linear model at the end makes sure
 * that the two kinds are still told apart.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "run_on_stdin.h"

namespace orv::cli {
namespace {

using test::runOn;
using Json = nlohmann::json;

// The least total is 34, from 7 + 9 + 6 + 6 + 6 in the cells (1,3), (2,2), (3,1), (4,4) and (5,5).
const std::string kTextbook = "min\n4 8 7 15 12\n7 9 17 14 10\n6 9 12 8 7\n6 7 14 6 10\n6 9 12 10 6\n";

TEST(CliAssignment, JsonHasTheRunStepByStep) {
    const auto result = runOn(kTextbook, {"--json"});
    ASSERT_EQ(result.status, kOptimum) << result.err;
    const Json json = Json::parse(result.out);
    EXPECT_EQ(json["kind"], "assignment");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["z_exact"], "34");
    EXPECT_EQ(json["assignment"], Json::parse("[[1,3],[2,2],[3,1],[4,4],[5,5]]"));
    std::vector<std::string> kinds;
    for (const auto& step : json["steps"]) kinds.push_back(step["kind"]);
    EXPECT_EQ(kinds, (std::vector<std::string>{"reduce_rows", "reduce_columns", "assign", "cover", "adjust", "assign",
                                               "done"}));
    // Row 1 is 4 8 7 15 12 less its least number 4, giving 0 4 3 11 8, and then less the column
    // minima 0 1 3 0 0.
    const Json& cover = json["steps"][3];
    EXPECT_EQ(cover["matrix"][0], Json::parse(R"(["0","3","0","11","8"])"));
    EXPECT_EQ(cover["circled"], Json::parse("[[1,3],[2,1],[4,2],[5,5]]"));
    EXPECT_EQ(cover["crossed"], Json::parse("[[1,1],[3,1],[4,1],[4,4],[5,1]]"));
    // Three rows and one column are four lines, as many as the ◎; a full assignment needs five, so
    // an adjustment follows.
    EXPECT_EQ(cover["lines"], Json::parse(R"({"rows":[1,4,5],"columns":[1]})"));
    EXPECT_FALSE(json.contains("explain"));
    EXPECT_EQ(runOn(kTextbook, {"--json", "--explain"}).out.find("\"explain\"") != std::string::npos, true);
}

// A 3 x 1 matrix needs two dummy columns to be square; rows 2 and 3 fall to those and must not
// show.
TEST(CliAssignment, DummiesAreLeftOutOfThePairs) {
    const Json json = Json::parse(runOn("max\n5\n3\n4\n", {"--json"}).out);
    EXPECT_EQ(json["z_exact"], "5");
    EXPECT_EQ(json["assignment"], Json::parse("[[1,1]]"));
}

TEST(CliAssignment, StatusAndOutputOfEveryEnding) {
    struct Case {
        std::string text;
        std::vector<std::string> options;
        int status;
        const char* out;  // a part of standard output, or of standard error when the status is 2
    };
    const Case cases[] = {
        {kTextbook, {}, kOptimum, "目标函数值：34"},
        {kTextbook, {}, kOptimum, "打√画线（1）"},
        {kTextbook, {"--explain"}, kOptimum, "第3行没有◎，打√"},
        {"min\nM M\n1 2\n", {}, kRunError, "指派：没有可行的指派"},
        {"min\nM M\n1 2\n", {"--json"}, kRunError, "\"outcome\": \"infeasible\""},
        {"min\n1 2\n3 x\n", {}, kRejected, "KAVEL：第3行第3列的“x”不是数字"},
        {"min\n1 2\n3 x\n", {"--json"}, kRejected, "\"outcome\": \"rejected\""},
        {kTextbook, {"--format", "markdown"}, kOptimum, "## 试指派（2）"},
        {kTextbook, {"--format", "latex"}, kOptimum, "\\subsection*{最优指派}"},
        {kTextbook, {"--method", "bigm"}, kUsageOrFile, "--method is for linear, integer and network models, not for an assignment model"},
        {kTextbook, {"--check-pivots", "1,1"}, kUsageOrFile, "--check-pivots is for linear models, not for an assignment model"},
    };
    for (const Case& c : cases) {
        const auto result = runOn(c.text, c.options);
        EXPECT_EQ(result.status, c.status) << c.text;
        // A rejected model's message is on standard output; standard error is searched for the
        // usage errors.
        const std::string& where = c.status == kUsageOrFile ? result.err : result.out;
        EXPECT_NE(where.find(c.out), std::string::npos) << c.out << "\n" << where;
    }
}

// This text also starts with max, but more follows on the same line, so it is no assignment model.
TEST(CliAssignment, LinearModelsStillGoToTheLinearChecker) {
    const auto result = runOn("max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12\n", {"--json"});
    EXPECT_EQ(result.status, kOptimum);
    EXPECT_EQ(result.out.find("\"kind\": \"assignment\""), std::string::npos);
}

}  // namespace
}  // namespace orv::cli
