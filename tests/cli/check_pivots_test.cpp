/*
 * Checks the option that judges a student's list of simplex pivots. A list of column,row pairs is
 * parsed, then played on the model in order: an accepted pivot moves to the next tableau, a
 * refused one leaves the tableau as it is. The exit status tells whether some pivot was wrong, not
 * whether the optimum was reached.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/check_pivots.h"
#include "cli/cli.h"
#include "run_on_stdin.h"

namespace {

using orv::test::RunResult;
using orv::test::runOn;

const std::string kWorked = "max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12\n";

TEST(CheckPivots, TextOneVerdictALineAndTheEnd) {
    // The pair 1,1 appears twice with opposite verdicts. On tableau 0, X1's 2 is less than X2's 3;
    // after pivot 2,3 the same pair is right on tableau 1.
    const auto r = runOn(kWorked, {"--check-pivots", "1,1;2,3;1,1;5,2"});
    EXPECT_EQ(r.status, orv::cli::kWrongPivot);
    EXPECT_EQ(r.out,
              "1. 单纯形表0，主元1,1：错误：X1的检验数2虽然是正数，但不是最大的：X2（检验数3）最大，应让X2进基。\n"
              "2. 单纯形表0，主元2,3：正确：X2进基，X5出基，主元是第3行X2列的4。\n"
              "3. 单纯形表1，主元1,1：正确：X1进基，X3出基，主元是第1行X1列的1。\n"
              "4. 单纯形表2，主元5,2：正确：X5进基，X4出基，主元是第2行X5列的2。\n"
              "练习完成：换基3次，错误尝试1次。所有检验数都不大于0，已得到最优解，目标函数值为14。\n");
    // The same three right pivots without the wrong try. Blanks around numbers and one closing
    // semicolon are allowed.
    EXPECT_EQ(runOn(kWorked, {"--check-pivots", " 2,3 ; 1, 1;5,2;"}).status, orv::cli::kOptimum);
    // Every pivot given is right though the run goes on: still 0, and the end says so.
    const auto partial = runOn(kWorked, {"--check-pivots", "2,3"});
    EXPECT_EQ(partial.status, orv::cli::kOptimum);
    EXPECT_NE(partial.out.find("还没有完成：已换基1次，错误尝试0次。"), std::string::npos);
}

TEST(CheckPivots, JsonVerdictsByTheChosenMethod) {
    // Under Bland's rule the topmost of the tied rows is a tie broken the other way: accepted.
    const std::string model = "max z = x1 + x2\nwhen\nx1 + x2 >= 2\nx1 <= 2\nx2 - x1 <= 5\n2x1 <= 8\n";
    // Bland's rule wants the leftmost candidate, X1, so 2,1 is refused. For X1, rows 1 and 2 tie
    // at ratio 2, so 1,1 is accepted though 1,2 was expected.
    const auto r = runOn(model, {"--json", "--method", "twophase", "--bland", "--check-pivots", "2,1;1,1"});
    EXPECT_EQ(r.status, orv::cli::kWrongPivot);
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["method"], "twophase");
    EXPECT_EQ(json["bland"], true);
    ASSERT_EQ(json["verdicts"].size(), 2u);
    EXPECT_EQ(json["verdicts"][0]["verdict"], "not_leftmost");
    EXPECT_EQ(json["verdicts"][0]["accepted"], false);
    EXPECT_EQ(json["verdicts"][0]["expected"], "1,2");
    EXPECT_EQ(json["verdicts"][1]["verdict"], "tie");
    EXPECT_EQ(json["verdicts"][1]["accepted"], true);
    // Still tableau 0, because the refused pivot before it did not move the run on.
    EXPECT_EQ(json["verdicts"][1]["tableau"], 0);
    EXPECT_EQ(json["pivots_made"], 1);
    EXPECT_EQ(json["wrong"], 1);
    EXPECT_EQ(json["complete"], false);
}

TEST(CheckPivots, RejectedModelAndBadLists) {
    const auto rejected = runOn("max z = 2x1 + 3x2\n", {"--json", "--check-pivots", "1,1"});
    EXPECT_EQ(rejected.status, orv::cli::kRejected);
    const auto json = nlohmann::json::parse(rejected.out);
    EXPECT_EQ(json["messages"].size(), 1u);
    // The verdicts array is present but empty when the model is rejected, so a reader of the JSON
    // finds the key either way.
    EXPECT_TRUE(json["verdicts"].empty());

    // Covers empty lists, an empty item in the middle, too few or too many numbers, signs, letters
    // and a number too large.
    for (const char* list : {"", ";", "2", "2,3,1", "a,1", "2,3;;1,1", "-1,2x", "99999,1"}) {
        SCOPED_TRACE(list);
        EXPECT_FALSE(orv::cli::parsePivotList(list).has_value());
        const auto r = runOn(kWorked, {"--check-pivots", list});
        EXPECT_EQ(r.status, orv::cli::kUsageOrFile);
        EXPECT_NE(r.err.find("--check-pivots"), std::string::npos);
    }
    // A zero index passes the parser, so it is not a usage error like the lists above.
    EXPECT_EQ(orv::cli::parsePivotList("0,7"), (std::vector<std::pair<int, int>>{{0, 7}}));
}

}  // namespace
