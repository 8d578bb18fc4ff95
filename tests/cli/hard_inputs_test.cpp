// Crafted inputs that once gave a false claim, dropped an option, took a gigabyte or wrote bytes
// that are no UTF-8, run as a user runs them; and the same faults across every kind and writer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "common/text.h"
#include "dense_models.h"
#include "run_on_stdin.h"
#include "shell_case.h"

namespace {

namespace fs = std::filesystem;

using orv::cli::kOptimum;
using orv::cli::kRejected;
using orv::cli::kRunError;
using orv::cli::kUsageOrFile;
using orv::test::ShellCase;

// A 40 x 40 table of four-decimal costs, supplies and demands, unbalanced: the largest table, whose
// closed-loop check and every step's words once took most of a gigabyte.
std::string decimalTable() {
    // A fixed start makes the table the same in every run, so the memory limit below is tested
    // against the same work. The unsigned arithmetic wraps at 2^32 by definition. The first step
    // gives 3548745448, and shifted right by 8 and reduced modulo 980000 that is 142286, so the
    // first cost is 1 + 14 and 2286 ten-thousandths: 15.2286.
    std::uint32_t state = 11;
    const auto decimal = [&state](int low, int span) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are shifted away
        // before the remainder is taken. The results for a low of 1 and a span of 98 run from
        // 1.0000 to 98.9999.
        const unsigned draw = (state >> 8) % (static_cast<unsigned>(span) * 10000u);
        char text[32];
        // The padding to four digits matters: a remainder of 7 must be written as .0007, not as
        // .7.
        std::snprintf(text, sizeof text, "%d.%04u", low + static_cast<int>(draw / 10000u), draw % 10000u);
        return std::string(text);
    };
    std::string text = "min\n";
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) text += decimal(1, 98) + " ";
        text += "| " + decimal(1, 98) + "\n";
    }
    // The demands close the table on a line without a bar. They are drawn independently of the
    // supplies, so the totals are not made to agree.
    for (int j = 0; j < 40; ++j) text += decimal(1, 98) + (j < 39 ? " " : "\n");
    return text;
}

// 99 decision variables, 99 goal lines and 50 hard lines: a goal run whose tableaux are 100 000
// cells each, which once kept every one as a string a cell.
std::string largeGoalModel() {
    // The start is fixed here too, which keeps the model and its memory use repeatable.
    std::uint32_t state = 5;
    const auto next = [&state](unsigned span) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % span;
    };
    // Coefficients run from 1 to 9 and none is zero, so the lines are dense and leave a sparse
    // tableau no advantage.
    const auto terms = [&] {
        std::string text;
        for (int j = 1; j <= 99; ++j) text += (j > 1 ? " + " : "") + std::to_string(next(9) + 1) + "x" + std::to_string(j);
        return text;
    };
    std::string objective = "min z = ";
    // The priorities go round from P1 to P5: d1- gets P1, d5- gets P5 and d6- gets P1 again.
    // Shortfalls alone are penalised.
    for (int k = 1; k <= 99; ++k) objective += (k > 1 ? " + " : "") + std::string("P") + std::to_string((k - 1) % 5 + 1) + "d" + std::to_string(k) + "-";
    std::string text = objective + "\nwhen\n";
    // Each goal line has its own pair of deviation variables, and the right-hand sides run from
    // 100 to 899.
    for (int k = 1; k <= 99; ++k) text += terms() + " + d" + std::to_string(k) + "- - d" + std::to_string(k) + "+ = " + std::to_string(next(800) + 100) + "\n";
    for (int h = 0; h < 50; ++h) text += terms() + " <= " + std::to_string(next(800) + 100) + "\n";
    return text;
}

const std::string kProduction = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

TEST(CliHardInputs, ClaimsOptionsMemoryReadingAndMessages) {
    // The process number keeps test processes that run at the same time apart. The folder is
    // removed first because an earlier process with the same number may have left one behind.
    const fs::path folder = fs::temp_directory_path() / ("orvessa-cli-hard-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Binary mode keeps the line ends as written, which the cases on lone line feeds depend on.
    // The stream is a temporary, so the file is closed and complete before the program reads it.
    const auto file = [&folder](const char* name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    };
    file("model.lp", kProduction);
    file("three.lp", "max z = x1 + x2 + x3\nwhen\nx1 + x2 + x3 <= 4\nx1 <= 2\n");
    // Supplies and demands are both 5, 5 and 10, so the north-west corner uses up a row and a
    // column at once and leaves basic cells at zero. No cell earns more than 2, so 20 units earn
    // at most 40, which the other plan named below reaches too.
    file("degenerate.tp", "max\n2 2 0 | 5\n2 0 2 | 5\n2 0 2 | 10\n5 5 10\n");
    // At x = 0 both goals are met. Raising x2 to 1/4 only makes d1+ equal to 4 x 1/4 = 1, and d1+
    // carries no penalty, so the solution is not unique.
    file("anything.OP", "min z = 2P2d1- + P1(d2+ + 3d2-)\nwhen\n7x1 + 4x2 + d1- - d1+ = 0\nx1 + 7x3 + d2- - d2+ = 0\n");
    // The first two goals fix x1 = 6 and x2 = 4. The third line then reaches 6 + 8 = 14 of 30, and
    // its deviations are not in the objective: d3+ and d3- can grow together without moving x, so
    // zero reduced costs must not be reported as another solution.
    file("unpenalised.OP", "min z = P1(d1- + d1+) + P2(d2- + d2+)\nwhen\nx1 + x2 + d1- - d1+ = 10\nx1 - x2 + d2- - d2+ = 2\n"
                           "x1 + 2x2 + d3- - d3+ = 30\n");
    // The minimum is 0, and x = (20/19, 1, 0) reaches it as well as the origin: 19 x 20/19 - 20 =
    // 0 in the first line, and the second is negative.
    file("dual.lp", "min z = 0x1 + 0x2 + x3\nwhen\n19x1 - 20x2 + 9x3 <= 0\n-20x1 + 9x2 <= 0\n");
    // The last section leaves x3 free in sign. Once its cost is changed to 0, lowering x3 from 0
    // to -1 costs nothing and keeps within the second line, which gives the other optimum 0,0,-1.
    file("what-if.lp", "min z = 3x1 + 3x2 - x3\nwhen\nx1 - 2x2 <= 4\n-2x1 + x2 + x3 <= 0\nx1 + x2 <= 2\nbut\nx3\n");
    file("integer.IP", "max z = 40x1 + 90x2\nwhen\n9x1 + 7x2 <= 56\n7x1 + 20x2 <= 70\nint\nx1\nx2\n");
    file("binary.01", "max z = 3x1 + 2x2\nwhen\nx1 + x2 <= 1\nbin\nx1\nx2\n");
    file("decimals.tp", decimalTable());
    file("goal-large.OP", largeGoalModel());
    file("mixed.lp", orv::test::mixedModel(98));
    // These five files end their lines with a bare line feed. With --verbatim that character is
    // rejected where it stands: column 4 after cpm, column 13 after the twelve characters of the
    // network's first line. Without the option the same files are accepted.
    file("lf.tp", "min\n3 1 | 5\n2 4 | 5\n5 5\n");
    file("lf.asg", "min\n3 1\n2 4\n");
    file("lf.OP", "min z = P1d1+ + P2d2-\nwhen\nx1 + x2 + d1- - d1+ = 4\nx1 + d2- - d2+ = 3\n");
    file("lf.cpm", "cpm\nA 3 -\nB 2 A\n");
    file("lf.nw", "shortest a c\na - b 1\nb - c 2\n");
    // The blank lines are added to the small models above, so the number of lines is the one thing
    // that can get these files refused.
    const std::string blankLines(70'000, '\n');
    file("tall.tp", "min\n3 1 | 5\n2 4 | 5\n5 5\n" + blankLines);
    file("tall.asg", "min\n3 1\n2 4\n" + blankLines);
    file("tall.OP", "min z = P1d1+ + P2d2-\nwhen\nx1 + x2 + d1- - d1+ = 4\nx1 + d2- - d2+ = 3\n" + blankLines);
    file("tall.cpm", "cpm\nA 3 -\nB 2 A\n" + blankLines);
    file("tall.nw", "shortest a c\na - b 1\nb - c 2\n" + blankLines);
    // Trailing spaces change nothing in the meaning of the line, so the refusal can come from its
    // length alone.
    file("wide.nw", "shortest a c\na - b 1" + std::string(32'768, ' ') + "\nb - c 2\n");
    file("wide.tp", "min\n3 1 | 5" + std::string(32'768, ' ') + "\n2 4 | 5\n5 5\n");
    file("first-cell.asg", "min\nq 2\n3 4\n");
    file("goal-int.OP", "min z = P1d1+ + P2d2-\nwhen\nx1 + x2 + d1- - d1+ = 4\nx1 + d2- - d2+ = 3\nint\nx1\n");

    // The figure given to ulimit -v is in units of 1024 bytes, so 524288 caps the address space at
    // 512 MiB and a run that needs more fails to allocate. Those runs send their output to
    // /dev/null, which leaves the exit status to judge them by.
    const ShellCase cases[] = {
        // Every "unique" is decided over the optimal face, and the other point is shown.
        {"a degenerate table from the north-west corner", "", "--start northwest degenerate.tp", kOptimum, "",
         "解的情况：无穷多最优解（非基格(A2,B3)的检验数为0，它的闭回路调整量θ虽为0，但最优方案不唯一，另一个最优方案："
         "A1→B2 5，A2→B3 5，A3→B1 5，A3→B3 5）"},
        {"its other plan in the JSON", "", "--json --start northwest degenerate.tp", kOptimum, "",
         "\"other_optimum\": [\n    [\n      1,\n      2,\n      \"5\"\n    ],"},
        {"the same table by Vogel's method", "", "degenerate.tp", kOptimum, "", "解的情况：无穷多最优解（非基格(A2,B3)的检验数为0，沿它的闭回路调整"},
        {"a goal model whose x2 may be anything", "", "anything.OP", kOptimum, "",
         "满意解不唯一，达成情况相同的另一个满意解：0,1/4,0,）"},
        {"the same by Bland's rule", "", "--bland anything.OP", kOptimum, "", "满意解不唯一，达成情况相同的另一个满意解：0,1/4,0,）"},
        {"a goal line without priority moves no x", "", "unpenalised.OP", kOptimum, "",
         "唯一最优解（满意解；非基变量d3+的检验数全为0，但增大它只让d3-同样增大，决策变量x不变，满意解仍是唯一的）"},
        {"the dual simplex method as two-phase and Big-M", "", "--method dual dual.lp", kOptimum, "",
         "解的情况：无穷多最优解（非基变量X1的检验数为0，它进基的换基虽是退化的，但最优解不唯一，另一个最优解：20/19,1,0,）"},
        {"the changed model of a what-if", "", "--method twophase --what-if c3=0 what-if.lp", kOptimum, "",
         "最优基不变。\n问题性质：min\n变量个数：3\n无约束变量个数：1\n约束方程个数：3\n迭代次数： 0\n变量值：  0,0,0,\n目标函数值：0\n"
         "解的情况：无穷多最优解（非基变量X6的检验数为0，它进基的换基虽是退化的，但最优解不唯一，另一个最优解：0,0,-1,）"},
        // Every option is honoured or refused before anything is solved.
#ifdef ORVESSA_CLI_DRAWS
        // A build without the desktop libraries refuses --graph itself, before any pair.
        {"a picture of a changed model", "", "--graph g.svg --method twophase --what-if b1=3 model.lp", kUsageOrFile,
         "--graph does not go with --what-if", "", true},
        {"a picture of the dual model", "", "--graph g.svg --dual three.lp", kUsageOrFile, "--dual does not go with --graph", "", true},
#endif
        {"a change after a refused dual simplex start", "", "--method dual --what-if b1=2 model.lp", kRunError, "",
         "原问题没有得到最优解（初始单纯形表中X1、X2的检验数大于0，不是对偶可行的基"},
        {"two relaxation methods", "", "--method bigm --relaxation twophase integer.IP", kUsageOrFile,
         "--relaxation twophase does not go with --method bigm", "", true},
        {"best bound with implicit enumeration", "", "--method enumeration --best-bound binary.01", kUsageOrFile,
         "--best-bound does not go with --method enumeration", "", true},
        {"a relaxation with implicit enumeration", "", "--method enumeration --relaxation bigm binary.01", kUsageOrFile,
         "--relaxation does not go with --method enumeration", "", true},
        {"Bland's rule with implicit enumeration", "", "--method enumeration --bland binary.01", kUsageOrFile,
         "--bland does not go with --method enumeration", "", true},
        {"a change in exponent form", "", "--method twophase --what-if b2=1e5 model.lp", kUsageOrFile,
         "--what-if \"b2=1e5\" is no change of this model: 写法应为b序号=新值，例如b2=10", "", true},
        {"a change of no kind", "", "--method twophase --what-if x=1 model.lp", kUsageOrFile, "is no change of this model", "", true},
        {"an empty change", "", "--method twophase --what-if '' model.lp", kUsageOrFile, "is no change of this model", "", true},
        // The largest runs of every kind within half a gigabyte.
        {"a 40 x 40 table of decimals by Vogel's method, checked by loops", "ulimit -v 524288",
         "--json --explain --check loops decimals.tp > /dev/null", kOptimum, "", ""},
        {"the same from the north-west corner", "ulimit -v 524288",
         "--json --explain --check loops --start northwest decimals.tp > /dev/null", kOptimum, "", ""},
        {"the same as a LaTeX handout", "ulimit -v 524288", "--format latex --check loops --start northwest decimals.tp > /dev/null",
         kOptimum, "", ""},
        {"a large goal model as JSON with its words", "ulimit -v 524288", "--json --explain goal-large.OP > /dev/null", kOptimum,
         "", ""},
        {"a large goal model as a LaTeX handout", "ulimit -v 524288", "--format latex goal-large.OP > /dev/null", kOptimum, "", ""},
        {"a mixed 99 x 99 model as a LaTeX handout", "ulimit -v 524288", "--method twophase --format latex mixed.lp > /dev/null",
         kOptimum, "", ""},
        // One way of reading a file for every kind.
        {"a table's lone line feeds, verbatim", "", "--verbatim lf.tp", kRejected, "", "含有非法字符"},
        {"a matrix's lone line feeds, verbatim", "", "--verbatim lf.asg", kRejected, "", "含有非法字符"},
        {"a goal model's lone line feeds, verbatim", "", "--verbatim lf.OP", kRejected, "", "含有非法字符"},
        {"a project's lone line feeds, verbatim", "", "--verbatim lf.cpm", kRejected, "", "KAVEL：第1行第4列含有非法字符！"},
        {"a network's lone line feeds, verbatim", "", "--verbatim lf.nw", kRejected, "", "KAVEL：第1行第13列含有非法字符！"},
        {"the same network read as Open reads it", "", "lf.nw", kOptimum, "", "最短路长：3"},
        {"the same table read as Open reads it", "", "lf.tp", kOptimum, "", "解的情况："},
        {"a table of 70 000 lines", "", "tall.tp", kRejected, "", "KAVEL：模型太大，超出处理范围！"},
        {"a matrix of 70 000 lines", "", "tall.asg", kRejected, "", "KAVEL：模型太大，超出处理范围！"},
        {"a goal model of 70 000 lines", "", "tall.OP", kRejected, "", "KAVEL：模型太大，超出处理范围！"},
        {"a project of 70 000 lines", "", "tall.cpm", kRejected, "", "KAVEL：模型太大，超出处理范围！"},
        {"a network of 70 000 lines", "", "tall.nw", kRejected, "", "KAVEL：模型太大，超出处理范围！"},
        {"a network's line of 32 768 characters", "", "wide.nw", kRejected, "", "KAVEL：模型太大，超出处理范围！"},
        {"a table's line of 32 768 characters", "", "wide.tp", kRejected, "", "KAVEL：模型太大，超出处理范围！"},
        // Messages that name the fault.
        {"a matrix whose first cell is mistyped", "", "first-cell.asg", kRejected, "", "KAVEL：第2行第1列的“q”不是数字，也不是表示不能指派的 M！"},
        {"its place in the JSON", "", "--json first-cell.asg", kRejected, "", "\"line\": 2,\n      \"column\": 1"},
        {"a goal model with an int section", "", "goal-int.OP", kRejected, "", "KAVEL：第5行：目标规划模型不能有int段，目标规划单纯形法不求整数解，请删去int段"},
        {"an added line naming a variable the model lacks", "", "--method twophase --what-if 'row: x1 + x5 <= 3' model.lp",
         kUsageOrFile, "新约束写法有误（变量只能是x1到x2，右边只写一个数）", "", true},
    };
    for (const ShellCase& c : cases) orv::test::runShellCase(folder, c);
    // The refused --graph runs name this file, so its presence would mean that a picture was drawn
    // before the options were checked. It must be looked for before the folder goes.
    EXPECT_FALSE(fs::exists(folder / "g.svg"));
    fs::remove_all(folder);
}

// A byte that is no UTF-8 in a model of any kind comes out of every writer as U+FFFD.
TEST(CliBytes, InvalidUtf8IsWrittenAsTheReplacementCharacter) {
    // The bad byte sits in a different place in each model, such as a coefficient, a variable's
    // name or the end of a line. In the matrix the literal is split after \xff, because the 1 that
    // follows would otherwise be read as part of the escape.
    const char* const models[] = {
        "max z = x1 + x2\r\nwhen\r\nx1 \xff<= 3\r\nx2 <= 2\r\n",
        "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 3\r\nx1 <= 2\r\nint\r\nx\xff\r\n",
        "min\r\n3 \xff" "1\r\n2 4\r\n",
        "min\r\n3 1 | 5\xff\r\n2 4 | 5\r\n5 5\r\n",
        "min z = P1d1+ + P2d2-\r\nwhen\r\nx1 + x2 + d1- - d1+ = 4\xff\r\nx1 + d2- - d2+ = 3\r\n",
        "knapsack 10\r\n3 4 3\xff\r\n4 5 2\r\n",
        "cpm\r\nA 3 -\xff\r\nB 2 A\r\n",
        "shortest a c\r\na - b 1\xff\r\nb - c 2\r\n",
    };
    const std::vector<std::vector<std::string>> formats{{}, {"--json"}, {"--format", "markdown"}, {"--format", "latex"}};
    for (const char* model : models) {
        for (const auto& format : formats) {
            const auto r = orv::test::runOn(model, format);
            const std::string label = std::string(model) + (format.empty() ? "text" : format.back());
            EXPECT_EQ(r.status, kRejected) << label;
            // Text that is already valid comes back unchanged from validUtf8, so equality shows
            // that the writer left no bad byte.
            EXPECT_EQ(orv::validUtf8(r.out), r.out) << label;
            if (!format.empty() && format.back() == "markdown") {
                EXPECT_NE(r.out.find("\xEF\xBF\xBD"), std::string::npos) << label;  // the model echoed, its byte replaced
            }
        }
    }
    // A bad byte can also arrive in an argument, and the message that quotes it has to replace it
    // too.
    const auto change = orv::test::runOn(kProduction, {"--method", "twophase", "--what-if", "b2=\xff"});
    EXPECT_EQ(change.status, kUsageOrFile);
    EXPECT_NE(change.err.find("\"b2=\xEF\xBF\xBD\""), std::string::npos) << change.err;
}

// The time limit may strike while the JSON is written: what was written is still one document,
// its last member "stopped". Limits from a few milliseconds to seconds meet the run and the writing.
TEST(CliTimeLimit, AStopWhileWritingLeavesAValidDocument) {
    const std::string model = orv::test::mixedModel(60);
    bool cut = false;
    bool whole = false;
    // The limit doubles from 5 ms up to 40.96 s, at most 14 runs, and the loop ends as soon as
    // both a cut-off and a complete document have been seen. Starting small and doubling makes it
    // work on slow and fast machines without a fixed guess at the run's length.
    for (double limit = 0.005; limit < 60 && !(cut && whole); limit *= 2) {
        const auto r = orv::test::runOn(model, {"--method", "twophase", "--json", "--explain", "--time-limit", std::to_string(limit)});
        SCOPED_TRACE(limit);
        // The ordered type keeps the members as they were written. The default one sorts them by
        // name, and the check for the last member below would mean nothing.
        const auto json = nlohmann::ordered_json::parse(r.out);  // throws on a cut-off document
        if (json.contains("stopped")) {
            cut = true;
            EXPECT_EQ(r.status, kRunError);
            EXPECT_EQ(json["stopped"], "time_limit");
            EXPECT_EQ((--json.end()).key(), "stopped");
            EXPECT_NE(r.err.find("the limit was reached while the result was being written"), std::string::npos);
        } else {
            // A limit that strikes during the run itself gives kRunError without a stopped member.
            // Such a round sets neither flag, and the loop goes on to a longer limit.
            EXPECT_TRUE(r.status == kRunError || r.status == kOptimum) << r.status;
            whole = whole || r.status == kOptimum;
        }
    }
    // Both outcomes must have occurred. If the limits had fallen only within the run or long after
    // it, the checks on a cut-off document would not have been carried out.
    EXPECT_TRUE(cut) << "no limit fell between the end of the run and the end of its writing";
    EXPECT_TRUE(whole);
}

}  // namespace
