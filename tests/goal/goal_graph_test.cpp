#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "goal/goal_graph.h"

namespace orv::goal {
namespace {

using graph::Point;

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
    EXPECT_EQ(g->lines.size(), 4u);
    EXPECT_EQ(g->conditions.size(), 3u);
    EXPECT_EQ(corners(regionAfter(*g, 0)), (std::vector<std::string>{"(0,0)", "(0,11)", "(11/2,0)"}));
    EXPECT_EQ(corners(regionAfter(*g, 1)), (std::vector<std::string>{"(0,0)", "(0,11)", "(11/3,11/3)"}));
    EXPECT_EQ(corners(regionAfter(*g, 2)), (std::vector<std::string>{"(0,5)", "(10/3,10/3)"}));
    EXPECT_EQ(corners(regionAfter(*g, 3)), (std::vector<std::string>{"(10/3,10/3)", "(2,4)"}));
    ASSERT_TRUE(g->solution);
    EXPECT_EQ(*g->solution, (Point{2, 4}));
}

TEST(GoalGraph, OnlyForTwoDecisionVariables) {
    const auto parse = parseGoalModel("min z = P1d1-\r\nwhen\r\nx1 + x2 + x3 + d1- - d1+ = 3\r\n");
    EXPECT_FALSE(goalGraphOf(solveGoal(*parse.model)));
}

}  // namespace
}  // namespace orv::goal
