// Properties every reported sensitivity must have, on random models that hold redundant rows (a
// row repeated, or the sum of two others), which is where a run ends with an artificial basic at
// zero or drops a row after phase I.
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

// A random model with one or two equations that follow from its rows.
RandomModel redundantModel(std::mt19937& random) {
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    RandomModel m = orv::test::randomModel(random, 4);
    const int rows = static_cast<int>(m.rows.size());
    // Equations half the time: runs through phase I with artificials in most rows.
    static const char* relations[] = {"<=", ">=", "=", "="};
    for (auto& relation : m.relations) relation = relations[pick(0, 3)];
    // Equations that follow from the others: a copy of one row as an equation, or the sum of two.
    const int extra = pick(1, 2);
    for (int e = 0; e < extra; ++e) {
        const auto a = static_cast<std::size_t>(pick(0, rows - 1));
        const auto b = static_cast<std::size_t>(pick(0, rows - 1));
        m.relations[a] = "=";
        m.relations[b] = "=";
        std::vector<int> row = m.rows[a];
        int rhs = m.rhs[a];
        if (a != b) {
            for (std::size_t j = 0; j < row.size(); ++j) row[j] += m.rows[b][j];
            rhs += m.rhs[b];
        }
        const auto at = static_cast<std::size_t>(pick(0, static_cast<int>(m.rows.size())));
        m.rows.insert(m.rows.begin() + static_cast<std::ptrdiff_t>(at), row);
        m.relations.insert(m.relations.begin() + static_cast<std::ptrdiff_t>(at), "=");
        m.rhs.insert(m.rhs.begin() + static_cast<std::ptrdiff_t>(at), rhs);
    }
    return m;
}

// Dual feasibility of the reported shadow prices y in the user's own terms (y is the change of the
// optimal z per unit more right side): each line's price has its relation's sign, each variable's
// dual line holds with its sign, and yb is the optimal z.
void expectDualFeasible(const RandomModel& m, const orv::RunRecord& r) {
    const int s = m.maximise ? 1 : -1;  // a minimisation's prices are those of max -z, negated
    std::vector<Rational> y;
    for (std::size_t i = 0; i < m.rows.size(); ++i) {
        const Rational price(r.rowSensitivity[i].rate);
        y.push_back(price);
        const int sign = sgn(price) * s;
        if (m.relations[i] == "<=") {
            EXPECT_GE(sign, 0) << "line " << i + 1;
        }
        if (m.relations[i] == ">=") {
            EXPECT_LE(sign, 0) << "line " << i + 1;
        }
    }
    Rational yb = 0;
    for (std::size_t i = 0; i < y.size(); ++i) yb += y[i] * m.rhs[i];
    EXPECT_EQ(yb, Rational(r.z)) << "yb is not z";
    for (std::size_t j = 0; j < m.costs.size(); ++j) {
        Rational ya = 0;
        for (std::size_t i = 0; i < y.size(); ++i) ya += y[i] * m.rows[i][j];
        const int sign = sgn(Rational(ya - m.costs[j])) * s;  // ya >= c for a variable >= 0 in a max
        if (m.sign[j] == 0) {
            EXPECT_GE(sign, 0) << "dual line of x" << j + 1;
        }
        if (m.sign[j] == -1) {
            EXPECT_LE(sign, 0) << "dual line of x" << j + 1;
        }
        if (m.sign[j] == 1) {
            EXPECT_EQ(sign, 0) << "dual line of x" << j + 1;
        }
    }
}

bool contains(const orv::SensitivityItem& item) {
    const Rational current(item.current);
    return (!item.low || Rational(*item.low) <= current) && (!item.high || current <= Rational(*item.high));
}

TEST(PriceProperty, PricesDualFeasibleRangesHoldTheirValueBasicReducedCostsZero) {
    std::mt19937 random(20261226);
    int optima[2] = {0, 0};
    for (int attempt = 0; attempt < 20000; ++attempt) {
        const RandomModel m = redundantModel(random);
        for (const Method method : {Method::TwoPhase, Method::BigM}) {
            orv::SilentMessageSink sink;
            orv::exact::ExactOptions options;
            options.method = method;
            const auto result = orv::exact::solveExact(m.text(), sink, options);
            const auto& r = result.record;
            if (r.outcome != Outcome::Optimal && r.outcome != Outcome::Multiple) continue;
            ++optima[method == Method::BigM];
            SCOPED_TRACE(m.text() + (method == Method::BigM ? "Big-M" : "two-phase"));
            ASSERT_EQ(r.rowSensitivity.size(), m.rows.size());
            expectDualFeasible(m, r);
            for (std::size_t i = 0; i < r.rowSensitivity.size(); ++i) EXPECT_TRUE(contains(r.rowSensitivity[i])) << "line " << i + 1;
            for (std::size_t k = 0; k < r.variableSensitivity.size(); ++k) {
                const auto& item = r.variableSensitivity[k];
                EXPECT_TRUE(contains(item)) << "x" << k + 1;
                // A basic variable's reduced cost is 0 (the source names it basic).
                if (item.source.find("是基变量") != std::string::npos) {
                    EXPECT_EQ(item.rate, "0") << "x" << k + 1;
                }
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(optima[0], 500);
    EXPECT_GT(optima[1], 500);
}

}  // namespace
