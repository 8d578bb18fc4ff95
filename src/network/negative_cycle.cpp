#include "network/negative_cycle.h"

#include <algorithm>

namespace orv::network {

std::vector<int> negativeCostCycle(const NetworkModel& model) {
    const std::size_t n = model.vertices.size();
    // From a source joined to every vertex at cost 0: any vertex still lowered in the n-th round
    // lies on or behind a negative cycle.
    std::vector<Rational> cost(n);
    std::vector<int> through(n, -1);
    int lowered = -1;
    for (std::size_t round = 0; round < n; ++round) {
        lowered = -1;
        for (std::size_t e = 0; e < model.edges.size(); ++e) {
            const Edge& arc = model.edges[e];
            if (sgn(arc.length) <= 0) continue;
            const auto from = static_cast<std::size_t>(arc.from), to = static_cast<std::size_t>(arc.to);
            if (cost[from] + arc.second < cost[to]) {
                cost[to] = cost[from] + arc.second;
                through[to] = static_cast<int>(e);
                lowered = arc.to;
            }
        }
        if (lowered < 0) return {};
    }
    // n steps back along the arcs that lowered each vertex lead into the cycle.
    int v = lowered;
    for (std::size_t k = 0; k < n; ++k) v = model.edges[static_cast<std::size_t>(through[static_cast<std::size_t>(v)])].from;
    std::vector<int> cycle;
    int at = v;
    do {
        const int e = through[static_cast<std::size_t>(at)];
        cycle.push_back(e);
        at = model.edges[static_cast<std::size_t>(e)].from;
    } while (at != v);
    std::reverse(cycle.begin(), cycle.end());
    // From its arc written first, so that the cycle is named the same whichever vertex found it.
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    return cycle;
}

}  // namespace orv::network
