// orvessa-cli on flow networks: the JSON of a maximum flow and of a minimum-cost flow, the text,
// the handouts and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "run_on_stdin.h"

namespace {

using orv::test::runOn;
using Json = nlohmann::json;

// After each arc come its capacity and its starting flow, so vs -> v1 begins with 3 of its 8
// units. What leaves vs, 3 + 0, is the initial value 3.
const std::string kMaxFlow = "maxflow vs vt\nvs -> v1 8 3\nvs -> v2 7 0\nv1 -> v2 5 2\nv1 -> vt 9 1\nv2 -> vt 6 2\n";
// Here the second number is the cost of a unit. The request line is left out so that the tests can
// ask for 10, for 20 or for no stated amount on the same arcs.
const std::string kArcs = "vs -> v1 8 4\nvs -> v2 7 1\nv2 -> v1 5 2\nv1 -> vt 9 2\nv2 -> v3 10 3\nv1 -> v3 2 6\nv3 -> vt 4 2\n";

Json jsonOf(const std::string& text) { return Json::parse(runOn(text, {"--json"}).out); }

TEST(CliFlow, MaximumFlowAsJson) {
    const Json json = jsonOf(kMaxFlow);
    EXPECT_EQ(json["kind"], "network");
    EXPECT_EQ(json["problem"], "maxflow");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["value_exact"], "14");
    EXPECT_EQ(json["initial_value_exact"], "3");
    EXPECT_EQ(json["flows"][2], Json::parse(R"(["v1","v2","0"])"));
    // The cut's capacity 8 + 6 equals the flow value 14, which proves the flow maximal. The arc v1
    // -> v2 enters the source side and does not count.
    EXPECT_EQ(json["cut"], Json::parse(R"({"source_side":["vs","v2"],"arcs":[["vs","v1"],["v2","vt"]],"capacity_exact":"14"})"));
    ASSERT_EQ(json["steps"].size(), 4u);
    // The labels in the order given, the source's (0, +∞) first.
    const auto ordered = nlohmann::ordered_json::parse(runOn(kMaxFlow, {"--json"}).out);
    EXPECT_EQ(ordered["steps"][2]["labels"].dump(), R"({"vs":["0",null],"v2":["+vs","3"],"v1":["-v2","2"],"vt":["+v1","2"]})");
    EXPECT_EQ(json["steps"][2]["path"], Json::parse(R"(["vs","v2","v1","vt"])"));
    EXPECT_EQ(json["steps"][2]["arcs"], Json::parse(R"([["vs","v2","+"],["v1","v2","-"],["v1","vt","+"]])"));
    // The path crosses v1 -> v2 backwards, where 2 units of flow can be taken back, while vs -> v2
    // still has room for 3. The smaller number limits the whole path, hence 2.
    EXPECT_EQ(json["steps"][2]["theta"], "2");
    EXPECT_EQ(json["steps"][3]["path"], Json::array());
    EXPECT_TRUE(json["steps"][3]["theta"].is_null());
}

TEST(CliFlow, MinimumCostFlowAsJson) {
    const Json json = jsonOf("mincost vs vt 10\n" + kArcs);
    EXPECT_EQ(json["problem"], "mincost");
    EXPECT_EQ(json["outcome"], "optimal");
    EXPECT_EQ(json["requested_value_exact"], "10");
    EXPECT_EQ(json["value_exact"], "10");
    // Rounds of 5, 4 and 1 units over paths of cost 5, 6 and 6 give 25 + 24 + 6 = 55. The last
    // path could carry 2 units but takes 1, because 10 were asked for.
    EXPECT_EQ(json["cost_exact"], "55");
    ASSERT_EQ(json["steps"].size(), 3u);
    EXPECT_EQ(json["steps"][2], Json::parse(R"({"path":["vs","v2","v3","vt"],"arcs":[["vs","v2","+"],["v2","v3","+"],["v3","vt","+"]],
        "theta":"1","path_cost":"6","value_exact":"10","cost_exact":"55","distances":{"vs":"0","v1":"4","v2":"1","vt":"6","v3":"4"}})"));
    // Above the maximum: the maximum flow at least cost, its last round without a path.
    const auto above = runOn("mincost vs vt 20\n" + kArcs, {"--json"});
    EXPECT_EQ(above.status, orv::cli::kRunError);
    const Json most = Json::parse(above.out);
    EXPECT_EQ(most["outcome"], "infeasible");
    // The arcs into vt hold 9 + 4 = 13, so 20 is out of reach. From the 10 units above, one more
    // at 6 and two at 7 raise the cost from 55 to 75.
    EXPECT_EQ(most["value_exact"], "13");
    EXPECT_EQ(most["cost_exact"], "75");
    EXPECT_TRUE(most["steps"].back()["path_cost"].is_null());
    EXPECT_TRUE(most["steps"].back()["distances"]["vt"].is_null());
    EXPECT_TRUE(jsonOf("mincost vs vt\n" + kArcs)["requested_value_exact"].is_null());
}

TEST(CliFlow, StatusAndOutputOfEveryFormat) {
    struct Case {
        std::string text;
        std::vector<std::string> options;
        int status;
        const char* out;
    };
    // A row passes when its fragment occurs anywhere in the output. The entry (v1,v2) at -2 is the
    // arc v2 -> v1 turned round: giving back a unit refunds its cost of 2.
    const Case cases[] = {
        {kMaxFlow, {}, orv::cli::kOptimum, "最小截集：S={vs, v2}，弧(vs,v1)、(v2,vt)"},
        {kMaxFlow, {}, orv::cli::kOptimum, "标号  (0, +∞)  (−v2, 2)  (+vs, 3)  (+v1, 2)*"},
        {kMaxFlow, {"--explain"}, orv::cli::kOptimum, "θ=δ(vt)=2：前向弧的流量加2，后向弧的流量减2，流量值由12增加到14。"},
        {kMaxFlow, {"--format", "markdown"}, orv::cli::kOptimum, "### 第3轮标号：增广链vs→v2→v1→vt，θ=2"},
        {kMaxFlow, {"--format", "latex"}, orv::cli::kOptimum, "\\subsection*{结果}"},
        {"mincost vs vt\n" + kArcs, {}, orv::cli::kOptimum, "第4轮：W(f3)中的最短路vs→v1→v2→v3→vt，长7，θ=2"},
        {"mincost vs vt\n" + kArcs, {}, orv::cli::kOptimum, "(v1,v2)     -2*"},
        {"mincost vs vt 20\n" + kArcs, {}, orv::cli::kRunError, "流量：    13（最大流量，达不到要求）"},
        {"maxflow vs vt\nvs - vt 3\n", {}, orv::cli::kRejected, "网络流沿弧的方向流"},
    };
    for (const Case& c : cases) {
        const auto result = runOn(c.text, c.options);
        EXPECT_EQ(result.status, c.status) << c.text;
        EXPECT_NE(result.out.find(c.out), std::string::npos) << c.out << "\n" << result.out;
    }
}

}  // namespace
