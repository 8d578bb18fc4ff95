// The three tree methods on an example worked by hand, and a forest.
#include <gtest/gtest.h>

#include "network/network_text.h"
#include "network/spanning_trees.h"
#include "network_fixture.h"

namespace orv::network {
namespace {

// Edge indices in step order, whether the step took, rejected or deleted the edge, so one
// comparison checks both the choices and their sequence.
std::vector<int> stepEdges(const TreeResult& tree) {
    std::vector<int> edges;
    for (const TreeStep& s : tree.steps) edges.push_back(s.edge);
    return edges;
}

TEST(SpanningTree, KruskalTakesTheShortestEdgesAndRejectsTheOneThatClosesACycle) {
    const NetworkRun run = test::runOf(test::kTreeExample);
    const TreeResult& tree = *run.tree;
    // 1, 2, 3, 4, then [v1,v4] 5 closes v4-v1-v3-v6 and [v2,v3] 5 completes the tree; the other 5 is not reached.
    EXPECT_EQ(stepEdges(tree), (std::vector<int>{1, 8, 4, 7, 2, 3}));
    EXPECT_FALSE(tree.steps[4].taken);
    EXPECT_EQ(cycleText(run.model, tree.steps[4].cycle), "v4→v6→v3→v1→v4");
    // In the order of the cycle's walk: 8 joins v4 to v6, 7 v6 to v3, 1 v3 to v1, and the rejected
    // 2 leads back to v4.
    EXPECT_EQ(tree.steps[4].cycleEdges, (std::vector<int>{8, 7, 1, 2}));
    EXPECT_EQ(tree.treeEdges, (std::vector<int>{1, 3, 4, 7, 8}));
    EXPECT_EQ(tree.total, 15);
    // No tie to swap: the tree path between the ends of either unused edge of length 5 has 4 as
    // its longest.
    EXPECT_FALSE(tree.swap);
    EXPECT_EQ(run.outcome, NetworkOutcome::Optimal);
}

TEST(SpanningTree, BreakingCyclesDeletesEachCyclesLongestEdgeTheOneWrittenLastOnATie) {
    const NetworkRun run = test::runOf(test::kTreeExample, TreeMethod::BreakCycle);
    const TreeResult& tree = *run.tree;
    EXPECT_EQ(stepEdges(tree), (std::vector<int>{0, 5, 6, 2, 9}));
    // [v3,v4] closes v4-v1-v3 with [v1,v4]: both of length 5, the later one goes.
    EXPECT_EQ(cycleText(run.model, tree.steps[1].cycle), "v4→v1→v3→v4");
    EXPECT_EQ(tree.treeEdges, (std::vector<int>{1, 3, 4, 7, 8}));
    EXPECT_EQ(tree.total, 15);
}

TEST(SpanningTree, PrimGrowsTheTreeFromTheFirstVertex) {
    const NetworkRun run = test::runOf(test::kTreeExample, TreeMethod::Prim);
    // Edge 8, of length 2, has to wait until edge 7, of length 4, brings in v6, so the lengths run
    // 1, 4, 2, 5, 3.
    EXPECT_EQ(stepEdges(*run.tree), (std::vector<int>{1, 7, 8, 3, 4}));
    EXPECT_EQ(run.tree->treeEdges, (std::vector<int>{1, 3, 4, 7, 8}));
}

TEST(SpanningTree, ADisconnectedGraphGivesAForestOfItsParts) {
    for (const TreeMethod method : {TreeMethod::Kruskal, TreeMethod::BreakCycle, TreeMethod::Prim}) {
        const NetworkRun run = test::runOf("tree\na - b 1\nc - d 2\nb - e 3\n", method);
        EXPECT_EQ(run.outcome, NetworkOutcome::Infeasible);
        // Vertices are numbered as the text first names them: e is 4 and belongs with a and b,
        // though its edge comes last.
        EXPECT_EQ(run.tree->parts, (std::vector<std::vector<int>>{{0, 1, 4}, {2, 3}}));
        EXPECT_EQ(run.tree->total, 6);
        if (method == TreeMethod::Prim) {
            EXPECT_EQ(run.tree->steps.back().newPart, 2);
        }
    }
}

TEST(SpanningTree, AnEdgeAsLongAsTheLongestOnItsTreePathGivesAnotherTree) {
    const NetworkRun run = test::runOf("tree\na - b 1\nb - c 2\na - c 2\n");
    ASSERT_TRUE(run.tree->swap);
    // Edge a-c comes in and b-c, the longest on the path a-b-c, goes out; the total stays 3.
    EXPECT_EQ(*run.tree->swap, (std::pair<int, int>{2, 1}));
}

}  // namespace
}  // namespace orv::network
