// orvessa-cli --method enumeration: the JSON of the table, the exit status of each way a run
// ends, and the text and handout paths.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_on_stdin.h"

using orv::test::runOn;
using Json = nlohmann::json;

namespace {

// Ends every line, the last one too, with \r\n.
std::string lines(std::initializer_list<const char*> list) {
    std::string text;
    for (const char* line : list) text += std::string(line) + "\r\n";
    return text;
}

const std::string kTextbook = lines({"max z = 3x1 - 2x2 + 5x3", "when", "x1 + 2x2 - x3 <= 2", "x1 + 4x2 + x3 <= 4", "x1 + x2 <= 3",
                                     "4x2 + x3 <= 6", "bin", "x1", "x2", "x3"});

}  // namespace

TEST(EnumerationCli, TableJson) {
    const auto result = runOn(kTextbook, {"--json", "--method", "enumeration", "--explain"});
    ASSERT_EQ(result.status, 0) << result.err;
    const Json json = Json::parse(result.out);
    EXPECT_EQ(json["kind"], "integer");
    EXPECT_EQ(json["method"], "enumeration");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["z_exact"], "8");
    // Given in the user's order x1, x2, x3, although the table walks the points as (x2,x1,x3), the
    // order of rising objective coefficients -2, 3, 5.
    EXPECT_EQ(json["values_exact"], Json::array({"1", "0", "1"}));
    EXPECT_EQ(json["optima"], Json::parse(R"([["1","0","1"]])"));
    // Three 0-1 variables give 2^3 = 8 points, and each has a row even when the filter discards
    // it.
    ASSERT_EQ(json["points"].size(), 8u);
    // The rows in the table's order, x in the user's order: (x2,x1,x3) = (0,0,1) is x = (0,0,1),
    // (0,1,0) is (1,0,0).
    EXPECT_EQ(json["points"][0], Json::parse(R"({"x":[0,0,0],"z_exact":"0","filter_exact":"5",
        "checks":["fail",null,null,null,null],"better":false,"explain":"点(x2,x1,x3)=(0,0,0)：z=0，不满足过滤条件z≥5（×），不必再检验约束，舍去。"})"));
    EXPECT_EQ(json["points"][2]["x"], Json::parse("[1,0,0]"));
    // Row 3 is (x2,x1,x3) = (0,1,1) with z = 3 + 5 = 8. The five checks are the filter first, then
    // the four constraints; in row 0 the filter fails, so the constraint checks stay null.
    const Json& better = json["points"][3];
    EXPECT_EQ(better["x"], Json::parse("[1,0,1]"));
    EXPECT_EQ(better["checks"], Json::parse(R"(["pass","pass","pass","pass","pass"])"));
    EXPECT_TRUE(better["better"]);
    // The better point raises the filter from 5 to its own z of 8, and the raised value applies
    // from the next row on.
    EXPECT_EQ(json["points"][4]["filter_exact"], "8");
}

TEST(EnumerationCli, ExitStatusOfEachEnd) {
    struct Case {
        std::string text;
        int status;
        const char* outcome;  // null: no JSON to read
    };
    // In the infeasible case two 0-1 variables cannot add up to 3. The refused model declares int
    // variables, not bin, and the section fault names x3, which the model does not have.
    const Case cases[] = {
        {kTextbook, 0, "optimal"},
        {lines({"max z = x1 + x2", "when", "x1 + x2 >= 3", "x1 <= 1", "bin", "x1", "x2"}), 3, "infeasible"},
        {lines({"max z = x1 + x2", "when", "x1 + x2 <= 3", "x1 <= 1", "int", "x1", "x2"}), 3, "refused"},
        {lines({"max z = x1 + x2", "when", "x1 + x2 <= 3", "x1 <= 1", "bin", "x3"}), 1, nullptr},  // a section fault
        {lines({"max z = x1 + x2", "when", "x1 + x2 <= 3", "x1 <= 1"}), 2, nullptr},  // a linear model
    };
    for (const auto& c : cases) {
        const auto result = runOn(c.text, {"--json", "--method", "enumeration"});
        EXPECT_EQ(result.status, c.status) << c.text << result.err;
        if (c.outcome) {
            EXPECT_EQ(Json::parse(result.out)["outcome"], c.outcome) << c.text;
        }
    }
}

TEST(EnumerationCli, TextAndHandouts) {
    const auto text = runOn(kTextbook, {"--method", "enumeration"});
    EXPECT_NE(text.out.find("点(x2,x1,x3)  z值  过滤值  过滤条件  ①  ②  ③  ④  说明"), std::string::npos) << text.out;
    // The row shows the filter it was tested against, ≥5; the new value 8 appears only in the
    // remark.
    EXPECT_NE(text.out.find("(0,1,1)       8    ≥5      √         √  √  √  √  新的过滤值8"), std::string::npos) << text.out;
    const auto markdown = runOn(kTextbook, {"--method", "enumeration", "--format", "markdown"});
    EXPECT_EQ(markdown.status, 0);
    EXPECT_NE(markdown.out.find("隐枚举法解题步骤"), std::string::npos);
    EXPECT_NE(markdown.out.find("过滤条件为 3x1 - 2x2 + 5x3 >= 5"), std::string::npos) << markdown.out;
}

// A table of 2^20 points takes seconds to walk and to write: --time-limit stops both.
TEST(EnumerationCli, TimeLimitStopsTheWalk) {
    // Builds a maximum over x1 to x20, all listed under bin, with two constraints.
    std::string text = "max z = x1";
    for (int j = 2; j <= 20; ++j) text += " + x" + std::to_string(j);
    text += "\r\nwhen\r\nx1";
    for (int j = 2; j <= 20; ++j) text += " + x" + std::to_string(j);
    text += " <= 10\r\nx1 + x2 <= 1\r\nbin\r\n";
    for (int j = 1; j <= 20; ++j) text += "x" + std::to_string(j) + "\r\n";
    for (const char* format : {"text", "json"}) {
        // A billionth of a second has run out by the time the clock is first read, so the result
        // does not depend on the speed of the machine.
        const auto result = runOn(text, {"--method", "enumeration", "--format", format, "--time-limit", "1e-9"});
        EXPECT_EQ(result.status, 3) << format << result.err;
        // Cut to 400 characters so that a failure does not print a huge table.
        EXPECT_NE(result.out.find("计算时间达到上限"), std::string::npos) << format << result.out.substr(0, 400);
    }
}
