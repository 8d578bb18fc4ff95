// Flows as the course computes them by hand, in exact numbers: the maximum flow by the labelling
// method with the minimum cut it ends on, and the minimum-cost flow by successive cheapest paths,
// each found by Bellman–Ford's iteration on the length network W(f). Every round is kept as
// numbers (its labels, its path, its θ), which the pages, the words, orvessa-cli and practice read.
//
// A round keeps only what changes; the flow at the start of a round is replayed from the first
// flow by the θs of the rounds before it (flowBefore), so that a long run stays small.
#pragma once

#include <optional>
#include <vector>

#include "network/network_model.h"

namespace orv::network {

// An augmenting path: its vertices from S to T, and between vertex k and k + 1 the arc (into
// model.edges) it goes along, forwards (the flow rises by θ) or backwards (the flow falls by θ).
struct FlowPath {
    std::vector<int> vertices;
    std::vector<int> arcs;
    std::vector<bool> forward;
    Rational theta;
    bool empty() const { return vertices.empty(); }
};

// --- The labelling method ----------------------------------------------------------------------

// A vertex's label (±v_i, δ): reached from v_i along an arc v_i → v_j with room left (+) or along
// an arc v_j → v_i that carries flow (−); δ is what can still be sent to it. The source's label
// is (0, +∞): from = -1, delta empty.
struct FlowLabel {
    int from = -1;
    int arc = -1;
    bool forward = true;
    std::optional<Rational> delta;
    friend bool operator==(const FlowLabel&, const FlowLabel&) = default;
};

// One round of labelling: from the source, the labelled vertices checked first labelled first,
// each one's neighbours in order of first appearance (for a neighbour joined both ways, the arc
// from the checked vertex first). The round stops as soon as T is labelled, and the flow is
// adjusted by θ = δ_T along the path traced back; a round that cannot label T is the last.
struct LabellingRound {
    std::vector<std::optional<FlowLabel>> labels;  // every vertex's label when the round stops
    std::vector<int> labelled;                     // the vertices in the order they were labelled
    std::vector<int> checked;                      // the vertices checked, in order
    FlowPath path;                                 // empty in the last round
};

struct MaxFlowResult {
    std::vector<Rational> initialFlow;  // every arc's flow as given (0 where none is)
    std::vector<LabellingRound> rounds;
    std::vector<Rational> flow;  // the maximum flow
    Rational initialValue;
    Rational value;
    // The minimum cut (S, V − S): S the vertices labelled in the last round, in vertex order, and the
    // arcs from S to the rest; their capacities add up to the flow's value.
    std::vector<int> sourceSide;
    std::vector<int> cutArcs;
    Rational cutCapacity;
};

MaxFlowResult maximumFlow(const NetworkModel& model);

// --- Successive cheapest paths -------------------------------------------------------------------

// An arc of the length network W(f): for each arc with f < c the arc itself at its cost, for each
// arc with f > 0 the reversed arc at minus its cost; in the order of the model's arcs, the
// forward one of an arc before its reversed one.
struct LengthArc {
    int from = 0;
    int to = 0;
    int arc = 0;  // into model.edges
    bool forward = true;
    Rational length;
};

std::vector<LengthArc> lengthNetwork(const NetworkModel& model, const std::vector<Rational>& flow);

// A distance of Bellman–Ford's table; nullopt is +∞.
using FlowDistance = std::optional<Rational>;

// One round: W(f) of the flow at its start, Bellman–Ford's table d(1)(v) … d(k)(v) (d(1) the
// lengths of the arcs from S, each next one d(t)(v_j) = min_i{d(t−1)(v_i) + w_ij}, until two
// columns agree), the cheapest path to T read from where each vertex's last lowering came from
// (the first arc of W(f) that gave the least), and the flow sent along it.
struct CheapestRound {
    std::vector<std::vector<FlowDistance>> distances;  // [t][vertex], t from 0 for d(1)
    std::vector<int> through;  // each vertex's arc of W(f) (into lengthNetwork's list), -1 none
    FlowPath path;             // empty when T cannot be reached: the last round
    Rational pathCost;
    Rational value;  // the flow's value and cost after the round
    Rational cost;
};

struct MinCostResult {
    std::vector<CheapestRound> rounds;
    std::vector<Rational> flow;
    Rational value;  // without F, or with F above it, the maximum flow's value
    Rational cost;
    bool aboveMaximum = false;  // F is above the maximum flow: the flow found is the maximum one
};

MinCostResult minimumCostFlow(const NetworkModel& model);

// The flow at the start of round `round` (rounds.size() for the flow at the end), replayed from
// the first flow by the θs of the rounds before it.
std::vector<Rational> flowBefore(const MaxFlowResult& result, std::size_t round);
std::vector<Rational> flowBefore(const NetworkModel& model, const MinCostResult& result, std::size_t round);

// The value of a flow: what leaves the source less what enters it; and its cost.
Rational flowValue(const NetworkModel& model, const std::vector<Rational>& flow);
Rational flowCost(const NetworkModel& model, const std::vector<Rational>& flow);

}  // namespace orv::network
