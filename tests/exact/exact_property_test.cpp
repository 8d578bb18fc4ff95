#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_number.h"
#include "exact/exact_simplex.h"

namespace {

using orv::Method;
using orv::Outcome;
using orv::exact::Rational;

struct RandomModel {
    bool maximise = true;
    std::vector<int> costs;
    std::vector<std::vector<int>> rows;
    std::vector<std::string> relations;
    std::vector<int> rhs;
    std::vector<int> sign;  // 0 non-negative, 1 free, -1 at most zero

    std::string text() const {
        const auto term = [](int c, std::size_t j, bool first) {
            std::string t = c < 0 ? "-" : (first ? "" : "+");
            return t + std::to_string(c < 0 ? -c : c) + "x" + std::to_string(j + 1);
        };
        std::string s = std::string(maximise ? "max" : "min") + " z =";
        for (std::size_t j = 0; j < costs.size(); ++j) s += " " + term(costs[j], j, j == 0);
        s += "\r\nwhen\r\n";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = 0; j < rows[i].size(); ++j) s += term(rows[i][j], j, j == 0) + " ";
            s += relations[i] + " " + std::to_string(rhs[i]) + "\r\n";
        }
        std::string but;
        for (std::size_t j = 0; j < sign.size(); ++j) {
            if (sign[j] == 1) but += "x" + std::to_string(j + 1) + "\r\n";
            if (sign[j] == -1) but += "x" + std::to_string(j + 1) + " <= 0\r\n";
        }
        return but.empty() ? s : s + "but\r\n" + but;
    }
};

RandomModel randomModel(std::mt19937& random) {
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    RandomModel m;
    m.maximise = pick(0, 1) == 1;
    const int n = pick(2, 5);
    const int rows = pick(2, 6);
    for (int j = 0; j < n; ++j) {
        m.costs.push_back(pick(-6, 9));
        const int s = pick(0, 9);
        m.sign.push_back(s == 0 ? 1 : (s == 1 ? -1 : 0));
    }
    static const char* relations[] = {"<=", "<=", ">=", "="};
    for (int i = 0; i < rows; ++i) {
        std::vector<int> row;
        for (int j = 0; j < n; ++j) row.push_back(pick(0, 2) == 0 ? 0 : pick(-4, 7));
        m.rows.push_back(row);
        m.relations.push_back(relations[pick(0, 3)]);
        m.rhs.push_back(pick(-5, 20));
    }
    return m;
}

// The values meet every row and sign condition, and z is the objective at them.
void expectFeasibleWithZ(const RandomModel& m, const orv::RunRecord& r) {
    ASSERT_EQ(r.values.size(), m.costs.size());
    std::vector<Rational> x;
    for (const auto& v : r.values) x.emplace_back(v);
    Rational z = 0;
    for (std::size_t j = 0; j < x.size(); ++j) {
        z += m.costs[j] * x[j];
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
        for (const auto& r : runs) {
            if (r.outcome == Outcome::Cycling) continue;
            EXPECT_EQ(optimum(r.outcome), optimum(runs[3].outcome));
            EXPECT_EQ(r.outcome == Outcome::Infeasible, runs[3].outcome == Outcome::Infeasible);
            if (!optimum(r.outcome)) continue;
            EXPECT_EQ(r.z, runs[3].z);
            expectFeasibleWithZ(m, r);
            // The final basis is primal feasible and, in a two-phase run, no reduced cost is positive.
            const auto& last = r.tableaux.back();
            for (int i = 0; i < last.rows; ++i) EXPECT_GE(Rational(last.cells[static_cast<std::size_t>(i)][2]), 0);
            if (r.method == Method::TwoPhase) {
                for (int j = 1; j <= last.columns; ++j) {
                    EXPECT_LE(Rational(last.cells.back()[static_cast<std::size_t>(j) + 2]), 0);
                }
            }
        }
        if (optimum(runs[3].outcome)) ++optima;
    }
    EXPECT_GT(optima, 40);  // the generator must reach optima often enough to test them
}

}  // namespace
