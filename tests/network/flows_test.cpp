// The labelling method and successive cheapest paths on networks worked by hand.
#include <gtest/gtest.h>

#include "network/flow_text.h"
#include "network/flows.h"
#include "network/network_text.h"
#include "network_fixture.h"

namespace orv::network {
namespace {

using test::vertex;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

std::string labelOf(const NetworkModel& model, const LabellingRound& round, const std::string& name) {
    const auto& label = round.labels[at(vertex(model, name))];
    return label ? flowLabelText(model, *label) : "";
}

std::vector<std::string> texts(const std::vector<Rational>& values) {
    std::vector<std::string> out;
    for (const Rational& v : values) out.push_back(numberText(v));
    return out;
}

// The textbook's network with a feasible flow of value 3 to start from.
const std::string kLabellingExample = "maxflow vs vt\nvs -> v1 8 3\nvs -> v2 7 0\nv1 -> v2 5 2\nv1 -> vt 9 1\nv2 -> vt 6 2\n";

TEST(Labelling, TheWorkedExampleRoundByRound) {
    const NetworkRun run = test::runOf(kLabellingExample);
    const NetworkModel& m = run.model;
    const MaxFlowResult& r = *run.maxFlow;
    ASSERT_EQ(r.rounds.size(), 4u);
    EXPECT_EQ(numberText(r.initialValue), "3");
    // Round 1: vs labels v1 and v2, v1 labels vt with min{8, 5}.
    EXPECT_EQ(labelOf(m, r.rounds[0], "v1"), "(+vs, 5)");
    EXPECT_EQ(labelOf(m, r.rounds[0], "vt"), "(+v1, 5)");
    EXPECT_EQ(pathText(m, r.rounds[0].path.vertices), "vs→v1→vt");
    EXPECT_EQ(numberText(r.rounds[0].path.theta), "5");
    // Round 2: (vs,v1) is full; v2 labels v1 backwards along (v1,v2), which carries 2, and vt.
    EXPECT_EQ(labelOf(m, r.rounds[1], "v1"), "(−v2, 2)");
    EXPECT_EQ(labelOf(m, r.rounds[1], "vt"), "(+v2, 4)");
    // Round 3: the path runs back along (v1,v2).
    EXPECT_EQ(pathText(m, r.rounds[2].path.vertices), "vs→v2→v1→vt");
    EXPECT_EQ(r.rounds[2].path.forward, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(numberText(r.rounds[2].path.theta), "2");
    // Round 4 labels only v2: the cut ({vs, v2}, {v1, vt}) of capacity 8 + 6.
    EXPECT_TRUE(r.rounds[3].path.empty());
    EXPECT_EQ(r.rounds[3].checked, (std::vector<int>{vertex(m, "vs"), vertex(m, "v2")}));
    EXPECT_EQ(texts(r.flow), (std::vector<std::string>{"8", "6", "0", "8", "6"}));
    EXPECT_EQ(numberText(r.value), "14");
    EXPECT_EQ(sourceSideText(run), "S={vs, v2}");
    EXPECT_EQ(cutArcsText(run), "(vs,v1)、(v2,vt)");
    EXPECT_EQ(cutSumText(run), "8+6=14");
    // The flow at each round's start is the first flow replayed.
    EXPECT_EQ(texts(flowBefore(r, 2)), (std::vector<std::string>{"8", "4", "2", "6", "6"}));
    EXPECT_EQ(texts(flowBefore(r, 4)), texts(r.flow));
}

// A circulation a → b → a to start from; (a,b) has room and (b,a) carries flow.
const char* const kBothWays = "maxflow s t\ns -> a 2\na -> b 2 1\nb -> a 1 1\nb -> t 2\n";

TEST(Labelling, TieRulesAndEdgeCases) {
    struct Case {
        const char* name;
        const char* text;
        const char* value;
        std::size_t rounds;
        const char* firstPath;  // "" when the first round finds none
        const char* sourceSide;
    };
    const Case cases[] = {
        // First labelled first: vs labels a then b; a is checked first and labels t.
        {"first labelled is checked first", "maxflow vs t\nvs -> b 1\nvs -> a 1\na -> t 1\nb -> t 1\n", "2", 3, "vs→b→t", "S={vs}"},
        // Between a and b both ways, both usable: the arc out of the checked vertex goes first.
        {"the forward arc before the backward one", kBothWays, "2", 3, "s→a→b→t", "S={s}"},
        {"zero capacities reach nothing", "maxflow s t\ns -> a 0\na -> t 5\n", "0", 1, "", "S={s}"},
        {"an initial flow that is already maximum", "maxflow s t\ns -> a 2 2\na -> t 3 2\n", "2", 1, "", "S={s}"},
        {"fractions", "maxflow s t\ns -> a 0.5\ns -> t 1.25\na -> t 2\n", "7/4", 3, "s→t", "S={s}"},
        {"a flow that comes back into the source", "maxflow s t\ns -> a 2 1\na -> s 2 1\na -> t 1\n", "1", 2, "s→a→t", "S={s, a}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetworkRun run = test::runOf(c.text);
        const MaxFlowResult& r = *run.maxFlow;
        EXPECT_EQ(numberText(r.value), c.value);
        EXPECT_EQ(r.cutCapacity, r.value);
        EXPECT_EQ(r.rounds.size(), c.rounds);
        EXPECT_EQ(pathText(run.model, r.rounds[0].path.vertices), c.firstPath);
        EXPECT_EQ(sourceSideText(run), c.sourceSide);
        EXPECT_EQ(run.outcome, NetworkOutcome::Optimal);
    }
    // Once (a,b) is full, b is labelled backwards along (b,a).
    const MaxFlowResult both = *test::runOf(kBothWays).maxFlow;
    EXPECT_EQ(both.rounds[0].path.forward, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(both.rounds[1].path.forward, (std::vector<bool>{true, false, true}));
}

// Costs with capacities; the cheapest path first runs through (v2,v1), then needs W(f)'s
// negative arc (v1,v2) to reach (v2,v3).
const std::string kMinCostExample =
    "mincost vs vt\nvs -> v1 8 4\nvs -> v2 7 1\nv1 -> vt 9 2\nv2 -> v1 5 2\nv2 -> v3 10 3\nv1 -> v3 2 6\nv3 -> vt 4 2\n";

struct RoundSeen {
    std::string path, theta, cost, value, total;
    bool operator==(const RoundSeen&) const = default;
};

std::vector<RoundSeen> roundsOf(const NetworkRun& run) {
    std::vector<RoundSeen> seen;
    for (const CheapestRound& r : run.minCost->rounds) {
        seen.push_back({pathText(run.model, r.path.vertices), r.path.empty() ? "" : numberText(r.path.theta),
                        r.path.empty() ? "" : numberText(r.pathCost), numberText(r.value), numberText(r.cost)});
    }
    return seen;
}

TEST(CheapestPaths, TheWorkedExampleRoundByRound) {
    const NetworkRun run = test::runOf(kMinCostExample);
    EXPECT_EQ(roundsOf(run), (std::vector<RoundSeen>{{"vs→v2→v1→vt", "5", "5", "5", "25"},
                                                     {"vs→v1→vt", "4", "6", "9", "49"},
                                                     {"vs→v2→v3→vt", "2", "6", "11", "61"},
                                                     {"vs→v1→v2→v3→vt", "2", "7", "13", "75"},
                                                     {"", "", "", "13", "75"}}));
    EXPECT_EQ(run.minCost->rounds[3].path.forward, (std::vector<bool>{true, false, true, true}));
    // Bellman–Ford's first round: d(1) the arcs from vs, then until two columns agree.
    const auto& d = run.minCost->rounds[0].distances;
    ASSERT_EQ(d.size(), 4u);
    const int vt = vertex(run.model, "vt");
    EXPECT_FALSE(d[0][at(vt)]);
    EXPECT_EQ(numberText(*d[1][at(vt)]), "6");  // vs→v1→vt
    EXPECT_EQ(numberText(*d[2][at(vt)]), "5");  // vs→v2→v1→vt
    EXPECT_EQ(d[3], d[2]);
    // W(f) of the second round: the three arcs that carry flow come back reversed, at minus their cost.
    const auto w = lengthNetwork(run.model, flowBefore(run.model, *run.minCost, 1));
    int reversed = 0;
    for (const LengthArc& arc : w) reversed += !arc.forward && arc.length == -run.model.edges[at(arc.arc)].second;
    EXPECT_EQ(reversed, 3);
    EXPECT_EQ(run.outcome, NetworkOutcome::Optimal);
}

TEST(CheapestPaths, AFlowValueStopsTheRunOrIsTooLarge) {
    struct Case {
        const char* name;
        std::string text;
        const char* value;
        const char* cost;
        std::size_t rounds;
        NetworkOutcome outcome;
    };
    const std::string arcs = kMinCostExample.substr(kMinCostExample.find('\n'));
    const Case cases[] = {
        {"the last path sends only what is missing", "mincost vs vt 10" + arcs, "10", "55", 3, NetworkOutcome::Optimal},
        {"a value of zero needs no round", "mincost vs vt 0" + arcs, "0", "0", 0, NetworkOutcome::Optimal},
        {"above the maximum: the maximum at least cost", "mincost vs vt 14" + arcs, "13", "75", 5, NetworkOutcome::Infeasible},
        // The negative arc is taken first; without a cycle its cost stands.
        {"negative costs", "mincost s t\ns -> a 2 -3\na -> t 1 1\ns -> t 2 0\n", "3", "-2", 3, NetworkOutcome::Optimal},
        {"equal paths: the first found is kept", "mincost s t 1\ns -> a 1 1\ns -> b 1 1\na -> t 1 1\nb -> t 1 1\n", "1", "2", 1,
         NetworkOutcome::Optimal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetworkRun run = test::runOf(c.text);
        EXPECT_EQ(numberText(run.minCost->value), c.value);
        EXPECT_EQ(numberText(run.minCost->cost), c.cost);
        EXPECT_EQ(run.minCost->rounds.size(), c.rounds);
        EXPECT_EQ(run.outcome, c.outcome);
    }
    EXPECT_EQ(pathText(test::runOf(cases[4].text).model, test::runOf(cases[4].text).minCost->rounds[0].path.vertices), "s→a→t");
}

TEST(FlowWords, TheRoundsAreToldWithTheirNumbers) {
    const NetworkRun run = test::runOf(kLabellingExample);
    const std::vector<std::string> words = narrateNetwork(run);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_NE(words[1].find("v1得到标号(−v2, min{2, 7}=2)（弧(v1,v2)流入v2，f=2>0）"), std::string::npos) << words[1];
    EXPECT_NE(words[2].find("增广链vs→v2→v1→vt（前向弧(vs,v2)、(v1,vt)；后向弧(v1,v2)）"), std::string::npos) << words[2];
    EXPECT_NE(words[3].find("容量8+6=14，等于最大流量"), std::string::npos) << words[3];
    EXPECT_EQ(stepTitle(run, 2), "第3轮标号：增广链vs→v2→v1→vt，θ=2");
    const NetworkRun cost = test::runOf("mincost vs vt 10" + kMinCostExample.substr(kMinCostExample.find('\n')));
    const std::vector<std::string> told = narrateNetwork(cost);
    EXPECT_NE(told[2].find("θ=min{2, 10, 4, 1}=1（最后一项是离要求的流量还差的量）"), std::string::npos) << told[2];
    EXPECT_NE(told[2].find("流量达到要求的10，计算结束。"), std::string::npos) << told[2];
    const NetworkRun above = test::runOf("mincost vs vt 14" + kMinCostExample.substr(kMinCostExample.find('\n')));
    EXPECT_NE(resultWords(above).find("要求的流量14超过了最大流量13"), std::string::npos) << resultWords(above);
}

}  // namespace
}  // namespace orv::network
