// The graphical method's pages of a goal-programming run on two decision variables: every line
// of the model (the goal lines dashed, with arrows to the sides their d- and d+ measure) and the
// region of satisfying points after the hard lines and after each priority in turn.
#pragma once

#include "goal/goal_graph.h"
#include "pages/drawing_surface.h"

namespace orv {

// Draws the region after the hard lines and the first `levels` priorities (0: the hard lines
// alone), the region before this step paler behind it, and on the last step the run's point.
void drawGoalGraphPage(const goal::GoalRun& run, const goal::GoalGraph& graph, int levels, DrawingSurface& surface);

}  // namespace orv
