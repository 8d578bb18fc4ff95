/*
 * Turns the workbench state into a PageSource, a bundle of pointers and values, and hands it to
 * the overloads that list and draw pages. Each call builds its source anew from the state, so
 * nothing is kept between calls.
 */
#include "viewer/run_pages.h"

#include "pages/standard_form_page.h"
#include "pages/tableau_page.h"

namespace orv {

PageSource pageSourceOf(const WorkbenchState& state) {
    PageSource source;
    source.goal = state.Solved_GoalRun.get();
    // The exact record wins when both are set; with neither, the pointer is null.
    source.record = state.Solved_ExactRun ? state.Solved_ExactRun.get() : state.Solved_HundredthsRun.get();
    source.transport = state.Solved_TransportRun.get();
    source.standardForm = state.Solved_String_BiaoZhun;
    source.variables = state.Solved_Num_x_new;
    source.rows = state.Solved_Num_FangCheng;
    source.iterations = state.StepCount;
    source.tableaux = state.Solved_String_Tables;
    source.pivots = state.Solved_kL;
    source.integerRun = state.Solved_IntegerRun.get();
    source.currentNode = state.StepNode;
    // Set only while tree practice is on. It points into the state itself, so the source must not
    // outlive the state.
    source.revealedNodes = state.TreePractice ? &state.RevealedNodes : nullptr;
    source.modelText = state.Solved_ModelText;
    source.hiddenEnumerationRow = state.EnumerationPracticeRow;
    source.assignment = state.Solved_AssignmentRun.get();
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

void drawExactPage(const WorkbenchState& state, DrawingSurface& surface) {
    // Opened by the exact record alone: after a two-decimal solve nothing is drawn, although the
    // source would then carry that record.
    if (state.Solved_ExactRun) drawPage(pageSourceOf(state), currentPage(state), surface);
}

}  // namespace orv
