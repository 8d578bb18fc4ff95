// The method against brute force over every permutation, on random matrices up to 8 x 8: square
// and not, min and max, with forbidden pairs.
#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "assignment/hungarian.h"

namespace orv::assignment {
namespace {

using exact::Rational;

struct Best {
    std::optional<Rational> total;
    std::set<std::vector<std::pair<int, int>>> assignments;  // the user's pairs of every optimum
};

Best bruteForce(const AssignmentModel& model) {
    const int n = std::max(model.rows, model.columns);
    std::vector<int> p(n);
    std::iota(p.begin(), p.end(), 0);
    Best best;
    do {
        Rational total = 0;
        bool allowed = true;
        std::vector<std::pair<int, int>> pairs;
        for (int r = 0; r < model.rows && allowed; ++r) {
            if (p[r] >= model.columns) continue;
            const auto& cell = model.cells[r][p[r]];
            if (!cell) allowed = false;
            else {
                total += *cell;
                pairs.push_back({r, p[r]});
            }
        }
        if (!allowed) continue;
        const bool better = !best.total || (model.maximise ? total > *best.total : total < *best.total);
        if (better) {
            best.total = total;
            best.assignments.clear();
        }
        if (best.total == total) best.assignments.insert(pairs);
    } while (std::next_permutation(p.begin(), p.end()));
    return best;
}

std::vector<std::pair<int, int>> pairsOf(const std::vector<Cell>& cells) {
    std::vector<std::pair<int, int>> pairs;
    for (const Cell& c : cells) pairs.push_back({c.row, c.column});
    return pairs;
}

TEST(HungarianProperty, TotalEqualsBruteForceOnRandomMatrices) {
    std::mt19937 random(20261226);
    int infeasible = 0;
    int several = 0;
    for (int trial = 0; trial < 400; ++trial) {
        AssignmentModel model;
        model.rows = std::uniform_int_distribution<int>(2, 8)(random);
        model.columns = std::uniform_int_distribution<int>(1, 8)(random);
        model.maximise = trial % 3 == 0;
        // Small ranges make ties and several optima common; a few matrices get many M.
        const int range = trial % 4 == 0 ? 3 : 20;
        const int forbiddenPercent = trial % 5 == 0 ? 60 : 10;
        model.cells.assign(model.rows, {});
        for (auto& row : model.cells) {
            for (int c = 0; c < model.columns; ++c) {
                if (std::uniform_int_distribution<int>(1, 100)(random) <= forbiddenPercent) {
                    row.emplace_back();
                } else {
                    Rational value(std::uniform_int_distribution<int>(-2, range)(random), trial % 7 == 0 ? 2 : 1);
                    value.canonicalize();  // GMP's arithmetic needs fractions in lowest terms
                    row.emplace_back(value);
                }
            }
        }
        SCOPED_TRACE("trial " + std::to_string(trial));
        const AssignmentRun run = solveAssignment(model);
        const Best best = bruteForce(model);
        if (!best.total) {
            ++infeasible;
            EXPECT_EQ(run.outcome, AssignmentOutcome::Infeasible);
            continue;
        }
        ASSERT_EQ(run.outcome, AssignmentOutcome::Optimal);
        EXPECT_EQ(run.z, exact::fractionText(*best.total));
        EXPECT_TRUE(best.assignments.count(pairsOf(run.assignment)));
        EXPECT_EQ(run.otherOptimum.has_value(), best.assignments.size() > 1);
        if (run.otherOptimum) {
            ++several;
            EXPECT_TRUE(best.assignments.count(pairsOf(*run.otherOptimum)));
            EXPECT_NE(pairsOf(*run.otherOptimum), pairsOf(run.assignment));
        }
        for (const AssignmentStep& step : run.steps) {
            // The marking rule draws exactly as many lines as there are ◎, and an adjustment
            // always takes a positive number.
            if (step.kind == StepKind::Cover) {
                EXPECT_EQ(step.lineRows.size() + step.lineColumns.size(), step.circled.size());
            }
            if (step.kind == StepKind::Adjust) {
                EXPECT_GT(*exact::fractionOf(step.delta), 0);
            }
        }
    }
    // The random matrices reach both the infeasible and the several-optima paths.
    EXPECT_GT(infeasible, 5);
    EXPECT_GT(several, 20);
}

}  // namespace
}  // namespace orv::assignment
