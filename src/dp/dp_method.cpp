/*
 * Solves a staged decision problem by dynamic programming. A forward sweep collects the states
 * reachable from the first one, a backward sweep gives a best value f to those that can still meet
 * the end condition, and a final pass counts the optimal policies and lists the first of them. The
 * sweeps know the kinds of problem only through the helpers for the first state, the moves and the
 * end test, so each kind needs its case in all three. Each sweep relies on the finished results of
 * the one before.
 */
#include "dp/dp_method.h"

#include <algorithm>
#include <map>
#include <set>

namespace orv::dp {
namespace {

// Turns the int numbers of stages and decisions into indices; a negative one would wrap to a huge
// index.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A decision allowed in a state by the problem's own rules, and where it leads.
struct Move {
    int decision = 0;
    int next = 0;
    Rational stageReturn;
};

// The state is the current node for a route, the units or capacity still left for an allocation or
// knapsack, and the stock on hand for production; movesOf steps it accordingly.
int firstStateOf(const DpModel& m) {
    switch (m.problem) {
        case Problem::Route: return m.start;
        case Problem::Allocate: return m.units;
        case Problem::Knapsack: return m.capacity;
        case Problem::Production: return m.startStock;
    }
    return 0;
}

// What is still wanted from period k (from 1) on: its demands and the end stock.
int wantedFrom(const DpModel& m, int k) {
    int wanted = m.endStock;
    // With demands 3, 2, 4 and an end stock of 1, period 2 still wants 1 + 2 + 4 = 7.
    for (std::size_t j = at(k - 1); j < m.demand.size(); ++j) wanted += m.demand[j];
    return wanted;
}

// The decisions allowed in state s of stage k, by rising decision.
std::vector<Move> movesOf(const DpModel& m, int k, int s) {
    std::vector<Move> moves;
    switch (m.problem) {
        case Problem::Route:
            for (const RouteArc& arc : m.arcs) {
                if (arc.from == s) moves.push_back({arc.to, arc.to, arc.length});
            }
            // Arcs come in the model's order, while the other kinds count their decisions upwards;
            // the order of the listed policies rests on this.
            std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.decision < b.decision; });
            break;
        case Problem::Allocate: {
            const auto& returns = m.returns[at(k - 1)];
            // The returns are indexed by units given, from 0, so four entries allow at most 3 even
            // when 5 units are left.
            const int most = std::min(s, static_cast<int>(returns.size()) - 1);
            for (int x = 0; x <= most; ++x) moves.push_back({x, s - x, returns[at(x)]});
            break;
        }
        case Problem::Knapsack: {
            const KnapsackItem& item = m.items[at(k - 1)];
            // Whole division gives how many copies still fit: capacity 10 and weight 3 allow 3,
            // leaving 1. The weight must not be 0.
            const int most = std::min(item.count, s / item.weight);
            for (int x = 0; x <= most; ++x) moves.push_back({x, s - item.weight * x, item.value * x});
            break;
        }
        case Problem::Production: {
            const std::size_t p = at(k - 1);
            // Making more than is still wanted leaves a stock that can never come down to the end's.
            int most = wantedFrom(m, k) - s;
            if (m.limit[p]) most = std::min(most, *m.limit[p]);
            // Starting at the shortfall keeps the next stock from going negative. With stock 1,
            // demand 3 and 7 still wanted, x runs from 2 to 6 and next from 0 to 4. If the stock
            // already exceeds what is wanted, no move is left.
            for (int x = std::max(0, m.demand[p] - s); x <= most; ++x) {
                const int next = s + x - m.demand[p];
                Rational cost = m.holding[p] * next;
                // Holding is charged on the stock after the demand is met; the setup cost falls
                // due only when something is made.
                if (x > 0) cost += m.setup[p] + m.unitCost[p] * x;
                moves.push_back({x, next, cost});
            }
            break;
        }
    }
    return moves;
}

// Whether a state after the last stage meets the end condition.
bool meetsEnd(const DpModel& m, int s) {
    // An allocation must hand out every unit and production must close on its end stock, but a
    // knapsack may keep spare room.
    switch (m.problem) {
        case Problem::Route: return s == m.end;
        case Problem::Allocate: return s == 0;
        case Problem::Knapsack: return true;
        case Problem::Production: return s == m.endStock;
    }
    return false;
}

// Strict both ways, so a tie never counts as better.
bool better(const DpModel& m, const Rational& a, const Rational& b) { return m.maximise ? a > b : a < b; }

}  // namespace

// The pointer leads into this row's cells and is null when the decision is not among them.
const DpCell* DpRow::cellOf(int decision) const {
    for (const DpCell& cell : cells) {
        if (cell.decision == decision) return &cell;
    }
    return nullptr;
}

bool DpRow::isBest(int decision) const {
    return std::find(bestDecisions.begin(), bestDecisions.end(), decision) != bestDecisions.end();
}

// Null for a state that has no row, such as one from which the end cannot be met.
const DpRow* DpStage::rowOf(int state) const {
    for (const DpRow& row : rows) {
        if (row.state == state) return &row;
    }
    return nullptr;
}

DpRun solveDp(const DpModel& model) {
    DpRun run;
    run.model = model;
    const int n = model.stages();
    run.firstState = firstStateOf(model);

    // The states each stage can be in, forward from s_1 ...
    std::vector<std::set<int>> reached(at(n + 2));
    // Stages count from 1 and entry n + 1 holds the states after the last decision, hence n + 2
    // entries with entry 0 unused.
    reached[1].insert(run.firstState);
    for (int k = 1; k <= n; ++k) {
        for (const int s : reached[at(k)]) {
            for (const Move& move : movesOf(model, k, s)) reached[at(k + 1)].insert(move.next);
        }
    }
    // ... and backward, those of them that can still meet the end condition, with f.
    std::vector<std::map<int, Rational>> best(at(n + 2));
    for (const int s : reached[at(n + 1)]) {
        if (meetsEnd(model, s)) best[at(n + 1)].emplace(s, Rational(0));
    }
    run.stages.resize(at(n));
    // Must run downwards, since stage k reads the finished f of stage k + 1.
    for (int k = n; k >= 1; --k) {
        DpStage& stage = run.stages[at(k - 1)];
        stage.k = k;
        std::set<int> decisions;
        for (const int s : reached[at(k)]) {
            DpRow row;
            row.state = s;
            for (const Move& move : movesOf(model, k, s)) {
                // A state missing from best is a dead end. Looking it up with [] would insert a
                // default value and make it seem a valid finish.
                const auto next = best[at(k + 1)].find(move.next);
                if (next == best[at(k + 1)].end()) continue;
                row.cells.push_back({move.decision, move.next, move.stageReturn, next->second, move.stageReturn + next->second});
            }
            // Without a row the state gets no f either, so the stage before drops the moves that
            // lead here.
            if (row.cells.empty()) continue;
            row.best = row.cells.front().value;
            for (const DpCell& cell : row.cells) {
                if (better(model, cell.value, row.best)) row.best = cell.value;
            }
            for (const DpCell& cell : row.cells) {
                // Ties are all kept: when maximising, values 7, 9, 9 give two best decisions.
                if (cell.value == row.best) row.bestDecisions.push_back(cell.decision);
                decisions.insert(cell.decision);
            }
            best[at(k)].emplace(s, row.best);
            stage.rows.push_back(std::move(row));
        }
        stage.decisions.assign(decisions.begin(), decisions.end());
    }
    if (!best[1].count(run.firstState)) {
        run.outcome = DpOutcome::Infeasible;
        run.stages.clear();
        return run;
    }
    run.z = best[1].at(run.firstState);

    // How many best ways lead on from each state, then the first kMostPolicies of them in order.
    std::vector<std::map<int, mpz_class>> ways(at(n + 2));
    // An end state counts as one way, with nothing left to decide.
    for (const auto& [s, f] : best[at(n + 1)]) ways[at(n + 1)][s] = 1;
    for (int k = n; k >= 1; --k) {
        for (const DpRow& row : run.stage(k).rows) {
            mpz_class count = 0;
            // Ways add up over tied decisions: next states with 2 and 3 ways give 5. Counts can
            // multiply from stage to stage, hence the big integer.
            for (const int x : row.bestDecisions) count += ways[at(k + 1)][row.cellOf(x)->next];
            ways[at(k)][row.state] = count;
        }
    }
    run.policyCount = ways[1][run.firstState];
    DpPolicy path;
    // The lambda receives itself as an argument because it cannot name itself. Going depth first
    // through rising decisions lists the policies in order of their first differing decision.
    const auto follow = [&](auto&& self, int k, int s) -> void {
        // Also ends the remaining branches once the list is full; policyCount still gives the full
        // number.
        if (run.policies.size() >= kMostPolicies) return;
        if (k > n) {
            run.policies.push_back(path);
            return;
        }
        // The row exists, because best decisions lead only to states that have an f.
        const DpRow& row = *run.stage(k).rowOf(s);
        for (const int x : row.bestDecisions) {
            path.push_back({k, s, x});
            self(self, k + 1, row.cellOf(x)->next);
            // All branches share one path, so each step is taken back before the next decision is
            // tried.
            path.pop_back();
        }
    };
    follow(follow, 1, run.firstState);
    return run;
}

}  // namespace orv::dp
