// The pages of the web edition's run: the desktop viewer's pages, numbered from 0 (the standard
// form) to the last one, drawn from a workbench state filled as the desktop's main window fills
// it after a solve, and the graphical method's picture.
#pragma once

#include <string>
#include <vector>

#include "pages/drawing_surface.h"
#include "simplex/lp_danchunxingbiao.h"
#include "simplex/run_record.h"
#include "workbench/workbench_state.h"

namespace orv::web {

// What a solve leaves for the pages, as the desktop program keeps it.
void keepHundredths(WorkbenchState& state, const Class_LP_DanChunXingBiao& pipeline, const std::string& modelText);
void keepExact(WorkbenchState& state, const RunRecord& record, const std::string& modelText);

// The pages' titles (what each sets as its state label), in order; none before a solve.
std::vector<std::string> pageTitles(const WorkbenchState& state);
// The tableau that page `page` shows, -1 for the standard form, and past the last tableau for an
// exact run's result page.
int tableauOfPage(const WorkbenchState& state, int page);
void drawWebPage(const WorkbenchState& state, int page, DrawingSurface& surface);

bool hasWebGraph(const WorkbenchState& state);
// Draws the picture with tableau `highlighted`'s point standing out; returns its caption.
std::string drawWebGraph(const WorkbenchState& state, int highlighted, DrawingSurface& surface);

}  // namespace orv::web
