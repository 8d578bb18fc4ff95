// The graphical method of goal programming for two decision variables: each goal line with the
// sides its d- and d+ measure, and the region of satisfying points narrowed level by level (the
// hard lines first, then P1, P2, ...), ending at the point, segment or region of the solutions.
// Exact, on the linear graphical method's region clipping.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "goal/goal_method.h"
#include "graph/graph.h"

namespace orv::goal {

struct GoalLine {
    graph::Constraint line;  // a1 x1 + a2 x2 = b
    int goal = 0;            // k, or 0 for a hard line
};

struct GoalGraph {
    graph::GraphModel hard;  // the hard lines and the signs of x1, x2
    std::vector<GoalLine> lines;  // every line of the model, in order
    // conditions[k]: the half-planes that keep level k (0-based, P1 first) at its achievement.
    std::vector<std::vector<graph::Constraint>> conditions;
    std::optional<graph::Point> solution;  // the run's point
    // The picture's box in the model's plane.
    Rational xmin, xmax, ymin, ymax;
};

// The graph of a run on two decision variables; nothing for any other run.
std::optional<GoalGraph> goalGraphOf(const GoalRun& run);

// The region after the hard lines (levels = 0) and the first `levels` priorities, cut to the box:
// a polygon, or fewer than three corners for a segment or a point; empty for nothing.
std::vector<graph::Point> regionAfter(const GoalGraph& graph, int levels);

}  // namespace orv::goal
