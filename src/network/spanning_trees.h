// The minimum spanning tree three ways, as the course teaches them, in exact numbers: 避圈法
// (Kruskal: the edges by length, each that would close a cycle rejected), 破圈法 (a cycle at a
// time, its longest edge deleted) and Prim's method from the first vertex. Ties go by the order
// the edges were written, so the three give the same tree.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "network/network_model.h"

namespace orv::network {

enum class TreeMethod { Kruskal, BreakCycle, Prim };

// One step. Kruskal: an edge taken, or rejected with the cycle it would close. Prim: the edge
// taken. Break-cycle: a cycle and the edge deleted from it (never taken).
struct TreeStep {
    int edge = -1;  // into model.edges
    bool taken = false;
    // The cycle: its vertices in order, the first not repeated at the end, and its edges (the
    // edge k joins vertex k to vertex k + 1, the last back to the first).
    std::vector<int> cycle;
    std::vector<int> cycleEdges;
    // Prim: the vertex a new part of a disconnected graph starts from before this edge; -1 none.
    int newPart = -1;
};

struct TreeResult {
    TreeMethod method = TreeMethod::Kruskal;
    std::vector<TreeStep> steps;
    std::vector<int> treeEdges;  // the tree's (or forest's) edges in the order written
    Rational total;
    // The connected parts, each its vertices in order; one part for a connected graph.
    std::vector<std::vector<int>> parts;
    // Another tree of the same total: an edge outside the tree as long as the longest edge on
    // the tree's path between its ends, which it may replace; nullopt when the tree is the only one.
    std::optional<std::pair<int, int>> swap;  // (the edge that comes in, the edge that goes out)
    bool connected() const { return parts.size() <= 1; }
};

TreeResult spanningTree(const NetworkModel& model, TreeMethod method);

// The path between two vertices along the given edges (a forest), as vertices from `from` to
// `to` and the edges between them; empty when they are apart.
struct ForestPath {
    std::vector<int> vertices;
    std::vector<int> edges;
};
ForestPath forestPath(const NetworkModel& model, const std::vector<int>& forest, int from, int to);

}  // namespace orv::network
