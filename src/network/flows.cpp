/*
 * Finds a maximum flow by labelling and a cheapest flow by successive paths, both by sending flow
 * along one path a round until the target can no longer be reached or the wanted value is met.
 * Each round is kept with its path and θ. The augment step that changes the flow during a run also
 * replays it in flowBefore, so the two agree exactly. Vertices and arcs are indices into the
 * model, with -1 for none.
 */
#include "network/flows.h"

#include <algorithm>

namespace orv::network {
namespace {

// A -1 for "no arc" or "no vertex" would turn into a huge index here, so it has to be ruled out
// before the call.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The arc from i to j by [i][j], -1 where none goes so (at most one goes each way).
std::vector<std::vector<int>> arcMatrix(const NetworkModel& model) {
    std::vector<std::vector<int>> arcs(model.vertices.size(), std::vector<int>(model.vertices.size(), -1));
    for (std::size_t e = 0; e < model.edges.size(); ++e) arcs[at(model.edges[e].from)][at(model.edges[e].to)] = static_cast<int>(e);
    return arcs;
}

// With θ = 2, a forward arc carrying 3 goes to 5 and a backward arc carrying 5 goes to 3. An empty
// path changes nothing.
void augment(std::vector<Rational>& flow, const FlowPath& path) {
    for (std::size_t k = 0; k < path.arcs.size(); ++k) {
        Rational& f = flow[at(path.arcs[k])];
        if (path.forward[k]) f += path.theta;
        else f -= path.theta;
    }
}

// The least of a room and the δ before it (none for the source's +∞).
Rational lesser(const Rational& a, const std::optional<Rational>& b) { return b && *b < a ? *b : a; }

}  // namespace

Rational flowValue(const NetworkModel& model, const std::vector<Rational>& flow) {
    Rational value;
    for (std::size_t e = 0; e < model.edges.size(); ++e) {
        if (model.edges[e].from == model.source) value += flow[e];
        if (model.edges[e].to == model.source) value -= flow[e];
    }
    return value;
}

Rational flowCost(const NetworkModel& model, const std::vector<Rational>& flow) {
    Rational cost;
    for (std::size_t e = 0; e < model.edges.size(); ++e) cost += flow[e] * model.edges[e].second;
    return cost;
}

MaxFlowResult maximumFlow(const NetworkModel& model) {
    const int n = model.vertexCount();
    const auto arcs = arcMatrix(model);
    MaxFlowResult result;
    // An edge's second number is its initial flow here, while minimumCostFlow reads the same field
    // as the unit cost.
    for (const Edge& e : model.edges) result.initialFlow.push_back(e.second);
    std::vector<Rational> flow = result.initialFlow;
    result.initialValue = flowValue(model, flow);
    for (;;) {
        LabellingRound round;
        round.labels.resize(at(n));
        round.labels[at(model.source)] = FlowLabel{};
        round.labelled.push_back(model.source);
        bool reached = false;
        for (std::size_t next = 0; next < round.labelled.size() && !reached; ++next) {
            const int i = round.labelled[next];
            round.checked.push_back(i);
            // The reference holds through the inner loop: labels is not resized, and i, already
            // labelled, is not written again.
            const std::optional<Rational>& room = round.labels[at(i)]->delta;
            for (int j = 0; j < n && !reached; ++j) {
                if (round.labels[at(j)]) continue;
                const int out = arcs[at(i)][at(j)], in = arcs[at(j)][at(i)];
                // An arc of capacity 8 with flow 5 has room 3; if δ at i is 2, j gets 2. The
                // backward arc is tried only when the forward one is missing or full.
                if (out >= 0 && flow[at(out)] < model.edges[at(out)].length) {
                    round.labels[at(j)] = FlowLabel{i, out, true, lesser(model.edges[at(out)].length - flow[at(out)], room)};
                } else if (in >= 0 && sgn(flow[at(in)]) > 0) {
                    round.labels[at(j)] = FlowLabel{i, in, false, lesser(flow[at(in)], room)};
                } else {
                    continue;
                }
                round.labelled.push_back(j);
                reached = j == model.target;
            }
        }
        if (!reached) {
            // The last round is stored too, with its path empty, so rounds.back() below is valid
            // even when the initial flow is already maximal.
            result.rounds.push_back(std::move(round));
            break;
        }
        FlowPath& path = round.path;
        // δ was lowered to the least room at every step, so the target's δ is the room of the
        // whole path, and it is above zero.
        path.theta = *round.labels[at(model.target)]->delta;
        for (int v = model.target; v != model.source; v = round.labels[at(v)]->from) {
            path.vertices.push_back(v);
            path.arcs.push_back(round.labels[at(v)]->arc);
            path.forward.push_back(round.labels[at(v)]->forward);
        }
        path.vertices.push_back(model.source);
        // The trace ran from the target back. All three lists are reversed together, so that
        // arcs[k] still joins vertices[k] and vertices[k + 1].
        std::reverse(path.vertices.begin(), path.vertices.end());
        std::reverse(path.arcs.begin(), path.arcs.end());
        std::reverse(path.forward.begin(), path.forward.end());
        augment(flow, path);
        result.rounds.push_back(std::move(round));
    }
    const LabellingRound& last = result.rounds.back();
    for (int v = 0; v < n; ++v) {
        if (last.labels[at(v)]) result.sourceSide.push_back(v);
    }
    for (std::size_t e = 0; e < model.edges.size(); ++e) {
        const Edge& arc = model.edges[e];
        if (last.labels[at(arc.from)] && !last.labels[at(arc.to)]) {
            result.cutArcs.push_back(static_cast<int>(e));
            // Such an arc is full, or its far end would have been labelled, and an arc coming back
            // carries nothing; hence the sum equals the flow's value.
            result.cutCapacity += arc.length;
        }
    }
    result.value = flowValue(model, flow);
    result.flow = std::move(flow);
    return result;
}

std::vector<LengthArc> lengthNetwork(const NetworkModel& model, const std::vector<Rational>& flow) {
    std::vector<LengthArc> arcs;
    for (std::size_t e = 0; e < model.edges.size(); ++e) {
        const Edge& arc = model.edges[e];
        // With capacity 8, flow 5 and cost 2 both arcs arise, of lengths 2 and -2; at flow 0 only
        // the first, at flow 8 only the second. CheapestRound::through stores positions in this
        // list, so its order matters.
        if (flow[e] < arc.length) arcs.push_back({arc.from, arc.to, static_cast<int>(e), true, arc.second});
        if (sgn(flow[e]) > 0) arcs.push_back({arc.to, arc.from, static_cast<int>(e), false, -arc.second});
    }
    return arcs;
}

MinCostResult minimumCostFlow(const NetworkModel& model) {
    const std::size_t n = model.vertices.size();
    const auto s = at(model.source), t = at(model.target);
    MinCostResult result;
    std::vector<Rational> flow(model.edges.size());
    for (;;) {
        // Exact equality is enough, since θ is capped by what is still wanted. A wanted value of 0
        // ends with no rounds.
        if (model.flowValue && result.value == *model.flowValue) break;
        const std::vector<LengthArc> w = lengthNetwork(model, flow);
        CheapestRound round;
        round.through.assign(n, -1);
        std::vector<FlowDistance> d(n);
        d[s] = Rational(0);
        for (std::size_t a = 0; a < w.size(); ++a) {
            const auto to = at(w[a].to);
            if (at(w[a].from) != s || to == s || (d[to] && *d[to] <= w[a].length)) continue;
            d[to] = w[a].length;
            round.through[to] = static_cast<int>(a);
        }
        round.distances.push_back(d);
        // Without a negative cycle in W(f) the table settles within n − 1 further columns; the
        // bound only guards the loop.
        for (std::size_t column = 0; column < n; ++column) {
            // Reading only the former column keeps a lowering from spreading within one pass. The
            // push_back below may invalidate this reference, so settled is computed before it.
            const std::vector<FlowDistance>& before = round.distances.back();
            std::vector<FlowDistance> next = before;
            for (std::size_t a = 0; a < w.size(); ++a) {
                const auto from = at(w[a].from), to = at(w[a].to);
                if (!before[from] || to == s) continue;
                const Rational through = *before[from] + w[a].length;
                if (next[to] && *next[to] <= through) continue;
                next[to] = through;
                round.through[to] = static_cast<int>(a);
            }
            const bool settled = next == before;
            round.distances.push_back(std::move(next));
            if (settled) break;
        }
        const std::vector<FlowDistance>& last = round.distances.back();
        if (!last[t]) {
            round.value = result.value;
            round.cost = result.cost;
            result.rounds.push_back(std::move(round));
            // This point is reached only with a wanted value still unmet, so one that was given
            // exceeds what the network can carry.
            result.aboveMaximum = model.flowValue.has_value();
            break;
        }
        FlowPath& path = round.path;
        std::optional<Rational> theta;
        // With 10 wanted, 7 already sent and rooms of 5 and 4 on the path, θ is 3, not 4.
        if (model.flowValue) theta = *model.flowValue - result.value;
        for (std::size_t v = t, steps = 0; v != s && steps < n; ++steps) {
            const LengthArc& arc = w[at(round.through[v])];
            path.vertices.push_back(static_cast<int>(v));
            path.arcs.push_back(arc.arc);
            path.forward.push_back(arc.forward);
            const Rational room = arc.forward ? model.edges[at(arc.arc)].length - flow[at(arc.arc)] : flow[at(arc.arc)];
            if (!theta || room < *theta) theta = room;
            v = at(arc.from);
        }
        path.vertices.push_back(model.source);
        std::reverse(path.vertices.begin(), path.vertices.end());
        std::reverse(path.arcs.begin(), path.arcs.end());
        std::reverse(path.forward.begin(), path.forward.end());
        path.theta = *theta;
        round.pathCost = *last[t];
        augment(flow, path);
        result.value += path.theta;
        result.cost += path.theta * round.pathCost;
        round.value = result.value;
        round.cost = result.cost;
        result.rounds.push_back(std::move(round));
    }
    result.flow = std::move(flow);
    return result;
}

std::vector<Rational> flowBefore(const MaxFlowResult& result, std::size_t round) {
    std::vector<Rational> flow = result.initialFlow;
    for (std::size_t k = 0; k < round && k < result.rounds.size(); ++k) augment(flow, result.rounds[k].path);
    return flow;
}

std::vector<Rational> flowBefore(const NetworkModel& model, const MinCostResult& result, std::size_t round) {
    // This method starts from the zero flow, so its result needs no initial flow to replay from.
    std::vector<Rational> flow(model.edges.size());
    for (std::size_t k = 0; k < round && k < result.rounds.size(); ++k) augment(flow, result.rounds[k].path);
    return flow;
}

}  // namespace orv::network
