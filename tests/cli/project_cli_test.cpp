// orvessa-cli on project networks: the JSON's fields, a rejected text's message and place, the
// text output with its pages and 说明, the handouts' tables, and the options it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "run_on_stdin.h"

namespace {

using orv::test::runOn;
using Json = nlohmann::json;

// A, C, E and G take 3+4+6+3 = 16, and H or I, each 2 long, ends the project at 18, so there are
// two critical paths. The expected events, floats and chart rows below all follow from this text.
const std::string kCpm = "cpm\r\nA 3 -\r\nB 2 -\r\nC 4 A\r\nD 5 A\r\nE 6 B, C\r\nF 4 D\r\nG 3 D, E\r\nH 2 F, G\r\nI 2 F, G\r\n";
const std::string kPert = "pert 10\r\nA 2 3 4 -\r\nB 1 2 9 A\r\nC 2 3 4 A\r\nD 1 2 3 B, C\r\n";

// Puts --json first, while runOn adds the "-" at the end. Exit status and standard error are
// dropped; output that is not JSON makes parse throw, which fails the calling test.
Json jsonOf(const std::string& text, std::vector<std::string> options = {}) {
    options.insert(options.begin(), "--json");
    return Json::parse(runOn(text, options).out);
}

TEST(CliProject, JsonOfACriticalPathRun) {
    const auto json = jsonOf(kCpm);
    EXPECT_EQ(json["kind"], "project");
    EXPECT_TRUE(json["messages"].empty());
    EXPECT_EQ(json["problem"], "cpm");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["duration_exact"], "18");
    EXPECT_EQ(json["events"].size(), 8u);
    EXPECT_EQ(json["events"][3], Json::parse(R"({"id": 4, "te": "7", "tl": "7"})"));
    EXPECT_EQ(json["dummies"], Json::parse("[[3, 5], [7, 8]]"));
    // D starts when A ends, at 3, and ends at 8. F must start by 12, so ls = 12 - 5 = 7 and
    // total_float = 7 - 3 = 4; free_float is 0 because F can start at 8.
    EXPECT_EQ(json["activities"][3], Json::parse(R"({"name": "D", "from": 2, "to": 3, "predecessors": ["A"], "duration_exact": "5",
        "es": "3", "ef": "8", "ls": "7", "lf": "12", "total_float": "4", "free_float": "0", "critical": false})"));
    EXPECT_EQ(json["critical_paths"], Json::parse(R"([["A","C","E","G","I"], ["A","C","E","G","H"]])"));
    EXPECT_EQ(json["critical_path_count"], 2);
    EXPECT_FALSE(json.contains("sigma"));
    EXPECT_FALSE(json.contains("explain"));
    EXPECT_EQ(jsonOf(kCpm, {"--explain"})["explain"][0]["page"], "双代号网络图");
}

TEST(CliProject, JsonOfAPertRun) {
    const auto json = jsonOf(kPert);
    EXPECT_EQ(json["problem"], "pert");
    EXPECT_EQ(json["date"], "10");
    EXPECT_EQ(json["activities"][1]["a"], "1");
    EXPECT_EQ(json["activities"][1]["m"], "2");
    EXPECT_EQ(json["activities"][1]["b"], "9");
    EXPECT_EQ(json["activities"][1]["mean"], "3");
    EXPECT_EQ(json["activities"][1]["variance"], "16/9");
    // Both paths last 8, so their variances decide: A, C, D sum to 3/9, but A, B, D to 1/9 + 16/9
    // + 1/9 = 2, and the larger is reported.
    EXPECT_EQ(json["variance_exact"], "2");
    EXPECT_EQ(json["variance_path"], Json::parse(R"(["A","B","D"])"));
    // The JSON holds the root of 2 rounded to four places; the unrounded 1.41421356 would not pass
    // EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(json["sigma"].get<double>(), 1.4142);
    EXPECT_EQ(json["probability"]["t"], "10");
    EXPECT_DOUBLE_EQ(json["probability"]["z"].get<double>(), 1.4142);
    EXPECT_DOUBLE_EQ(json["probability"]["p"].get<double>(), 0.9214);
    EXPECT_TRUE(jsonOf("pert\r\nA 1 2 3 -\r\n")["probability"].is_null());
}

// A rejected text: the checker's message with its place, exit 1, in every format.
TEST(CliProject, ARejectedTextNamesItsFault) {
    // X is the eighth character of the third line, both counted from 1, with \r\n taken as one
    // line break.
    const std::string faulty = "cpm\r\nA 3 -\r\nB 2 A, X\r\n";
    const auto result = runOn(faulty, {"--json"});
    EXPECT_EQ(result.status, orv::cli::kRejected);
    const auto json = Json::parse(result.out);
    EXPECT_TRUE(json["outcome"].is_null());
    EXPECT_EQ(json["messages"], Json::parse(R"([{"title": "KAVEL", "text": "第3行第8列：紧前工作X没有定义：每项紧前工作都要在某一行写出！",
        "icon": "error", "line": 3, "column": 8}])"));
    EXPECT_EQ(runOn(faulty, {}).out, "KAVEL：第3行第8列：紧前工作X没有定义：每项紧前工作都要在某一行写出！\n");
    EXPECT_NE(runOn(faulty, {"--format", "markdown"}).out.find("KAVEL：第3行第8列"), std::string::npos);
}

TEST(CliProject, TextShowsEveryPage) {
    const auto plain = runOn(kPert, {});
    EXPECT_EQ(plain.status, orv::cli::kOptimum);
    // The last event is 5 because B and C both run from A to D and need a dummy to keep their
    // event pairs apart.
    for (const char* part : {"网络计划：计划评审技术（PERT）\n", "\n三时估计（PERT）\n", "\n双代号网络图\n", "tE(5) = ", "\n工作时间参数表\n",
                             "\n关键路线\n事件  tE", "共有2条关键路线：\n(1) A→C→D\n(2) A→B→D\n", "\n横道图\n", "P = Φ(1.4142) = 0.9214"}) {
        EXPECT_NE(plain.out.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(plain.out.find("说明："), std::string::npos);
    const auto explained = runOn(kPert, {"--explain"}).out;
    EXPECT_NE(explained.find("说明：\n  三时估计法："), std::string::npos);
    // The chart: B's work and float, D's work and its float after F's.
    const std::string chart = runOn(kCpm, {}).out;
    // Ten columns stand for three time units, rounded: B works from 0 to 2 (column 7) and floats
    // to 7 (column 23); D runs from 3 to 8 (columns 10 to 27) and floats to 12 (column 40).
    EXPECT_NE(chart.find("\nB =======----------------\n"), std::string::npos) << chart;
    EXPECT_NE(chart.find("\nD           =================-------------\n"), std::string::npos) << chart;
}

TEST(CliProject, HandoutsSetTheActivityTable) {
    const std::string markdown = runOn(kCpm, {"--format", "markdown"}).out;
    EXPECT_NE(markdown.find("| 工作 | 紧前工作 | (i,j) | t | ES | EF | LS | LF | R | r | 关键工作 |"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("| C | A | (2,4) | 4 | 3 | 7 | 3 | 7 | 0 | 0 | 是 |"), std::string::npos);
    const std::string latex = runOn(kCpm, {"--format", "latex"}).out;
    EXPECT_NE(latex.find("\\section*{网络计划（关键路线法与PERT）解题步骤}"), std::string::npos);
}

TEST(CliProject, OptionsOfOtherKindsAreRefused) {
    // The refusal names the model's kind, so it depends on the text as well as on the option.
    const auto method = runOn(kCpm, {"--method", "bigm"});
    EXPECT_EQ(method.status, orv::cli::kUsageOrFile);
    EXPECT_EQ(method.err, "orvessa-cli: --method is for linear, integer and network models, not for a project network\n");
    EXPECT_EQ(runOn(kCpm, {"--start", "vogel"}).status, orv::cli::kUsageOrFile);
}

}  // namespace
