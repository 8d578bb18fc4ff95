/*
 * Builds a minimum spanning forest by one of three methods and records the steps for display.
 * spanningTree first finds the connected parts, lets the chosen method fill in steps and edges,
 * then sorts the edges, adds up the total and looks for an equal-length swap. The methods rank
 * edges through the same comparison, so they arrive at the same forest. forestPath supplies the
 * path between two vertices, from which cycles and swaps are read. The direction of an edge plays
 * no part here.
 */
#include "network/spanning_trees.h"

#include <algorithm>
#include <numeric>

namespace orv::network {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// v must be one of the edge's ends; for any other vertex the answer would be e.from.
int otherEnd(const Edge& e, int v) { return e.from == v ? e.to : e.from; }

// Edges compared by length, then by the order they were written.
bool before(const NetworkModel& model, int a, int b) {
    // Since the index settles equal lengths, no two different edges rank equal, and a sort or
    // search by this order has one possible outcome.
    const Rational& la = model.edges[at(a)].length;
    const Rational& lb = model.edges[at(b)].length;
    return la != lb ? la < lb : a < b;
}

// The cycle an edge closes with the forest's path between its ends.
void closeCycle(const NetworkModel& model, const std::vector<int>& forest, int edge, TreeStep& step) {
    const Edge& e = model.edges[at(edge)];
    // The ends must already be joined in the forest. Searching from e.to leaves the new edge to
    // run from the last vertex back to the first, which is why it is appended last.
    const ForestPath path = forestPath(model, forest, e.to, e.from);
    step.cycle = path.vertices;  // from e.to round to e.from, and the edge back to e.to
    step.cycleEdges = path.edges;
    step.cycleEdges.push_back(edge);
}

// Searches breadth-first, with members as both queue and result: it grows while k walks through
// it. Starting from the lowest unclaimed vertex orders the parts by their first vertex, and a
// vertex without edges forms a part of its own.
std::vector<std::vector<int>> partsOf(const NetworkModel& model) {
    const int n = model.vertexCount();
    std::vector<int> part(at(n), -1);
    std::vector<std::vector<int>> parts;
    for (int start = 0; start < n; ++start) {
        if (part[at(start)] >= 0) continue;
        const int id = static_cast<int>(parts.size());
        std::vector<int> members{start};
        part[at(start)] = id;
        for (std::size_t k = 0; k < members.size(); ++k) {
            for (const Edge& e : model.edges) {
                if (e.from != members[k] && e.to != members[k]) continue;
                const int other = otherEnd(e, members[k]);
                if (part[at(other)] < 0) {
                    part[at(other)] = id;
                    members.push_back(other);
                }
            }
        }
        std::sort(members.begin(), members.end());
        parts.push_back(std::move(members));
    }
    return parts;
}

// Stops as soon as the forest has the wanted number of edges, so the longer edges left over get no
// step. The part array is a union-find forest in which two vertices are connected when their roots
// agree.
void kruskal(const NetworkModel& model, TreeResult& result, std::size_t wanted) {
    std::vector<int> order(model.edges.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return before(model, a, b); });
    std::vector<int> part(model.vertices.size());
    std::iota(part.begin(), part.end(), 0);
    const auto root = [&part](int v) {
        while (part[at(v)] != v) v = part[at(v)] = part[at(part[at(v)])];
        return v;
    };
    for (const int edge : order) {
        if (result.treeEdges.size() == wanted) break;
        const Edge& e = model.edges[at(edge)];
        TreeStep step;
        step.edge = edge;
        if (root(e.from) != root(e.to)) {
            part[at(root(e.from))] = root(e.to);
            step.taken = true;
        } else {
            closeCycle(model, result.treeEdges, edge, step);
        }
        if (step.taken) result.treeEdges.push_back(edge);
        result.steps.push_back(std::move(step));
    }
}

// Reads the edges in the order written; each that closes a cycle with those kept so far shows
// that cycle, and its longest edge goes (the one written last on a tie, so that edges written
// earlier are kept, as Kruskal's method prefers them).
void breakCycles(const NetworkModel& model, TreeResult& result) {
    // The kept edges form a forest before and after each round, so a new edge closes exactly one
    // cycle, and deleting one edge of that cycle leaves the same vertices connected.
    std::vector<int> kept;
    for (int edge = 0; edge < static_cast<int>(model.edges.size()); ++edge) {
        const Edge& e = model.edges[at(edge)];
        if (forestPath(model, kept, e.from, e.to).vertices.empty()) {
            kept.push_back(edge);
            continue;
        }
        TreeStep step;
        step.edge = edge;
        closeCycle(model, kept, edge, step);
        const int longest = *std::max_element(step.cycleEdges.begin(), step.cycleEdges.end(),
                                              [&](int a, int b) { return before(model, a, b); });
        step.edge = longest;
        // The new edge goes in before the longest comes out, because the two may be the same edge;
        // find then has something to erase.
        kept.push_back(edge);
        kept.erase(std::find(kept.begin(), kept.end(), longest));
        result.steps.push_back(std::move(step));
    }
    result.treeEdges = kept;
}

void prim(const NetworkModel& model, TreeResult& result) {
    const int n = model.vertexCount();
    std::vector<bool> inTree(at(n), false);
    int reached = 0;
    // The vertex that the next round starts a part from, or -1 when the last round joined its
    // vertex by an edge. The first part therefore grows from vertex 0.
    int newPart = 0;
    while (reached < n) {
        if (newPart >= 0) {
            inTree[at(newPart)] = true;
            ++reached;
        }
        int best = -1;
        for (int edge = 0; edge < static_cast<int>(model.edges.size()); ++edge) {
            const Edge& e = model.edges[at(edge)];
            // An edge qualifies with exactly one end in the tree; with both ends inside it would
            // close a cycle.
            if (inTree[at(e.from)] == inTree[at(e.to)]) continue;
            if (best < 0 || before(model, edge, best)) best = edge;
        }
        if (best < 0) {
            // The part is spanned: the next part starts from its lowest-numbered vertex.
            newPart = static_cast<int>(std::find(inTree.begin(), inTree.end(), false) - inTree.begin());
            // This happens when the start just added was the last vertex: no edge leaves the tree
            // and no vertex remains.
            if (newPart >= n) break;
            TreeStep marker;
            marker.newPart = newPart;
            result.steps.push_back(marker);
            continue;
        }
        const Edge& e = model.edges[at(best)];
        const int joined = inTree[at(e.from)] ? e.to : e.from;
        TreeStep step;
        step.edge = best;
        step.taken = true;
        result.steps.push_back(step);
        result.treeEdges.push_back(best);
        inTree[at(joined)] = true;
        ++reached;
        newPart = -1;
    }
    // A new part's start is told with its first edge.
    std::vector<TreeStep> steps;
    // An isolated vertex has no edge to carry its marker. With parts {0,1}, {2}, {3,4}, the marker
    // for 2 is overwritten by the one for 3, so vertex 2 appears in result.parts but in no step.
    int pending = -1;
    for (TreeStep& step : result.steps) {
        if (step.edge < 0) {
            pending = step.newPart;
            continue;
        }
        step.newPart = pending;
        pending = -1;
        steps.push_back(std::move(step));
    }
    result.steps = std::move(steps);
}

// An edge outside the tree as long as the longest tree edge between its ends can take that
// edge's place: then another tree has the same total.
std::optional<std::pair<int, int>> swapOf(const NetworkModel& model, const std::vector<int>& tree) {
    // Testing for equality is enough: in a minimum tree no edge on the path is longer than the
    // outside edge, so an equal one is a longest one there.
    for (int edge = 0; edge < static_cast<int>(model.edges.size()); ++edge) {
        if (std::find(tree.begin(), tree.end(), edge) != tree.end()) continue;
        const Edge& e = model.edges[at(edge)];
        const ForestPath path = forestPath(model, tree, e.from, e.to);
        for (const int onPath : path.edges) {
            if (model.edges[at(onPath)].length == e.length) return std::pair{edge, onPath};
        }
    }
    return std::nullopt;
}

}  // namespace

// Searches breadth-first from `from` and stops once `to` is reached. When the two are the same
// vertex, the result holds that vertex and no edges, so test vertices, not edges, to learn whether
// they are apart.
ForestPath forestPath(const NetworkModel& model, const std::vector<int>& forest, int from, int to) {
    const auto n = model.vertices.size();
    std::vector<int> through(n, -2);  // the forest edge a vertex was reached by; -1 at `from`
    std::vector<int> queue{from};
    through[at(from)] = -1;
    for (std::size_t k = 0; k < queue.size() && through[at(to)] == -2; ++k) {
        const int v = queue[k];
        for (const int edge : forest) {
            const Edge& e = model.edges[at(edge)];
            if (e.from != v && e.to != v) continue;
            const int other = otherEnd(e, v);
            if (through[at(other)] != -2) continue;
            through[at(other)] = edge;
            queue.push_back(other);
        }
    }
    if (through[at(to)] == -2) return {};
    ForestPath path;
    // Goes back from `to` by the edge each vertex was reached by, hence the two reversals below.
    for (int v = to; v != from; v = otherEnd(model.edges[at(through[at(v)])], v)) {
        path.vertices.push_back(v);
        path.edges.push_back(through[at(v)]);
    }
    path.vertices.push_back(from);
    std::reverse(path.vertices.begin(), path.vertices.end());
    std::reverse(path.edges.begin(), path.edges.end());
    return path;
}

TreeResult spanningTree(const NetworkModel& model, TreeMethod method) {
    TreeResult result;
    result.method = method;
    result.parts = partsOf(model);
    // A forest has one edge fewer than vertices in each part: 7 vertices in 2 parts take 5 edges.
    const std::size_t wanted = model.vertices.size() - result.parts.size();
    switch (method) {
        case TreeMethod::Kruskal: kruskal(model, result, wanted); break;
        case TreeMethod::BreakCycle: breakCycles(model, result); break;
        case TreeMethod::Prim: prim(model, result); break;
    }
    // Kruskal and Prim add edges in the order they pick them; sorting the indices restores the
    // order written.
    std::sort(result.treeEdges.begin(), result.treeEdges.end());
    for (const int edge : result.treeEdges) result.total += model.edges[at(edge)].length;
    result.swap = swapOf(model, result.treeEdges);
    return result;
}

}  // namespace orv::network
