/*
 * Computes shortest paths in exact fractions, by labels from one source and by matrices for all
 * pairs, both starting from directLengths. Both keep a full copy of their state after a step, so a
 * reader can show that step without computing it again. Labels and path matrices store one
 * neighbour per entry, and pathTo and floydPath follow these to rebuild whole paths. floyd stops
 * at the first negative diagonal entry and names a cycle for it; dijkstra makes no such test and
 * relies on lengths that are not negative.
 */
#include "network/shortest_paths.h"

#include <algorithm>

namespace orv::network {
namespace {

// Indices are int so that -1 can mean none; rule that value out before the cast, which would turn
// it into a huge index.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// a + b where both are finite, else +∞.
Distance sum(const Distance& a, const Distance& b) { return a && b ? Distance(*a + *b) : std::nullopt; }

// a < b, +∞ the largest.
bool shorter(const Distance& a, const Distance& b) { return a && (!b || *a < *b); }

}  // namespace

std::vector<std::vector<Distance>> directLengths(const NetworkModel& model) {
    const auto n = model.vertices.size();
    std::vector<std::vector<Distance>> lengths(n, std::vector<Distance>(n));
    for (const Edge& e : model.edges) {
        lengths[at(e.from)][at(e.to)] = e.length;
        if (!e.directed) lengths[at(e.to)][at(e.from)] = e.length;
    }
    return lengths;
}

// model.source must be a valid vertex, since its label is set before the loop tests next. The loop
// ends when no T label is finite, so unreachable vertices get no step and stay temporary.
DijkstraResult dijkstra(const NetworkModel& model) {
    const int n = model.vertexCount();
    const auto lengths = directLengths(model);
    DijkstraResult result;
    result.otherPredecessors.assign(at(n), {});
    std::vector<Label> labels(at(n));
    int next = model.source;
    labels[at(next)].value = Rational(0);
    while (next >= 0) {
        DijkstraStep step;
        step.permanent = next;
        Label& p = labels[at(next)];
        p.permanent = true;
        for (int v = 0; v < n; ++v) {
            const Distance& l = lengths[at(next)][at(v)];
            Label& t = labels[at(v)];
            if (!l || t.permanent) continue;
            const Rational through = *p.value + *l;
            // With P = 4 and l = 2, a T label of 7 falls to 6; with l = 3 it is met exactly, and
            // the first predecessor stays.
            if (!t.value || through < *t.value) {
                t.value = through;
                t.from = next;
                step.lowered.push_back(v);
                // These predecessors tied with the old, larger value and no longer lie on a
                // shortest path.
                result.otherPredecessors[at(v)].clear();
            } else if (through == *t.value) {
                step.ties.emplace_back(v, next);
                result.otherPredecessors[at(v)].push_back(next);
            }
        }
        // The smallest T label becomes P next: the lowest-numbered one on a tie.
        next = -1;
        for (int v = 0; v < n; ++v) {
            const Label& t = labels[at(v)];
            if (t.permanent || !t.value) continue;
            if (next < 0 || *t.value < *labels[at(next)].value) next = v;
        }
        step.labels = labels;
        result.steps.push_back(std::move(step));
        if (next >= 0) {
            // Starting after next misses nothing, because the choice above took the
            // lowest-numbered of equal labels.
            for (int v = next + 1; v < n; ++v) {
                const Label& t = labels[at(v)];
                if (!t.permanent && t.value == labels[at(next)].value) result.steps.back().tiedWith.push_back(v);
            }
        }
    }
    for (int v = 0; v < n; ++v) {
        if (!labels[at(v)].value) result.unreachable.push_back(v);
    }
    return result;
}

std::vector<int> pathTo(const std::vector<Label>& labels, int vertex) {
    if (!labels[at(vertex)].value) return {};
    std::vector<int> path;
    // The source's from of -1 ends the walk; the size test ends it too if predecessors ran in a
    // ring.
    for (int v = vertex; v >= 0 && path.size() <= labels.size(); v = labels[at(v)].from) path.push_back(v);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<int> floydPath(const std::vector<std::vector<int>>& r, int i, int j) {
    if (i == j) return {i};
    if (r[at(i)][at(j)] < 0) return {};
    std::vector<int> path{i};
    for (int v = i; v != j;) {
        v = r[at(v)][at(j)];
        if (v < 0 || path.size() > r.size()) return {};
        path.push_back(v);
    }
    return path;
}

namespace {

// The closed walk i -> k -> i along the shortest paths the matrices knew before k: its length is
// the negative diagonal entry, so one of the simple cycles it is made of is negative. That one.
std::vector<int> negativeCycleThrough(const FloydStep& before, const std::vector<std::vector<Distance>>& direct, int i, int k) {
    // Both paths exist: the diagonal entry starts at 0 and can fall below it only through finite
    // i-k and k-i distances.
    std::vector<int> walk = floydPath(before.r, i, k);
    const std::vector<int> back = floydPath(before.r, k, i);
    walk.insert(walk.end(), back.begin() + 1, back.end());
    std::vector<int> stack;
    for (const int v : walk) {
        const auto seen = std::find(stack.begin(), stack.end(), v);
        if (seen == stack.end()) {
            stack.push_back(v);
            continue;
        }
        // The stack holds a simple path, so a repeated vertex closes a simple cycle. In the walk
        // 0,1,2,1,3,0 the second 1 gives the cycle 1,2; if that is not negative, the stack is cut
        // to 0,1 and goes on with 3.
        std::vector<int> cycle(seen, stack.end());
        Rational length;
        for (std::size_t c = 0; c < cycle.size(); ++c) length += *direct[at(cycle[c])][at(cycle[(c + 1) % cycle.size()])];
        if (sgn(length) < 0) {
            // Named from its vertex that comes first in the network's order.
            std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
            return cycle;
        }
        stack.erase(seen + 1, stack.end());
    }
    return {};
}

}  // namespace

FloydResult floyd(const NetworkModel& model) {
    const int n = model.vertexCount();
    const auto direct = directLengths(model);
    FloydResult result;
    FloydStep first;
    first.d = direct;
    first.r.assign(at(n), std::vector<int>(at(n), -1));
    for (int i = 0; i < n; ++i) {
        first.d[at(i)][at(i)] = Rational(0);
        for (int j = 0; j < n; ++j) {
            if (i != j && direct[at(i)][at(j)]) first.r[at(i)][at(j)] = j;
        }
    }
    result.steps.push_back(std::move(first));
    for (int k = 0; k < n; ++k) {
        // This refers into result.steps, and the push_back below may move the steps, so whatever
        // reads it must come first.
        const FloydStep& before = result.steps.back();
        FloydStep step{k + 1, before.d, before.r, {}};
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // Row and column k cannot change in this round, because the diagonal entry of k is
                // still exactly 0.
                if (i == k || j == k) continue;
                const Distance through = sum(before.d[at(i)][at(k)], before.d[at(k)][at(j)]);
                if (shorter(through, before.d[at(i)][at(j)])) {
                    step.d[at(i)][at(j)] = through;
                    // The new path begins as the one to k does, so its first successor is copied:
                    // if 0 reaches k by way of 3, then r[0][j] becomes 3.
                    step.r[at(i)][at(j)] = before.r[at(i)][at(k)];
                    step.changed.emplace_back(i, j);
                }
            }
        }
        int negative = -1;
        for (int i = 0; i < n && negative < 0; ++i) {
            if (sgn(*step.d[at(i)][at(i)]) < 0) negative = i;
        }
        if (negative >= 0) result.negativeCycle = negativeCycleThrough(before, direct, negative, k);
        result.steps.push_back(std::move(step));
        if (negative >= 0) break;
    }
    return result;
}

}  // namespace orv::network
