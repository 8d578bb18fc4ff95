// The graphical method's picture: axes, the feasible region, each constraint's line, the
// objective's level line through the optimum, and the points of the run's tableaux in order, one
// of them highlighted. Drawn through the drawing surface, like the step viewer's pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "simplex/run_record.h"
#include "pages/drawing_surface.h"

namespace orv {

struct GraphScene {
    graph::GraphModel model;
    graph::Region region;
    graph::Optimum optimum;
    std::vector<graph::Point> points;  // the tableaux' points, in run order
    // While a student practises: no optimum, no level line through it and no outcome, and the
    // points only as far as the student has come.
    bool practising = false;
    // The region is an integer model's relaxation: the outcome line names its optimum as the
    // relaxation's (松弛问题的最优解), not the model's.
    bool relaxation = false;
};

// The scene of a solved model with two variables and its run; nothing for any other model.
std::optional<GraphScene> graphSceneOf(const std::string& modelText, const RunRecord& record);

// The picture's size in pixels.
inline constexpr int kGraphWidth = 720;
inline constexpr int kGraphHeight = 580;

// What a picture draws over the model's own: lines across the plot (an integer model's branching
// rows or cuts), each with its label, and points. They are drawn before any label is placed, so
// that every label keeps clear of them too.
struct GraphOverlay {
    struct Line {
        graph::Rational a1, a2, b;  // a1 x1 + a2 x2 = b
        std::string label;          // "割平面1：x2 <= 3"
        int red = 0, green = 0, blue = 0;
    };
    std::vector<Line> lines;          // dashed
    std::vector<graph::Point> dots;   // small black squares
    std::optional<graph::Point> best;  // a large red square
};

// Draws the picture with its top-left corner at (0, 0). `highlighted` is the tableau whose point
// stands out, -1 for none.
void drawGraph(const GraphScene& scene, int highlighted, DrawingSurface& surface, const GraphOverlay& overlay = {});

// Where a point of the model's plane falls in the picture.
PagePoint graphPlace(const GraphScene& scene, const graph::Point& point);

// The picture's plotting area, inside its axes' labels.
PageRect graphPlotArea();

// The line under the picture for the highlighted tableau: "单纯形表 2：(x1, x2) = (2, 3)".
std::string highlightCaption(const GraphScene& scene, int highlighted);

}  // namespace orv
