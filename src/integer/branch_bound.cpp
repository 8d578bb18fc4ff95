#include "integer/branch_bound.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "common/numbers.h"
#include "exact/dual_simplex.h"
#include "exact/exact_number.h"
#include "exact/exact_simplex.h"
#include "exact/exact_summary.h"
#include "integer/node_tableaux.h"
#include "integer/record_memory.h"

namespace orv::integer {
namespace {

using exact::ExactTableau;
using exact::Rational;

Rational valueOf(const std::string& text) { return exact::fractionOf(text).value_or(Rational(0)); }

mpz_class floorOf(const Rational& v) {
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return floor;
}

Rational fractionalPart(const Rational& v) { return v - Rational(floorOf(v)); }

// A branch still to be solved: the rows of its node and where it hangs in the tree.
struct Pending {
    int parent = -1;
    std::vector<std::string> rows;
    std::string branch;
    int depth = 0;
    Rational parentBound;  // the parent's relaxation value in the maximised sense
    long order = 0;        // creation order, for ties
    // From the parent's optimal tableau: the bound as a row, and where the parent's optimum is.
    int variable = 0;  // 1-based position
    bool upper = true;  // "<=" (else ">=")
    mpz_class bound;
    int parentTableaux = 0;  // the parent among the tree's tableaux
    std::shared_ptr<const ExactTableau> parentOptimum;  // held by a depth-first run, whose stack is short
};

// The rows of a child solved anew: the parent's with the new bound, which replaces an older bound
// of the same kind on the same variable (it is tighter), so that a deep dive keeps at most two
// rows per variable instead of one per level.
std::vector<std::string> withBound(std::vector<std::string> rows, const std::string& bound, const std::string& prefix) {
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const std::string& row) { return row.rfind(prefix, 0) == 0; }),
               rows.end());
    rows.push_back(bound);
    return rows;
}

// About what a node's record holds: its texts, and for a run that keeps its tableaux itself
// (a node solved anew) its first and last tableau as numbers.
std::size_t recordBytes(const RunRecord& record, bool ownTableaux) {
    std::size_t bytes = sizeof(RunRecord) + textBytes(record.checked) + textsBytes(record.columnCosts) +
                        textsBytes(record.rhs) + textsBytes(record.relations) + textsBytes(record.values) +
                        textsBytes(record.changeWords) + textBytes(record.summary);
    for (const auto& row : record.matrix) bytes += textsBytes(row);
    for (const auto& t : record.tableaux) bytes += shownTableauBytes(t);
    if (ownTableaux && !record.tableaux.empty()) {
        constexpr std::size_t kNumberBytes = 40;
        const RunTableau& last = record.tableaux.back();
        bytes += 2 * static_cast<std::size_t>(last.rows + 1) * static_cast<std::size_t>(last.columns + 1) * kNumberBytes;
    }
    return bytes;
}

std::size_t nodeBytes(const BranchNode& node, bool ownTableaux) {
    return sizeof(BranchNode) + textBytes(node.branch) + textsBytes(node.rows) + textBytes(node.modelText) +
           textBytes(node.z) + textsBytes(node.values) + recordBytes(node.record, ownTableaux);
}

// A cell's text with its share of the packing, and the tableaux a node is guessed to make before
// it is solved, for the texts the first nodes keep.
constexpr std::size_t kCellTextBytes = 12;
constexpr std::size_t kTextsOfAFewSteps = 4;

// The kept optimal tableaux of recent nodes, for their children and for reading the pages.
constexpr std::size_t kCachedTableauBytes = std::size_t(16) << 20;
// The optimal tableaux that waiting children hold, so that a child starts from its parent's
// optimum without remaking it (a depth-first run's waiting nodes are few; a best-bound run's may
// be thousands, and beyond this they remake it).
constexpr std::size_t kPinnedTableauBytes = std::size_t(64) << 20;

bool atOptimum(Outcome outcome) { return outcome == Outcome::Optimal || outcome == Outcome::Multiple; }

class BranchAndBound {
public:
    BranchAndBound(const IntegerModel& model, const BranchBoundOptions& options) : model_(model), options_(options) {
        run_.method = IntegerMethod::BranchBound;
        run_.lpMethod = options.lpMethod;
        run_.bestBound = options.bestBound;
        run_.model = model;
        run_.nodeLimit = options.nodeLimit;
        run_.nodeStart = options.nodeStart;
        lp_.method = options.lpMethod;
        lp_.bland = options.bland;
        lp_.deadline = options.deadline;
        // A node's tableaux are made again when read: the texts a tree of nodes would keep as it
        // goes would take far more memory than its numbers.
        lp_.keptTextBytes = 0;
    }

    IntegerRun solve() {
        std::vector<Pending> pending{Pending{}};
        long created = 1;
        while (!pending.empty()) {
            if (const IntegerStop stop = stopBeforeNode(); stop != IntegerStop::None) {
                stopWith(stop);
                break;
            }
            Pending branch = takeNext(pending);
            if (branch.parentOptimum) unpin(branch.parent);
            BranchNode node;
            node.id = static_cast<int>(run_.nodes.size());
            node.parent = branch.parent;
            node.branch = branch.branch;
            node.rows = branch.rows;
            node.depth = branch.depth;
            // The text a node solved anew; a node from its parent's tableau solves none.
            if (branch.parent < 0 || !parentStart()) node.modelText = model_.textWithRows(branch.rows);
            if (incumbent_) node.incumbentBefore = exact::fractionText(*incumbent_ * sense());
            if (parentStart() && branch.parent >= 0 && incumbent_ && branch.parentBound <= *incumbent_) {
                // The node's relaxation adds a row to its parent's: its optimum cannot be better
                // than the parent's bound, which already does not beat the best integer point.
                node.solved = false;
                node.fate = NodeFate::Pruned;
                node.parentBound = exact::fractionText(branch.parentBound * sense());
                addNode(std::move(node), false);
                continue;
            }
            std::shared_ptr<const ExactTableau> optimum;
            int tableaux = 0;
            const bool solved = branch.parent < 0 || !parentStart() ? solveAnew(node) : solveFromParent(branch, node, optimum, tableaux);
            if (!solved) break;
            const Outcome outcome = node.record.outcome;
            if (outcome == Outcome::Infeasible) {
                node.fate = NodeFate::Infeasible;
                if (node.id == 0) run_.relaxationInfeasible = true;
                addNode(std::move(node), !parentStart());
                continue;
            }
            if (outcome == Outcome::Unbounded) {
                node.fate = NodeFate::Unbounded;
                addNode(std::move(node), !parentStart());
                run_.outcome = Outcome::Unbounded;
                stopped_ = true;
                break;
            }
            node.z = node.record.z;
            node.values = node.record.values;
            const Rational bound = valueOf(node.z) * sense();
            const int variable = branchingVariable(model_, node.values);
            if (variable == 0) {
                node.fate = NodeFate::Integer;
                if (!incumbent_ || bound > *incumbent_) {
                    incumbent_ = bound;
                    node.newIncumbent = true;
                    run_.incumbent = node.id;
                }
            } else if (incumbent_ && bound <= *incumbent_) {
                node.fate = NodeFate::Pruned;
            } else {
                node.fate = NodeFate::Branched;
                node.branchVariable = variable;
                node.branchValue = node.values[static_cast<std::size_t>(variable - 1)];
                const mpz_class down = floorOf(valueOf(node.branchValue));
                const std::string& name = model_.names[static_cast<std::size_t>(variable - 1)];
                Pending below;
                Pending above;
                below.parent = above.parent = node.id;
                below.branch = name + " <= " + down.get_str();
                above.branch = name + " >= " + mpz_class(down + 1).get_str();
                below.depth = above.depth = node.depth + 1;
                below.parentBound = above.parentBound = bound;
                below.order = created++;
                above.order = created++;
                below.variable = above.variable = variable;
                below.upper = true;
                above.upper = false;
                below.bound = down;
                above.bound = down + 1;
                below.parentTableaux = above.parentTableaux = tableaux;
                below.rows = withBound(node.rows, below.branch, name + " <= ");
                above.rows = withBound(node.rows, above.branch, name + " >= ");
                if (parentStart() && optimum) {
                    const std::size_t bytes = exact::tableauBytes(*optimum);
                    if (pinnedBytes_ + bytes <= kPinnedTableauBytes) {
                        below.parentOptimum = above.parentOptimum = optimum;
                        pinnedBytes_ += bytes;
                        pins_[node.id] = {2, bytes};
                    }
                }
                // The stack takes the ">=" child first, so that the "<=" child is solved next.
                pending.push_back(std::move(above));
                pending.push_back(std::move(below));
            }
            addNode(std::move(node), !parentStart());
        }

        if (!stopped_) run_.outcome = run_.incumbent >= 0 ? Outcome::Optimal : Outcome::Infeasible;
        if (run_.outcome == Outcome::Optimal) {
            const BranchNode& best = run_.nodes[static_cast<std::size_t>(run_.incumbent)];
            run_.z = best.z;
            run_.values = best.values;
        }
        run_.summary = integerSummary(run_);
        return std::move(run_);
    }

private:
    bool parentStart() const { return options_.nodeStart == NodeStart::Parent; }
    int sense() const { return model_.maximise ? 1 : -1; }

    IntegerStop stopBeforeNode() const {
        if (static_cast<int>(run_.nodes.size()) >= options_.nodeLimit) return IntegerStop::NodeLimit;
        if (recordBytes_ + pinnedBytes_ + keptTextBytes_ + (tree_ ? tree_->nodeBytes() : 0) > options_.memoryBound) {
            return IntegerStop::MemoryBound;
        }
        if (options_.progress && !options_.progress(static_cast<int>(run_.nodes.size()))) return IntegerStop::Cancelled;
        if (options_.deadline && std::chrono::steady_clock::now() >= *options_.deadline) return IntegerStop::TimeLimit;
        return IntegerStop::None;
    }

    // A child taken from the waiting list lets go of its parent's optimum; the second frees it.
    void unpin(int parent) {
        const auto pin = pins_.find(parent);
        if (pin == pins_.end() || --pin->second.first > 0) return;
        pinnedBytes_ -= pin->second.second;
        pins_.erase(pin);
    }

    void stopWith(IntegerStop stop, std::string detail = {}) {
        run_.outcome = Outcome::Limit;
        run_.stop = stop;
        run_.stopDetail = std::move(detail);
        stopped_ = true;
    }

    // A relaxation that ended without an outcome stops the run, named by what stopped it.
    void stopAtRelaxation(const BranchNode& node, bool rejected) {
        const RunRecord& record = node.record;
        const std::string whose = "结点" + integerText(node.id) + "的松弛问题";
        if (rejected) return stopWith(IntegerStop::Relaxation, whose + "不能用精确方法求解");
        switch (record.stopCause) {
            case RunRecord::StopCause::TimeLimit: return stopWith(IntegerStop::TimeLimit);
            case RunRecord::StopCause::Cancelled: return stopWith(IntegerStop::Cancelled);
            case RunRecord::StopCause::PivotLimit: return stopWith(IntegerStop::Relaxation, whose + exact::stopCauseText(record));
            case RunRecord::StopCause::None: break;
        }
        stopWith(IntegerStop::Relaxation, whose + "没有求出结果");
    }

    Pending takeNext(std::vector<Pending>& pending) const {
        std::size_t next = pending.size() - 1;
        if (options_.bestBound) {
            for (std::size_t i = 0; i < pending.size(); ++i) {
                const Pending& a = pending[i];
                const Pending& b = pending[next];
                if (a.parentBound > b.parentBound || (a.parentBound == b.parentBound && a.order < b.order)) next = i;
            }
        }
        Pending branch = std::move(pending[next]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(next));
        return branch;
    }

    void addNode(BranchNode node, bool ownTableaux) {
        recordBytes_ += nodeBytes(node, ownTableaux);
        if (node.parent >= 0) run_.nodes[static_cast<std::size_t>(node.parent)].children.push_back(node.id);
        run_.nodes.push_back(std::move(node));
    }

    // The node's relaxation with all its rows, by the root's method; the root's optimal tableau
    // becomes the first of the tree's tableaux. False when the run stops here.
    bool solveAnew(BranchNode& node) {
        SilentMessageSink silent;
        exact::ExactResult solved = exact::solveExact(node.modelText, silent, lp_);
        if (solved.record.outcome == Outcome::Cycling) {
            // The largest-Cj-Zj rule went round in a circle; Bland's rule never does.
            exact::ExactOptions blandLp = lp_;
            blandLp.bland = true;
            solved = exact::solveExact(node.modelText, silent, blandLp);
        }
        node.record = std::move(solved.record);
        const Outcome outcome = node.record.outcome;
        if (solved.rejected || outcome == Outcome::Limit || outcome == Outcome::Cycling || outcome == Outcome::Error) {
            stopAtRelaxation(node, solved.rejected);
            return false;
        }
        if (node.id == 0 && parentStart() && atOptimum(outcome)) startTree(std::move(solved));
        return true;
    }

    void startTree(exact::ExactResult root) {
        const auto artificial = [](const exact::ExactResult& r) {
            return std::any_of(r.finalBasis.begin(), r.finalBasis.end(), [&r](int j) { return j >= r.form.firstArtificial; });
        };
        if (artificial(root)) {
            // A Big-M optimum can keep an artificial basic at zero; the children go on from the
            // same optimum's basis of the model's own columns, which the two-phase method finds.
            exact::ExactOptions twoPhase = lp_;
            twoPhase.method = Method::TwoPhase;
            SilentMessageSink silent;
            root = exact::solveExact(model_.textWithRows({}), silent, twoPhase);
        }
        form_ = root.form;
        ExactTableau t = exact::tableauOfResult(root);
        rootOptimum_ = std::make_shared<const ExactTableau>(t);
        tree_ = std::make_shared<NodeTableaux>(std::move(t), kCachedTableauBytes);
    }

    // The node's bound added as a row to its parent's optimal tableau (or, where the parent has a
    // bound of the same kind on the variable, that row's right side moved), then the dual simplex
    // method. `optimum` receives the node's optimal tableau, `tableaux` its place in the tree's.
    bool solveFromParent(const Pending& branch, BranchNode& node, std::shared_ptr<const ExactTableau>& optimum,
                         int& tableaux) {
        const std::shared_ptr<const ExactTableau> parent =
            branch.parentOptimum ? branch.parentOptimum
                                 : branch.parentTableaux == 0 ? rootOptimum_ : tree_->optimum(branch.parentTableaux);
        const exact::VariableMap& v = form_.map[static_cast<std::size_t>(branch.variable - 1)];
        NodeTableaux::Row row;
        const Rational a = v.negated ? -1 : 1;
        row.terms.emplace_back(v.column, a);
        if (v.split) row.terms.emplace_back(v.column + 1, -a);
        row.relation = branch.upper ? "<=" : ">=";
        row.rhs = Rational(branch.bound);
        std::vector<BoundRow> bounds = boundsOf(branch.parent);
        const auto same = std::find_if(bounds.begin(), bounds.end(), [&](const BoundRow& b) {
            return b.variable == branch.variable && b.upper == branch.upper;
        });
        BoundRow replaced;
        if (same != bounds.end()) {
            replaced = *same;
            row.slack = same->slack;
            row.shift = Rational(branch.upper ? mpz_class(branch.bound - same->bound) : mpz_class(same->bound - branch.bound));
            same->bound = branch.bound;
        } else {
            bounds.push_back({branch.variable, branch.upper, parent->columns(), branch.bound});
        }

        ExactTableau t = *parent;
        NodeTableaux::apply(t, row);
        const BranchNode& parentNode = run_.nodes[static_cast<std::size_t>(branch.parent)];
        RunRecord& r = node.record;
        if (row.slack >= 0) describeShift(r, parentNode, row, replaced, t);
        else describeStart(r, parentNode, row, t, parent->columns());
        exact::DualSimplexOptions dual;
        dual.bland = options_.bland;
        dual.deadline = options_.deadline;
        // A tree's first nodes keep their texts as the run makes them, from the tableau at hand;
        // the others are remade from the parent's optimum, the row and the pivots when read.
        const std::size_t cells = static_cast<std::size_t>(t.rows() + 1) * static_cast<std::size_t>(t.columns() + 3);
        const std::size_t guess = kTextsOfAFewSteps * cells * kCellTextBytes;
        const bool keepTexts = keptTextBytes_ + guess <= options_.keptTextBytes;
        dual.keepTableaux = keepTexts;
        dual.keptTextBytes = keepTexts ? options_.keptTextBytes : 0;
        Outcome outcome = exact::continueDualSimplex(t, r, dual);
        if (outcome == Outcome::Cycling) {
            r.tableaux.clear();
            r.pivots = 0;
            r.outcomeColumn = 0;
            r.degenerateZeroColumn = 0;
            t = *parent;
            NodeTableaux::apply(t, row);
            dual.bland = true;
            outcome = exact::continueDualSimplex(t, r, dual);
        }
        if (!atOptimum(outcome) && outcome != Outcome::Infeasible) {
            stopAtRelaxation(node, false);
            return false;
        }
        if (atOptimum(outcome)) exact::setSolutionOf(form_, t, r);

        std::vector<std::pair<int, int>> pivots;
        for (const RunTableau& shown : r.tableaux) {
            if (shown.pivot.empty()) continue;
            const auto comma = shown.pivot.find(',');
            pivots.emplace_back(std::stoi(shown.pivot.substr(comma + 1)) - 1, std::stoi(shown.pivot.substr(0, comma)) - 1);
        }
        tableaux = tree_->add(branch.parentTableaux, std::move(row));
        tree_->setPivots(tableaux, std::move(pivots));
        if (keepTexts) {
            keptTextBytes_ += r.tableaux.size() * cells * kCellTextBytes;
        } else {
            const std::shared_ptr<const TableauSource> source = NodeTableaux::sourceOf(tree_, tableaux);
            for (std::size_t p = 0; p < r.tableaux.size(); ++p) {
                r.tableaux[p].source = source;
                r.tableaux[p].sourcePosition = p;
            }
        }
        optimum = std::make_shared<const ExactTableau>(std::move(t));
        tree_->keep(tableaux, optimum);
        bounds_.resize(static_cast<std::size_t>(node.id) + 1);
        bounds_[static_cast<std::size_t>(node.id)] = std::move(bounds);
        return true;
    }

    // A bound row of a node's tableau: on which variable, which kind, its slack column and its
    // bound.
    struct BoundRow {
        int variable = 0;
        bool upper = true;
        int slack = 0;
        mpz_class bound;
    };

    std::vector<BoundRow> boundsOf(int node) const {
        return static_cast<std::size_t>(node) < bounds_.size() ? bounds_[static_cast<std::size_t>(node)] : std::vector<BoundRow>();
    }

    // What the record shares with the root's: the user's model, the counts and the method. Its
    // standard form holds only the node's own row, as it is added to the parent's tableau: the
    // rows before it are the parent's, and every node repeating them would make a large tree's
    // record grow with the square of its depth.
    void describeModel(RunRecord& r, const ExactTableau& start, int rows) const {
        const RunRecord& root = run_.nodes.front().record;
        r.method = Method::Dual;
        r.bland = options_.bland;
        r.checked = root.checked;
        r.userVariables = root.userVariables;
        r.signLines = root.signLines;
        r.constraintLines = rows;
        r.objectiveSense = form_.sense;
        r.columns = start.columns();
        r.columnKinds = start.kinds;
        for (const auto& c : start.c) r.columnCosts.push_back(exact::fractionText(c));
        r.changeTitle = "加分支约束";
    }

    std::string feasibilityWords(const BranchNode& parent, const ExactTableau& start) const {
        const bool negative = std::any_of(start.b.begin(), start.b.end(), [](const Rational& b) { return sgn(b) < 0; });
        return negative ? "b列中出现负数：结点" + integerText(parent.id) +
                              "的最优解不满足分支约束。检验数都不大于0（对偶可行），用对偶单纯形法继续迭代。"
                        : std::string("b列中没有负数，检验数都不大于0：当前表就是这个结点的最优表。");
    }

    // The row as the tableau takes it: a ">=" row times -1, with its slack, "<=".
    void setOwnRow(RunRecord& r, const NodeTableaux::Row& row, int slack) const {
        const int sign = row.relation == ">=" ? -1 : 1;
        std::vector<std::string> cells(static_cast<std::size_t>(r.columns), "0");
        for (const auto& [column, value] : row.terms) cells[static_cast<std::size_t>(column)] = exact::fractionText(value * sign);
        cells[static_cast<std::size_t>(slack)] = "1";
        r.matrix.push_back(std::move(cells));
        r.rhs.push_back(exact::fractionText(row.rhs * sign));
        r.relations.emplace_back("<=");
    }

    void describeStart(RunRecord& r, const BranchNode& parent, const NodeTableaux::Row& row, const ExactTableau& start,
                       int slack) const {
        describeModel(r, start, start.rows());
        setOwnRow(r, row, slack);
        r.change = rowText(row);
        r.changeWords.push_back("在结点" + integerText(parent.id) + "的最优表中加入分支约束" + r.change +
                                (row.relation == ">=" ? "（“>=”两边乘以-1化为“<=”）" : "") + "，加松弛变量" +
                                columnName(r, slack + 1) +
                                "作为新行的基变量；再用各基变量所在的行消去新行中基变量列的系数，得到新行在当前基下的表示。");
        r.changeWords.push_back(feasibilityWords(parent, start));
    }

    // A bound that replaces a looser one of the parent's: the same rows, that row's right side
    // moved.
    void describeShift(RunRecord& r, const BranchNode& parent, const NodeTableaux::Row& row, const BoundRow& old,
                       const ExactTableau& start) const {
        describeModel(r, start, start.rows());
        setOwnRow(r, row, old.slack);
        r.change = rowText(row);
        const std::string name = model_.names[static_cast<std::size_t>(old.variable - 1)];
        const std::string before = name + " " + row.relation + " " + old.bound.get_str();
        r.changeWords.push_back("分支约束" + r.change + "比结点" + integerText(parent.id) + "已有的约束" + before +
                                "更紧：不必加新行，只把这一行的右端由" + old.bound.get_str() + "改为" +
                                exact::fractionText(row.rhs) + "。最优表中松弛变量" + columnName(r, old.slack + 1) +
                                "的列就是基矩阵的逆矩阵中这一行对应的列，新的b = 原来的b + (" + exact::fractionText(row.shift) +
                                ") × 这一列，检验数不变。");
        r.changeWords.push_back(feasibilityWords(parent, start));
    }

    std::string rowText(const NodeTableaux::Row& row) const {
        // The bound as the tree names it: "x1 <= 3".
        for (std::size_t k = 0; k < form_.map.size(); ++k) {
            const auto& v = form_.map[k];
            if (!row.terms.empty() && row.terms.front().first == v.column) {
                return model_.names[k] + " " + row.relation + " " + exact::fractionText(row.rhs);
            }
        }
        return {};
    }

    const IntegerModel& model_;
    const BranchBoundOptions& options_;
    IntegerRun run_;
    exact::ExactOptions lp_;
    std::optional<Rational> incumbent_;  // in the maximised sense
    bool stopped_ = false;
    std::size_t recordBytes_ = 0;
    // From the parent's optimal tableau: the root's standard form and optimum, and the tree.
    exact::ExactStandardForm form_;
    std::shared_ptr<const ExactTableau> rootOptimum_;
    std::shared_ptr<NodeTableaux> tree_;
    std::vector<std::vector<BoundRow>> bounds_;  // by node id
    std::size_t pinnedBytes_ = 0;
    std::size_t keptTextBytes_ = 0;
    std::unordered_map<int, std::pair<int, std::size_t>> pins_;  // parent: waiting children, bytes
};

}  // namespace

int branchingVariable(const IntegerModel& model, const std::vector<std::string>& values) {
    int best = 0;
    Rational bestPart;
    for (int p = 1; p <= model.variables && static_cast<std::size_t>(p) <= values.size(); ++p) {
        if (!model.isInteger(p)) continue;
        const Rational part = fractionalPart(valueOf(values[static_cast<std::size_t>(p - 1)]));
        if (sgn(part) == 0) continue;
        if (best == 0 || part > bestPart) {
            best = p;
            bestPart = part;
        }
    }
    return best;
}

IntegerRun branchAndBound(const IntegerModel& model, const BranchBoundOptions& options) {
    return BranchAndBound(model, options).solve();
}

}  // namespace orv::integer
