// Shortest paths as the course computes them by hand, in exact numbers: Dijkstra's P and T labels
// from a source, and Floyd's distance matrices D(0) ... D(n) with their path matrices R(k). Every
// step is kept as numbers, which the pages, the words, orvessa-cli and practice read.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "network/network_model.h"

namespace orv::network {

// A distance; nullopt is +∞ (no path known, or none at all).
using Distance = std::optional<Rational>;

// The length of the one edge or arc that leads from vertex i to vertex j, by [i][j]; nullopt
// where none does. An edge leads both ways.
std::vector<std::vector<Distance>> directLengths(const NetworkModel& model);

// --- Dijkstra --------------------------------------------------------------------------------

// A vertex's label: its value with the vertex it came from (-1 for the source and for +∞), and
// whether it is permanent (P) or still temporary (T).
struct Label {
    Distance value;
    int from = -1;
    bool permanent = false;
    friend bool operator==(const Label&, const Label&) = default;
};

// One step: a vertex becomes P, then each T-labelled vertex it leads to gets T = min(T, P + l).
struct DijkstraStep {
    int permanent = -1;         // the vertex made P (step 0: the source, with P = 0)
    std::vector<Label> labels;  // every vertex's label after the step
    std::vector<int> lowered;   // the T labels this step lowered, in vertex order
    // T labels that P + l met exactly: (the vertex, the new vertex it could come from as well).
    // The first predecessor is kept; the other gives another shortest path.
    std::vector<std::pair<int, int>> ties;
    // Other T vertices whose label was as small as the one made P: the lowest-numbered vertex
    // (in order of first appearance) goes first, they follow in later steps.
    std::vector<int> tiedWith;
};

struct DijkstraResult {
    std::vector<DijkstraStep> steps;
    std::vector<int> unreachable;  // the vertices left with T = +∞, in vertex order
    // For each vertex, the other vertices it can come from on a path just as short, beside its
    // label's own predecessor (as far as the labels saw them).
    std::vector<std::vector<int>> otherPredecessors;
    const std::vector<Label>& finalLabels() const { return steps.back().labels; }
};

DijkstraResult dijkstra(const NetworkModel& model);

// The path from the source to `vertex` by the labels' predecessors, source first; empty when the
// vertex is unreachable.
std::vector<int> pathTo(const std::vector<Label>& labels, int vertex);

// --- Floyd -----------------------------------------------------------------------------------

// The matrices after vertex k (from 1) may stand between: k = 0 is D(0), the direct lengths.
// R(k)[i][j] is the vertex that follows i on the shortest path from i to j found so far (-1
// where there is none): the path is read from R by following successors.
struct FloydStep {
    int k = 0;
    std::vector<std::vector<Distance>> d;
    std::vector<std::vector<int>> r;
    std::vector<std::pair<int, int>> changed;  // the entries D(k) changed, by rows
};

struct FloydResult {
    std::vector<FloydStep> steps;  // D(0) to D(n), or to the D(k) with a negative diagonal entry
    // A cycle of negative length, found as the negative diagonal entry of the last step: its
    // vertices in order, the first not repeated at the end; empty when there is none.
    std::vector<int> negativeCycle;
};

FloydResult floyd(const NetworkModel& model);

// The path from i to j read from a path matrix, i first and j last; empty when there is none.
std::vector<int> floydPath(const std::vector<std::vector<int>>& r, int i, int j);

}  // namespace orv::network
