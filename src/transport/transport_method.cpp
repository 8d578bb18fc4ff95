/*
 * Solves a transportation problem step by step in exact arithmetic and records every stage for
 * display. The table is first balanced, then filled with a starting plan; after that, check
 * numbers are computed and amounts shifted around closed loops until no check number has the wrong
 * sign or the adjustment limit stops the run. A plan cell that holds a value, even 0, is basic,
 * and an empty one is non-basic. Loops and potentials treat the basic cells as a spanning tree of
 * m + n - 1 edges, so each change of plan must add one basic cell and drop exactly one. Once the
 * plan is optimal, zero check numbers are examined for a second optimal plan.
 */
#include "transport/transport_method.h"

#include <cstddef>
#include <deque>

#include "exact/optimum_checks.h"

namespace orv::transport {
namespace {

// Indices stay int because -1 means "none" in the searches below. A -1 must be ruled out before it
// gets here, since the cast would turn it into a huge index.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Every cell starts as nullopt, which means non-basic and differs from a recorded 0.
Plan emptyPlan(int rows, int cols) {
    return Plan(at(rows), std::vector<std::optional<Rational>>(at(cols)));
}

// The table the method works on, made balanced by a dummy line with zero costs.
void balance(TransportRun& run) {
    const TransportModel& model = run.model;
    run.totalSupply = 0;
    run.totalDemand = 0;
    for (const auto& s : model.supply) run.totalSupply += s;
    for (const auto& d : model.demand) run.totalDemand += d;
    run.supply = model.supply;
    run.demand = model.demand;
    // At most one of the two flags is set, and equal totals set neither. Supplies of 70 against
    // demands of 55 give a dummy column that takes the remaining 15.
    run.dummyCol = run.totalSupply > run.totalDemand;
    run.dummyRow = run.totalDemand > run.totalSupply;
    if (run.dummyCol) run.demand.push_back(run.totalSupply - run.totalDemand);
    if (run.dummyRow) run.supply.push_back(run.totalDemand - run.totalSupply);
    run.rows = static_cast<int>(run.supply.size());
    run.cols = static_cast<int>(run.demand.size());
    // The M part counts against the objective in both directions: +1 when minimising, -1 when
    // maximising.
    const Rational bigM = model.maximize ? -1 : 1;
    run.cost.assign(at(run.rows), std::vector<MValue>(at(run.cols)));
    // Only the model's own rows and columns are visited, so a dummy line keeps the default cost
    // set by the assign above.
    for (int i = 0; i < model.sources(); ++i) {
        for (int j = 0; j < model.destinations(); ++j) {
            run.cost[at(i)][at(j)] = model.forbidden[at(i)][at(j)] ? MValue(0, bigM) : MValue(model.costs[at(i)][at(j)]);
        }
    }
}

// The initial plan. Each fill crosses out exactly one line, its row or its column, so that the
// plan ends with m + n - 1 basic cells: when a fill uses up both, only the row goes (the column
// while it is the last open row) and the column later receives a recorded 0.
TransportStep startPlan(const TransportRun& run, StartMethod method) {
    TransportStep step;
    step.kind = TransportStep::Kind::Start;
    step.plan = emptyPlan(run.rows, run.cols);
    // Working copies that shrink with each fill; the amounts in run stay whole for the later
    // steps.
    std::vector<Rational> supply = run.supply;
    std::vector<Rational> demand = run.demand;
    std::vector<bool> rowOpen(at(run.rows), true);
    std::vector<bool> colOpen(at(run.cols), true);
    int openRows = run.rows;
    const auto& cost = run.cost;

    // The cheapest open cell of a row or a column; ties go to the first.
    const auto cheapestInRow = [&](int i) {
        // The best < 0 test must come first: it accepts the first open cell and keeps -1 from
        // being used as an index. The result is -1 if no column is open.
        int best = -1;
        for (int j = 0; j < run.cols; ++j) {
            if (colOpen[at(j)] && (best < 0 || cost[at(i)][at(j)] < cost[at(i)][at(best)])) best = j;
        }
        return best;
    };
    const auto cheapestInCol = [&](int j) {
        int best = -1;
        for (int i = 0; i < run.rows; ++i) {
            if (rowOpen[at(i)] && (best < 0 || cost[at(i)][at(j)] < cost[at(best)][at(j)])) best = i;
        }
        return best;
    };
    // Second smallest minus smallest open cost of a line; nullopt with fewer than two open cells.
    const auto penalty = [&](bool ofRow, int k) -> std::optional<MValue> {
        // One pass keeps the two smallest costs. For 4, 2, 7: low is 4, then 2 pushes the 4 into
        // next, and 7 changes nothing, so the penalty is 2. Two equal smallest costs give 0, which
        // is a real penalty and not the same as nullopt.
        std::optional<MValue> low;
        std::optional<MValue> next;
        const int count = ofRow ? run.cols : run.rows;
        for (int t = 0; t < count; ++t) {
            if (!(ofRow ? colOpen[at(t)] : rowOpen[at(t)])) continue;
            const MValue& c = ofRow ? cost[at(k)][at(t)] : cost[at(t)][at(k)];
            if (!low || c < *low) {
                next = low;
                low = c;
            } else if (!next || c < *next) {
                next = c;
            }
        }
        if (!next) return std::nullopt;
        MValue difference = *next;
        difference -= *low;
        return difference;
    };

    // There are m + n lines and each fill closes one, so one line is still open after the last
    // fill. Balanced totals ensure that nothing remains to be shipped by then.
    const int fills = run.rows + run.cols - 1;
    for (int fill = 0; fill < fills; ++fill) {
        Allocation allocation;
        Cell cell{-1, -1};
        if (method == StartMethod::NorthWest) {
            for (int i = 0; i < run.rows && cell.row < 0; ++i) {
                if (rowOpen[at(i)]) cell.row = i;
            }
            for (int j = 0; j < run.cols && cell.col < 0; ++j) {
                if (colOpen[at(j)]) cell.col = j;
            }
        } else if (method == StartMethod::LeastCost) {
            for (int i = 0; i < run.rows; ++i) {
                if (!rowOpen[at(i)]) continue;
                for (int j = 0; j < run.cols; ++j) {
                    if (!colOpen[at(j)]) continue;
                    // Strict comparison in a row by row scan: among equal costs the upper row
                    // wins, then the left column.
                    if (cell.row < 0 || cost[at(i)][at(j)] < cost[at(cell.row)][at(cell.col)]) cell = {i, j};
                }
            }
        } else {
            allocation.rowPenalties.resize(at(run.rows));
            allocation.colPenalties.resize(at(run.cols));
            std::optional<MValue> best;
            for (int i = 0; i < run.rows; ++i) {
                if (!rowOpen[at(i)]) continue;
                // Closed lines are skipped and keep an empty penalty in the recorded step.
                allocation.rowPenalties[at(i)] = penalty(true, i);
                const auto& p = allocation.rowPenalties[at(i)];
                // Rows are scanned before columns with a strict comparison, so a tie goes to a row
                // before a column and to the lower index within each.
                if (p && (!best || *p > *best)) {
                    best = p;
                    allocation.byRow = true;
                    allocation.line = i;
                }
            }
            for (int j = 0; j < run.cols; ++j) {
                if (!colOpen[at(j)]) continue;
                allocation.colPenalties[at(j)] = penalty(false, j);
                const auto& p = allocation.colPenalties[at(j)];
                if (p && (!best || *p > *best)) {
                    best = p;
                    allocation.byRow = false;
                    allocation.line = j;
                }
            }
            if (allocation.line < 0) {
                // One open row and one open column: the last cell.
                for (int i = 0; i < run.rows; ++i) {
                    if (rowOpen[at(i)]) cell.row = i;
                }
                cell.col = cheapestInRow(cell.row);
            } else if (allocation.byRow) {
                cell = {allocation.line, cheapestInRow(allocation.line)};
            } else {
                cell = {cheapestInCol(allocation.line), allocation.line};
            }
        }
        // References, so the subtractions below reduce the remaining supply and demand that later
        // fills see.
        Rational& s = supply[at(cell.row)];
        Rational& d = demand[at(cell.col)];
        const Rational amount = s < d ? s : d;
        s -= amount;
        d -= amount;
        step.plan[at(cell.row)][at(cell.col)] = amount;
        allocation.cell = cell;
        allocation.amount = amount;
        // A row with nothing left closes unless it is the last open row and its column is used up
        // too. With 20 left on both sides and two rows open, the row closes and the column stays
        // open with 0, which a later fill records as a basic 0. Closing both at once would leave
        // the basis one cell short and break the tree.
        allocation.crossedRow = sgn(s) == 0 && (sgn(d) != 0 || openRows > 1);
        if (allocation.crossedRow) {
            rowOpen[at(cell.row)] = false;
            --openRows;
        } else {
            colOpen[at(cell.col)] = false;
        }
        step.allocations.push_back(std::move(allocation));
    }
    return step;
}

// The basic cells as a tree over the rows (nodes 0..m-1) and columns (nodes m..m+n-1).
std::vector<std::vector<int>> basisTree(const Plan& plan) {
    // Row i and column j are joined when cell (i, j) holds a value, whatever the amount, so
    // recorded zeros keep the tree connected. With 3 rows, cell (1, 2) links nodes 1 and 5.
    const int rows = static_cast<int>(plan.size());
    const int cols = rows > 0 ? static_cast<int>(plan.front().size()) : 0;
    std::vector<std::vector<int>> next(at(rows + cols));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            if (plan[at(i)][at(j)]) {
                next[at(i)].push_back(rows + j);
                next[at(rows + j)].push_back(i);
            }
        }
    }
    return next;
}

// The tree path from the cell's row to its column, walked from the row so that the loop starts
// along the cell's row; the tree is the plan's basis, made once for all the cells of a step.
std::vector<Cell> loopInTree(const std::vector<std::vector<int>>& next, int rows, Cell cell) {
    // Breadth-first search in which parent doubles as the visited mark: -2 is unreached and -1 is
    // the starting row. If the column cannot be reached, the result is an empty loop.
    const int target = rows + cell.col;
    std::vector<int> parent(next.size(), -2);
    std::deque<int> queue{cell.row};
    parent[at(cell.row)] = -1;
    while (!queue.empty() && parent[at(target)] == -2) {
        const int node = queue.front();
        queue.pop_front();
        for (const int other : next[at(node)]) {
            if (parent[at(other)] != -2) continue;
            parent[at(other)] = node;
            queue.push_back(other);
        }
    }
    if (parent[at(target)] == -2) return {};
    std::vector<int> path;
    for (int node = target; node != -1; node = parent[at(node)]) path.push_back(node);
    std::vector<Cell> loop{cell};
    // The path was collected from the column back to the row, so it is read from its end. For cell
    // (0, 1) with basic cells (0, 0), (1, 0), (1, 1), the path is 3, 1, 2, 0 and the loop is (0,
    // 1), (0, 0), (1, 0), (1, 1). Its length is always even, with the corners at even positions
    // gaining and those at odd positions giving.
    for (std::size_t k = path.size() - 1; k > 0; --k) {
        const int a = path[k];
        const int b = path[k - 1];
        loop.push_back(a < rows ? Cell{a, b - rows} : Cell{b, a - rows});
    }
    return loop;
}

// Potentials with u1 = 0: u_i + v_j equals the cost at every basic cell.
void potentials(const TransportRun& run, const Plan& plan, std::vector<MValue>& u, std::vector<MValue>& v) {
    const auto next = basisTree(plan);
    std::vector<bool> known(next.size(), false);
    u.assign(at(run.rows), MValue());
    v.assign(at(run.cols), MValue());
    std::deque<int> queue;
    // A plan always spans the table; every part of the forest is still started, so that a
    // broken plan cannot leave a potential unset.
    for (int start = 0; start < run.rows; ++start) {
        if (known[at(start)]) continue;
        known[at(start)] = true;
        queue.push_back(start);
        while (!queue.empty()) {
            const int node = queue.front();
            queue.pop_front();
            for (const int other : next[at(node)]) {
                if (known[at(other)]) continue;
                known[at(other)] = true;
                // Each edge joins a row to a column, so the known end fixes the other. With u1 =
                // 0, a basic cost of 4 in row 1 gives v1 = 4, and a basic cost of 7 below it gives
                // u2 = 3. A node is queued only after its potential is set.
                if (node < run.rows) {
                    MValue value = run.cost[at(node)][at(other - run.rows)];
                    value -= u[at(node)];
                    v[at(other - run.rows)] = value;
                } else {
                    MValue value = run.cost[at(other)][at(node - run.rows)];
                    value -= v[at(node - run.rows)];
                    u[at(other)] = value;
                }
                queue.push_back(other);
            }
        }
    }
}

// Adds the costs at even corners and subtracts those at odd ones: costs 5, 4, 7, 6 along the loop
// give 5 - 4 + 7 - 6 = 2. On a spanning basis this equals cost - u - v, so both check methods
// agree.
MValue loopCheck(const TransportRun& run, const std::vector<Cell>& loop) {
    MValue sum;
    for (std::size_t k = 0; k < loop.size(); ++k) {
        const MValue& c = run.cost[at(loop[k].row)][at(loop[k].col)];
        if (k % 2 == 0) sum += c;
        else sum -= c;
    }
    return sum;
}

// Only non-basic cells receive a check number. Basic ones stay nullopt, which the search for an
// entering cell relies on to skip them.
TransportStep checkStep(const TransportRun& run, const Plan& plan, CheckMethod method) {
    TransportStep step;
    step.kind = TransportStep::Kind::Check;
    step.plan = plan;
    step.checks.assign(at(run.rows), std::vector<std::optional<MValue>>(at(run.cols)));
    if (method == CheckMethod::Potentials) {
        potentials(run, plan, step.u, step.v);
    }
    std::vector<std::vector<int>> tree;
    if (method == CheckMethod::Loops) tree = basisTree(plan);
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) {
            if (plan[at(i)][at(j)]) continue;
            if (method == CheckMethod::Potentials) {
                MValue sigma = run.cost[at(i)][at(j)];
                sigma -= step.u[at(i)];
                sigma -= step.v[at(j)];
                step.checks[at(i)][at(j)] = sigma;
            } else {
                step.checks[at(i)][at(j)] = loopCheck(run, loopInTree(tree, run.rows, {i, j}));
            }
        }
    }
    return step;
}

// The largest shift is the smallest amount at the odd corners, which must all be basic because
// they are dereferenced. On a tie the first corner along the loop is reported as leaving. Pass
// nullptr when only the amount matters.
Rational loopTheta(const Plan& plan, const std::vector<Cell>& loop, std::size_t* leaving) {
    Rational theta;
    bool first = true;
    for (std::size_t k = 1; k < loop.size(); k += 2) {
        const Rational& amount = *plan[at(loop[k].row)][at(loop[k].col)];
        if (first || amount < theta) {
            theta = amount;
            if (leaving) *leaving = k;
            first = false;
        }
    }
    return theta;
}

// Another optimal plan when every zero check number's own loop moves nothing: the cells with a
// zero check number are raised together as far as the plan's amounts allow (every other
// non-basic cell held at 0), decided exactly. The basic cells are the face's rows; entering a
// cell takes its amount from the "-" corners of its loop and adds it at the "+" corners. A
// forbidden route never moves: its check number has an M part, and the basic ones stay at 0 as
// the total's M part does.
std::optional<Plan> otherOptimalPlan(const TransportRun& run, const Plan& plan, const std::vector<Cell>& zeros) {
    exact::OptimalFace face;
    std::vector<Cell> basic;
    std::vector<std::vector<int>> rowOf(at(run.rows), std::vector<int>(at(run.cols), -1));
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) {
            if (!plan[at(i)][at(j)]) continue;
            rowOf[at(i)][at(j)] = static_cast<int>(basic.size());
            face.basis.push_back(static_cast<int>(basic.size()));
            face.b.push_back(*plan[at(i)][at(j)]);
            basic.push_back({i, j});
        }
    }
    const auto tree = basisTree(plan);
    for (const Cell& zero : zeros) {
        std::vector<Rational> entries(basic.size(), Rational(0));
        const auto loop = loopInTree(tree, run.rows, zero);
        // Entries are what a unit of the entering cell takes from each basic cell, hence +1 at a
        // giving corner and -1 at a gaining one. A basic 10 with entry 1 falls to 6 when 4 units
        // enter. Corner 0 is the entering cell itself, which has no row here.
        for (std::size_t k = 1; k < loop.size(); ++k) entries[at(rowOf[at(loop[k].row)][at(loop[k].col)])] = k % 2 == 0 ? -1 : 1;
        // Columns are numbered with the basic cells first and the zeros after them. The index is
        // taken before the push, so it is that of the column being added.
        face.moving.push_back(static_cast<int>(basic.size() + face.entries.size()));
        face.entries.push_back(std::move(entries));
    }
    face.partner.assign(basic.size() + zeros.size(), -1);
    int column = -1;
    const std::vector<Rational> other = exact::otherPointOfFace(face, exact::ExactOptions{}, column);
    if (other.empty()) return std::nullopt;
    Plan result = emptyPlan(run.rows, run.cols);
    for (std::size_t k = 0; k < other.size(); ++k) {
        // Only positive amounts are copied, so recorded zeros are lost and the result may have
        // fewer than m + n - 1 cells. It is a plan to show, not a basis for loops or potentials.
        if (sgn(other[k]) <= 0) continue;
        const Cell& c = k < basic.size() ? basic[k] : zeros[k - basic.size()];
        result[at(c.row)][at(c.col)] = other[k];
    }
    return result;
}

}  // namespace

// Counts cells that hold a value, recorded zeros included, not cells that ship something.
int basicCount(const Plan& plan) {
    int count = 0;
    for (const auto& row : plan) {
        for (const auto& cell : row) count += cell ? 1 : 0;
    }
    return count;
}

// Builds the tree anew on each call; for many cells of one plan, PlanLoops builds it once. A basic
// cell or an empty plan gives an empty loop.
std::vector<Cell> closedLoop(const Plan& plan, Cell cell) {
    if (plan.empty() || plan[at(cell.row)][at(cell.col)]) return {};
    return loopInTree(basisTree(plan), static_cast<int>(plan.size()), cell);
}

// The tree is fixed at construction, so a plan changed afterwards needs a new object.
PlanLoops::PlanLoops(const Plan& plan) : plan_(plan), tree_(basisTree(plan)) {}

std::vector<Cell> PlanLoops::of(Cell cell) const {
    if (plan_.empty() || plan_[at(cell.row)][at(cell.col)]) return {};
    return loopInTree(tree_, static_cast<int>(plan_.size()), cell);
}

const char* startMethodWords(StartMethod method) {
    switch (method) {
        case StartMethod::NorthWest: return "西北角法";
        case StartMethod::LeastCost: return "最小元素法";
        case StartMethod::Vogel: return "伏格尔法";
    }
    return "";
}

const char* checkMethodWords(CheckMethod method) {
    return method == CheckMethod::Potentials ? "位势法" : "闭回路法";
}

TransportRun solveTransport(const TransportModel& model, const TransportOptions& options) {
    TransportRun run;
    run.model = model;
    run.options = options;
    // Must follow the copy of the model, which it reads, and precede startPlan, which needs the
    // balanced sizes and costs.
    balance(run);
    run.steps.push_back(startPlan(run, options.start));
    Plan plan = run.steps.back().plan;
    // For a minimum every check number must be >= 0, for a maximum <= 0; the entering cell is the
    // first of the most negative (most positive) ones, row by row.
    const int direction = model.maximize ? -1 : 1;
    while (true) {
        TransportStep check = checkStep(run, plan, options.check);
        std::optional<Cell> entering;
        MValue best;
        for (int i = 0; i < run.rows; ++i) {
            for (int j = 0; j < run.cols; ++j) {
                const auto& sigma = check.checks[at(i)][at(j)];
                // Multiplying by direction turns both goals into one test: when maximising, a
                // check number of 3 becomes negative and is a candidate.
                if (!sigma || sigma->sign() * direction >= 0) continue;
                if (!entering || (direction > 0 ? *sigma < best : *sigma > best)) {
                    entering = Cell{i, j};
                    best = *sigma;
                }
            }
        }
        // Recorded before either exit, so the last step after the loop is always a check of the
        // final plan.
        run.steps.push_back(check);
        if (!entering) break;
        // Tested only after the optimality test, so a plan that becomes optimal on the last
        // permitted adjustment is not reported as a limit.
        if (run.adjustments >= options.adjustmentLimit) {
            run.outcome = Outcome::Limit;
            break;
        }
        TransportStep loop;
        loop.kind = TransportStep::Kind::Loop;
        // The step keeps the plan as it was before the shift, next to the loop that changes it.
        loop.plan = plan;
        loop.loop = closedLoop(plan, *entering);
        std::size_t leaving = 1;
        loop.theta = loopTheta(plan, loop.loop, &leaving);
        loop.leaving = loop.loop[leaving];
        // Gains and losses alternate, so each row and column sum is unchanged. If the giving
        // corners hold 15 and 8, theta is 8 and they drop to 7 and 0. Corner 0 is assigned rather
        // than added to because it has no value yet.
        for (std::size_t k = 0; k < loop.loop.size(); ++k) {
            auto& amount = plan[at(loop.loop[k].row)][at(loop.loop[k].col)];
            if (k == 0) amount = loop.theta;
            else if (k % 2 == 0) *amount += loop.theta;
            else *amount -= loop.theta;
        }
        // Only the one leaving cell is emptied. Another corner that also fell to 0 stays basic,
        // which keeps the count at m + n - 1.
        plan[at(loop.leaving.row)][at(loop.leaving.col)].reset();
        run.steps.push_back(std::move(loop));
        ++run.adjustments;
    }

    // Repeats the last check under the kind Done; the local copy is still read below for its check
    // numbers.
    TransportStep done = run.steps.back();
    done.kind = TransportStep::Kind::Done;
    run.steps.push_back(done);
    run.total = 0;
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) {
            const auto& amount = plan[at(i)][at(j)];
            if (!amount || run.isDummy({i, j})) continue;
            // A forbidden route may stay basic at a recorded 0; only a positive amount there means
            // infeasible.
            if (run.isForbidden({i, j}) && sgn(*amount) > 0) run.outcome = Outcome::Infeasible;
            // Just the finite part of the cost is summed, and dummy cells were skipped above.
            run.total += run.cost[at(i)][at(j)].a * *amount;
        }
    }
    if (run.outcome != Outcome::Optimal) return run;
    for (int i = 0; i < run.rows; ++i) {
        for (int j = 0; j < run.cols; ++j) {
            const auto& sigma = done.checks[at(i)][at(j)];
            if (!sigma || !sigma->isZero() || run.isForbidden({i, j})) continue;
            const auto loop = closedLoop(plan, {i, j});
            // A zero check number leaves the total unchanged, so a positive shift yields a
            // different optimal plan. With a shift of 0 the amounts would stay the same, so such
            // cells are collected for the joint test below.
            if (sgn(loopTheta(plan, loop, nullptr)) > 0) {
                if (!run.alternative) run.alternative = Cell{i, j};
            } else {
                run.degenerateZeros.push_back({i, j});
            }
        }
    }
    // The joint test runs only when no single loop has already given an alternative.
    if (!run.alternative && !run.degenerateZeros.empty()) run.otherPlan = otherOptimalPlan(run, plan, run.degenerateZeros);
    if (run.alternative || run.otherPlan) run.outcome = Outcome::Multiple;
    return run;
}

}  // namespace orv::transport
