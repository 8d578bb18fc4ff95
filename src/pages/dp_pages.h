// The step viewer's pages of a dynamic-programming run: first the problem with the definitions
// its tables use (a route's network drawn stage by stage, the data table of the others), then one
// page a stage table in the order the backward method makes them (stage n first), each row's best
// cells in red, then the forward trace with every optimal policy (a route's drawn in red on its
// network). While the student practises, the pages show only what the student has reached.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dp/dp_method.h"
#include "dp/dp_practice.h"
#include "pages/drawing_surface.h"
#include "pages/page_list.h"

namespace orv {

// The run's pages in order: DpProblem, DpStage for k = n, ..., 1 (`tableau` holds k), DpTrace.
std::vector<Page> dpPagesOf(const dp::DpRun& run);

// The viewer's number of stage k's page, and of the trace page (the problem page is -1).
int dpStageViewerPage(const dp::DpRun& run, int k);
int dpTraceViewerPage(const dp::DpRun& run);

// Draws the page and sets the state label to its title; with a practice, as far as it has come.
void drawDpPage(const dp::DpRun& run, const Page& page, DrawingSurface& surface, const dp::DpPractice* practice = nullptr);

// The page's words (说明): the definitions, each row of a stage told with its numbers, the trace.
std::string dpPageWords(const dp::DpRun& run, const Page& page);

// The route's vertex whose circle holds the point on the trace page, as drawDpPage lays it out.
std::optional<int> dpVertexAt(const dp::DpRun& run, PagePoint point, const DrawingSurface& surface);

}  // namespace orv
