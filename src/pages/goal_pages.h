// The pages of a goal-programming run: the standard form, every tableau with its check block (one
// Cj-Zj row per priority), a result page with the achievement of each priority and, for two
// decision variables, the graphical method step by step. Drawn through the drawing surface only.
#pragma once

#include <string>
#include <vector>

#include "pages/drawing_surface.h"

namespace orv {

namespace goal {
struct GoalRun;
}

void drawGoalStandardFormPage(const goal::GoalRun& run, DrawingSurface& surface);
void drawGoalTableauPage(const goal::GoalRun& run, int tableau, int spacing, DrawingSurface& surface);
void drawGoalResultPage(const goal::GoalRun& run, DrawingSurface& surface);

// The graph's steps: 1 for the hard lines, then one per priority; 0 when the run cannot be drawn.
int goalGraphSteps(const goal::GoalRun& run);
// Step `levels` of the graph: the region after the hard lines and the first `levels` priorities.
void drawGoalGraphStep(const goal::GoalRun& run, int levels, DrawingSurface& surface);

// The 说明 of each kind of page: what the standard form is made of, each tableau's step, the
// result's summary lines, and what a step of the graph narrows.
std::string goalFormWords(const goal::GoalRun& run);
std::string goalTableauWords(const goal::GoalRun& run, int tableau);
std::string goalResultWords(const goal::GoalRun& run);
std::string goalGraphWords(const goal::GoalRun& run, int levels);

}  // namespace orv
