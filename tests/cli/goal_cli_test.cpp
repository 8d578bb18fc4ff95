/*
 * Runs goal programs, whose objective ranks deviation variables by priority, through the command
 * line and checks the JSON, the messages and exit statuses, and the --graph output. kExample is
 * the shared model; its best points form a segment, which shows up both as "multiple" in the JSON
 * and as two vertices in the last graph step. Most runs go through runOn, but the graph test calls
 * cli::run itself because it has to pass its own writer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>

#include "cli/cli.h"
#include "run_on_stdin.h"

namespace orv {
namespace {

using test::runOn;

const std::string kExample =
    "min z = P1d1+ + P2(d2- + d2+) + P3d3-\r\nwhen\r\n2x1 + x2 <= 11\r\nx1 - x2 + d1- - d1+ = 0\r\n"
    "x1 + 2x2 + d2- - d2+ = 10\r\n8x1 + 10x2 + d3- - d3+ = 56\r\n";

TEST(GoalCli, JsonOfTheExample) {
    const auto result = runOn(kExample, {"--json"});
    ASSERT_EQ(result.status, cli::kOptimum) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["kind"], "goal");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["multiple"], true);
    EXPECT_EQ(json["achievement"], nlohmann::json({"0", "0", "0"}));
    EXPECT_EQ(json["values_exact"], nlohmann::json({"2", "4"}));
    // At (2, 4) the first goal gives x1 - x2 = -2, so d1- makes up the 2; the other two goals are
    // met exactly.
    EXPECT_EQ(json["deviations"]["d1-"], "2");
    EXPECT_EQ(json["deviations"].size(), 6u);
    ASSERT_EQ(json["tableaux"].size(), 3u);
    const auto& first = json["tableaux"][0];
    ASSERT_EQ(first["checks"].size(), 3u);  // one row per priority
    // The columns are x1, x2, the slack, then d1-, d1+ to d3-, d3+. With d2- basic at cost 1, the
    // P2 row is the cost minus the third constraint: x2 gives 0 - 2 = -2 and d2+ gives 1 + 1 = 2.
    EXPECT_EQ(first["checks"][1], nlohmann::json({"-1", "-2", "0", "0", "0", "0", "2", "0", "0"}));
    EXPECT_EQ(first["level"], "P2");
    // Column first, then row: x2 has the lowest check, -2, and the ratios 11/1, 10/2 and 56/10 are
    // smallest in row 3.
    EXPECT_EQ(first["pivot"], "2,3");
    EXPECT_TRUE(json["tableaux"][2]["level"].is_null());
}

TEST(GoalCli, ExitStatusesAndFaults) {
    struct Case {
        const char* what;
        std::string model;
        std::vector<std::string> options;
        int status;
        const char* inOut;  // a piece of standard output, or of standard error for usage errors
    };
    // The first two lines carry no deviation variables, so they must hold as they stand, and x1
    // cannot be both at least 10 and at most 5.
    const std::string conflict = "min z = P1d1+\r\nwhen\r\nx1 >= 10\r\nx1 <= 5\r\nx1 + d1- - d1+ = 3\r\n";
    // In the narration case d2+ has the lower P3 check, -5, but its P2 check is 1; entering it
    // would worsen P2, so x1 with -3 is chosen.
    const Case cases[] = {
        {"satisfying solution, text", kExample, {}, cli::kOptimum, "各优先级达成值：P1：0，P2：0，P3：0"},
        {"the pivot bracketed in the text table", kExample, {}, cli::kOptimum, "[2]"},
        {"hard lines in conflict", conflict, {}, cli::kRunError, "无可行解（P0行的达成值大于0"},
        {"infeasible as JSON", conflict, {"--json"}, cli::kRunError, "\"outcome\": \"infeasible\""},
        {"a fault with its place", "min z = P1d2-\r\nwhen\r\nx1 + d1- - d1+ = 3\r\n", {}, cli::kRejected,
         "KAVEL：第1行第9列：偏差变量d2-没有出现在任何目标约束中！"},
        {"a fault's line in JSON", "min z = P1d1-\r\nwhen\r\nx1 + d1- = 3\r\n", {"--json"}, cli::kRejected,
         "\"line\": 3"},
        {"markdown handout", kExample, {"--format", "markdown"}, cli::kOptimum, "**[2]**"},
        {"narration", kExample, {"--explain"}, cli::kOptimum, "在P3行中，上面各行检验数都为0的列里，x1的检验数-3最小"},
        {"pivot grading is for linear models", kExample, {"--check-pivots", "1,1"}, cli::kUsageOrFile,
         "--check-pivots grades linear models only"},
    };
    for (const Case& c : cases) {
        const auto result = runOn(c.model, c.options);
        EXPECT_EQ(result.status, c.status) << c.what << "\n" << result.err;
        const std::string& where = c.status == cli::kUsageOrFile ? result.err : result.out;
        EXPECT_NE(where.find(c.inOut), std::string::npos) << c.what << "\n" << where;
    }
}

// --graph with a writer that records what it was asked to draw; the real one draws through Qt.
TEST(GoalCli, GraphStepsAndTheWriterForTwoDecisionVariablesOnly) {
    std::vector<std::string> written;
    const cli::GraphWriter writer = [&](const std::string& text, const RunRecord&, const std::string& path, std::string&) {
        // Comparing with kExample shows that the writer receives the model text unchanged, \r\n
        // included.
        written.push_back(path + (text == kExample ? " the model" : " another text"));
        return true;
    };
    const auto runWith = [&](const std::string& bytes, std::vector<std::string> options) {
        std::istringstream in(bytes);
        std::ostringstream out, err;
        options.push_back("-");
        const int status = cli::run(options, in, out, err, writer);
        return test::RunResult{status, out.str(), err.str()};
    };
    const auto result = runWith(kExample, {"--json", "--graph", "g.svg"});
    ASSERT_EQ(result.status, cli::kOptimum) << result.err;
    EXPECT_EQ(written, std::vector<std::string>{"g.svg the model"});
    const auto steps = nlohmann::json::parse(result.out).at("graph").at("steps");
    // One step for the hard constraints and one for each of the three priorities.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].at("after"), "hard");
    EXPECT_EQ(steps[3].at("after"), "P3");
    // The ends are (2, 4), where the third goal is just met, and (10/3, 10/3), where x1 = x2.
    EXPECT_EQ(steps[3].at("vertices").size(), 2u);  // the segment of satisfying points

    // Emptied so that the last check speaks for the second run alone: the model is refused before
    // the writer is called.
    written.clear();
    const auto three = runWith("min z = P1d1-\r\nwhen\r\nx1 + x2 + x3 + d1- - d1+ = 3\r\n", {"--graph", "g.svg"});
    EXPECT_EQ(three.status, cli::kUsageOrFile);
    EXPECT_NE(three.err.find("exactly two decision variables"), std::string::npos);
    EXPECT_TRUE(written.empty());
}

}  // namespace
}  // namespace orv
