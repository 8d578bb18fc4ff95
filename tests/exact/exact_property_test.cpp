/*
 * Solves 300 random models four ways, by Big M and two phases, with and without Bland's rule, and
 * demands that the runs agree. Agreement alone could hide a shared mistake, so the reported values
 * are also put back into the model's own rows, signs and objective. All arithmetic is rational, so
 * equality is tested exactly.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_number.h"
#include "exact/exact_simplex.h"
#include "random_model.h"

namespace {

using orv::Method;
using orv::Outcome;
using orv::exact::Rational;
using orv::test::RandomModel;
using orv::test::randomModel;

// The values meet every row and sign condition, and z is the objective at them.
void expectFeasibleWithZ(const RandomModel& m, const orv::RunRecord& r) {
    ASSERT_EQ(r.values.size(), m.costs.size());
    std::vector<Rational> x;
    for (const auto& v : r.values) x.emplace_back(v);
    Rational z = 0;
    for (std::size_t j = 0; j < x.size(); ++j) {
        z += m.costs[j] * x[j];
        // Sign 0 means non-negative and -1 non-positive; a variable with another sign is not
        // checked here.
        if (m.sign[j] == 0) { EXPECT_GE(x[j], 0); }
        if (m.sign[j] == -1) { EXPECT_LE(x[j], 0); }
    }
    EXPECT_EQ(Rational(r.z), z);
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
        Rational left = 0;
        for (std::size_t j = 0; j < x.size(); ++j) left += m.rows[i][j] * x[j];
        if (m.relations[i] == "<=") { EXPECT_LE(left, m.rhs[i]); }
        if (m.relations[i] == ">=") { EXPECT_GE(left, m.rhs[i]); }
        if (m.relations[i] == "=") { EXPECT_EQ(left, m.rhs[i]); }
    }
}

// Runs may end at different optimal bases, so a unique and a multiple optimum count as the same
// ending.
bool optimum(Outcome o) { return o == Outcome::Optimal || o == Outcome::Multiple; }

TEST(ExactProperty, RandomModelsOfEveryRelationKind) {
    std::mt19937 random(20261222);
    int optima = 0;
    for (int model = 0; model < 300; ++model) {
        const RandomModel m = randomModel(random);
        SCOPED_TRACE(m.text());
        orv::SilentMessageSink sink;
        std::vector<orv::RunRecord> runs;
        for (const Method method : {Method::BigM, Method::TwoPhase}) {
            for (const bool bland : {false, true}) {
                orv::exact::ExactOptions options;
                options.method = method;
                options.bland = bland;
                runs.push_back(orv::exact::solveExact(m.text(), sink, options).record);
            }
        }
        // runs[3] is the reference: two phases with Bland's rule, which is known not to cycle.
        // Other runs may cycle and are then passed over.
        for (const auto& r : runs) {
            if (r.outcome == Outcome::Cycling) continue;
            EXPECT_EQ(optimum(r.outcome), optimum(runs[3].outcome));
            EXPECT_EQ(r.outcome == Outcome::Infeasible, runs[3].outcome == Outcome::Infeasible);
            if (!optimum(r.outcome)) continue;
            EXPECT_EQ(r.z, runs[3].z);
            expectFeasibleWithZ(m, r);
            // The final basis is primal feasible and, in a two-phase run, no reduced cost is positive.
            const auto& last = r.tableaux.back();
            for (int i = 0; i < last.rows; ++i) EXPECT_GE(Rational(tableauCells(last).rows()[static_cast<std::size_t>(i)][2]), 0);
            // Big M entries can read like 3/2-M, which is no plain fraction, so only two-phase
            // runs are checked.
            if (r.method == Method::TwoPhase) {
                for (int j = 1; j <= last.columns; ++j) {
                    // Three cells come before the columns, so column j, counted from 1, sits at
                    // index j + 2.
                    EXPECT_LE(Rational(tableauCells(last).rows().back()[static_cast<std::size_t>(j) + 2]), 0);
                }
            }
        }
        if (optimum(runs[3].outcome)) ++optima;
    }
    EXPECT_GT(optima, 40);  // the generator must reach optima often enough to test them
}

}  // namespace
