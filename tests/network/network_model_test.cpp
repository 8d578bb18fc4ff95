// The network language: what it reads from a text, and the message of each fault with its place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/network_model.h"

namespace orv::network {
namespace {

// The text mixes CRLF ends, blank lines, leading spaces, upper case and marks without spaces
// around them, so one parse shows that none of these changes what is read.
TEST(NetworkModel, ReadsVerticesInOrderOfFirstAppearanceEdgesArcsAndNumbers) {
    const NetworkParse parse = parseNetwork("\r\n  SHORTEST V1 v4\r\nv1 - v2 2\r\n\r\nV2->v3 7.5\r\nv3 - v1 0\r\nv4 -> v2 -1/1\r\n");
    ASSERT_FALSE(parse.model) << "a fraction is no number of the language";
    const NetworkParse good = parseNetwork("\r\n  SHORTEST V1 v4\r\nv1 - v2 2\r\n\r\nV2->v3 7.5\r\nv3 - v1 0\r\nv4 -> v2 .5\r\n");
    // The streamed message is evaluated only when the assertion fails, so fault is dereferenced
    // only when there is no model.
    ASSERT_TRUE(good.model) << good.fault->message;
    const NetworkModel& m = *good.model;
    EXPECT_EQ(m.problem, Problem::Shortest);
    // Names are folded to lower case, so V2 is v2. The order comes from the edges and not from the
    // problem line: v4 is named there before v2, yet it stands last because no edge mentions it
    // until the fourth.
    EXPECT_EQ(m.vertices, (std::vector<std::string>{"v1", "v2", "v3", "v4"}));
    EXPECT_EQ(m.source, 0);
    // The target is an index into vertices: v4 is named second on the problem line but has index
    // 3.
    EXPECT_EQ(m.target, 3);
    ASSERT_EQ(m.edges.size(), 4u);
    EXPECT_FALSE(m.edges[0].directed);
    EXPECT_TRUE(m.edges[1].directed);
    // Decimals become exact fractions, 7.5 = 15/2, so the comparison needs no tolerance; .5 below
    // is read without a leading digit.
    EXPECT_EQ(m.edges[1].length, Rational(15, 2));
    EXPECT_EQ(m.edges[1].line, 5);
    EXPECT_EQ(m.edges[3].length, Rational(1, 2));
    EXPECT_TRUE(m.placements.empty());
}

TEST(NetworkModel, ReadsFlowsPlacementsAndTheFlowValue) {
    // The initial flow has to be feasible to parse at all: v1 takes in 3 and sends out 3. All
    // three vertices have an at line, since placing only some of them is a fault.
    const NetworkParse parse = parseNetwork("maxflow vs vt\nvs -> v1 8 3\nv1 -> vt 9 3\nvs -> vt 2\nat vs 0 0\nat v1 1 1\nat vt 2 -0.5\n");
    ASSERT_TRUE(parse.model) << parse.fault->message;
    // The field second depends on the problem: in maxflow it is the initial flow after the
    // capacity, in mincost the unit cost, which may be negative as in the last check.
    EXPECT_EQ(parse.model->edges[0].second, 3);
    EXPECT_EQ(parse.model->edges[2].second, 0);  // no initial flow written: none
    ASSERT_EQ(parse.model->placements.size(), 3u);
    EXPECT_EQ(parse.model->placements[2].y, Rational(-1, 2));
    const NetworkParse cost = parseNetwork("mincost vs vt 10\nvs -> vt 12 -3\n");
    ASSERT_TRUE(cost.model) << cost.fault->message;
    // The optional third word of the mincost line, the flow value to be sent.
    EXPECT_EQ(*cost.model->flowValue, 10);
    EXPECT_EQ(cost.model->edges[0].second, -3);
}

// One faulty text and all that is expected of its fault. Lines and columns count from 1; a text
// with nothing in it has no place and reports 0 and 0.
struct FaultCase {
    const char* what;
    std::string text;
    FaultId id;
    int line;
    int column;
    std::string message;
};

TEST(NetworkModel, EachFaultIsNamedWithItsLineAndColumn) {
    const std::string big = [] {
        std::string text = "tree\n";
        for (int v = 1; v <= 60; ++v) text += "a" + std::to_string(v) + " - b 1\n";
        return text;
    }();
    const std::string many = [] {
        std::string text = "allpairs\n";
        for (int i = 0; i < 21; ++i) {
            for (int j = 0; j < 20; ++j) text += "a" + std::to_string(i) + " -> b" + std::to_string(j) + " 1\n";
        }
        return text;
    }();
    const std::vector<FaultCase> cases{
        {"nothing", " \r\n\t\r\n", FaultId::Empty, 0, 0, "没有数据呀！"},
        {"a full-width character", "tree\nv1 － v2 3\n", FaultId::IllegalCharacter, 2, 4, "第2行第4列含有非法字符！"},
        {"a misspelt problem", "shortst v1\nv1 - v2 1\n", FaultId::UnknownProblem, 1, 1,
         "第1行第1列的“shortst”不是网络问题的名称：第一行应以shortest、allpairs、tree、maxflow或mincost开头！"},
        {"shortest without its source", "shortest\nv1 - v2 1\n", FaultId::ProblemArguments, 1, 9,
         "第1行第9列：shortest后面写起点，或起点和终点，如“shortest v1 v7”！"},
        {"a tree with a source", "tree v1\nv1 - v2 1\n", FaultId::ProblemArguments, 1, 6, "第1行第6列：tree后面不写别的！"},
        {"a source that is no name", "shortest 1v\nv1 - v2 1\n", FaultId::BadName, 1, 10,
         "第1行第10列的“1v”不是顶点的名字：顶点名以字母开头，后面是字母或数字！"},
        {"a vertex of line 1 on no edge", "shortest v1 v7\nv1 - v2 2\n", FaultId::UnknownVertex, 1, 13,
         "第1行第13列：顶点v7不在任何一条边上！"},
        {"the same source and target", "maxflow vs VS\nvs -> vt 1\n", FaultId::SameEnds, 1, 12, "第1行第12列：发点和收点不能是同一个顶点！"},
        {"no mark between the vertices", "tree\nv1 v2 3\n", FaultId::NoMark, 2, 4,
         "第2行第4列：两个顶点之间应写“-”（边）或“->”（弧），如“v1 - v2 2”！"},
        {"a number where a vertex belongs", "tree\n3 - v2 3\n", FaultId::BadName, 2, 1,
         "第2行第1列的“3”不是顶点的名字：顶点名以字母开头，后面是字母或数字！"},
        {"nothing after the mark", "tree\nv1 -\n", FaultId::BadName, 2, 5, "第2行第5列：“-”后面应写另一个顶点的名字！"},
        {"a self-loop", "tree\nv1 - V1 3\n", FaultId::SelfLoop, 2, 6, "第2行第6列：边的两端都是v1，不能有自己到自己的边！"},
        {"a missing length", "shortest v1\nv1 -> v2\n", FaultId::MissingNumber, 2, 9, "第2行第9列：弧(v1,v2)后面缺少长度！"},
        {"a missing capacity", "maxflow vs vt\nvs->vt\n", FaultId::MissingNumber, 2, 7, "第2行第7列：弧(vs,vt)后面缺少容量！"},
        {"a length that is no number", "tree\nv1 - v2 3x\n", FaultId::BadNumber, 2, 9, "第2行第9列的“3x”不是数！"},
        {"a second number of a tree's edge", "tree\nv1 - v2 3 4\n", FaultId::ExtraWord, 2, 11,
         "第2行第11列：多了“4”，边只写两个顶点和长度！"},
        {"the same edge twice", "tree\nv1 - v2 3\nv2 - v1 4\n", FaultId::RepeatedEdge, 3, 1,
         "第3行的边[v2,v1]与第2行的重复了：两个顶点之间只能有一条边（或每个方向一条弧）！"},
        {"an arc beside an edge", "allpairs\nv1 - v2 3\nv1 -> v2 4\n", FaultId::RepeatedEdge, 3, 1,
         "第3行的弧(v1,v2)与第2行的重复了：两个顶点之间只能有一条边（或每个方向一条弧）！"},
        {"a negative length for Dijkstra", "shortest v1\nv1 -> v2 -2\n", FaultId::NegativeLength, 2, 10,
         "第2行第10列：Dijkstra标号法要求每条边的长度都不小于0，这里是-2；有负长度的弧时，请用allpairs（Floyd算法可以有负长度的弧）！"},
        {"an arc in a tree", "tree\nv1 -> v2 3\n", FaultId::ArcInTree, 2, 4,
         "第2行第4列：最小生成树的图只有边（如“v1 - v2 2”），不能有弧“->”！"},
        {"an edge in a flow", "maxflow vs vt\nvs - vt 3\n", FaultId::EdgeInFlow, 2, 4,
         "第2行第4列：网络流沿弧的方向流，请写成弧（如“vs -> v1 8”），不能写边“-”！"},
        {"no edges", "allpairs\n", FaultId::NoEdges, 1, 1, "没有边：第一行之后每行写一条边，如“v1 - v2 2”或“v1 -> v2 2”！"},
        {"a 61st vertex", big, FaultId::TooManyVertices, 61, 1, "第61行第1列：顶点最多60个，“a60”是第61个！"},
        {"a 401st edge", many, FaultId::TooManyEdges, 402, 1, "第402行第1列：边最多400条，这是第401条！"},
        {"a placement of an unknown vertex", "tree\nv1 - v2 1\nat v3 0 0\n", FaultId::UnknownVertex, 3, 4,
         "第3行第4列：at行的顶点v3不在任何一条边上！"},
        {"a placement given twice", "tree\nv1 - v2 1\nat v1 0 0\nat v2 1 0\nat V1 2 0\n", FaultId::RepeatedPlacement, 5, 4,
         "第5行第4列：顶点v1的位置在第3行已经给出了！"},
        {"two vertices at one place", "tree\nv1 - v2 1\nat v1 0 0\nat v2 0 0.0\n", FaultId::SamePlace, 4, 4,
         "第4行第4列：顶点v2与v1的位置相同（第3行）！"},
        {"a vertex left without its place", "tree\nv1 - v2 1\nv2 - v3 1\nat v1 0 0\nat v2 1 0\n", FaultId::MissingPlacement, 4, 1,
         "第4行起用at给出了顶点的位置，顶点v3也要给出位置（要么每个顶点都写at行，要么都不写）！"},
        {"a placement without its numbers", "tree\nv1 - v2 1\nat v1 0\n", FaultId::MissingNumber, 3, 8,
         "第3行第8列：at后面写顶点和它的两个坐标，如“at v1 0 0”！"},
        {"a negative capacity", "maxflow vs vt\nvs -> vt -1\n", FaultId::NegativeCapacity, 2, 10, "第2行第10列：弧(vs,vt)的容量不能是负数！"},
        {"a negative initial flow", "maxflow vs vt\nvs -> vt 1 -1\n", FaultId::NegativeFlow, 2, 12, "第2行第12列：弧(vs,vt)的初始流量不能是负数！"},
        {"a flow above its capacity", "maxflow vs vt\nvs -> vt 1 2\n", FaultId::FlowAboveCapacity, 2, 12,
         "第2行第12列：弧(vs,vt)的初始流量2大于它的容量1！"},
        {"a flow kept at no vertex", "maxflow vs vt\nvs -> v1 5 3\nv1 -> vt 5 2\n", FaultId::Conservation, 2, 1,
         "第2行起：初始流量在顶点v1不守恒，流入3，流出2；除发点和收点外，每个顶点流入的总量应等于流出的总量！"},
        {"a min-cost arc without its cost", "mincost vs vt\nvs -> vt 5\n", FaultId::MissingCost, 2, 11,
         "第2行第11列：弧(vs,vt)的容量后面缺少单位费用，如“vs -> v1 8 2”！"},
        {"a negative flow value", "mincost vs vt -2\nvs -> vt 5 1\n", FaultId::NegativeValue, 1, 15, "第1行第15列：流量不能是负数！"},
        {"a negative cycle of costs", "mincost vs vt\nvs -> v1 4 1\nv1 -> v2 3 -2\nv2 -> v1 3 1\nv2 -> vt 4 1\n",
         FaultId::NegativeCycle, 3, 1,
         "第3行起：圈v1→v2→v1的费用之和是-1，网络中有负费用的圈时，逐次求最便宜路的方法不适用；费用可以是负数，但不能构成负费用圈！"},
    };
    for (const FaultCase& c : cases) {
        const NetworkParse parse = parseNetwork(c.text);
        // The checks below dereference fault, so this must be an ASSERT. It leaves the whole test,
        // and the cases after a text that parses without fault are then not run.
        ASSERT_TRUE(parse.fault) << c.what;
        EXPECT_EQ(parse.fault->id, c.id) << c.what;
        EXPECT_EQ(parse.fault->line, c.line) << c.what;
        EXPECT_EQ(parse.fault->column, c.column) << c.what;
        // The whole message is compared, so rewording a fault, even in its punctuation, means
        // changing its row here too.
        EXPECT_EQ(parse.fault->message, c.message) << c.what;
    }
}

TEST(NetworkModel, ANegativeCostOffACycleOrOnAnArcOfNoCapacityIsAccepted) {
    EXPECT_TRUE(parseNetwork("mincost vs vt\nvs -> v1 4 -3\nv1 -> vt 3 2\n").model);
    // The cycle v1→v2→v1 costs -5 + 1 = -4, but (v1,v2) has capacity 0 and can carry no flow, so
    // the cycle does not count as a negative one.
    EXPECT_TRUE(parseNetwork("mincost vs vt\nvs -> v1 4 1\nv1 -> v2 0 -5\nv2 -> v1 3 1\nv1 -> vt 4 1\n").model);
}

// The detector looks for less than the parser does: a bare “mincost” is claimed although its
// vertices are missing, and a misspelt “shortet” is claimed too, while parseNetwork answers such a
// slip with UnknownProblem.
TEST(NetworkModel, TheDetectorClaimsTheProblemWordsAndTheirSlipsOnly) {
    struct Case {
        const char* text;
        bool network;
    };
    // The longer words are claimed with a letter dropped or two swapped. The short word tree must
    // be exact apart from case, so tre, trees and tree2 are left alone, and so are linear programs
    // and tables that start with max or min.
    for (const Case& c : std::vector<Case>{{"shortest v1\n", true},
                                           {"  TREE\n", true},
                                           {"\r\nAllPairs\r\n", true},
                                           {"maxflwo vs vt\n", true},
                                           {"mincots vs vt\n", true},
                                           {"shortet v1\n", true},
                                           {"tre\nv1 - v2 1\n", false},
                                           {"trees\n", false},
                                           {"tree2\n", false},
                                           {"max z = 2x1 + 3x2\nwhen\nx1 <= 4\n", false},
                                           {"min\n3 11 | 7\n5 6\n", false},
                                           {"mincost\n", true},
                                           {"min cost\n", false},
                                           {"", false}}) {
        EXPECT_EQ(isNetworkText(c.text), c.network) << c.text;
    }
}

}  // namespace
}  // namespace orv::network
