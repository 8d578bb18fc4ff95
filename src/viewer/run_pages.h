// The pages of the run that the workbench holds: the list that the viewer, the export and the
// 说明 panel page through, and single pages by StepIndex as the tests and the benchmark draw them.
#pragma once

#include <vector>

#include "pages/drawing_surface.h"
#include "pages/page_list.h"
#include "pages/page_source.h"
#include "workbench/workbench_state.h"

namespace orv {

// A view of the state's run, valid while the state is unchanged.
PageSource pageSourceOf(const WorkbenchState& state);

std::vector<Page> pagesOf(const WorkbenchState& state);

// The page of state.StepIndex.
Page currentPage(const WorkbenchState& state);

// The two-decimal pages of StepIndex drawn on the surface as it is, and the exact run's page of
// StepIndex drawn as drawPage draws it.
void Display_BiaoZhunFangCheng(const WorkbenchState& state, DrawingSurface& surface);
void drawTableauPage(const WorkbenchState& state, DrawingSurface& surface);
void drawExactPage(const WorkbenchState& state, DrawingSurface& surface);

}  // namespace orv
