// The activity-on-arrow network: built from the activity table by the rule in project_method.h,
// or taken from the arcs as typed; then laid out in columns and rows and numbered.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

#include "project/project_method.h"

namespace orv::project {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }



// A set of small numbers, as many as the nodes of a network under construction.
class Bits {
public:
    explicit Bits(std::size_t size = 0) : words_((size + 63) / 64, 0) {}
    void set(std::size_t i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }
    bool test(std::size_t i) const { return (words_[i / 64] >> (i % 64)) & 1U; }
    Bits& operator|=(const Bits& other) {
        for (std::size_t w = 0; w < words_.size(); ++w) words_[w] |= other.words_[w];
        return *this;
    }

private:
    std::vector<std::uint64_t> words_;
};

// An edge of the network being built: an activity's arc or a dummy.
struct Edge {
    int from = 0;
    int to = 0;
    int activity = -1;
    bool alive = true;
};

// The network while it is built: nodes that may be made one, edges that may be dropped.
class Builder {
public:
    Builder(int nodes, int start, int end) : alive_(at(nodes), true), start_(start), end_(end) {}

    void add(int from, int to, int activity) { edges_.push_back({from, to, activity}); }

    // Drops and merges until no dummy can go; `after[a]` are the activities that activity a
    // must precede.
    void simplify(const std::vector<Bits>& after) {
        do {
            do {
                prune();
            } while (mergeOne());
        } while (dropUnneeded(after));
    }

    const std::vector<Edge>& edges() const { return edges_; }
    int start() const { return start_; }
    int end() const { return end_; }
    bool alive(int node) const { return alive_[at(node)]; }
    int nodes() const { return static_cast<int>(alive_.size()); }

private:
    std::vector<int> degrees(bool out) const {
        std::vector<int> degree(alive_.size(), 0);
        for (const Edge& e : edges_) {
            if (e.alive) ++degree[at(out ? e.from : e.to)];
        }
        return degree;
    }

    bool hasActivity(int from, int to) const {
        return std::any_of(edges_.begin(), edges_.end(),
                           [&](const Edge& e) { return e.alive && e.activity >= 0 && e.from == from && e.to == to; });
    }

    // Makes node `gone` one with node `kept` by the dummy `via` between them, unless two
    // activities would then join the same two events.
    bool merge(std::size_t via, int gone, int kept) {
        for (const Edge& e : edges_) {
            if (!e.alive || e.activity < 0) continue;
            if (e.to == gone && hasActivity(e.from, kept)) return false;
            if (e.from == gone && hasActivity(kept, e.to)) return false;
        }
        edges_[via].alive = false;
        for (Edge& e : edges_) {
            if (!e.alive) continue;
            if (e.from == gone) e.from = kept;
            if (e.to == gone) e.to = kept;
        }
        alive_[at(gone)] = false;
        if (start_ == gone) start_ = kept;
        if (end_ == gone) end_ = kept;
        return true;
    }

    // The first dummy, in the order made, that is the only arc out of its tail or into its head
    // and can be drawn away.
    bool mergeOne() {
        const std::vector<int> out = degrees(true);
        const std::vector<int> in = degrees(false);
        for (std::size_t k = 0; k < edges_.size(); ++k) {
            const Edge e = edges_[k];
            if (!e.alive || e.activity >= 0) continue;
            if (out[at(e.from)] == 1 && e.from != start_ && merge(k, e.from, e.to)) return true;
            if (in[at(e.to)] == 1 && e.to != end_ && merge(k, e.to, e.from)) return true;
        }
        return false;
    }

    std::vector<int> topologicalOrder() const {
        std::vector<int> in = degrees(false);
        std::vector<std::vector<int>> out(alive_.size());
        for (const Edge& e : edges_) {
            if (e.alive) out[at(e.from)].push_back(e.to);
        }
        std::vector<int> order;
        for (int v = 0; v < nodes(); ++v) {
            if (alive_[at(v)] && in[at(v)] == 0) order.push_back(v);
        }
        for (std::size_t k = 0; k < order.size(); ++k) {
            for (const int w : out[at(order[k])]) {
                if (--in[at(w)] == 0) order.push_back(w);
            }
        }
        return order;
    }

    // Which nodes each node reaches, itself left out.
    std::vector<Bits> reaches() const {
        std::vector<Bits> reach(alive_.size(), Bits(alive_.size()));
        const std::vector<int> order = topologicalOrder();
        for (auto v = order.rbegin(); v != order.rend(); ++v) {
            for (const Edge& e : edges_) {
                if (!e.alive || e.from != *v) continue;
                reach[at(*v)].set(at(e.to));
                reach[at(*v)] |= reach[at(e.to)];
            }
        }
        return reach;
    }

    // True when every activity's end still reaches the start of each activity it must precede,
    // and every node but the start has an arc in, every node but the end an arc out.
    bool holds(const std::vector<Bits>& after) const {
        const std::vector<int> out = degrees(true);
        const std::vector<int> in = degrees(false);
        for (int v = 0; v < nodes(); ++v) {
            if (alive_[at(v)] && ((v != start_ && in[at(v)] == 0) || (v != end_ && out[at(v)] == 0))) return false;
        }
        const std::vector<Bits> reach = reaches();
        std::vector<int> tail(after.size()), head(after.size());
        for (const Edge& e : edges_) {
            if (e.alive && e.activity >= 0) tail[at(e.activity)] = e.from, head[at(e.activity)] = e.to;
        }
        for (std::size_t a = 0; a < after.size(); ++a) {
            for (std::size_t b = 0; b < after.size(); ++b) {
                if (after[a].test(b) && head[a] != tail[b] && !reach[at(head[a])].test(at(tail[b]))) return false;
            }
        }
        return true;
    }

    // Drops the dummies, the last made first, that the precedence can do without: a dummy may
    // be one of two ways between the same activities though neither way is a single arc.
    bool dropUnneeded(const std::vector<Bits>& after) {
        bool dropped = false;
        for (std::size_t k = edges_.size(); k-- > 0;) {
            Edge& d = edges_[k];
            if (!d.alive || d.activity >= 0) continue;
            d.alive = false;
            if (holds(after)) {
                dropped = true;
            } else {
                d.alive = true;
            }
        }
        return dropped;
    }

    // A dummy beside another arc between its events, or beside another way from its tail to its
    // head, carries nothing: dropping it leaves every precedence as it was.
    void prune() {
        for (std::size_t k = 0; k < edges_.size(); ++k) {
            Edge& d = edges_[k];
            if (!d.alive || d.activity >= 0) continue;
            for (std::size_t j = 0; j < edges_.size(); ++j) {
                const Edge& other = edges_[j];
                if (j != k && other.alive && other.from == d.from && other.to == d.to && (other.activity >= 0 || j < k)) {
                    d.alive = false;
                    break;
                }
            }
        }
        const std::vector<Bits> reach = reaches();
        // Reachability is the same without such a dummy, so the sets stay right as they go.
        for (std::size_t k = 0; k < edges_.size(); ++k) {
            Edge& d = edges_[k];
            if (!d.alive || d.activity >= 0) continue;
            for (std::size_t j = 0; j < edges_.size(); ++j) {
                const Edge& other = edges_[j];
                if (j != k && other.alive && other.from == d.from && reach[at(other.to)].test(at(d.to))) {
                    d.alive = false;
                    break;
                }
            }
        }
    }

    std::vector<bool> alive_;
    std::vector<Edge> edges_;
    int start_;
    int end_;
};

// The plain graph the layout and the numbering read: nodes 0..n-1, the start and end among them.
struct Graph {
    int nodes = 0;
    int start = 0;
    int end = 0;
    std::vector<Arc> arcs;
    std::vector<DummyReason> reasons;
};

Graph fromTable(const ProjectModel& model, Network& network) {
    const int n = static_cast<int>(model.activities.size());
    // Ancestors of every activity, in an order where each comes after its predecessors.
    std::vector<int> order;
    {
        std::vector<int> in(at(n), 0);
        std::vector<std::vector<int>> successors(at(n));
        for (int b = 0; b < n; ++b) {
            for (const int a : model.activities[at(b)].predecessors) {
                successors[at(a)].push_back(b);
                ++in[at(b)];
            }
        }
        for (int a = 0; a < n; ++a) {
            if (in[at(a)] == 0) order.push_back(a);
        }
        for (std::size_t k = 0; k < order.size(); ++k) {
            for (const int b : successors[at(order[k])]) {
                if (--in[at(b)] == 0) order.push_back(b);
            }
        }
    }
    std::vector<Bits> ancestors(at(n), Bits(at(n)));
    for (const int b : order) {
        for (const int a : model.activities[at(b)].predecessors) {
            ancestors[at(b)].set(at(a));
            ancestors[at(b)] |= ancestors[at(a)];
        }
    }
    network.predecessors.assign(at(n), {});
    for (int b = 0; b < n; ++b) {
        const auto& typed = model.activities[at(b)].predecessors;
        for (const int a : typed) {
            const bool implied = std::any_of(typed.begin(), typed.end(), [&](int q) { return q != a && ancestors[at(q)].test(at(a)); });
            if (implied) network.implied.emplace_back(b, a);
            else network.predecessors[at(b)].push_back(a);
        }
    }

    // One event for each set of predecessors, in the order the sets are first met.
    std::vector<std::vector<int>> sets;
    std::vector<int> setOf(at(n), -1);
    std::map<std::vector<int>, int> setNumber;
    std::vector<bool> precedes(at(n), false);
    for (int b = 0; b < n; ++b) {
        std::vector<int> set = network.predecessors[at(b)];
        if (set.empty()) continue;
        for (const int a : set) precedes[at(a)] = true;
        std::sort(set.begin(), set.end());
        const auto [found, fresh] = setNumber.emplace(set, static_cast<int>(sets.size()));
        if (fresh) sets.push_back(set);
        setOf[at(b)] = found->second;
    }
    const int sizeOfSets = static_cast<int>(sets.size());
    constexpr int kStart = 0;
    constexpr int kEnd = 1;
    const auto setEvent = [](int set) { return 2 + set; };
    const auto headEvent = [sizeOfSets](int activity) { return 2 + sizeOfSets + activity; };
    Builder builder(2 + sizeOfSets + n, kStart, kEnd);
    for (int a = 0; a < n; ++a) builder.add(setOf[at(a)] < 0 ? kStart : setEvent(setOf[at(a)]), headEvent(a), a);
    const auto contains = [](const std::vector<int>& big, const std::vector<int>& small) {
        return small.size() < big.size() && std::includes(big.begin(), big.end(), small.begin(), small.end());
    };
    for (int t = 0; t < sizeOfSets; ++t) {
        const std::vector<int>& set = sets[at(t)];
        std::vector<int> inside;
        for (int s = 0; s < sizeOfSets; ++s) {
            if (contains(set, sets[at(s)])) inside.push_back(s);
        }
        // The largest of them: those that no other one holds.
        std::vector<int> largest;
        for (const int s : inside) {
            if (std::none_of(inside.begin(), inside.end(), [&](int o) { return contains(sets[at(o)], sets[at(s)]); })) largest.push_back(s);
        }
        std::vector<int> uncovered = set;
        while (true) {
            int best = -1;
            std::size_t most = 0;
            for (const int s : largest) {
                const auto covers = static_cast<std::size_t>(std::count_if(sets[at(s)].begin(), sets[at(s)].end(), [&](int a) {
                    return std::find(uncovered.begin(), uncovered.end(), a) != uncovered.end();
                }));
                if (covers > most) best = s, most = covers;
            }
            if (best < 0) break;
            builder.add(setEvent(best), setEvent(t), -1);
            for (const int a : sets[at(best)]) uncovered.erase(std::remove(uncovered.begin(), uncovered.end(), a), uncovered.end());
        }
        for (const int a : uncovered) builder.add(headEvent(a), setEvent(t), -1);
    }
    for (int a = 0; a < n; ++a) {
        if (!precedes[at(a)]) builder.add(headEvent(a), kEnd, -1);
    }
    std::vector<Bits> after(at(n), Bits(at(n)));
    for (int b = 0; b < n; ++b) {
        for (int a = 0; a < n; ++a) {
            if (ancestors[at(b)].test(at(a))) after[at(a)].set(at(b));
        }
    }
    builder.simplify(after);

    Graph graph;
    std::vector<int> index(at(builder.nodes()), -1);
    for (int v = 0; v < builder.nodes(); ++v) {
        if (builder.alive(v)) index[at(v)] = graph.nodes++;
    }
    graph.start = index[at(builder.start())];
    graph.end = index[at(builder.end())];
    std::vector<int> out(at(graph.nodes), 0), in(at(graph.nodes), 0);
    for (const Edge& e : builder.edges()) {
        if (e.alive && e.activity >= 0) graph.arcs.push_back({index[at(e.from)], index[at(e.to)], e.activity});
    }
    std::sort(graph.arcs.begin(), graph.arcs.end(), [](const Arc& x, const Arc& y) { return x.activity < y.activity; });
    for (const Edge& e : builder.edges()) {
        if (e.alive && e.activity < 0) graph.arcs.push_back({index[at(e.from)], index[at(e.to)], -1});
    }
    for (const Arc& arc : graph.arcs) ++out[at(arc.tail)], ++in[at(arc.head)];
    for (const Arc& arc : graph.arcs) {
        // A dummy whose tail has other arcs out and whose head other arcs in carries a
        // precedence that its activities share with others; any other stands between two
        // activities that would otherwise join the same events.
        graph.reasons.push_back(arc.dummy() && out[at(arc.tail)] > 1 && in[at(arc.head)] > 1 ? DummyReason::Shared
                                                                                              : DummyReason::Parallel);
    }
    return graph;
}

Graph fromArcs(const ProjectModel& model, Network& network) {
    std::map<int, int> index;  // typed number -> node
    const auto node = [&](int typed) {
        const auto [found, fresh] = index.emplace(typed, static_cast<int>(network.typed.size()));
        if (fresh) network.typed.push_back(typed);
        return found->second;
    };
    Graph graph;
    for (std::size_t a = 0; a < model.activities.size(); ++a) {
        const Activity& activity = model.activities[a];
        graph.arcs.push_back({node(activity.tail), node(activity.head), static_cast<int>(a)});
    }
    for (const TypedDummy& d : model.dummies) graph.arcs.push_back({node(d.tail), node(d.head), -1});
    graph.reasons.assign(graph.arcs.size(), DummyReason::Typed);
    graph.nodes = static_cast<int>(network.typed.size());
    std::vector<int> in(at(graph.nodes), 0), out(at(graph.nodes), 0);
    for (const Arc& arc : graph.arcs) ++out[at(arc.tail)], ++in[at(arc.head)];
    for (int v = 0; v < graph.nodes; ++v) {
        if (in[at(v)] == 0) graph.start = v;
        if (out[at(v)] == 0) graph.end = v;
    }
    // The predecessors of an activity: those that end where it starts, or before a way of
    // dummies to its start.
    std::vector<std::vector<int>> dummyInto(at(graph.nodes));
    for (const Arc& arc : graph.arcs) {
        if (arc.dummy()) dummyInto[at(arc.head)].push_back(arc.tail);
    }
    network.predecessors.assign(model.activities.size(), {});
    for (std::size_t b = 0; b < model.activities.size(); ++b) {
        std::vector<bool> behind(at(graph.nodes), false);
        std::vector<int> stack{graph.arcs[b].tail};
        behind[at(stack.back())] = true;
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (const int u : dummyInto[at(v)]) {
                if (!behind[at(u)]) behind[at(u)] = true, stack.push_back(u);
            }
        }
        for (std::size_t a = 0; a < model.activities.size(); ++a) {
            if (behind[at(graph.arcs[a].head)]) network.predecessors[b].push_back(static_cast<int>(a));
        }
    }
    return graph;
}

// --- The picture's plan ----------------------------------------------------------------------

int crossings(const std::vector<std::pair<int, int>>& segments) {
    int count = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const auto [p1, q1] = segments[i];
            const auto [p2, q2] = segments[j];
            if ((p1 < p2 && q1 > q2) || (p1 > p2 && q1 < q2)) ++count;
        }
    }
    return count;
}

// Columns by the most arcs on a way from the start; rows ordered by the averages of their
// neighbours' rows, sweeping to and fro, so that few arcs cross. Fills the events' places (by node
// of `graph`), the columns' heights and the arcs' bends.
void planPicture(const Graph& graph, std::vector<Place>& places, std::vector<int>& columnRows,
                 std::vector<std::vector<Place>>& bends) {
    const std::size_t n = at(graph.nodes);
    std::vector<std::vector<int>> out(n), into(n);
    std::vector<int> in(n, 0);
    for (std::size_t k = 0; k < graph.arcs.size(); ++k) {
        out[at(graph.arcs[k].tail)].push_back(static_cast<int>(k));
        into[at(graph.arcs[k].head)].push_back(static_cast<int>(k));
        ++in[at(graph.arcs[k].head)];
    }
    std::vector<int> order{graph.start};
    for (std::size_t k = 0; k < order.size(); ++k) {
        for (const int arc : out[at(order[k])]) {
            if (--in[at(graph.arcs[at(arc)].head)] == 0) order.push_back(graph.arcs[at(arc)].head);
        }
    }
    // Each event first in the column after all its predecessors' (the most arcs on a way from
    // the start); then, back and forth, moved within the room its neighbours leave towards the
    // side where it has more arcs, so that the arcs span few columns and bend little: an event
    // with one arc in and many out stands just before those it leads to.
    std::vector<int> column(n, 0);
    for (const int v : order) {
        for (const int arc : into[at(v)]) column[at(v)] = std::max(column[at(v)], column[at(graph.arcs[at(arc)].tail)] + 1);
    }
    const int columns = column[at(graph.end)] + 1;
    constexpr int kBalancingPasses = 4;
    for (int pass = 0; pass < kBalancingPasses; ++pass) {
        bool moved = false;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const int v = pass % 2 == 0 ? order[order.size() - 1 - k] : order[k];
            if (v == graph.start || v == graph.end) continue;
            int lowest = 0, highest = columns - 1;
            for (const int arc : into[at(v)]) lowest = std::max(lowest, column[at(graph.arcs[at(arc)].tail)] + 1);
            for (const int arc : out[at(v)]) highest = std::min(highest, column[at(graph.arcs[at(arc)].head)] - 1);
            const std::size_t ins = into[at(v)].size(), outs = out[at(v)].size();
            const int wanted = outs > ins ? highest : ins > outs ? lowest : column[at(v)];
            if (wanted != column[at(v)]) column[at(v)] = wanted, moved = true;
        }
        if (!moved) break;
    }
    // Every item (an event or a bend) numbered: events 0..n-1, then each arc's bends.
    std::vector<int> itemColumn(column);
    std::vector<std::vector<int>> bendItem(graph.arcs.size());
    for (std::size_t arc = 0; arc < graph.arcs.size(); ++arc) {
        const Arc& a = graph.arcs[arc];
        for (int c = column[at(a.tail)] + 1; c < column[at(a.head)]; ++c) {
            bendItem[arc].push_back(static_cast<int>(itemColumn.size()));
            itemColumn.push_back(c);
        }
    }
    // Each arc as segments between neighbouring columns, item to item.
    std::vector<std::pair<int, int>> segments;
    for (std::size_t arc = 0; arc < graph.arcs.size(); ++arc) {
        std::vector<int> chain{graph.arcs[arc].tail};
        chain.insert(chain.end(), bendItem[arc].begin(), bendItem[arc].end());
        chain.push_back(graph.arcs[arc].head);
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) segments.emplace_back(chain[k], chain[k + 1]);
    }
    std::vector<std::vector<int>> before(itemColumn.size()), after(itemColumn.size());
    for (const auto& [from, to] : segments) {
        after[at(from)].push_back(to);
        before[at(to)].push_back(from);
    }
    // The columns first in the order a walk from the start meets their items.
    std::vector<std::vector<int>> items(at(columns));
    {
        std::vector<bool> seen(itemColumn.size(), false);
        std::vector<int> stack{graph.start};
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            if (seen[at(v)]) continue;
            seen[at(v)] = true;
            items[at(itemColumn[at(v)])].push_back(v);
            for (auto w = after[at(v)].rbegin(); w != after[at(v)].rend(); ++w) stack.push_back(*w);
        }
    }
    std::vector<int> row(itemColumn.size(), 0);
    const auto numberRows = [&] {
        for (const auto& c : items) {
            for (std::size_t r = 0; r < c.size(); ++r) row[at(c[r])] = static_cast<int>(r);
        }
    };
    const auto totalCrossings = [&] {
        numberRows();
        std::vector<std::vector<std::pair<int, int>>> between(at(columns));
        for (const auto& [from, to] : segments) between[at(itemColumn[at(from)])].emplace_back(row[at(from)], row[at(to)]);
        int count = 0;
        for (const auto& pairs : between) count += crossings(pairs);
        return count;
    };
    auto best = items;
    int fewest = totalCrossings();
    constexpr int kSweeps = 8;
    for (int sweep = 0; sweep < kSweeps && fewest > 0; ++sweep) {
        const bool down = sweep % 2 == 0;
        for (int step = 1; step < columns; ++step) {
            const int c = down ? step : columns - 1 - step;
            numberRows();
            std::vector<std::pair<double, int>> keyed;
            for (const int item : items[at(c)]) {
                const auto& neighbours = down ? before[at(item)] : after[at(item)];
                double sum = 0;
                for (const int other : neighbours) sum += row[at(other)];
                keyed.emplace_back(neighbours.empty() ? row[at(item)] : sum / static_cast<double>(neighbours.size()), item);
            }
            std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            for (std::size_t r = 0; r < keyed.size(); ++r) items[at(c)][r] = keyed[r].second;
        }
        if (const int count = totalCrossings(); count < fewest) {
            fewest = count;
            best = items;
        }
    }
    items = best;
    numberRows();
    places.assign(n, {});
    for (std::size_t v = 0; v < n; ++v) places[v] = {itemColumn[v], row[v]};
    columnRows.clear();
    for (const auto& c : items) columnRows.push_back(static_cast<int>(c.size()));
    bends.assign(graph.arcs.size(), {});
    for (std::size_t arc = 0; arc < graph.arcs.size(); ++arc) {
        for (const int item : bendItem[arc]) bends[arc].push_back({itemColumn[at(item)], row[at(item)]});
    }
}

}  // namespace

int Network::dummies() const {
    return static_cast<int>(std::count_if(arcs.begin(), arcs.end(), [](const Arc& a) { return a.dummy(); }));
}

Network buildNetwork(const ProjectModel& model) {
    Network network;
    Graph graph = model.form == Form::Table ? fromTable(model, network) : fromArcs(model, network);
    std::vector<Place> places;
    planPicture(graph, places, network.columnRows, network.bends);
    // The events in the order of their numbers: by column and row, or as typed where the typed
    // numbers already increase along every arc.
    std::vector<int> order(at(graph.nodes));
    std::iota(order.begin(), order.end(), 0);
    const bool typedIncrease =
        model.form == Form::Arcs && std::all_of(graph.arcs.begin(), graph.arcs.end(), [&](const Arc& a) {
            return network.typed[at(a.tail)] < network.typed[at(a.head)];
        });
    if (typedIncrease) {
        std::sort(order.begin(), order.end(), [&](int x, int y) { return network.typed[at(x)] < network.typed[at(y)]; });
    } else {
        std::sort(order.begin(), order.end(), [&](int x, int y) {
            return places[at(x)].column != places[at(y)].column ? places[at(x)].column < places[at(y)].column
                                                                : places[at(x)].row < places[at(y)].row;
        });
    }
    std::vector<int> rank(at(graph.nodes));
    for (std::size_t k = 0; k < order.size(); ++k) rank[at(order[k])] = static_cast<int>(k);
    network.renumbered = model.form == Form::Arcs && !typedIncrease;
    std::vector<int> typed;
    for (std::size_t k = 0; k < order.size(); ++k) {
        network.numbers.push_back(typedIncrease ? network.typed[at(order[k])] : static_cast<int>(k) + 1);
        network.places.push_back(places[at(order[k])]);
        if (!network.typed.empty()) typed.push_back(network.typed[at(order[k])]);
    }
    network.typed = std::move(typed);
    for (Arc arc : graph.arcs) {
        arc.tail = rank[at(arc.tail)];
        arc.head = rank[at(arc.head)];
        network.arcs.push_back(arc);
    }
    network.reasons = std::move(graph.reasons);
    return network;
}

// By the event at the other end, as a formula lists them; arcs of one pair of events cannot be.
std::vector<std::vector<int>> arcsInto(const Network& network) {
    std::vector<std::vector<int>> into(at(network.events()));
    for (std::size_t k = 0; k < network.arcs.size(); ++k) into[at(network.arcs[k].head)].push_back(static_cast<int>(k));
    for (auto& arcs : into) {
        std::sort(arcs.begin(), arcs.end(), [&](int x, int y) { return network.arcs[at(x)].tail < network.arcs[at(y)].tail; });
    }
    return into;
}

std::vector<std::vector<int>> arcsOutOf(const Network& network) {
    std::vector<std::vector<int>> out(at(network.events()));
    for (std::size_t k = 0; k < network.arcs.size(); ++k) out[at(network.arcs[k].tail)].push_back(static_cast<int>(k));
    for (auto& arcs : out) {
        std::sort(arcs.begin(), arcs.end(), [&](int x, int y) { return network.arcs[at(x)].head < network.arcs[at(y)].head; });
    }
    return out;
}

}  // namespace orv::project
