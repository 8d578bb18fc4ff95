/*
 * Compares the transportation method with a linear-programming solver on 400 random tables. A
 * RandomTable writes itself twice, as a table for the parser and as an equivalent linear model for
 * the exact simplex, and the two must agree on feasibility and on the best total. On the way, the
 * plans of the recorded steps are checked for their sums, signs and number of basic cells, under
 * three starts and two check methods.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_simplex.h"
#include "transport/transport_method.h"
#include "transport/transport_text.h"
#include "transport_grid.h"

namespace {

using namespace orv::transport;
using orv::Outcome;

struct RandomTable {
    bool maximize = false;
    std::vector<std::vector<int>> costs;  // -1: a forbidden route
    std::vector<int> supply;
    std::vector<int> demand;

    std::string text() const {
        std::string s = maximize ? "max\r\n" : "min\r\n";
        for (std::size_t i = 0; i < costs.size(); ++i) {
            for (const int c : costs[i]) s += (c < 0 ? std::string("M") : std::to_string(c)) + " ";
            s += "| " + std::to_string(supply[i]) + "\r\n";
        }
        for (const int d : demand) s += std::to_string(d) + " ";
        return s + "\r\n";
    }

    // The same problem as a linear model: the side that has more ships all of the other's
    // amount and no more than its own; a forbidden route is held at zero.
    std::string linearModel() const {
        int supplies = 0;
        int demands = 0;
        for (const int s : supply) supplies += s;
        for (const int d : demand) demands += d;
        const std::size_t n = demand.size();
        // Numbers the variables by rows from 1: with n = 3, cell (1, 0) is x4. The objective and
        // the constraints have to share this numbering.
        const auto x = [n](std::size_t i, std::size_t j) { return "x" + std::to_string(i * n + j + 1); };
        std::string s = std::string(maximize ? "max" : "min") + " z =";
        for (std::size_t i = 0; i < costs.size(); ++i) {
            // A forbidden route gets the coefficient 0 and is kept out by its own "<= 0" row
            // below, so the objective needs no large number for it.
            for (std::size_t j = 0; j < n; ++j) s += " + " + std::to_string(costs[i][j] < 0 ? 0 : costs[i][j]) + x(i, j);
        }
        s += "\r\nwhen\r\n";
        for (std::size_t i = 0; i < costs.size(); ++i) {
            for (std::size_t j = 0; j < n; ++j) s += (j ? " + " : "") + x(i, j);
            // With supply 10 and demand 8 the sources get "<=" and the destinations "="; with
            // equal totals both get "=".
            s += (supplies > demands ? " <= " : " = ") + std::to_string(supply[i]) + "\r\n";
        }
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t i = 0; i < costs.size(); ++i) s += (i ? " + " : "") + x(i, j);
            s += (demands > supplies ? " <= " : " = ") + std::to_string(demand[j]) + "\r\n";
        }
        for (std::size_t i = 0; i < costs.size(); ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                if (costs[i][j] < 0) s += x(i, j) + " <= 0\r\n";
            }
        }
        return s;
    }
};

RandomTable randomTable(std::mt19937& random) {
    // The order of the draws is part of the result: one draw more or less changes the tables that
    // follow.
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    RandomTable t;
    t.maximize = pick(0, 3) == 0;
    const int m = pick(1, 4);
    const int n = pick(m == 1 ? 2 : 1, 5);  // the linear model needs two variables
    // Small amounts and few cost values make ties and degenerate plans common.
    const bool balanced = pick(0, 2) > 0;
    for (int i = 0; i < m; ++i) {
        std::vector<int> row;
        // About one route in ten is forbidden. Costs are otherwise 0 to 6, so -1 cannot be taken
        // for a cost.
        for (int j = 0; j < n; ++j) row.push_back(pick(0, 9) == 0 ? -1 : pick(0, 6));
        t.costs.push_back(row);
        t.supply.push_back(pick(0, 8));
    }
    for (int j = 0; j < n; ++j) t.demand.push_back(pick(0, 8));
    // Two tables in three are balanced by raising the last amount of the short side, so nothing
    // turns negative: supply 5 and demand 8 give a gap of -3, and the last supply grows by 3.
    if (balanced) {
        int gap = 0;
        for (const int s : t.supply) gap += s;
        for (const int d : t.demand) gap -= d;
        if (gap > 0) t.demand.back() += gap;
        else t.supply.back() -= gap;
    }
    return t;
}

// Every step's plan ships each supply and each demand exactly, with no negative amount and
// m + n - 1 basic cells; potentials fit every basic cell; the final total is the LP's optimum.
TEST(TransportProperty, EveryPlanFeasibleAndFinalTotalOptimal) {
    // The fixed seed repeats the same tables with one standard library. Another library may draw
    // others, because the engine's numbers are standardised and the distribution's are not.
    std::mt19937 random(20261226);
    int compared = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const RandomTable table = randomTable(random);
        const std::string text = table.text();
        const TransportModel model = transport_test::modelOf(text);
        orv::SilentMessageSink sink;
        orv::exact::ExactOptions lpOptions;
        lpOptions.method = orv::Method::TwoPhase;
        // Bland's rule keeps the simplex from cycling, which degenerate tables could otherwise
        // cause.
        lpOptions.bland = true;
        // Solved once for each table, as the answer depends on neither the start nor the check
        // method; six runs are compared with it.
        const auto lp = orv::exact::solveExact(table.linearModel(), sink, lpOptions);
        ASSERT_FALSE(lp.rejected) << table.linearModel();
        for (const StartMethod start : {StartMethod::NorthWest, StartMethod::LeastCost, StartMethod::Vogel}) {
            // Emptied for each start, so plans are compared between the two check methods and not
            // between starts.
            std::string previous;
            for (const CheckMethod check : {CheckMethod::Potentials, CheckMethod::Loops}) {
                const TransportRun run = solveTransport(model, {start, check});
                const std::string name = text + startMethodWords(start) + checkMethodWords(check);
                std::string plans;
                for (const TransportStep& step : run.steps) {
                    plans += transport_test::planText(step.plan) + "\n";
                    // Sizes come from the run and not from the table, because a dummy adds a row
                    // or a column. A 2 by 2 table with spare supply has 3 columns and 2 + 3 - 1 =
                    // 4 basic cells.
                    ASSERT_EQ(basicCount(step.plan), run.rows + run.cols - 1) << name;
                    for (int i = 0; i < run.rows; ++i) {
                        Rational sum = 0;
                        for (int j = 0; j < run.cols; ++j) {
                            // Asks whether the cell is basic, not whether it ships anything: a
                            // recorded 0 goes in here and must fit the potentials too.
                            if (const auto& a = step.plan[i][j]) {
                                ASSERT_GE(*a, 0) << name;
                                sum += *a;
                                if (!step.u.empty() && step.kind == TransportStep::Kind::Check) {
                                    // The two potentials must give the cost exactly: with u = 6
                                    // and v = 4 the cell has to cost 10.
                                    MValue fit = step.u[i];
                                    fit += step.v[j];
                                    ASSERT_EQ(fit, run.cost[i][j]) << name;
                                }
                            } else if (step.kind == TransportStep::Kind::Check) {
                                ASSERT_TRUE(step.checks[i][j]) << name;
                            }
                        }
                        ASSERT_EQ(sum, run.supply[i]) << name;
                    }
                    for (int j = 0; j < run.cols; ++j) {
                        Rational sum = 0;
                        for (int i = 0; i < run.rows; ++i) sum += step.plan[i][j].value_or(0);
                        ASSERT_EQ(sum, run.demand[j]) << name;
                    }
                }
                // Both check methods give the same numbers, so the same steps.
                if (!previous.empty()) {
                    EXPECT_EQ(plans, previous) << name;
                }
                previous = plans;
                ASSERT_NE(run.outcome, Outcome::Limit) << name;
                const bool lpInfeasible = lp.record.outcome == Outcome::Infeasible;
                // Compares two truth values, so it fails both when a run misses an infeasible
                // table and when it calls a feasible one infeasible.
                ASSERT_EQ(run.outcome == Outcome::Infeasible, lpInfeasible) << name << table.linearModel();
                if (!lpInfeasible) {
                    // Totals are compared as text, so amountText and the solver's record have to
                    // write a number in the same form.
                    ASSERT_EQ(amountText(run.total), lp.record.z) << name << table.linearModel();
                    ++compared;
                }
            }
        }
    }
    // A feasible table adds 3 · 2 = 6 comparisons, so this needs at least 251 feasible tables of
    // the 400. It keeps the test from passing on tables that are mostly infeasible.
    EXPECT_GT(compared, 1500);
}

}  // namespace
