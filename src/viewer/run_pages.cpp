/*
 * Adapts the workbench state to the page code, which knows only PageSource. Each function builds a
 * fresh source from the state and passes it to the overload of the same name or to drawPage(), so
 * a change to the state shows at the next call.
 */
#include "viewer/run_pages.h"

#include "pages/standard_form_page.h"
#include "pages/tableau_page.h"

namespace orv {

PageSource pageSourceOf(const WorkbenchState& state) {
    PageSource source = pageSourceOf(state.Solved_Run, state.Solved_ModelText);
    // The two-decimal pages read the state's own copies of the run's texts: a solve copies them
    // there, and practice shows the run so far by shortening them.
    source.standardForm = state.Solved_String_BiaoZhun;
    source.variables = state.Solved_Num_x_new;
    source.rows = state.Solved_Num_FangCheng;
    source.iterations = state.StepCount;
    source.tableaux = state.Solved_String_Tables;
    source.pivots = state.Solved_kL;
    source.currentNode = state.StepNode;
    // An empty TreeShown becomes null, which is how TreePractice ends its partial view: it clears
    // the vector. This pointer and the next point into the state itself.
    source.treeShown = state.TreeShown.empty() ? nullptr : &state.TreeShown;
    source.tableShown = state.TableShown ? &*state.TableShown : nullptr;
    source.equationSpacing = state.DisplaySpacing[0];
    source.tableauSpacing = state.DisplaySpacing[1];
    return source;
}

std::vector<Page> pagesOf(const WorkbenchState& state) { return pagesOf(pageSourceOf(state)); }

Page currentPage(const WorkbenchState& state) { return pageNumbered(pagesOf(state), state.StepIndex); }

void Display_BiaoZhunFangCheng(const WorkbenchState& state, DrawingSurface& surface) {
    Display_BiaoZhunFangCheng(pageSourceOf(state), surface);
}

void drawTableauPage(const WorkbenchState& state, DrawingSurface& surface) {
    drawTableauPage(pageSourceOf(state), state.StepIndex, surface);
}

// Leaves the surface untouched when the state's run is not a RunRecord.
void drawExactPage(const WorkbenchState& state, DrawingSurface& surface) {
    if (state.Solved_Run.get<RunRecord>()) drawPage(pageSourceOf(state), currentPage(state), surface);
}

}  // namespace orv
