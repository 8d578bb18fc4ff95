/*
 * Tests the command from its input to its exit status, text and JSON. Most tests feed a small
 * model from memory and compare with numbers that can be worked by hand; the hard inputs and the
 * thread comparison go through a shell instead, since they need redirections and resource limits
 * that must not fall on the test process. Those two keep their files in a temporary folder named
 * after the process id and remove it at the end.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdio>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/model_input.h"
#include "cli/two_decimal_output.h"
#include "run_on_stdin.h"
#include "shell_case.h"
#include "dense_models.h"
#include "simplex/run_record.h"
#include "model/lp_check.h"

namespace {

namespace fs = std::filesystem;

using orv::test::RunResult;
using orv::test::runOn;

// Parses standard output without looking at the exit status, so rejected models can be examined
// too. Output that is not JSON makes parse throw, which fails the test. By default the bytes go in
// unchanged, which is why the models for it end their lines with CR LF; pass false to have the
// line ends converted first.
nlohmann::json jsonOf(const std::string& bytes, bool verbatim = true) {
    std::vector<std::string> options{"--json"};
    if (verbatim) options.push_back("--verbatim");
    return nlohmann::json::parse(runOn(bytes, options).out);
}

// The optimum is x1 = 4, x2 = 2 with z = 2*4 + 3*2 = 14; the first two rows are tight there and
// the third has a slack of 4. Many tests below rest on these numbers.
const std::string kProduction = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n4x1 <= 16\r\n4x2 <= 12\r\n";

// CR LF counts as one line end, so the LF and CR LF of the last case make two ends, not three. A
// last line without an end gets one, but an empty text stays empty.
TEST(CliModelText, LinesEndAtCrLfCrOrLfAndEachGetsCrLf) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\n\nb", "a\r\n\r\nb\r\n"},
        {"a\n\r\n", "a\r\n\r\n"},
    };
    for (const auto& [file, text] : cases) EXPECT_EQ(orv::cli::modelTextFromFile(file), text) << file;
}

TEST(CliJson, WorkedExampleEveryField) {
    const auto json = jsonOf(kProduction);
    EXPECT_TRUE(json["messages"].empty());
    EXPECT_EQ(json["checked"], "max/1/2/3/0/2,3,,/1,2,<=, 8/4,0,<=, 16/0,4,<=, 12/");
    // In a row of the standard form the entry before the right side tells the relation: -1 for <=,
    // 0 for = and 1 for >=. Here it follows the five coefficients, as in 1,2,1,0,0 then -1 then 8.
    // The closing pairs name the columns that stand for each variable.
    EXPECT_EQ(json["standard"], "1/5/2,3,0,0,0,0,0/1,2,1,0,0,-1,8/4,0,0,1,0,-1,16/0,4,0,0,1,-1,12/1,1/2,2/");
    EXPECT_EQ(json["counts"], (nlohmann::json{{"Num_x_Old", 2}, {"Num_x_new", 5}, {"Num_FangCheng", 3}, {"Num_x_ZiYou", 0}}));
    EXPECT_EQ(json["loop_times"], "3");
    // Three pivots make four tableaux, and element 0 stays empty, so the tableaux are elements 1
    // to 4.
    EXPECT_EQ(json["tables"].size(), 5u);
    EXPECT_EQ(json["tables"][0], "");
    // A row holds the basic variable's cost, its index and its value, then the coefficients.
    // Numbers are rounded to two decimals: -0.13 stands for -1/8.
    EXPECT_EQ(json["tables"][4], "2,1,4,1,0,0,0.25,0,/0,5,4,0,0,-2,0.5,1,/3,2,2,0,1,0.5,-0.13,0,/0,0,0,0,0,-1.5,-0.13,0,/");
    // A pivot is written column first: 2,3 brings x2 in at row 3, where the ratio 12/4 = 3 is
    // below 8/2 = 4.
    EXPECT_EQ(json["pivots"], (nlohmann::json{"", "2,3", "1,1", "5,2"}));
    EXPECT_EQ(json["values"], "4,2,");
    EXPECT_EQ(json["z"], "14");
    EXPECT_EQ(json["error"], "");
    EXPECT_EQ(json["slack_start"], true);
    EXPECT_EQ(json["summary"],
              "问题性质：max\r\n变量个数：2\r\n无约束变量个数：0\r\n约束方程个数：3\r\n迭代次数： 3\r\n变量值：  4,2,\r\n目标函数值：14\r\n");
}

// The documented models give their checked and standard-form strings to the character.
TEST(CliJson, DocumentedModelsCheckedAndStandardForms) {
    struct Case {
        const char* name;
        const char* model;
        const char* checked;
        const char* standard;
    };
    // The closing pairs show how a variable was rewritten. In the first case 2,3 means that the
    // free x2 became the difference of columns 2 and 3, and -4,-4 that x3 <= 0 is column 4 with
    // its sign turned; min to max turns its cost once more, so 0.5 stays .5. In the last case the
    // row with right side -2 is multiplied by -1, so its >= becomes <= and its tag -1.
    const Case cases[] = {
        {"min with a free and a non-positive variable",
         "min z = 2x1 - x2 + 0.5x3\r\nwhen\r\nx1 + x2 + x3 = 10\r\n-x1 + 2x2 >= 2\r\nbut\r\nx2\r\nx3<=0\r\n",
         "min/1/3/2/2/2,-1,0.5,,/1,1,1,=, 10/-1,2,0,>=, 2/2,,/3,<=,0/",
         "-1/5/-2,1,-1,.5,0,0,0/1,1,-1,-1,0,0,10/-1,2,-2,0,-1,1,2/1,1/2,3/-4,-4/"},
        {"three <= rows",
         "max z = 3x1 + 5x2\r\nwhen\r\nx1 <= 4\r\n2x2 <= 12\r\n3x1 + 2x2 <= 18\r\n",
         "max/1/2/3/0/3,5,,/1,0,<=, 4/0,2,<=, 12/3,2,<=, 18/",
         "1/5/3,5,0,0,0,0,0/1,0,1,0,0,-1,4/0,2,0,1,0,-1,12/3,2,0,0,1,-1,18/1,1/2,2/"},
        {"double-index numbering",
         "max z = 4x11 + 2x12 + x21 + 3x22\r\nwhen\r\nx11 + x12 <= 1\r\nx21 + x22 <= 1\r\n",
         "max/11/4/2/0/4,2,1,3,,/1,1,0,0,<=, 1/0,0,1,1,<=, 1/",
         "1/6/4,2,1,3,0,0,0,0/1,1,0,0,1,0,-1,1/0,0,1,1,0,1,-1,1/1,1/2,2/3,3/4,4/"},
        {"negative right-hand side",
         "min z = 2x1 - 3x2 + x3\r\nwhen\r\nx1 + x2 + x3 <=10\r\nx1 - x2 >=-2\r\nx1 + 2x3 =6\r\nbut\r\nx2\r\nx3<=0\r\n",
         "min/1/3/3/2/2,-3,1,,/1,1,1,<=,10/1,-1,0,>=,-2/1,0,2,=,6/2,,/3,<=,0/",
         "-1/6/-2,3,-3,1,0,0,0,0/1,1,-1,-1,1,0,-1,10/-1,1,-1,0,0,1,-1,2/1,0,0,-2,0,0,0,6/1,1/2,3/-4,-4/"},
    };
    for (const auto& c : cases) {
        const auto json = jsonOf(c.model);
        EXPECT_TRUE(json["messages"].empty()) << c.name;
        EXPECT_EQ(json["checked"], c.checked) << c.name;
        EXPECT_EQ(json["standard"], c.standard) << c.name;
    }
}

// An = row gets no slack, so the last column, x2, is the starting basis with cost 0. x1 has the
// reduced cost 3 and enters at row 1, which gives z = 3*5 = 15. The word "but" with nothing after
// it is accepted.
TEST(CliJson, SingleRowRunEveryField) {
    const auto json = jsonOf("max z = 3x1 + 0x2\r\nwhen\r\nx1 + x2 = 5\r\nbut\r\n");
    EXPECT_EQ(json["standard"], "1/2/3,0,0,0/1,1,0,5/1,1/2,2/");
    EXPECT_EQ(json["tables"], (nlohmann::json{"", "0,2,5,1,1,/0,0,0,3,0,/", "3,1,5,1,1,/0,0,0,0,-3,/"}));
    EXPECT_EQ(json["pivots"], (nlohmann::json{"", "1,1"}));
    EXPECT_EQ(json["loop_times"], "1");
    EXPECT_EQ(json["values"], "5,0,");
    EXPECT_EQ(json["z"], "15");
    EXPECT_EQ(json["slack_start"], false);
}

TEST(CliJson, RejectedModelHasItsMessageAndNoSummary) {
    const auto json = jsonOf("max z = x1 + x2\r\nwhen\r\nx1 <= 4\r\n");
    ASSERT_EQ(json["messages"].size(), 1u);
    EXPECT_EQ(json["messages"][0],
              (nlohmann::json{{"title", "KAVEL"}, {"text", "数据太少呀！"}, {"icon", "error"}, {"line", 0}, {"column", 0}}));
    EXPECT_EQ(json["checked"], "");
    EXPECT_EQ(json["counts"]["Num_x_new"], 0);
    EXPECT_EQ(json["loop_times"], "0");
    EXPECT_TRUE(json["tables"].empty());
    EXPECT_TRUE(json["pivots"].empty());
    EXPECT_EQ(json["error"], "无解");
    EXPECT_EQ(json["slack_start"], false);
    EXPECT_TRUE(json["summary"].is_null());
}

// The first line has 15 characters, so the bare line feed after it is the 16th and is faulted
// there when the bytes are kept. Without --verbatim the same text has its line ends converted and
// passes.
TEST(CliJson, VerbatimKeepsLoneLineFeedsAsIllegalCharacters) {
    const std::string lf = "max z = x1 + x2\nwhen\nx1 <= 4\nx2 <= 3\n";
    EXPECT_EQ(jsonOf(lf, true)["messages"][0]["text"], "第1行第16列含有非法字符！");
    EXPECT_EQ(jsonOf(lf, true)["messages"][0]["column"], 16);
    EXPECT_TRUE(jsonOf(lf, false)["messages"].empty());
}

// The last two models differ by one row: with x1 - x2 <= 1 alone the text is rejected, and with x1
// >= 0 added it runs but is unbounded, as x1 and x2 can grow together.
TEST(CliExitStatus, TellsTheOutcome) {
    const std::pair<std::string, int> cases[] = {
        {kProduction, orv::cli::kOptimum},
        {"", orv::cli::kRejected},
        {"max z = x1 + x2\r\nwhen\r\nx1 - x2 <= 1\r\n", orv::cli::kRejected},
        {"max z = x1 + x2\r\nwhen\r\nx1 - x2 <= 1\r\nx1 >= 0\r\n", orv::cli::kRunError},
    };
    for (const auto& [model, status] : cases) EXPECT_EQ(runOn(model, {"--verbatim"}).status, status) << model;
}

TEST(CliText, PrintsSummaryEquationsAndBracketedPivots) {
    const auto result = runOn(kProduction, {});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("迭代次数： 3\n"), std::string::npos);
    EXPECT_NE(result.out.find("Max Z = 2X1 + 3X2\n"), std::string::npos);
    EXPECT_NE(result.out.find("X1 + 2X2 + X3 = 8\n"), std::string::npos);
    EXPECT_NE(result.out.find("单纯形表：3\n"), std::string::npos);
    EXPECT_NE(result.out.find("[4]"), std::string::npos);
    // The JSON summary keeps its CR LF, but the text output must hold no CR at all.
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

// A column is as wide as its widest entry: the bracketed pivot [4] takes three characters, so the
// X2 column is one wider than the others. The argument 2,3 is column 2, row 3, and the last two
// are 3 rows and 5 columns.
TEST(CliText, TableauColumnsLineUp) {
    const std::string table = orv::cli::tableauText(
        "1/5/2,3,0,0,0,0,0/1,2,1,0,0,-1,8/4,0,0,1,0,-1,16/0,4,0,0,1,-1,12/1,1/2,2/",
        "0,3,8,1,2,1,0,0,/0,4,16,4,0,0,1,0,/0,5,12,0,4,0,0,1,/0,0,0,2,3,0,0,0,/", "2,3", 3, 5);
    EXPECT_EQ(table,
              "-----------------------------------\n"
              "     Cj->     |  2    3   0   0   0\n"
              "-----------------------------------\n"
              "CB     基   b | X1   X2  X3  X4  X5\n"
              "-----------------------------------\n"
              " 0     X3   8 |  1    2   1   0   0\n"
              " 0     X4  16 |  4    0   0   1   0\n"
              " 0     X5  12 |  0  [4]   0   0   1\n"
              "-----------------------------------\n"
              "    Cj-Zj     |  2    3   0   0   0\n"
              "-----------------------------------\n");
}

TEST(CliErrors, UsageAndUnreadableFiles) {
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(orv::cli::run({}, in, out, err), orv::cli::kUsageOrFile);
    EXPECT_EQ(orv::cli::run({"--bogus", "x.lp"}, in, out, err), orv::cli::kUsageOrFile);
    EXPECT_EQ(orv::cli::run({"a.lp", "b.lp"}, in, out, err), orv::cli::kUsageOrFile);

    const fs::path missing = fs::temp_directory_path() / "orvessa-cli-test-missing.lp";
    fs::remove(missing);
    // The stream still holds the messages of the runs above, so it is emptied before its text is
    // searched.
    err.str("");
    EXPECT_EQ(orv::cli::run({missing.string()}, in, out, err), orv::cli::kUsageOrFile);
    EXPECT_NE(err.str().find(missing.string()), std::string::npos);
    EXPECT_NE(err.str().find("No such file or directory"), std::string::npos);

    err.str("");
    EXPECT_EQ(orv::cli::run({fs::temp_directory_path().string()}, in, out, err), orv::cli::kUsageOrFile);
    EXPECT_NE(err.str().find(fs::temp_directory_path().string()), std::string::npos);
}

TEST(CliFile, ReadsAFileLikeOpen) {
    const fs::path path = fs::temp_directory_path() / "orvessa-cli-test-model.lp";
    {
        // The inner block closes the file before the command opens it. The model has bare line
        // feeds and no end on its last line.
        std::ofstream file(path, std::ios::binary);
        file << "max z = 2x1 + 3x2\nwhen\nx1 + 2x2 <= 8\n4x1 <= 16\n4x2 <= 12";
    }
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(orv::cli::run({"--json", path.string()}, in, out, err), orv::cli::kOptimum);
    EXPECT_EQ(nlohmann::json::parse(out.str())["z"], "14");
    fs::remove(path);
}

// The right side 0 gives the first row the smallest ratio, so with x1 entering the pivot divides
// by the tiny coefficient, and the result leaves the number range of the two-decimal run.
const std::string kOverflow =
    "max z = x1 + x2\r\nwhen\r\n0.0000000000000000000000000000000000000001x1 + x2 <= 0\r\nx1 + x2 <= 1\r\n";

TEST(CliExitStatus, OverflowIsARunError) {
    const auto result = runOn(kOverflow, {});
    EXPECT_EQ(result.status, orv::cli::kRunError);
    EXPECT_NE(result.out.find("目标函数值：数值溢出，没找到最优解\n"), std::string::npos);
    EXPECT_EQ(jsonOf(kOverflow)["error"], "Error/Overflow");
}

// A stream whose every write fails, as a full disk makes it.
class FailingBuffer final : public std::streambuf {
protected:
    // Both ways into the buffer must fail: single characters go through overflow, as no buffer
    // space is set up, and strings through xsputn. A count of 0 written makes the stream set its
    // bad bit.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CliErrors, AFailedWriteIsAnError) {
    FailingBuffer buffer;
    std::ostream out(&buffer);
    for (const std::vector<std::string>& options : {std::vector<std::string>{"-"}, {"--json", "-"}}) {
        std::istringstream in(kProduction);
        std::ostringstream err;
        EXPECT_EQ(orv::cli::run(options, in, out, err), orv::cli::kUsageOrFile);
        EXPECT_NE(err.str().find("cannot write the output"), std::string::npos) << err.str();
        // The failed writes leave the stream in an error state; once cleared, the JSON run meets
        // the failure at its own first write instead of starting on a stream already broken.
        out.clear();
    }
}

using orv::test::coverModel;
using orv::test::kSanitized;
using orv::test::longDigitsModel;
using orv::test::mixedModel;
using orv::test::ShellCase;
using orv::test::wideModel;

// The crafted hard inputs, run as a user runs them: each ends with its message and exit status.
TEST(CliHardInputs, MessagesAndExitStatus) {
    // One folder per process: two builds' tests may run at the same time on one machine.
    const fs::path folder = fs::temp_directory_path() / ("orvessa-cli-hard-inputs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        // The sizes 453 and 452 lie on the two sides of the size bound. Each of these temporary
        // streams closes at the end of its statement, so the files are complete before a command
        // reads them.
        std::ofstream(folder / "rows-over.lp", std::ios::binary) << wideModel(453);
        std::ofstream(folder / "rows-at.lp", std::ios::binary) << wideModel(452);
        std::ofstream(folder / "mixed.lp", std::ios::binary) << mixedModel(98);
        std::ofstream(folder / "cover.lp", std::ios::binary) << coverModel(329);
        std::ofstream(folder / "long-line.lp", std::ios::binary)
            << "max z = x1 + x2\nwhen\nx1 + x2 <= 4" << std::string(32768, ' ') << "\nx1 <= 1\n";
        std::ofstream(folder / "model.lp", std::ios::binary) << kProduction;
        std::ofstream(folder / "three.lp", std::ios::binary) << "max z = x1 + x2 + x3\nwhen\nx1 + x2 + x3 <= 4\nx1 <= 2\n";
        std::ofstream(folder / "digits.lp", std::ios::binary) << longDigitsModel();
        std::string equations = wideModel(453);
        // The search goes on from where a lone = now stands, so the replaced text is not found
        // again. As equations the rows need artificial columns, which the two-phase case below
        // counts on.
        for (std::size_t at = equations.find("<="); at != std::string::npos; at = equations.find("<=", at)) equations.replace(at, 2, "=");
        std::ofstream(folder / "equations-over.lp", std::ios::binary) << equations;
    }
    // A model of exactly the largest file size (blank lines of spaces between its lines, no line end
    // after the last one), and the same a byte over.
    {
        // With 4x1 <= 16 from the last line the optimum is again x1 = 4, x2 = 2, z = 14, which the
        // cases at the file limit look for.
        std::string model = "max z = 2x1 + 3x2\r\nwhen\r\nx1 + 2x2 <= 8\r\n";
        const std::string last = "4x1 <= 16";
        // Long blank lines fill the file with few lines, yet stay under the line length that the
        // 32768 added spaces above exceed.
        const std::string blank(30000, ' ');
        while (model.size() + blank.size() + 2 + last.size() < orv::kLargestModelFile) model += blank + "\r\n";
        // The last filler takes what is left: the limit less the text so far, less the 9
        // characters of the last line, less 2 for its own CR LF. The loop's condition keeps it to
        // 30000 spaces at most.
        model += std::string(orv::kLargestModelFile - model.size() - last.size() - 2, ' ') + "\r\n" + last;
        std::ofstream(folder / "at.lp", std::ios::binary) << model;
        // One trailing space leaves the model the same, so size alone decides.
        std::ofstream(folder / "over.lp", std::ios::binary) << model << ' ';
    }
    const std::string tooBig = std::to_string(orv::kLargestModelFile + 1);
    // A row gives a label, a shell setup, the arguments, the exit status, and then the parts
    // looked for on standard error and on standard output. A refused model is told on standard
    // output with kRejected; a file that cannot be read or a wrong option is told on standard
    // error with kUsageOrFile. The ulimit -v values are in units of 1024 bytes, so 1000000 is
    // about a gigabyte.
    const ShellCase cases[] = {
        {"rows x columns just over the bound", "", "rows-over.lp", orv::cli::kRejected, "",
         "模型太大，超出处理范围！"},
        {"rows x columns at the bound run to the pivot limit", "", "rows-at.lp", orv::cli::kRunError, "",
         "单纯形表：51\n"},
        {"a line over the length limit", "", "long-line.lp", orv::cli::kRejected, "", "模型太大，超出处理范围！"},
        {"many line feeds within the file limit", "head -c 16000000 /dev/zero | tr '\\0' '\\n' > feeds.lp",
         "feeds.lp", orv::cli::kRejected, "", "模型太大，超出处理范围！"},
        {"a file over the file limit", "head -c " + tooBig + " /dev/zero | tr '\\0' '\\n' > huge.lp", "huge.lp",
         orv::cli::kUsageOrFile, "cannot read huge.lp: larger than", ""},
        {"endless standard input", "", "- < /dev/zero", orv::cli::kUsageOrFile, "cannot read -: larger than", ""},
        {"a closed standard input", "", "- <&-", orv::cli::kUsageOrFile, "cannot read -: Bad file descriptor", ""},
        {"a folder as standard input", "", "- < .", orv::cli::kUsageOrFile, "cannot read -: Is a directory", ""},
        {"a full output device", "", "model.lp > /dev/full", orv::cli::kUsageOrFile,
         "cannot write the output: No space left on device", ""},
        {"a full output device, JSON", "", "--json model.lp > /dev/full", orv::cli::kUsageOrFile,
         "cannot write the output: No space left on device", ""},
        {"out of memory is an error, not an abort", "ulimit -v 40000", "rows-at.lp", orv::cli::kUsageOrFile,
         "orvessa-cli: out of memory", ""},
        // The largest model of "<=" rows runs to its optimum by each exact method in bounded memory.
        {"the largest model by two-phase in a gigabyte", "ulimit -v 1000000", "--method twophase rows-at.lp",
         orv::cli::kOptimum, "", "解的情况：唯一最优解"},
        {"the largest model by Big-M in a gigabyte", "ulimit -v 1000000", "--method bigm rows-at.lp", orv::cli::kOptimum,
         "", "解的情况：唯一最优解"},
        // A mixed model of hundreds of pivots runs to its end, its record no larger than a few
        // tableaux' texts (all of its output is some 350 MB of JSON).
        {"a mixed 99 x 99 model by two-phase in half a gigabyte", "ulimit -v 600000",
         "--method twophase --json mixed.lp > /dev/null", orv::cli::kOptimum, "", ""},
        {"a mixed 99 x 99 model by Big-M in half a gigabyte", "ulimit -v 600000", "--method bigm mixed.lp > /dev/null",
         orv::cli::kOptimum, "", ""},
        {"the largest model of \">=\" rows by the dual simplex method in half a gigabyte", "ulimit -v 600000",
         "--method dual --json cover.lp > /dev/null", orv::cli::kOptimum, "", ""},
        // One bound on a file's size, whichever way it is read.
        {"a model of exactly the file limit", "", "at.lp", orv::cli::kOptimum, "", "目标函数值：14"},
        {"a model of exactly the file limit, verbatim", "", "--verbatim at.lp", orv::cli::kOptimum, "", "目标函数值：14"},
        {"a model of exactly the file limit on standard input", "", "- < at.lp", orv::cli::kOptimum, "", "目标函数值：14"},
        {"a file a byte over the file limit", "", "over.lp", orv::cli::kUsageOrFile, "cannot read over.lp: larger than", ""},
        {"a file a byte over the file limit, verbatim", "", "--verbatim over.lp", orv::cli::kUsageOrFile,
         "cannot read over.lp: larger than", ""},
        {"a byte over the file limit on standard input", "", "--verbatim - < over.lp", orv::cli::kUsageOrFile,
         "cannot read -: larger than", ""},
        // What an exact run would hold, refused before it starts.
        {"equations whose artificials make the tableau too large", "", "--method twophase equations-over.lp",
         orv::cli::kRejected, "", "模型太大，超出处理范围！"},
        {"entries of a thousand digits", "", "--method bigm digits.lp", orv::cli::kRejected, "", "模型太大，超出处理范围！"},
        // --time-limit: a number of seconds above 0; one beyond any run is none.
        {"a time limit of nan", "", "--method twophase --time-limit nan model.lp", orv::cli::kUsageOrFile,
         "--time-limit wants a number of seconds above 0, not \"nan\"", "", true},
        {"an infinite time limit", "", "--method twophase --time-limit inf model.lp", orv::cli::kUsageOrFile,
         "--time-limit wants", "", true},
        {"a negative time limit", "", "--method twophase --time-limit -1 model.lp", orv::cli::kUsageOrFile,
         "--time-limit wants", "", true},
        {"a time limit beyond any run", "", "--method twophase --time-limit 1e10 model.lp", orv::cli::kOptimum, "",
         "唯一最优解"},
        {"grading stops at the time limit", "", "--method twophase --check-pivots 1,1 --time-limit 0.2 rows-at.lp",
         orv::cli::kRunError, "--time-limit: the run reached the limit", "", true},
        // --graph is checked before anything is solved.
        {"a picture without a file name", "", "--graph '' model.lp", orv::cli::kUsageOrFile, "--graph wants the name", "", true},
        {"a picture of a grading", "", "--graph g.svg --check-pivots 2,3 model.lp", orv::cli::kUsageOrFile,
         "--check-pivots solves nothing to draw", "", true},
// Without the desktop libraries --graph is refused before the model is read.
#ifdef ORVESSA_CLI_DRAWS
        {"a picture of three variables", "", "--graph g.svg three.lp", orv::cli::kUsageOrFile,
         "--graph: the model does not have exactly two variables", "", true},
        {"a picture cut short by a file-size limit", "trap '' XFSZ && ulimit -f 4", "--graph cut.svg model.lp",
         orv::cli::kUsageOrFile, "cannot write cut.svg: File too large", "单纯形表"},
#endif
    };
    // A machine whose /dev/full was replaced by a plain file cannot show a full device.
    const bool fullDevice = fs::is_character_file("/dev/full");
    for (const ShellCase& c : cases) {
        if (!fullDevice && c.command.find("/dev/full") != std::string::npos) continue;
        orv::test::runShellCase(folder, c);
    }
    // A picture that could not be written whole leaves no file behind, not even a temporary one.
    for (const auto& entry : fs::directory_iterator(folder)) {
        // None of the model files written above has "cut" in its name, so a match points to
        // cut.svg or a temporary file made for it.
        EXPECT_EQ(entry.path().filename().string().find("cut"), std::string::npos) << entry.path();
    }
    fs::remove_all(folder);
    // Comes last, as GTEST_SKIP returns from the test: the other cases have run and the folder is
    // gone by then. A failure recorded before still counts as a failure.
    if (!fullDevice) GTEST_SKIP() << "/dev/full is not a character device here: the full-device cases did not run";
}

// A long run's pages are made several at a time on threads of their own; under an address-space
// cap the command keeps to one thread. Both write the same bytes, for every kind of output.
TEST(CliThreads, PagesMadeOnThreadsAreThePagesMadeOnOne) {
    if (kSanitized) GTEST_SKIP() << "ulimit -v and the sanitizers' shadow memory do not mix";
    const fs::path folder = fs::temp_directory_path() / ("orvessa-cli-threads-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "mixed.lp", std::ios::binary) << mixedModel(36);
    std::ofstream(folder / "cover.lp", std::ios::binary) << coverModel(60);
    // Runs the built command through the shell and returns its output bytes. The setup stands in
    // front in the same shell, so a limit set there holds for the command. The script is passed
    // inside double quotes, so neither setup nor arguments may contain a double quote.
    const auto output = [&](const std::string& setup, const std::string& arguments) {
        const std::string script = "cd '" + folder.string() + "' && " + setup + "'" ORVESSA_CLI_PATH "' " + arguments + " > out.txt";
        EXPECT_TRUE(WIFEXITED(std::system(("/bin/sh -c \"" + script + "\"").c_str())));
        std::ifstream file(folder / "out.txt", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    for (const char* arguments : {"--method twophase --json mixed.lp", "--method bigm mixed.lp", "--method dual --json cover.lp",
                                  "--method dual cover.lp", "mixed.lp", "--json mixed.lp"}) {
        SCOPED_TRACE(arguments);
        const std::string threaded = output("", arguments);
        EXPECT_GT(threaded.size(), std::size_t(1) << 19);  // enough pages to share out among threads
        // The cap of about 8 GB is not meant to be reached; its presence makes the command stay on
        // one thread.
        EXPECT_EQ(output("ulimit -v 8000000 && ", arguments), threaded);
    }
    fs::remove_all(folder);
}

}  // namespace

namespace {

// The optimum is x1 = 3, x2 = 1 with z = 2*3 + 3*1 = 9. Both rows are tight, and the duals 3/2 and
// 1/2 give the same 4*3/2 + 6*1/2 = 9.
const std::string kDiet = "min z = 2x1 + 3x2\r\nwhen\r\nx1 + x2 >= 4\r\nx1 + 3x2 >= 6\r\n";

TEST(CliExact, JsonOfABigMRun) {
    const auto r = runOn(kDiet, {"--json", "--method", "bigm"});
    EXPECT_EQ(r.status, orv::cli::kOptimum);
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["method"], "bigm");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["z_exact"], "9");
    EXPECT_EQ(json["values_exact"], (nlohmann::json{"3", "1"}));
    EXPECT_EQ(json["duals_exact"], (nlohmann::json{"3/2", "1/2"}));
    EXPECT_EQ(json["values"], "3,1,");
    // x2 enters first with the ratios 4/1 = 4 and 6/3 = 2, so the artificial of row 2 leaves;
    // theta, entering and leaving below tell the same step, with 6 as the column of A6.
    EXPECT_EQ(json["pivots"], (nlohmann::json{"", "2,2", "1,1"}));
    ASSERT_EQ(json["tables"].size(), 4u);  // element 0 stays empty, as in the two-decimal run
    EXPECT_TRUE(json["tables"][0].empty());
    // Row 2 counted from 0 is the Cj-Zj row, and entry 4 is x2, after the cost, index and value
    // fields. As a maximum the cost of x2 is -3, and the artificials of cost -M add (1 + 3)M.
    EXPECT_EQ(json["tables"][1][2][4], "-3+4M");
    EXPECT_EQ(json["tableaux"][0]["theta"], (nlohmann::json{"4", "2"}));
    EXPECT_EQ(json["tableaux"][0]["entering"], 2);
    EXPECT_EQ(json["tableaux"][0]["leaving"], 6);
    EXPECT_EQ(json["tableaux"][0]["phase"], 0);
    // X3 and X4 are the surplus columns of the >= rows; the artificials take the next numbers
    // under the letter A.
    EXPECT_EQ(json["standard_exact"]["columns"], (nlohmann::json{"X1", "X2", "X3", "X4", "A5", "A6"}));
    EXPECT_NE(json["summary"].get<std::string>().find("解的情况：唯一最优解"), std::string::npos);
}

TEST(CliExact, ExitStatusAndOutcomeOfEachKind) {
    // The first objective is twice the left side of its first row, so a whole edge is optimal, and
    // that still ends as an optimum. The second grows without bound along x1 = x2, and the third
    // asks for a sum both at most 1 and at least 3.
    const struct {
        std::string model;
        const char* outcome;
        int status;
    } cases[] = {
        {"max z = 2x1 + 4x2\r\nwhen\r\nx1 + 2x2 <= 8\r\nx1 <= 4\r\n", "multiple", orv::cli::kOptimum},
        {"max z = x1 + x2\r\nwhen\r\nx1 - x2 <= 1\r\nx1 >= 0\r\n", "unbounded", orv::cli::kRunError},
        {"max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 1\r\nx1 + x2 >= 3\r\n", "infeasible", orv::cli::kRunError},
    };
    for (const auto& c : cases) {
        for (const char* method : {"bigm", "twophase"}) {
            const auto r = runOn(c.model, {"--json", "--method", method});
            EXPECT_EQ(r.status, c.status) << c.model << method;
            EXPECT_EQ(nlohmann::json::parse(r.out)["outcome"], c.outcome) << c.model << method;
        }
    }
    EXPECT_EQ(runOn("max z = x1\r\nwhen\r\n", {"--method", "twophase"}).status, orv::cli::kRejected);
    EXPECT_EQ(runOn(kDiet, {"--method", "simplex"}).status, orv::cli::kUsageOrFile);
}

TEST(CliExact, TextShowsPhasesThetaAndArtificials) {
    const auto r = runOn(kDiet, {"--method", "twophase"});
    EXPECT_NE(r.out.find("X1 + X2 - X3 + A5 = 4"), std::string::npos);
    EXPECT_NE(r.out.find("单纯形表：0（第一阶段）"), std::string::npos);
    // Two pivots bring the artificials out, so the first phase holds tableaux 0 to 2 and the
    // second phase opens with a tableau numbered on from there.
    EXPECT_NE(r.out.find("单纯形表：3（第二阶段）"), std::string::npos);
    EXPECT_NE(r.out.find("[3]"), std::string::npos);
    EXPECT_NE(r.out.find("θ"), std::string::npos);
}

// Compared byte for byte, so neither the values nor the layout may depend on the method being
// named.
TEST(CliExact, TheDefaultMethodIsTheTwoDecimalOne) {
    EXPECT_EQ(runOn(kProduction, {"--json"}).out, runOn(kProduction, {"--json", "--method", "hundredths"}).out);
}

}  // namespace

namespace {

const std::string kInfeasible = "max z = x1 + x2\r\nwhen\r\nx1 + x2 <= 1\r\nx1 + x2 >= 3\r\n";

TEST(CliExplain, AddsOneTextPerTableauToTextAndJson) {
    EXPECT_FALSE(jsonOf(kProduction).contains("explain"));
    const auto json = nlohmann::json::parse(runOn(kProduction, {"--json", "--explain"}).out);
    // tables has the empty element 0, which explain has not, so explain[i] goes with tables[i +
    // 1]: entry 3 is about the last of the four tableaux.
    ASSERT_EQ(json["explain"].size(), json["tables"].size() - 1);
    EXPECT_EQ(json["explain"][3], "Cj-Zj行中没有正数，当前表是最优表。\n最优解：x1 = 4，x2 = 2；目标函数值z = 14。");
    EXPECT_EQ(json["summary"], jsonOf(kProduction)["summary"]);

    const auto text = runOn(kProduction, {"--explain"}).out;
    EXPECT_NE(text.find("-----\n说明：\n  初始基取标准形的最后3列：X3、X4、X5。\n"), std::string::npos) << text;
    EXPECT_EQ(runOn(kProduction, {}).out.find("说明："), std::string::npos);

    const auto exact = nlohmann::json::parse(runOn(kProduction, {"--method", "twophase", "--json", "--explain"}).out);
    // tableaux has no empty first element, so here the sizes are equal.
    EXPECT_EQ(exact["explain"].size(), exact["tableaux"].size());
    const auto exactText = runOn(kProduction, {"--method", "bigm", "--explain"}).out;
    EXPECT_NE(exactText.find("灵敏度分析"), std::string::npos);
    // With x1 held at 4 by the second row, x2 = (b - 4) / 2 must lie between 0 and 3, so the right
    // side b, now 8, may go from 4 to 10.
    EXPECT_NE(exactText.find("第1行  3/2       8       [4, 10]\n"), std::string::npos) << exactText;
}

TEST(CliExact, SensitivityJsonAtAnOptimumOnly) {
    for (const char* method : {"bigm", "twophase"}) {
        SCOPED_TRACE(method);
        const auto json = nlohmann::json::parse(runOn(kProduction, {"--method", method, "--json"}).out);
        const auto& rows = json["sensitivity"]["rows"];
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0]["shadow_price"], "3/2");
        EXPECT_EQ(rows[0]["rhs_low"], "4");
        EXPECT_EQ(rows[0]["rhs_high"], "10");
        // The third row has slack, so raising its right side changes nothing, and null stands for
        // no upper limit.
        EXPECT_TRUE(rows[2]["rhs_high"].is_null());
        const auto& variables = json["sensitivity"]["variables"];
        ASSERT_EQ(variables.size(), 2u);
        EXPECT_EQ(variables[0]["reduced_cost"], "0");
        // The optimum stays at (4, 2) while c1 >= c2 / 2: with c2 = 3 that gives c1 from 3/2
        // upwards, and with c1 = 2 it gives c2 up to 4.
        EXPECT_EQ(variables[0]["cost_low"], "3/2");
        EXPECT_TRUE(variables[0]["cost_high"].is_null());
        EXPECT_EQ(variables[1]["cost_high"], "4");

        const auto infeasible = nlohmann::json::parse(runOn(kInfeasible, {"--method", method, "--json"}).out);
        EXPECT_TRUE(infeasible["sensitivity"].is_null());
    }
}

}  // namespace

namespace {

// --graph with a writer that records what it was asked to draw; the real one draws through Qt.
TEST(CliGraph, JsonGeometryAndTheWriterForTwoVariablesOnly) {
    std::vector<std::string> written;
    // Notes the path, the number of tableaux and the length of the model text in one string, so a
    // test can tell both that the writer was called and with what.
    const orv::cli::GraphWriter writer = [&](const std::string& text, const orv::RunRecord& record,
                                             const std::string& path, std::string&) {
        written.push_back(path + " " + std::to_string(record.tableaux.size()) + " " + std::to_string(text.size()));
        return true;
    };
    // The writer is handed to run directly, and the added "-" makes it read the model from the
    // string stream.
    const auto runWith = [&](const std::string& bytes, std::vector<std::string> options, const orv::cli::GraphWriter& w) {
        std::istringstream in(bytes);
        std::ostringstream out, err;
        options.push_back("-");
        const int status = orv::cli::run(options, in, out, err, w);
        return RunResult{status, out.str(), err.str()};
    };
    for (const char* method : {"hundredths", "twophase"}) {
        SCOPED_TRACE(method);
        written.clear();
        const RunResult r = runWith(kProduction, {"--method", method, "--json", "--graph", "g.svg"}, writer);
        EXPECT_EQ(r.status, orv::cli::kOptimum);
        const auto graph = nlohmann::json::parse(r.out).at("graph");
        EXPECT_EQ(graph.at("region"), "bounded");
        // The corners are (0,0), (4,0), (4,2), (2,3) and (0,3).
        EXPECT_EQ(graph.at("vertices").size(), 5u);
        EXPECT_EQ(graph.at("optimum").at("kind"), "vertex");
        EXPECT_EQ(graph.at("optimum").at("points"), nlohmann::json::parse(R"([["4","2"]])"));
        EXPECT_EQ(graph.at("optimum").at("z"), "14");
        EXPECT_EQ(graph.at("points").back(), nlohmann::json::parse(R"(["4","2"])"));
        ASSERT_EQ(written.size(), 1u);
        // Both methods come to 4 tableaux, as a model of <= rows needs no artificials and so no
        // first phase. The text length after the count is left out of the comparison.
        EXPECT_EQ(written[0].substr(0, 8), "g.svg 4 ");
    }
    // Without --graph the JSON stays as it was.
    EXPECT_FALSE(nlohmann::json::parse(runWith(kProduction, {"--json"}, writer).out).contains("graph"));

    written.clear();
    const RunResult three = runWith("max z = x1 + x2 + x3\r\nwhen\r\nx1 <= 1\r\nx2 + x3 <= 2\r\n", {"--graph", "g.svg"}, writer);
    EXPECT_EQ(three.status, orv::cli::kUsageOrFile);
    EXPECT_NE(three.err.find("does not have exactly two variables"), std::string::npos);
    EXPECT_TRUE(written.empty());

    // The writer's own reason must reach the message, and the failed picture decides the exit
    // status although the model has an optimum.
    const RunResult failing = runWith(kProduction, {"--graph", "g.svg"}, [](auto&, auto&, auto&, std::string& why) {
        why = "disk full";
        return false;
    });
    EXPECT_EQ(failing.status, orv::cli::kUsageOrFile);
    EXPECT_NE(failing.err.find("cannot write g.svg: disk full"), std::string::npos);

    // An empty function tells the command that it has no means of drawing.
    const RunResult unbuilt = runWith(kProduction, {"--graph", "g.svg"}, {});
    EXPECT_EQ(unbuilt.status, orv::cli::kUsageOrFile);
    EXPECT_NE(unbuilt.err.find("--graph needs the build with the desktop libraries"), std::string::npos);
}

}  // namespace
