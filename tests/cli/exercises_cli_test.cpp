// orvessa-cli --exercises: every sheet the same bytes for the same seed, the JSON and CSV of the
// answers, the worksheet's blank tables, the key's answers and worked runs, and the options it
// refuses.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "cli/exercises_output.h"
#include "run_on_stdin.h"

namespace {

using orv::test::runOn;
using Json = nlohmann::json;

// The optimum is x1 = 2, x2 = 6 with z = 6 + 30 = 36. Two decision variables give the CSV head
// below its columns x1 and x2.
const std::string kLinear = "max z = 3x1 + 5x2\r\nwhen\r\nx1 <= 4\r\n2x2 <= 12\r\n3x1 + 2x2 <= 18\r\n";
// Three sources and four destinations, balanced: supplies 7 + 4 + 9 and demands 3 + 6 + 5 + 6 both
// come to 20. The 3 x 4 cells are the twelve values the JSON test counts.
const std::string kTransport = "min\r\n3 11 3 10 | 7\r\n1 9 2 8 | 4\r\n7 4 10 5 | 9\r\n3 6 5 6\r\n";

TEST(CliExercises, EverySheetIsTheSameForTheSameSeed) {
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--key"}, {"--format", "latex"}, {"--format", "latex", "--key"}, {"--format", "markdown", "--key"},
          {"--format", "json"}, {"--format", "csv"}, {"--format", "moodle"}}) {
        std::vector<std::string> args{"--exercises", "6", "--seed", "9"};
        args.insert(args.end(), options.begin(), options.end());
        const auto first = runOn(kLinear, args);
        EXPECT_EQ(first.status, orv::cli::kOptimum) << first.err;
        EXPECT_EQ(first.out, runOn(kLinear, args).out) << args.back();
        // Index 3 is the seed's value, because the format options were appended after the first
        // four arguments. Without this second run a generator that ignored --seed would pass.
        args[3] = "10";
        EXPECT_NE(first.out, runOn(kLinear, args).out) << args.back();
    }
}

TEST(CliExercises, JsonGivesEachVariantsTextAndCompactAnswer) {
    const Json json = Json::parse(runOn(kTransport, {"--exercises", "3", "--format", "json"}).out);
    EXPECT_EQ(json["kind"], "transportation");
    ASSERT_EQ(json["variants"].size(), 3u);
    for (int n = 0; n < 3; ++n) {
        const Json& variant = json["variants"][n];
        EXPECT_EQ(variant["number"], n + 1);
        // The variant's text is a model of its own: solved alone, it gives the answer's total.
        const Json run = Json::parse(runOn(variant["text"].get<std::string>(), {"--json"}).out);
        EXPECT_EQ(variant["answer"]["z_exact"], run["z_exact"]) << variant["text"];
        EXPECT_EQ(variant["answer"]["values_exact"].size(), 12u);
        EXPECT_EQ(variant["answer"]["variables"][0], "x11");
    }
}

TEST(CliExercises, CsvHasAHeadAndARowAVariant) {
    const std::string csv = runOn(kLinear, {"--exercises", "4", "--format", "csv"}).out;
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "题号,结果,z,x1,x2,首次主元");
    // One head and four rows, each ended by a line feed, make five; a missing final line end would
    // give four.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
}

TEST(CliExercises, TheWorksheetsTablesAreEmptyAndTheKeyHasTheAnswers) {
    const std::string sheet = runOn(kLinear, {"--exercises", "2", "--format", "latex"}).out;
    // The lazy body stops at the nearest end of a table. A greedy one would run on to the last
    // table and take in the digits of the text between them.
    const std::regex tabular(R"(\\begin\{tabular\}\{[|c]*\}([\s\S]*?)\\end\{tabular\})");
    int tables = 0;
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), tabular); it != std::sregex_iterator(); ++it, ++tables) {
        const std::string body = (*it)[1];
        EXPECT_FALSE(std::regex_search(body, std::regex("[0-9]"))) << body;
    }
    // Without a lower bound the test would pass when the pattern matched nothing, since the loop
    // body would not run.
    EXPECT_GE(tables, 4);
    const std::string key = runOn(kLinear, {"--exercises", "2", "--key"}).out;
    EXPECT_NE(key.find("第1题  唯一最优解；z = "), std::string::npos) << key;
    EXPECT_NE(key.find("单纯形表：0"), std::string::npos);
    EXPECT_NE(key.find("==== 第2题 ===="), std::string::npos);
}

TEST(CliExercises, ClozeAnswersAreTheExactValuesAsDecimals) {
    const struct {
        const char* exact;
        const char* cloze;
    } cases[] = {{"36", "36"}, {"7/2", "3.5"}, {"-1/3", "-0.333333"}, {"2/3", "0.666667"}, {"77.75", "77.75"}, {"0", "0"}};
    for (const auto& c : cases) EXPECT_EQ(orv::cli::clozeNumber(c.exact), c.cloze) << c.exact;
}

TEST(CliExercises, OptionsThatDoNotGoWithExercisesAreRefused) {
    // The first three rows leave out --exercises; the others give it together with an option, a
    // format or a count it refuses.
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"--key"}, "--key is for --exercises N"},
        {{"--seed", "3"}, "--seed is for --exercises N"},
        {{"--format", "csv"}, "--format csv is for --exercises N"},
        {{"--exercises", "3", "--dual"}, "it does not go with --dual"},
        {{"--exercises", "3", "--key", "--format", "json"}, "--key writes the answer key as text, latex or markdown"},
        {{"--exercises", "0"}, "--exercises"},
    };
    for (const auto& c : cases) {
        const auto result = runOn(kLinear, c.args);
        EXPECT_EQ(result.status, orv::cli::kUsageOrFile) << c.said;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    }
}

TEST(CliExercises, ASearchThatGivesUpWritesWhatItFoundAndSaysWhy) {
    // With both limits at 1 a number such as 2 or 1/2 is already too much. The JSON must still be
    // complete enough to parse, although the run ends in an error.
    const auto result = runOn(kLinear, {"--exercises", "5", "--max-denominator", "1", "--max-numerator", "1", "--format", "json"});
    EXPECT_EQ(result.status, orv::cli::kRunError);
    EXPECT_NE(result.err.find("最常见的原因是计算中出现分母大于 1 或分子绝对值大于 1 的数"), std::string::npos) << result.err;
    // Indexing a non-const Json with a key it lacks yields null, so a missing failure member fails
    // here just like a null one.
    EXPECT_NE(Json::parse(result.out)["failure"], nullptr);
    // The objective ends in a dangling plus, so the original model is at fault and the status is
    // kRejected, not the kRunError of a search that gave up.
    const auto rejected = runOn("max z = 3x1 +\r\nwhen\r\nx1 <= 4\r\nx2 <= 1\r\n", {"--exercises", "5"});
    EXPECT_EQ(rejected.status, orv::cli::kRejected);
    EXPECT_NE(rejected.err.find("原题有错误"), std::string::npos);
}

}  // namespace
