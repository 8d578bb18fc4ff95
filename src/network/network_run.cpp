/*
 * Runs the one method that a network's problem calls for and keeps its record beside a copy of the
 * model and the options. solveNetwork picks the method by model.problem, fills one of the run's
 * optional records, and moves the outcome away from its default Optimal where that record shows
 * there is no answer. stepCount later finds the filled record by trying them in turn.
 */
#include "network/network_run.h"

namespace orv::network {

const char* outcomeWord(NetworkOutcome outcome) {
    switch (outcome) {
        case NetworkOutcome::Optimal: return "optimal";
        case NetworkOutcome::Infeasible: return "infeasible";
        case NetworkOutcome::NegativeCycle: return "negative_cycle";
    }
    return "";
}

int NetworkRun::stepCount() const {
    if (dijkstra) return static_cast<int>(dijkstra->steps.size());
    if (floyd) return static_cast<int>(floyd->steps.size());
    if (tree) return static_cast<int>(tree->steps.size());
    if (maxFlow) return static_cast<int>(maxFlow->rounds.size());
    if (minCost) return static_cast<int>(minCost->rounds.size());
    return 0;
}

NetworkRun solveNetwork(const NetworkModel& model, const NetworkOptions& options) {
    NetworkRun run;
    run.model = model;
    run.options = options;
    switch (model.problem) {
        case Problem::Shortest:
            run.dijkstra = dijkstra(model);
            // Only a named target can make this run infeasible: with target -1 the index is never
            // formed, and unreachable vertices leave the outcome Optimal.
            if (model.target >= 0 && !run.dijkstra->finalLabels()[static_cast<std::size_t>(model.target)].value) {
                run.outcome = NetworkOutcome::Infeasible;
            }
            break;
        case Problem::AllPairs:
            run.floyd = floyd(model);
            if (!run.floyd->negativeCycle.empty()) run.outcome = NetworkOutcome::NegativeCycle;
            break;
        case Problem::Tree:
            run.tree = spanningTree(model, options.treeMethod);
            if (!run.tree->connected()) run.outcome = NetworkOutcome::Infeasible;
            break;
        case Problem::MaxFlow: run.maxFlow = maximumFlow(model); break;
        case Problem::MinCost:
            run.minCost = minimumCostFlow(model);
            if (run.minCost->aboveMaximum) run.outcome = NetworkOutcome::Infeasible;
            break;
    }
    return run;
}

}  // namespace orv::network
