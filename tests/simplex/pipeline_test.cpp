/*
 * Drives the solver from model text to the summary shown to the user, checking the intermediate
 * strings on the way: checked model, standard form, tableaux, variable values and objective.
 * Models are built as lines ending in CR LF, given to the pipeline with setString_in, and the
 * results are read after Solve. One table covers the outcomes that depend only on the model;
 * separate tests look closely at the worked example, a rejected model, a model without a starting
 * basis and the numbering of the basis.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "common/text.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/summary.h"

namespace {

// Counts the checker's message boxes, so a test can tell that a rejection reached the user.
class CountingSink final : public orv::MessageSink {
public:
    void showMessage(const std::string&, const std::string&, orv::MessageIcon) override { ++shown; }
    int shown = 0;
};

// The last line gets its CR LF too, so {"max z = x1", "when"} gives "max z = x1\r\nwhen\r\n".
std::string modelText(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// max z = x1 + ... + xP subject to xi <= 1: one pivot per variable.
std::string chainModel(int variables) {
    // x1 is written first so that the loop can put " + " before each further variable. For two
    // variables the text is "max z = x1 + x2", "when", "x1 <= 1", "x2 <= 1", one per line.
    std::string text = "max z = x1";
    for (int j = 2; j <= variables; ++j) text += " + x" + std::to_string(j);
    text += "\r\nwhen\r\n";
    for (int j = 1; j <= variables; ++j) text += "x" + std::to_string(j) + " <= 1\r\n";
    return text;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class SolvePipeline : public ::testing::Test {
protected:
    // Returns the fixture's own pipeline, so the reference stays valid until the test ends, and a
    // second call in the same test would change what it shows.
    orv::Class_LP_DanChunXingBiao& solve(const std::string& text) {
        pipeline_.setString_in(text);
        pipeline_.Solve();
        return pipeline_;
    }
    // Must stay declared before pipeline_: members are initialised in declaration order, and
    // pipeline_ is constructed from this sink.
    CountingSink sink_;
    orv::Class_LP_DanChunXingBiao pipeline_{sink_};
};

const std::string kWorkedExample =
    modelText({"max z = 2x1 + 3x2", "when", "x1 + 2x2 <= 8", "4x1 <= 16", "4x2 <= 12"});

// The standard form adds one slack per <= row, which takes the columns from 2 to 5. The last
// tableau has variable 1 at 4 and variable 2 at 2, while variable 5 is a slack and is left out of
// String_OldX; the objective is 2 x 4 + 3 x 2 = 14.
TEST_F(SolvePipeline, WorkedExampleEndToEnd) {
    const auto& p = solve(kWorkedExample);
    EXPECT_EQ(p.String_Error(), "");
    EXPECT_EQ(p.String_YuanShi(), "max/1/2/3/0/2,3,,/1,2,<=, 8/4,0,<=, 16/0,4,<=, 12/");
    EXPECT_EQ(p.String_BiaoZhun(),
              "1/5/2,3,0,0,0,0,0/1,2,1,0,0,-1,8/4,0,0,1,0,-1,16/0,4,0,0,1,-1,12/1,1/2,2/");
    EXPECT_EQ(p.Num_x_Old(), 2);
    EXPECT_EQ(p.Num_x_new(), 5);
    EXPECT_EQ(p.Num_FangCheng(), 3);
    EXPECT_EQ(p.Num_x_ZiYou(), 0);
    EXPECT_EQ(p.LoopTimes(), "3");
    EXPECT_EQ(p.kL(), (std::vector<std::string>{"", "2,3", "1,1", "5,2"}));
    // Stops the test before slot 4 is read from a shorter list.
    ASSERT_EQ(p.String_Tables().size(), 5u);
    EXPECT_EQ(p.String_Tables()[4],
              "2,1,4,1,0,0,0.25,0,/0,5,4,0,0,-2,0.5,1,/3,2,2,0,1,0.5,-0.13,0,/0,0,0,0,0,-1.5,-0.13,0,/");
    EXPECT_EQ(p.String_OldX(), "4,2,");
    EXPECT_EQ(p.Z_Value(), "14");
    EXPECT_TRUE(p.StartsFromSlackBasis());
    EXPECT_FALSE(p.checkFailure().has_value());
    EXPECT_EQ(orv::solveSummary(p),
              "问题性质：max\r\n变量个数：2\r\n无约束变量个数：0\r\n约束方程个数：3\r\n"
              "迭代次数： 3\r\n变量值：  4,2,\r\n目标函数值：14\r\n");
}

// Outcomes that differ only in the model: what the user is told and what the record holds.
struct OutcomeCase {
    const char* name;
    std::string model;
    const char* error;
    // Text, as LoopTimes() gives it; the test turns it into a number for the size checks.
    const char* loopTimes;
    std::string values;    // String_OldX
    const char* z;         // Z_Value
    // False when a >= or = row remains after standardization; the summary must then end with the
    // warning.
    bool slackStart;
    const char* lastLine;  // line 7 of the summary, after its label
};

// The first model is solved as max x1 + x2 = 4 and the sign is turned back, giving -4. In the
// free-variable case x1 goes down to -3, so the objective is 3 + 1 = 4. The objective is computed
// from the cut values: 1/3 is cut to 0.33, whose nearest single is slightly larger, and three
// times that prints as 0.990000039339066. Cases with an error expect empty values and an empty
// objective.
const OutcomeCase kOutcomes[] = {
    {"min undoes the negated objective",
     modelText({"min z = -x1 - x2", "when", "x1 <= 2", "x2 <= 2"}), "", "2", "2,2,", "-4", true,
     "-4"},
    {"min with optimum 0 reads 0, never -0",
     modelText({"min z = x1 + x2", "when", "x1 <= 2", "x2 <= 2"}), "", "0", "0,0,", "0", true, "0"},
    {"free variable read back as the difference of its parts",
     modelText({"max z = -x1 + x2", "when", "-x1 <= 3", "x2 <= 1", "but", "x1"}), "", "2", "-3,1,",
     "4", true, "4"},
    {"a value cut to 0.33 shows its single-precision error in the objective",
     modelText({"max z = 3x1 - x2", "when", "3x1 <= 1", "x2 <= 1"}), "", "1", "0.33,0,",
     "0.990000039339066", true, "0.990000039339066"},
    {"no constraint line, nothing to gain: every variable 0",
     modelText({"max z = x1 - x2", "when", "but", "x1 <= 0"}), "", "0", "0,0,", "0", true, "0"},
    {"no constraint line and a free variable: unbounded",
     modelText({"max z = x1 + x2", "when", "but", "x2"}), "Error/Unbounded", "0", "", "", true,
     "无界解，没找到最优解"},
    {"unbounded after two pivots",
     modelText({"max z = x1 + x2", "when", "x1 - x2 <= 1", "x1 <= 5"}), "Error/Unbounded", "2", "",
     "", true, "无界解，没找到最优解"},
    {"a >= row: the start is not the slack basis",
     modelText({"max z = x1 + x2", "when", "x1 + x2 <= 4", "x1 >= 1"}), "", "2", "1,3,", "4", false,
     "4"},
    {"fifty pivots end at the optimum", chainModel(50), "", "50", repeated("1,", 50), "50", true,
     "50"},
    {"the fifty-first pivot stops at the limit", chainModel(51), "Error/50", "51", "", "", true,
     "没找到最优解"},
    {"a tiny pivot overflows: no optimum is claimed",
     modelText({"max z = x1 + x2", "when", "0.0000000000000000000000000000000000000001x1 + x2 <= 0",
                "x1 + x2 <= 1"}),
     "Error/Overflow", "1", "", "", true, "数值溢出，没找到最优解"},
    // Run on, this model's next pivot fills the tableau with NaN and ends "at the optimum".
    {"a run headed for NaN stops at its first infinity",
     modelText({"max z = x1 + 2x2", "when", "-x1 + 0.0000000000000000000000000000000000000001x2 <= 0",
                "3x1 + 0.0000000000000000000000000000000000000001x2 <= 0", "x1 + 3x2 <= 2"}),
     "Error/Overflow", "1", "", "", true, "数值溢出，没找到最优解"},
    {"more rows than columns: no basis to start from",
     modelText({"max z = x1 + x2", "when", "x1 + x2 = 2", "x1 - x2 = 0", "x1 = 1"}), "Error/NoBasis",
     "0", "", "", false, "约束方程多于变量，无法取得初始基，没找到最优解"},
};

constexpr const char* kNotSlackWarning =
    "注意：标准化后含有“>=”或“=”约束，初始基不是可行基，以上结果不一定正确！\r\n";

TEST(SolveOutcomes, ResultsAndSummaryByModel) {
    for (const auto& c : kOutcomes) {
        SCOPED_TRACE(c.name);
        orv::SilentMessageSink sink;
        // A new pipeline for each model, so nothing left from the previous case can make a check
        // pass.
        orv::Class_LP_DanChunXingBiao p(sink);
        p.setString_in(c.model);
        p.Solve();
        EXPECT_EQ(p.String_Error(), c.error);
        EXPECT_EQ(p.LoopTimes(), c.loopTimes);
        EXPECT_EQ(p.String_OldX(), c.values);
        EXPECT_EQ(p.Z_Value(), c.z);
        EXPECT_EQ(p.StartsFromSlackBasis(), c.slackStart);
        // The standard form is produced even when the iteration finds no optimum or cannot start.
        EXPECT_FALSE(p.String_BiaoZhun().empty());

        const auto tables = p.String_Tables();
        const auto pivots = p.kL();
        const std::size_t loops = std::stoul(p.LoopTimes());
        // Wrapped in std::string so that the characters are compared; == on two char pointers
        // would compare addresses. Without a basis there is not even a starting tableau, so the
        // usual size relations do not apply.
        if (std::string(c.error) == "Error/NoBasis") {
            EXPECT_TRUE(tables.empty());
            EXPECT_TRUE(pivots.empty());
        } else {
            EXPECT_EQ(tables.size(), loops + 2);
            EXPECT_EQ(pivots.size(), loops == 0 ? 0 : loops + 1);
        }
        // Infinities may appear in the tableau at which an overflowing run stops, but NaN must
        // not.
        for (const auto& table : tables) EXPECT_EQ(table.find("nan"), std::string::npos);

        const auto summary = orv::solveSummary(p);
        // Dereferencing an empty optional is undefined, so a missing summary has to end the test
        // here.
        ASSERT_TRUE(summary.has_value());
        const auto lines = orv::splitKeepEmpty(*summary, "\r\n");
        // Seven lines and the empty piece after the last CR LF make 8; the warning adds one more
        // line.
        ASSERT_EQ(lines.size(), c.slackStart ? 8u : 9u);  // the last piece is empty
        EXPECT_EQ(lines[4], "迭代次数： " + p.LoopTimes());
        EXPECT_EQ(lines[5], "变量值：  " + p.String_OldX());
        EXPECT_EQ(lines[6], std::string("目标函数值：") + c.lastLine);
        const bool warned = summary->find(kNotSlackWarning) != std::string::npos;
        EXPECT_EQ(warned, !c.slackStart);
        if (warned) {
            // Finding the warning is not enough: it must be the very end of the summary.
            EXPECT_EQ(summary->substr(summary->size() - std::string(kNotSlackWarning).size()),
                      kNotSlackWarning);
        }
    }
}

// Rows with = add no column, so there are 2 columns for 3 rows and a basis of 3 columns cannot be
// formed. The summary is still written, with 0 passes, empty values and the reason in place of the
// objective.
TEST_F(SolvePipeline, NoBasisSummaryInFull) {
    const auto& p = solve(modelText({"max z = x1 + x2", "when", "x1 + x2 = 2", "x1 - x2 = 0", "x1 = 1"}));
    EXPECT_EQ(p.Num_x_new(), 2);
    EXPECT_EQ(p.Num_FangCheng(), 3);
    EXPECT_EQ(orv::solveSummary(p),
              std::string("问题性质：max\r\n变量个数：2\r\n无约束变量个数：0\r\n约束方程个数：3\r\n"
                          "迭代次数： 0\r\n变量值：  \r\n"
                          "目标函数值：约束方程多于变量，无法取得初始基，没找到最优解\r\n") +
                  kNotSlackWarning);
}

// The text has no "when" line, so the checker turns it down. The later results stay empty or zero,
// and solveSummary gives nullopt, unlike a run that was solved without finding an optimum.
// StartsFromSlackBasis is false here too, so by itself it does not tell a rejection from a >= row.
TEST_F(SolvePipeline, RejectedModelLeavesEverythingEmpty) {
    const auto& p = solve("max z = 2x1 + 3x2\r\n");
    EXPECT_EQ(sink_.shown, 1);
    EXPECT_TRUE(p.checkFailure().has_value());
    EXPECT_EQ(p.String_Error(), "无解");
    EXPECT_EQ(p.LoopTimes(), "0");
    EXPECT_EQ(p.String_YuanShi(), "");
    EXPECT_EQ(p.String_BiaoZhun(), "");
    EXPECT_EQ(p.Num_x_Old(), 0);
    EXPECT_TRUE(p.String_Tables().empty());
    EXPECT_TRUE(p.kL().empty());
    EXPECT_EQ(p.String_OldX(), "");
    EXPECT_EQ(p.Z_Value(), "");
    EXPECT_FALSE(p.StartsFromSlackBasis());
    EXPECT_EQ(orv::solveSummary(p), std::nullopt);
}

TEST_F(SolvePipeline, StartingBasisIsTheLastColumnsInFull) {
    // Nine variables and three slacks: the basis numbers are written whole, 10,11,12.
    const auto& p = solve(modelText({"max z = x1 + x2 + x3 + x4 + x5 + x6 + x7 + x8 + x9", "when",
                                     "x1 + x2 + x3 <= 1", "x4 + x5 + x6 <= 1", "x7 + x8 + x9 <= 1"}));
    // Slot 1 is the starting tableau; at() throws if the list is too short.
    const auto rows = orv::splitKeepEmpty(p.String_Tables().at(1), "/");
    // rfind with position 0 can match only at the start, so this is a prefix test: basis cost 0,
    // then basis column 10.
    EXPECT_EQ(rows[0].rfind("0,10,", 0), 0u);
    EXPECT_EQ(rows[1].rfind("0,11,", 0), 0u);
    EXPECT_EQ(rows[2].rfind("0,12,", 0), 0u);
    // Variables that end outside the basis read 0.
    EXPECT_EQ(p.String_OldX(), "1,0,0,1,0,0,1,0,0,");
}

}  // namespace
