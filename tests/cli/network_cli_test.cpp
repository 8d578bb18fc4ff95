// orvessa-cli on networks: the JSON of each problem, the text, the handouts and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "run_on_stdin.h"

namespace {

using orv::test::runOn;
using Json = nlohmann::json;

// Distances from v1 settle as v2 2, v4 3, v3 4, v6 7, v5 8, v7 13. Two ties are built in: v3 costs
// 4 through v2 or v4, and v5 costs 8 through v3 or v6. The expected path holds only if an equal
// route does not replace the earlier label.
const std::string kDijkstra =
    "shortest v1 v7\nv1 - v2 2\nv1 - v3 5\nv1 - v4 3\nv2 - v3 2\nv2 - v5 7\nv3 - v4 1\nv3 - v5 4\nv3 - v6 3\nv4 - v6 5\n"
    "v5 - v6 1\nv5 - v7 5\nv6 - v7 7\n";
// The least tree takes weights 1, 2, 3, 4 and 5, in total 15. Three edges weigh 5, but v1 - v4 and
// v3 - v4 would close cycles with cheaper edges, so only v2 - v3 fits and the tree is unique.
const std::string kTree = "tree\nv1 - v2 6\nv1 - v3 1\nv1 - v4 5\nv2 - v3 5\nv2 - v5 3\nv3 - v4 5\nv3 - v5 6\nv3 - v6 4\nv4 - v6 2\nv5 - v6 6\n";

// Drops the exit status and the error text, so tests that need the status call runOn themselves.
// The options are taken by value, which lets --json be added without touching the caller's list.
Json jsonOf(const std::string& text, std::vector<std::string> options = {}) {
    options.insert(options.begin(), "--json");
    return Json::parse(runOn(text, options).out);
}

TEST(CliNetwork, ShortestPathsAsJson) {
    const Json json = jsonOf(kDijkstra);
    EXPECT_EQ(json["kind"], "network");
    EXPECT_EQ(json["problem"], "shortest");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["vertices"], Json::parse(R"(["v1","v2","v3","v4","v5","v6","v7"])"));
    EXPECT_EQ(json["source"], "v1");
    EXPECT_EQ(json["distances"]["v7"], "13");
    EXPECT_EQ(json["paths"]["v7"], Json::parse(R"(["v1","v2","v3","v5","v7"])"));
    // One step for each vertex that becomes permanent, so seven vertices give seven steps.
    ASSERT_EQ(json["steps"].size(), 7u);
    EXPECT_EQ(json["steps"][0]["permanent"], "v1");
    EXPECT_EQ(json["steps"][0]["labels"]["v1"], Json::parse(R"(["0",null])"));
    // A vertex not reached yet has null for both its distance and its predecessor.
    EXPECT_EQ(json["steps"][0]["labels"]["v5"], Json::parse("[null,null]"));
    // Index 3 is the fourth step, where v3 becomes permanent at 4. It lowers v6 from 8 through v4
    // to 4 + 3 = 7.
    EXPECT_EQ(json["steps"][3]["labels"]["v6"], Json::parse(R"(["7","v3"])"));
    EXPECT_FALSE(json.contains("explain"));
    EXPECT_EQ(jsonOf(kDijkstra, {"--explain"})["explain"].size(), 7u);
}

TEST(CliNetwork, FloydAndItsNegativeCycleAsJson) {
    const Json json = jsonOf("allpairs\na -> b 1\nb -> a 2\nb -> c 4\n");
    EXPECT_EQ(json["problem"], "allpairs");
    // Rows are the starting vertices. From a to c the way is 1 + 4 = 5 through b; c has no
    // outgoing arc, so the rest of its row is null.
    EXPECT_EQ(json["distances"], Json::parse(R"([["0","1","5"],["2","0","4"],[null,null,"0"]])"));
    // The starting matrix with k = 0, then one step for each of the three vertices.
    ASSERT_EQ(json["steps"].size(), 4u);
    EXPECT_EQ(json["steps"][0]["k"], 0);
    EXPECT_EQ(json["steps"][0]["r"][0], Json::parse(R"([null,"b",null])"));
    // r holds the next vertex on the way. The entry from a to c was null at k = 0 and becomes b
    // once b, the second vertex, may be passed through.
    EXPECT_EQ(json["steps"][2]["r"][0][2], "b");
    EXPECT_TRUE(json["negative_cycle"].is_null());
    // The cycle a, b, a adds up to 1 - 2 = -1, so no shortest distances exist and the run ends
    // with an error status, though its JSON is still complete.
    const auto negative = runOn("allpairs\na -> b 1\nb -> a -2\n", {"--json"});
    EXPECT_EQ(negative.status, orv::cli::kRunError);
    const Json cycle = Json::parse(negative.out);
    EXPECT_EQ(cycle["outcome"], "negative_cycle");
    EXPECT_EQ(cycle["negative_cycle"], Json::parse(R"(["a","b"])"));
}

TEST(CliNetwork, TreesByEachMethodAsJson) {
    for (const char* method : {"kruskal", "breakcycle", "prim"}) {
        const Json json = jsonOf(kTree, {"--method", method});
        EXPECT_EQ(json["problem"], "tree") << method;
        EXPECT_EQ(json["method"], method);
        EXPECT_EQ(json["total_exact"], "15") << method;
        EXPECT_EQ(json["edges"][0], Json::parse(R"(["v1","v3","1"])")) << method;
        EXPECT_TRUE(json["another_tree"].is_null());
    }
    const Json kruskal = jsonOf(kTree);
    // The four edges of weight 1 to 4 are already in, so v1 - v4 is the fifth one tried. It is
    // left out because v4, v6, v3 and v1 are already joined.
    EXPECT_EQ(kruskal["steps"][4], Json::parse(R"({"edge":["v1","v4","5"],"taken":false,"cycle":["v4","v6","v3","v1"]})"));
    // No edge joins the two pairs, so a spanning tree cannot exist; the answer lists the connected
    // parts instead.
    const auto forest = runOn("tree\na - b 1\nc - d 2\n", {"--json"});
    EXPECT_EQ(forest.status, orv::cli::kRunError);
    EXPECT_EQ(Json::parse(forest.out)["outcome"], "infeasible");
    EXPECT_EQ(Json::parse(forest.out)["parts"], Json::parse(R"([["a","b"],["c","d"]])"));
}

TEST(CliNetwork, StatusAndOutputOfEveryEnding) {
    struct Case {
        std::string text;
        std::vector<std::string> options;
        int status;
        const char* out;  // a part of standard output, or of standard error when the status is 2
    };
    // Vertex c makes the difference between two endings. With the arc c -> a it exists but cannot
    // be reached, a run error; without that arc it is on no edge and the model is rejected, at
    // column 12 of the first line. The rejection also comes before the complaint about --method
    // prim.
    const Case cases[] = {
        {kDijkstra, {}, orv::cli::kOptimum, "最短路：  v1→v2→v3→v5→v7"},
        {kDijkstra, {}, orv::cli::kOptimum, "3        v4           4  3*   9   8   +∞"},
        {kDijkstra, {"--explain"}, orv::cli::kOptimum, "T(v3)=min{4，3+1}=4，不变（经过v4的路一样短，保留原来的v2）"},
        {"shortest a c\na -> b 1\nc -> a 2\n", {}, orv::cli::kRunError, "最短路长：+∞（到不了）"},
        {"shortest a c\na -> b 1\n", {}, orv::cli::kRejected, "KAVEL：第1行第12列：顶点c不在任何一条边上！"},
        {"shortest a c\na -> b 1\n", {"--json"}, orv::cli::kRejected, "\"line\": 1,\n      \"column\": 12"},
        {kTree, {"--method", "prim"}, orv::cli::kOptimum, "问题性质：最小生成树（Prim法）"},
        {kTree, {"--format", "markdown"}, orv::cli::kOptimum, "## 计算步骤"},
        {kDijkstra, {"--format", "markdown"}, orv::cli::kOptimum, "### 第4步：v3得到P标号"},
        {kDijkstra, {"--format", "latex"}, orv::cli::kOptimum, "\\subsection*{标号表}"},
        {kTree, {"--method", "bigm"}, orv::cli::kUsageOrFile,
         "--method bigm does not apply to a network: use kruskal, breakcycle or prim (the methods of a tree problem)"},
        {kTree, {"--start", "vogel"}, orv::cli::kUsageOrFile, "--start is for transportation models, not for a network"},
        // A problem with one method of its own would drop the tree's.
        {kDijkstra, {"--method", "prim"}, orv::cli::kUsageOrFile,
         "--method prim does not go with the problem shortest of line 1: only a spanning tree (tree) has a choice of method"},
        {"allpairs\na - b 1\nb - c 2\n", {"--method", "kruskal"}, orv::cli::kUsageOrFile,
         "--method kruskal does not go with the problem allpairs"},
        {"shortest a c\na -> b 1\n", {"--method", "prim"}, orv::cli::kRejected, "KAVEL：第1行第12列：顶点c不在任何一条边上！"},
        {"max z = x1 + x2\nwhen\nx1 <= 1\nx2 <= 1\n", {"--method", "prim"}, orv::cli::kUsageOrFile,
         "--method prim needs an integer model"},
    };
    for (const Case& c : cases) {
        const auto result = runOn(c.text, c.options);
        EXPECT_EQ(result.status, c.status) << c.text;
        // Refused options are explained on standard error, while a rejected model's message goes
        // to standard output like a result.
        const std::string& where = c.status == orv::cli::kUsageOrFile ? result.err : result.out;
        EXPECT_NE(where.find(c.out), std::string::npos) << c.out << "\n" << where;
    }
}

}  // namespace
