// The step viewer's pages for a goal-programming run: the standard form, every tableau with its
// check block (one Cj-Zj row per priority), and a result page with the achievement of each
// priority. Drawn through the drawing surface only.
#pragma once

#include <string>

#include "viewer/drawing_surface.h"
#include "workbench/workbench_state.h"

namespace orv {

namespace goal {
struct GoalRun;
}

// Pages: -1 the standard form, 0 .. T-1 the tableaux, T the result; for two decision variables
// then the graphical method, one page for the hard lines and one for each priority.
int goalResultPage(const goal::GoalRun& run);
int goalLastPage(const goal::GoalRun& run);

// Draws page StepIndex of the goal run that the workbench holds and sets the state label.
void drawGoalPage(const WorkbenchState& state, DrawingSurface& surface);

void drawGoalStandardFormPage(const goal::GoalRun& run, DrawingSurface& surface);
void drawGoalTableauPage(const goal::GoalRun& run, int tableau, int spacing, DrawingSurface& surface);
void drawGoalResultPage(const goal::GoalRun& run, DrawingSurface& surface);

// The 说明 of a page: what the standard form is made of, each tableau's step, and on the result
// page the summary's lines.
std::string goalPageWords(const goal::GoalRun& run, int page);

}  // namespace orv
