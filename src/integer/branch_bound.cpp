#include "integer/branch_bound.h"

#include <algorithm>

#include "common/numbers.h"
#include "exact/exact_number.h"
#include "exact/exact_simplex.h"

namespace orv::integer {
namespace {

using exact::Rational;

Rational valueOf(const std::string& text) { return exact::fractionOf(text).value_or(Rational(0)); }

Rational fractionalPart(const Rational& v) {
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return v - Rational(floor);
}

mpz_class floorOf(const Rational& v) {
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), v.get_num_mpz_t(), v.get_den_mpz_t());
    return floor;
}

// A branch still to be solved: the rows of its node and where it hangs in the tree.
struct Pending {
    int parent = -1;
    std::vector<std::string> rows;
    std::string branch;
    int depth = 0;
    Rational parentBound;  // the parent's relaxation value in the maximised sense
    long order = 0;        // creation order, for ties
};

// The rows of a child: the parent's with the new bound, which replaces an older bound of the same
// kind on the same variable (it is tighter), so that a deep dive keeps at most two rows per
// variable instead of one per level.
std::vector<std::string> withBound(std::vector<std::string> rows, const std::string& bound, const std::string& prefix) {
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const std::string& row) { return row.rfind(prefix, 0) == 0; }),
               rows.end());
    rows.push_back(bound);
    return rows;
}

// The cells every node's tableaux keep, all nodes together; a run beyond it ends with Limit
// before the records fill the memory (a textbook model's 2000 nodes stay far below it).
constexpr std::size_t kRecordedCellBudget = 6'000'000;

std::size_t cellsOf(const RunRecord& record) {
    std::size_t cells = 0;
    // Counted as texts, whether the tableau keeps them or makes them when read.
    for (const auto& t : record.tableaux) cells += static_cast<std::size_t>(t.rows + 1) * static_cast<std::size_t>(t.columns + 3);
    return cells;
}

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
    IntegerRun run;
    run.method = IntegerMethod::BranchBound;
    run.lpMethod = options.lpMethod;
    run.bestBound = options.bestBound;
    run.model = model;
    run.nodeLimit = options.nodeLimit;
    const int sense = model.maximise ? 1 : -1;

    exact::ExactOptions lp;
    lp.method = options.lpMethod;
    lp.bland = options.bland;
    lp.deadline = options.deadline;

    std::vector<Pending> pending{Pending{}};
    long created = 1;
    std::optional<Rational> incumbent;  // in the maximised sense
    bool stopped = false;
    std::size_t recordedCells = 0;
    SilentMessageSink silent;

    while (!pending.empty() && !stopped) {
        if (static_cast<int>(run.nodes.size()) >= options.nodeLimit || recordedCells > kRecordedCellBudget ||
            (options.progress && !options.progress(static_cast<int>(run.nodes.size()))) ||
            (options.deadline && std::chrono::steady_clock::now() >= *options.deadline)) {
            run.outcome = Outcome::Limit;
            stopped = true;
            break;
        }
        std::size_t next = pending.size() - 1;
        if (options.bestBound) {
            for (std::size_t i = 0; i < pending.size(); ++i) {
                const Pending& a = pending[i];
                const Pending& b = pending[next];
                if (a.parentBound > b.parentBound || (a.parentBound == b.parentBound && a.order < b.order)) next = i;
            }
        }
        Pending branch = std::move(pending[next]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(next));

        BranchNode node;
        node.id = static_cast<int>(run.nodes.size());
        node.parent = branch.parent;
        node.branch = branch.branch;
        node.rows = branch.rows;
        node.depth = branch.depth;
        node.modelText = model.textWithRows(branch.rows);
        exact::ExactResult solved = exact::solveExact(node.modelText, silent, lp);
        if (solved.record.outcome == Outcome::Cycling) {
            // The largest-Cj-Zj rule went round in a circle; Bland's rule never does.
            exact::ExactOptions blandLp = lp;
            blandLp.bland = true;
            solved = exact::solveExact(node.modelText, silent, blandLp);
        }
        node.record = std::move(solved.record);
        recordedCells += cellsOf(node.record);
        const Outcome outcome = node.record.outcome;
        if (solved.rejected || outcome == Outcome::Limit || outcome == Outcome::Cycling || outcome == Outcome::Error) {
            run.outcome = Outcome::Limit;
            stopped = true;
            break;
        }
        if (incumbent) node.incumbentBefore = exact::fractionText(*incumbent * sense);
        if (branch.parent >= 0) run.nodes[static_cast<std::size_t>(branch.parent)].children.push_back(node.id);

        if (outcome == Outcome::Infeasible) {
            node.fate = NodeFate::Infeasible;
            if (node.id == 0) run.relaxationInfeasible = true;
            run.nodes.push_back(std::move(node));
            continue;
        }
        if (outcome == Outcome::Unbounded) {
            node.fate = NodeFate::Unbounded;
            run.nodes.push_back(std::move(node));
            run.outcome = Outcome::Unbounded;
            stopped = true;
            break;
        }
        node.z = node.record.z;
        node.values = node.record.values;
        const Rational bound = valueOf(node.z) * sense;
        const int variable = branchingVariable(model, node.values);
        if (variable == 0) {
            node.fate = NodeFate::Integer;
            if (!incumbent || bound > *incumbent) {
                incumbent = bound;
                node.newIncumbent = true;
                run.incumbent = node.id;
            }
        } else if (incumbent && bound <= *incumbent) {
            node.fate = NodeFate::Pruned;
        } else {
            node.fate = NodeFate::Branched;
            node.branchVariable = variable;
            node.branchValue = node.values[static_cast<std::size_t>(variable - 1)];
            const mpz_class down = floorOf(valueOf(node.branchValue));
            const std::string& name = model.names[static_cast<std::size_t>(variable - 1)];
            Pending below{node.id, {}, name + " <= " + down.get_str(), node.depth + 1, bound, created++};
            Pending above{node.id, {}, name + " >= " + mpz_class(down + 1).get_str(), node.depth + 1, bound, created++};
            below.rows = withBound(node.rows, below.branch, name + " <= ");
            above.rows = withBound(node.rows, above.branch, name + " >= ");
            // The stack takes the ">=" child first, so that the "<=" child is solved next.
            pending.push_back(std::move(above));
            pending.push_back(std::move(below));
        }
        run.nodes.push_back(std::move(node));
    }

    if (!stopped) run.outcome = run.incumbent >= 0 ? Outcome::Optimal : Outcome::Infeasible;
    if (run.outcome == Outcome::Optimal) {
        const BranchNode& best = run.nodes[static_cast<std::size_t>(run.incumbent)];
        run.z = best.z;
        run.values = best.values;
    }
    run.summary = integerSummary(run);
    return run;
}

}  // namespace orv::integer
