/*
 * Stores a branch-and-bound tree as rows and pivots, and rebuilds a node's exact tableau by
 * replaying them. add and setPivots record a node; optimum climbs to the nearest kept tableau and
 * replays downward, start puts the node's own row on its parent's optimum, and advance makes its
 * pivots. Kept optima sit in a list bounded by bytes, most recently used first, with a map from
 * node to list entry. cells reads on from the tableau it read last, and a NodeSource hands those
 * texts to a record.
 */
#include "integer/node_tableaux.h"

#include <algorithm>

namespace orv::integer {
namespace {

using exact::ExactTableau;

void addRow(ExactTableau& t, const NodeTableaux::Row& row) { NodeTableaux::apply(t, row); }

// One node's tableaux as its record reads them.
class NodeSource final : public TableauSource {
public:
    NodeSource(std::shared_ptr<const NodeTableaux> tree, int node) : tree_(std::move(tree)), node_(node) {}

    // The position in the record is passed on as the number of pivots made, so 0 gives the tableau
    // before the node's first pivot.
    std::shared_ptr<const PackedCells> packedCells(std::size_t position) const override {
        return tree_->cells(node_, position);
    }

private:
    // Shared ownership, so the tree lives as long as a record can still ask for its tableaux.
    std::shared_ptr<const NodeTableaux> tree_;
    int node_;
};

}  // namespace

void NodeTableaux::apply(ExactTableau& t, const Row& row) {
    if (row.slack >= 0) {
        const auto s = static_cast<std::size_t>(row.slack);
        // With shift -2, a slack column of 1, 0, -1 turns b from 4, 3, 5 into 2, 3, 7. Only b
        // changes, so the reduced costs stay as they were.
        for (std::size_t i = 0; i < t.b.size(); ++i) {
            if (sgn(t.a[i][s]) != 0) t.b[i] += row.shift * t.a[i][s];
        }
        return;
    }
    // Row terms are sparse, so columns without a term must start at zero: a single term (0, 1)
    // over four columns becomes 1 0 0 0.
    std::vector<exact::Rational> coefficients(static_cast<std::size_t>(t.columns()), exact::Rational(0));
    for (const auto& [column, value] : row.terms) coefficients[static_cast<std::size_t>(column)] = value;
    exact::addConstraintRow(t, coefficients, row.relation, row.rhs);
}

// Node 0 is made here without a row, so a node's number is its index in nodes_ and the first add
// returns 1.
NodeTableaux::NodeTableaux(ExactTableau root, std::size_t cachedBytes)
    : root_(std::make_shared<const ExactTableau>(std::move(root))), nodes_(1), cachedBytes_(cachedBytes) {}

int NodeTableaux::add(int parent, Row row) {
    std::lock_guard lock(mutex_);
    nodeBytes_ += sizeof(Node) + row.terms.size() * (sizeof(std::pair<int, exact::Rational>) + 16);
    nodes_[static_cast<std::size_t>(parent)].parentOfOthers = true;
    nodes_.push_back(Node{parent, std::move(row), {}, false});
    return static_cast<int>(nodes_.size()) - 1;
}

void NodeTableaux::setPivots(int node, std::vector<std::pair<int, int>> pivots) {
    std::lock_guard lock(mutex_);
    nodeBytes_ += pivots.size() * sizeof(std::pair<int, int>);
    nodes_[static_cast<std::size_t>(node)].pivots = std::move(pivots);
}

std::shared_ptr<const ExactTableau> NodeTableaux::cached(int node) const {
    if (node == 0) return root_;
    std::lock_guard lock(mutex_);
    const auto found = where_.find(node);
    if (found == where_.end()) return nullptr;
    // Splicing moves the entry to the front without invalidating iterators, so where_ stays right
    // as it is.
    cache_.splice(cache_.begin(), cache_, found->second);
    return cache_.front().tableau;
}

void NodeTableaux::remember(int node, std::shared_ptr<const ExactTableau> tableau) const {
    if (node == 0) return;
    std::lock_guard lock(mutex_);
    // A second entry for the same node would count its bytes twice and leave the older one without
    // its place in where_.
    if (where_.count(node) > 0) return;
    const std::size_t bytes = exact::tableauBytes(*tableau);
    cacheBytes_ += bytes;
    cache_.push_front(Kept{node, std::move(tableau), bytes});
    where_[node] = cache_.begin();
    // The newest stays, however large: it is the one the run or the reader goes on from.
    while (cache_.size() > 1 && cacheBytes_ > cachedBytes_) {
        // The bytes and the map entry are read from the last entry, so both go before it is
        // popped. With a bound of 100, adding 70 to a kept 60 drops the 60.
        cacheBytes_ -= cache_.back().bytes;
        where_.erase(cache_.back().node);
        cache_.pop_back();
    }
}

void NodeTableaux::keep(int node, std::shared_ptr<const ExactTableau> optimum) { remember(node, std::move(optimum)); }

ExactTableau NodeTableaux::start(int node) const {
    // A copy, since the parent's optimum is shared and the row and pivots would alter it.
    ExactTableau t = *optimum(nodes_[static_cast<std::size_t>(node)].parent);
    addRow(t, nodes_[static_cast<std::size_t>(node)].row);
    return t;
}

ExactTableau NodeTableaux::tableau(int node, std::size_t steps) const {
    ExactTableau t = start(node);
    advance(node, t, 0, steps);
    return t;
}

void NodeTableaux::advance(int node, ExactTableau& t, std::size_t from, std::size_t to) const {
    const auto& pivots = nodes_[static_cast<std::size_t>(node)].pivots;
    for (std::size_t p = from; p < to && p < pivots.size(); ++p) exact::pivotTableau(t, pivots[p].first, pivots[p].second);
}

std::shared_ptr<const ExactTableau> NodeTableaux::optimum(int node) const {
    if (auto kept = cached(node)) return kept;
    // Up to the nearest ancestor whose optimum is at hand, then down again, row and pivots a node.
    std::vector<int> path;
    std::shared_ptr<const ExactTableau> from;
    // Ends at the root at the latest, which cached always has. For 7 under 4 under 2, with 2 kept,
    // path is 7, 4 and the replay below runs 4, then 7.
    for (int at = node; !(from = cached(at)); at = nodes_[static_cast<std::size_t>(at)].parent) path.push_back(at);
    ExactTableau t = *from;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const Node& n = nodes_[static_cast<std::size_t>(*it)];
        addRow(t, n.row);
        for (const auto& [row, column] : n.pivots) exact::pivotTableau(t, row, column);
    }
    auto made = std::make_shared<const ExactTableau>(std::move(t));
    remember(node, made);
    return made;
}

std::shared_ptr<const PackedCells> NodeTableaux::cells(int node, std::size_t steps) const {
    // A mutex apart from mutex_, which cached and remember lock further down and which one thread
    // must not lock twice.
    std::lock_guard lock(readMutex_);
    // Pivots are only made forward: after step 3 of a node, step 5 takes two more pivots, but step
    // 2 starts over.
    if (!read_ || readNode_ != node || readSteps_ > steps) {
        read_.emplace(tableau(node, steps));
    } else {
        advance(node, *read_, readSteps_, steps);  // forward from the tableau read last
    }
    readNode_ = node;
    readSteps_ = steps;
    // The node's optimum, which its children's pages (read next, in tree order) start from.
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    if (n.parentOfOthers && steps >= n.pivots.size()) remember(node, std::make_shared<const ExactTableau>(*read_));
    return std::make_shared<const PackedCells>(exact::tableauCellTexts(*read_));
}

std::shared_ptr<const TableauSource> NodeTableaux::sourceOf(const std::shared_ptr<const NodeTableaux>& tree, int node) {
    return std::make_shared<NodeSource>(tree, node);
}

std::size_t NodeTableaux::nodeBytes() const {
    std::lock_guard lock(mutex_);
    return nodes_.capacity() * sizeof(Node) + nodeBytes_ + cacheBytes_;
}

}  // namespace orv::integer
