// One solved network: the model as typed and the record of its method's steps, of whichever
// problem it is. The pages, the words, orvessa-cli and practice read this record and nothing else.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "network/flows.h"
#include "network/network_model.h"
#include "network/shortest_paths.h"
#include "network/spanning_trees.h"

namespace orv::network {

enum class NetworkOutcome {
    Optimal,        // the distances, the tree, the flow found
    Infeasible,     // shortest FROM TO: TO unreachable; tree: the graph is disconnected; mincost: F above the maximum flow
    NegativeCycle,  // Floyd found a cycle of negative length
};

// "optimal", "infeasible", "negative_cycle": the outcome as orvessa-cli's JSON names it.
const char* outcomeWord(NetworkOutcome outcome);

struct NetworkOptions {
    TreeMethod treeMethod = TreeMethod::Kruskal;
};

struct NetworkRun {
    NetworkModel model;
    NetworkOptions options;
    NetworkOutcome outcome = NetworkOutcome::Optimal;
    // The problem's own record; the one of the model's problem is set.
    std::optional<DijkstraResult> dijkstra;
    std::optional<FloydResult> floyd;
    std::optional<TreeResult> tree;
    std::optional<MaxFlowResult> maxFlow;
    std::optional<MinCostResult> minCost;
    // The number of the method's steps, as the pages count them.
    int stepCount() const;
};

NetworkRun solveNetwork(const NetworkModel& model, const NetworkOptions& options = {});

// What a step page shows while a student practises: the step done last (-1 before the first;
// nothing after it is told), Floyd's step in progress with the entries of D(k) found so far
// (the rest still as in D(k - 1)), and 破圈法's cycle to break, drawn without the edge taken out.
struct NetworkShown {
    int step = -1;
    std::optional<int> floydStep;
    std::vector<std::pair<int, int>> found;
    std::vector<int> pendingCycle;
    // A flow's round being practised, with the labels given so far (the source's among them);
    // its path's θ and the flow after it are not shown yet.
    std::optional<int> flowRound;
    int flowLabels = 0;
};

}  // namespace orv::network
