// The tableaux of branch-and-bound nodes that are solved from their parent's optimal tableau: the
// root relaxation's optimal tableau, and for each node below it only the row it added and the
// pivots of its dual simplex steps. A node's tableau is remade when it is read, from its parent's
// optimal tableau (itself remade, or kept from a recent read), so that a tree of thousands of
// nodes holds a few tableaux rather than one per step.
//
// Invariant: replaying a node's row and pivots on its parent's optimal tableau gives, number for
// number, the tableaux the run made, since both go through addConstraintRow and pivotTableau.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "exact/dual_simplex.h"
#include "simplex/run_record.h"

namespace orv::integer {

class NodeTableaux {
public:
    // The row a node adds: over the tableau's columns as they stand at its parent's optimum. Or,
    // where the parent's tableau already has a bound of the same kind on the same variable, that
    // row's right side made tighter: the row whose slack column is `slack` (0-based) moves by
    // `shift`, and b by `shift` times that column (it is B⁻¹'s column of the row).
    struct Row {
        std::vector<std::pair<int, exact::Rational>> terms;  // 0-based column, coefficient
        std::string relation;                               // "<=" or ">="
        exact::Rational rhs;
        int slack = -1;  // >= 0: the row replaced
        exact::Rational shift;
    };
    // Adds the row to `t`, or moves the right side of the row it replaces.
    static void apply(exact::ExactTableau& t, const Row& row);

    // `root` is node 0's optimal tableau; `cachedBytes` what the kept optimal tableaux of other
    // nodes may take together.
    NodeTableaux(exact::ExactTableau root, std::size_t cachedBytes);

    // A node under `parent` (0 the root): its row. Nodes are added in order, from 1.
    int add(int parent, Row row);
    // The node's pivots (row, column; 0-based), in order, once its dual simplex run is over.
    void setPivots(int node, std::vector<std::pair<int, int>> pivots);

    // The node's first tableau (its parent's optimum with its row) and the one after `steps` of
    // its pivots; its optimal tableau is the one after all of them.
    exact::ExactTableau start(int node) const;
    exact::ExactTableau tableau(int node, std::size_t steps) const;
    std::shared_ptr<const exact::ExactTableau> optimum(int node) const;
    // Makes the node's pivots from..to-1 on `t`, the tableau after `from` of them.
    void advance(int node, exact::ExactTableau& t, std::size_t from, std::size_t to) const;
    // Keeps the node's optimal tableau for its children (the run's newest node).
    void keep(int node, std::shared_ptr<const exact::ExactTableau> optimum);

    // The texts of the node's tableau after `steps` pivots. The tableau read last is kept, so that
    // reading a node's tableaux forward costs one pivot each.
    std::shared_ptr<const PackedCells> cells(int node, std::size_t steps) const;

    // A source of one node's tableaux for its record: position p is the tableau after p pivots.
    static std::shared_ptr<const TableauSource> sourceOf(const std::shared_ptr<const NodeTableaux>& tree, int node);

    std::size_t nodeBytes() const;

private:
    struct Node {
        int parent = 0;
        Row row;
        std::vector<std::pair<int, int>> pivots;
        bool parentOfOthers = false;
    };

    std::shared_ptr<const exact::ExactTableau> cached(int node) const;
    void remember(int node, std::shared_ptr<const exact::ExactTableau> tableau) const;

    std::shared_ptr<const exact::ExactTableau> root_;
    std::vector<Node> nodes_;  // nodes_[0] is the root's, with no row
    const std::size_t cachedBytes_;
    mutable std::mutex mutex_;
    struct Kept {
        int node = 0;
        std::shared_ptr<const exact::ExactTableau> tableau;
        std::size_t bytes = 0;
    };
    mutable std::list<Kept> cache_;  // newest first
    mutable std::unordered_map<int, std::list<Kept>::iterator> where_;
    mutable std::size_t cacheBytes_ = 0;
    mutable std::mutex readMutex_;
    mutable std::optional<exact::ExactTableau> read_;
    mutable int readNode_ = 0;
    mutable std::size_t readSteps_ = 0;
    std::size_t nodeBytes_ = 0;
};

}  // namespace orv::integer
