/*
 * Checks the drawing data made from a goal programming run with two decision variables. A model
 * text is parsed and solved, goalGraphOf builds the graph from the run, and regionAfter gives the
 * corner points left once the first k priority levels have been applied, k = 0 meaning the hard
 * lines alone. A worked example fixes the corners at each step. Random models then compare the
 * final region with the achievement the solver reported, computed again here from the goal lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "goal/goal_graph.h"

namespace orv::goal {
namespace {

using graph::Point;

// Points become fraction texts and are sorted as strings, so a comparison doesn't depend on the
// order in which a region lists its corners. That is why (10/3,10/3) stands before (2,4).
std::vector<std::string> corners(std::vector<Point> points) {
    std::vector<std::string> texts;
    for (const auto& p : points) texts.push_back("(" + exact::fractionText(p.x) + "," + exact::fractionText(p.y) + ")");
    std::sort(texts.begin(), texts.end());
    return texts;
}

// The example narrowed level by level: the hard line's triangle, then x1 <= x2 (P1), the segment
// of x1 + 2x2 = 10 (P2), and last the part of it with 8x1 + 10x2 >= 56 (P3).
TEST(GoalGraph, ExampleNarrowsPriorityByPriority) {
    const auto parse = parseGoalModel(
        "min z = P1d1+ + P2(d2- + d2+) + P3d3-\r\nwhen\r\n2x1 + x2 <= 11\r\nx1 - x2 + d1- - d1+ = 0\r\n"
        "x1 + 2x2 + d2- - d2+ = 10\r\n8x1 + 10x2 + d3- - d3+ = 56\r\n");
    const GoalRun run = solveGoal(*parse.model);
    const auto g = goalGraphOf(run);
    ASSERT_TRUE(g);
    // One line for the hard constraint and one for each of the three goals, while the conditions
    // are grouped by priority level.
    EXPECT_EQ(g->lines.size(), 4u);
    EXPECT_EQ(g->conditions.size(), 3u);
    EXPECT_EQ(corners(regionAfter(*g, 0)), (std::vector<std::string>{"(0,0)", "(0,11)", "(11/2,0)"}));
    EXPECT_EQ(corners(regionAfter(*g, 1)), (std::vector<std::string>{"(0,0)", "(0,11)", "(11/3,11/3)"}));
    // On x1 + 2x2 = 10 the value of 8x1 + 10x2 is 50 at (0,5) and 60 at (10/3,10/3). P3 wants at
    // least 56, reached at (2,4), so the next step cuts off the end at (0,5).
    EXPECT_EQ(corners(regionAfter(*g, 2)), (std::vector<std::string>{"(0,5)", "(10/3,10/3)"}));
    EXPECT_EQ(corners(regionAfter(*g, 3)), (std::vector<std::string>{"(10/3,10/3)", "(2,4)"}));
    ASSERT_TRUE(g->solution);
    EXPECT_EQ(*g->solution, (Point{2, 4}));
}

TEST(GoalGraph, OnlyForTwoDecisionVariables) {
    const auto parse = parseGoalModel("min z = P1d1-\r\nwhen\r\nx1 + x2 + x3 + d1- - d1+ = 3\r\n");
    EXPECT_FALSE(goalGraphOf(solveGoal(*parse.model)));
}

// Each level's weighted deviations at a point, the deviations taken as small as the goal lines let
// them be.
Rational levelValue(const GoalModel& m, int level, const Point& p) {
    Rational sum = 0;
    for (const PriorityTerm& t : m.terms) {
        if (t.level != level) continue;
        for (const ModelRow& row : m.rows) {
            if (row.goal != t.deviation.goal) continue;
            // For a line with right side 10 and a left side of 13, above is 3: d+ counts as 3, and
            // d- would be -3 and is left out by the sign test below.
            const Rational above = row.x[0] * p.x + row.x[1] * p.y - row.rhs;
            const Rational d = t.deviation.side == '+' ? above : Rational(-above);
            if (sgn(d) > 0) sum += t.weight * d;
        }
    }
    return sum;
}

// On random two-variable models: the run's point lies in the last region, and every corner of
// that region meets the hard lines and reaches every level's achievement.
TEST(GoalGraph, EveryCornerOfTheLastRegionReachesTheAchievement) {
    std::mt19937 random(7);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    int drawn = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int goals = pick(1, 3);
        const int hard = pick(0, 2);
        std::string text = "min z =";
        // There are never more levels than goals, and the inner loop deals goals out in steps of
        // levels. With three goals and two levels, P1 gets goals 1 and 3 and P2 gets goal 2.
        const int levels = pick(1, goals);
        for (int l = 1; l <= levels; ++l) {
            text += std::string(l > 1 ? " +" : "") + " P" + std::to_string(l) + "(";
            bool first = true;
            for (int g = l; g <= goals; g += levels) {
                for (const char* side : {"-", "+"}) {
                    // A deviation is dropped one time in three, except a "+" when the level is
                    // still empty. This keeps the brackets from closing on nothing.
                    if (pick(0, 2) == 0 && !(first && std::string(side) == "+")) continue;
                    text += (first ? "" : " + ") + std::to_string(pick(1, 3)) + "d" + std::to_string(g) + side;
                    first = false;
                }
            }
            text += ")";
        }
        text += "\r\nwhen\r\n";
        const auto row = [&] {
            const int a = pick(-2, 5), b = pick(-2, 5);
            return (a < 0 ? "-" : "") + std::to_string(std::abs(a)) + "x1" + (b < 0 ? " - " : " + ") +
                   std::to_string(std::abs(b)) + "x2";
        };
        for (int g = 1; g <= goals; ++g) {
            text += row() + " + d" + std::to_string(g) + "- - d" + std::to_string(g) + "+ = " + std::to_string(pick(-3, 15)) + "\r\n";
        }
        static const char* relations[] = {"<=", ">=", "="};
        for (int h = 0; h < hard; ++h) text += row() + " " + relations[pick(0, 2)] + " " + std::to_string(pick(0, 20)) + "\r\n";
        const auto parse = parseGoalModel(text);
        // The message is only read when the assertion fails, which is when a fault exists.
        ASSERT_FALSE(parse.fault) << text << parse.fault->message;
        const GoalRun run = solveGoal(*parse.model);
        const auto g = goalGraphOf(run);
        ASSERT_TRUE(g) << text;
        if (!isOptimum(run)) {
            // Without an optimum there must be no point that meets the hard lines, so the region
            // before the first priority is empty too.
            EXPECT_TRUE(regionAfter(*g, 0).empty()) << text;
            continue;
        }
        ++drawn;
        const std::vector<Point> last = regionAfter(*g, parse.model->levels);
        ASSERT_FALSE(last.empty()) << text;
        // The hard lines and the conditions of all levels are joined into one model, so the
        // solver's point is tested against everything that shaped the last region.
        graph::GraphModel all = g->hard;
        for (const auto& level : g->conditions) all.constraints.insert(all.constraints.end(), level.begin(), level.end());
        for (const auto& c : graph::conditionsOf(all)) EXPECT_TRUE(graph::satisfies(c, *g->solution)) << text;
        for (const Point& p : last) {
            for (const auto& c : graph::conditionsOf(g->hard)) EXPECT_TRUE(graph::satisfies(c, p)) << text;
            for (int level = 1; level <= parse.model->levels; ++level) {
                // Levels count from 1 and achievement from 0. Both sides are exact rationals, so
                // no tolerance is needed.
                EXPECT_EQ(levelValue(*parse.model, level, p), *exact::fractionOf(run.achievement[static_cast<std::size_t>(level - 1)]))
                    << text << "level " << level;
            }
        }
    }
    // Keeps the test from passing on infeasible draws alone.
    EXPECT_GT(drawn, 100);
}

}  // namespace
}  // namespace orv::goal
