#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "exact/exact_number.h"
#include "exact/exact_simplex.h"
#include "explain/narration.h"

namespace {

using orv::Method;
using orv::Outcome;
using orv::exact::Rational;
using ColumnKind = orv::RunRecord::ColumnKind;

// A random model whose costs and right sides are texts, so that a test can move one of them to
// any decimal.
struct Model {
    bool maximise = true;
    std::vector<std::string> costs;
    std::vector<std::vector<int>> rows;
    std::vector<std::string> relations;
    std::vector<std::string> rhs;
    std::vector<int> sign;  // 0 non-negative, 1 free, -1 at most zero

    std::string text() const {
        const auto term = [](const std::string& c, std::size_t j, bool first) {
            return (first || c[0] == '-' ? "" : "+") + c + "x" + std::to_string(j + 1);
        };
        std::string s = std::string(maximise ? "max" : "min") + " z =";
        for (std::size_t j = 0; j < costs.size(); ++j) s += " " + term(costs[j], j, j == 0);
        s += "\r\nwhen\r\n";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = 0; j < rows[i].size(); ++j) s += term(std::to_string(rows[i][j]), j, j == 0) + " ";
            s += relations[i] + " " + rhs[i] + "\r\n";
        }
        std::string but;
        for (std::size_t j = 0; j < sign.size(); ++j) {
            if (sign[j] == 1) but += "x" + std::to_string(j + 1) + "\r\n";
            if (sign[j] == -1) but += "x" + std::to_string(j + 1) + " <= 0\r\n";
        }
        return but.empty() ? s : s + "but\r\n" + but;
    }
};

// A whole number from low to high drawn by rejection, not through std::uniform_int_distribution,
// whose algorithm each standard library chooses for itself: so the same seed gives the same
// models with every library, and a failure seen in one build is seen in every other.
int pickBetween(std::mt19937& random, int low, int high) {
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    constexpr std::uint64_t kDraws = std::uint64_t{std::mt19937::max()} + 1;
    const std::uint64_t limit = kDraws - kDraws % span;  // a whole number of spans: no bias
    std::uint64_t draw = random();
    while (draw >= limit) draw = random();
    return low + static_cast<int>(draw % span);
}

Model randomModel(std::mt19937& random) {
    const auto pick = [&random](int low, int high) { return pickBetween(random, low, high); };
    Model m;
    m.maximise = pick(0, 1) == 1;
    const int n = pick(2, 4);
    const int rows = pick(2, 5);
    for (int j = 0; j < n; ++j) {
        m.costs.push_back(std::to_string(pick(-6, 9)));
        const int s = pick(0, 9);
        m.sign.push_back(s == 0 ? 1 : (s == 1 ? -1 : 0));
    }
    static const char* relations[] = {"<=", "<=", ">=", "="};
    for (int i = 0; i < rows; ++i) {
        std::vector<int> row;
        for (int j = 0; j < n; ++j) row.push_back(pick(0, 2) == 0 ? 0 : pick(-4, 7));
        m.rows.push_back(row);
        m.relations.push_back(relations[pick(0, 3)]);
        m.rhs.push_back(std::to_string(pick(-5, 20)));
    }
    return m;
}

orv::exact::ExactResult solve(const Model& m, Method method) {
    orv::SilentMessageSink sink;
    orv::exact::ExactOptions options;
    options.method = method;
    return orv::exact::solveExact(m.text(), sink, options);
}

// The final basis as variables of the user's model: a user variable (both halves of a free one
// alike), or the slack, surplus or artificial of a line (alike, since a line whose right side
// changes sign trades its slack for a surplus). Column numbers would shift with such a change.
std::set<std::string> basisOf(const orv::exact::ExactResult& result) {
    const auto& form = result.form;
    std::set<std::string> names;
    for (const int column : result.finalBasis) {
        const auto j = static_cast<std::size_t>(column);
        if (form.kinds[j] == ColumnKind::User) {
            for (std::size_t k = 0; k < form.map.size(); ++k) {
                const auto& v = form.map[k];
                if (v.column == column || (v.split && v.column + 1 == column)) names.insert("x" + std::to_string(k + 1));
            }
            continue;
        }
        for (std::size_t i = 0; i < form.a.size(); ++i) {
            if (sgn(form.a[i][j]) != 0) names.insert((form.kinds[j] == ColumnKind::Artificial ? "a" : "s") + std::to_string(i + 1));
        }
    }
    return names;
}

// A unique optimum that no pivot reached degenerately and whose basic values are all above zero:
// there every range is strict and its ends are where the basis changes.
bool uniqueNonDegenerate(const orv::exact::ExactResult& result) {
    const auto& r = result.record;
    if (r.outcome != Outcome::Optimal || r.degenerateZeroColumn > 0) return false;
    for (const auto& t : r.tableaux) {
        if (t.degenerate) return false;
    }
    const auto& last = r.tableaux.back();
    for (int i = 0; i < last.rows; ++i) {
        if (Rational(tableauCells(last).rows()[static_cast<std::size_t>(i)][2]) == 0) return false;
    }
    return true;
}

// A decimal with nine places, rounded towards `towards`.
std::string decimalNear(const Rational& value, const Rational& towards) {
    const Rational scaled = value * 1'000'000'000;
    mpz_class whole;
    if (towards > value) mpz_cdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    else mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    const bool negative = whole < 0;
    std::string digits = mpz_class(abs(whole)).get_str();
    if (digits.size() < 10) digits.insert(0, 10 - digits.size(), '0');
    digits.insert(digits.size() - 9, ".");
    return (negative ? "-" : "") + digits;
}

// Moves a value to just inside and just outside each finite end of its range (a hundredth of
// the way from the end), and far out along an infinite one.
struct Trial {
    std::string value;
    bool inside;
};

std::vector<Trial> trialsOf(const orv::SensitivityItem& item) {
    const Rational current(item.current);
    std::vector<Trial> trials;
    const auto around = [&](const std::optional<std::string>& end, int direction) {
        if (!end) {
            trials.push_back({decimalNear(current + direction * 1000, current), true});
            return;
        }
        const Rational e(*end);
        if (e == current) {  // a range of one point (the right side of a row of zeros)
            const Rational out = e + Rational(direction, 100);
            trials.push_back({decimalNear(e, current), true});
            trials.push_back({decimalNear(out, out + Rational(direction, 100)), false});
            return;
        }
        const Rational step = (e - current) / 100;
        trials.push_back({decimalNear(e - step, current), true});
        trials.push_back({decimalNear(e + step, e + step + step), false});
    };
    around(item.low, -1);
    around(item.high, 1);
    return trials;
}

TEST(SensitivityProperty, JustInsideARangeKeepsTheBasisJustOutsideChangesIt) {
    std::mt19937 random(20261222);
    int models = 0;
    int trials = 0;
    for (int attempt = 0; attempt < 400 && models < 60; ++attempt) {
        const Model m = randomModel(random);
        const auto base = solve(m, Method::TwoPhase);
        // Every page of every run is told, whatever its outcome.
        EXPECT_EQ(orv::explain::narrate(base.record).size(), base.record.tableaux.size());
        if (!uniqueNonDegenerate(base)) continue;
        ++models;
        SCOPED_TRACE(m.text());
        const auto basis = basisOf(base);
        const auto& r = base.record;
        EXPECT_EQ(solve(m, Method::BigM).record.rowSensitivity.size(), r.rowSensitivity.size());

        const auto check = [&](const Model& moved, bool inside, const std::string& what) {
            SCOPED_TRACE(what + (inside ? " inside" : " outside"));
            const auto result = solve(moved, Method::TwoPhase);
            const bool optimal = result.record.outcome == Outcome::Optimal || result.record.outcome == Outcome::Multiple;
            if (inside) {
                EXPECT_TRUE(optimal);
                EXPECT_EQ(basisOf(result), basis);
            } else {
                EXPECT_FALSE(optimal && basisOf(result) == basis);
            }
            ++trials;
        };
        for (std::size_t i = 0; i < r.rowSensitivity.size(); ++i) {
            for (const auto& trial : trialsOf(r.rowSensitivity[i])) {
                Model moved = m;
                moved.rhs[i] = trial.value;
                check(moved, trial.inside, "right side " + std::to_string(i + 1) + " = " + trial.value);
            }
        }
        for (std::size_t k = 0; k < r.variableSensitivity.size(); ++k) {
            for (const auto& trial : trialsOf(r.variableSensitivity[k])) {
                Model moved = m;
                moved.costs[k] = trial.value;
                check(moved, trial.inside, "cost " + std::to_string(k + 1) + " = " + trial.value);
            }
        }
    }
    EXPECT_GE(models, 20);
    EXPECT_GT(trials, 200);
}

}  // namespace
