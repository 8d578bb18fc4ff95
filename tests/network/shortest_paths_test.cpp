// Dijkstra's labels and Floyd's matrices on examples worked by hand.
#include <gtest/gtest.h>

#include "network/shortest_paths.h"
#include "network/network_text.h"
#include "network_fixture.h"

namespace orv::network {
namespace {

using test::vertex;

// Turns vertex indices into names and keeps their order, so that expected paths and orders can be
// written as in the text.
std::vector<std::string> names(const NetworkModel& model, const std::vector<int>& vertices) {
    std::vector<std::string> out;
    for (const int v : vertices) out.push_back(vertexName(model, v));
    return out;
}

// The vertices first appear as v1 to v7 in order, so v3 has index 2 in the label vectors, v4 index
// 3 and v5 index 4.
TEST(Dijkstra, TheWorkedExampleStepByStep) {
    const NetworkRun run = test::runOf(test::kDijkstraExample);
    const NetworkModel& m = run.model;
    const DijkstraResult& d = *run.dijkstra;
    std::vector<int> order;
    for (const DijkstraStep& s : d.steps) order.push_back(s.permanent);
    // One step for each vertex made permanent, in order of final distance: 0, 2, 3, 4, 7, 8, 13.
    // That is why v4 comes before v3 and v6 before v5.
    EXPECT_EQ(names(m, order), (std::vector<std::string>{"v1", "v2", "v4", "v3", "v6", "v5", "v7"}));
    // After v2: T(v3) lowered from 5 to 4, T(v5) from +∞ to 9; T(v4) = 3 untouched.
    const DijkstraStep& second = d.steps[1];
    EXPECT_EQ(names(m, second.lowered), (std::vector<std::string>{"v3", "v5"}));
    // A label is its value, its predecessor and whether it is permanent; these three are still
    // temporary after the second step.
    EXPECT_EQ(second.labels[2], (Label{Rational(4), vertex(m, "v2"), false}));
    EXPECT_EQ(second.labels[4], (Label{Rational(9), vertex(m, "v2"), false}));
    EXPECT_EQ(second.labels[3], (Label{Rational(3), vertex(m, "v1"), false}));
    // v4 reaches v3 at 3 + 1 = 4 too: the first predecessor v2 stays, v4 is noted.
    EXPECT_EQ(d.steps[2].ties, (std::vector<std::pair<int, int>>{{vertex(m, "v3"), vertex(m, "v4")}}));
    EXPECT_EQ(d.otherPredecessors[static_cast<std::size_t>(vertex(m, "v3"))], (std::vector<int>{vertex(m, "v4")}));
    // v3 gives v5 the label 4 + 4 = 8 first; v6 then reaches it at 7 + 1 = 8, which is equal and
    // not lower, so v6 is only noted.
    EXPECT_EQ(d.otherPredecessors[static_cast<std::size_t>(vertex(m, "v5"))], (std::vector<int>{vertex(m, "v6")}));
    const std::vector<Label>& last = d.finalLabels();
    std::vector<std::string> distances;
    for (const Label& l : last) distances.push_back(distanceText(l.value));
    EXPECT_EQ(distances, (std::vector<std::string>{"0", "2", "4", "3", "8", "7", "13"}));
    // The path follows the kept predecessors, 2 + 2 + 4 + 5 = 13. The equally long way through v4
    // is not returned, because v2 was the first predecessor of v3.
    EXPECT_EQ(names(m, pathTo(last, vertex(m, "v7"))), (std::vector<std::string>{"v1", "v2", "v3", "v5", "v7"}));
    EXPECT_EQ(run.outcome, NetworkOutcome::Optimal);
}

TEST(Dijkstra, EqualSmallestLabelsGoInOrderOfFirstAppearance) {
    const NetworkRun run = test::runOf("shortest a\na - c 1\na - b 1\nb - c 1\n");
    const DijkstraResult& d = *run.dijkstra;
    ASSERT_EQ(d.steps.size(), 3u);
    // A tie is recorded in the step before the choice it concerns: once a is permanent, c and b
    // both stand at 1, c is taken next and b is listed as tied.
    EXPECT_EQ(d.steps[0].tiedWith, (std::vector<int>{vertex(run.model, "b")}));  // c came first in the text
    EXPECT_EQ(d.steps[1].permanent, vertex(run.model, "c"));
    EXPECT_EQ(d.steps[2].permanent, vertex(run.model, "b"));
}

TEST(Dijkstra, UnreachableVerticesKeepInfinityAndMakeAnUnreachableTargetInfeasible) {
    const std::string arcs = "a -> b 1\nc -> a 2\nb -> d 0\n";
    const NetworkRun reached = test::runOf("shortest a d\n" + arcs);
    EXPECT_EQ(reached.outcome, NetworkOutcome::Optimal);
    // The arc c -> a only leads out of c, so c stays out of reach. This does not spoil the
    // outcome, which depends on the target d.
    EXPECT_EQ(reached.dijkstra->unreachable, (std::vector<int>{vertex(reached.model, "c")}));
    EXPECT_EQ(distanceText(reached.dijkstra->finalLabels()[3].value), "1");  // a zero length is a length
    const NetworkRun lost = test::runOf("shortest a c\n" + arcs);
    EXPECT_EQ(lost.outcome, NetworkOutcome::Infeasible);
    EXPECT_TRUE(pathTo(lost.dijkstra->finalLabels(), vertex(lost.model, "c")).empty());
    EXPECT_EQ(lost.dijkstra->steps.size(), 3u);  // a, b, d; c never becomes P
}

TEST(Floyd, TheWorkedExampleMatrixByMatrix) {
    const NetworkRun run = test::runOf(test::kFloydExample);
    const FloydResult& f = *run.floyd;
    // steps[0] holds the starting matrix and steps[k] the one after the k-th vertex was allowed as
    // an intermediate, so four vertices give five steps.
    ASSERT_EQ(f.steps.size(), 5u);
    const auto row = [](const FloydStep& s, int i) {
        std::vector<std::string> texts;
        for (const Distance& d : s.d[static_cast<std::size_t>(i)]) texts.push_back(distanceText(d));
        return texts;
    };
    EXPECT_EQ(row(f.steps[0], 3), (std::vector<std::string>{"2", "+∞", "+∞", "0"}));
    // Pairs are row and column, both counted from 0. Through v1, v3 reaches v2 at 5 + 4 = 9, v4
    // reaches v2 at 2 + 4 = 6 and v4 reaches v3 at 2 + 11 = 13.
    EXPECT_EQ(f.steps[1].changed, (std::vector<std::pair<int, int>>{{2, 1}, {3, 1}, {3, 2}}));
    EXPECT_EQ(f.steps[2].changed, (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {3, 2}}));
    EXPECT_EQ(f.steps[3].changed, (std::vector<std::pair<int, int>>{{0, 3}, {1, 0}, {1, 3}}));
    // Going through v4 only equals some entries, such as v2 to v1 at 1 + 2 = 3, and an equal value
    // is no change.
    EXPECT_TRUE(f.steps[4].changed.empty());
    EXPECT_EQ(row(f.steps[4], 0), (std::vector<std::string>{"0", "4", "2", "5"}));
    EXPECT_EQ(row(f.steps[4], 1), (std::vector<std::string>{"3", "0", "-2", "1"}));
    EXPECT_EQ(row(f.steps[4], 2), (std::vector<std::string>{"5", "9", "0", "3"}));
    EXPECT_EQ(row(f.steps[4], 3), (std::vector<std::string>{"2", "6", "4", "0"}));
    // The path from v1 to v4 read from R(4): v1, then r(v1,v4) = v2, r(v2,v4) = v3, r(v3,v4) = v4.
    EXPECT_EQ(floydPath(f.steps[4].r, 0, 3), (std::vector<int>{0, 1, 2, 3}));
    // The equal way through v4 has not replaced the successor, so the path still goes from v3
    // straight to v1.
    EXPECT_EQ(floydPath(f.steps[4].r, 1, 0), (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(f.negativeCycle.empty());
}

// lastK counts intermediates from 1. In the first case a gives c→b = 1 + 1 = 2, then b gives c→c =
// 2 - 3 = -1, so the run ends at 2 without trying c or d. In the second the edge can be used both
// ways, and b→a→b = -2 ends it at 1.
TEST(Floyd, ANegativeCycleStopsTheRunWhereItsDiagonalEntryTurnsNegative) {
    struct Case {
        const char* what;
        std::string text;
        int lastK;
        std::vector<std::string> cycle;
    };
    for (const Case& c : std::vector<Case>{
             {"three arcs", "allpairs\na -> b 1\nb -> c -3\nc -> a 1\nc -> d 2\n", 2, {"a", "b", "c"}},
             {"an edge of negative length", "allpairs\na - b -1\nb -> c 4\n", 1, {"a", "b"}},
         }) {
        const NetworkRun run = test::runOf(c.text);
        EXPECT_EQ(run.outcome, NetworkOutcome::NegativeCycle) << c.what;
        EXPECT_EQ(run.floyd->steps.back().k, c.lastK) << c.what;
        // The cycle names each vertex once, without repeating the start. It begins at a in both
        // cases, although the diagonal entry that turned negative is that of c or b.
        EXPECT_EQ(names(run.model, run.floyd->negativeCycle), c.cycle) << c.what;
    }
}

}  // namespace
}  // namespace orv::network
