/*
 * Links the tree page of a branch-and-bound run with the pages of its nodes, and supplies the
 * words for an integer run's current page. Functions that return a page number build the wanted
 * page and search the state's list for it, so a page absent from the list gives nothing.
 */
#include "viewer/integer_viewer.h"

#include "explain/narration.h"
#include "integer/integer_explain.h"
#include "integer/integer_run.h"
#include "pages/enumeration_pages.h"
#include "pages/integer_pages.h"
#include "pages/page_list.h"
#include "viewer/run_pages.h"

namespace orv {
namespace {

std::optional<int> numberOf(const std::vector<Page>& pages, const Page& wanted) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] == wanted) return kFirstPageNumber + static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace

bool showsIntegerTree(const WorkbenchState& state) {
    const integer::IntegerRun* run = state.Solved_Run.get<integer::IntegerRun>();
    return run && run->method == integer::IntegerMethod::BranchBound && !run->nodes.empty();
}

std::optional<int> nodePageAt(const WorkbenchState& state, const DrawingSurface& surface, QPointF point) {
    if (!showsIntegerTree(state) || currentPage(state).kind != PageKind::IntegerTree) return std::nullopt;
    // A box's index serves as its node's number: a point in boxes[3] leads to the standard form
    // page of node 3. Where boxes overlap, the lowest index wins.
    const auto boxes = integerTreeBoxes(*state.Solved_Run.get<integer::IntegerRun>(), surface, pageSourceOf(state).treeShown);
    for (std::size_t id = 0; id < boxes.size(); ++id) {
        if (boxes[id].contains({point.x(), point.y()})) {
            return numberOf(pagesOf(state), Page{PageKind::ExactStandardForm, -1, static_cast<int>(id)});
        }
    }
    return std::nullopt;
}

std::optional<int> treePageNumber(const WorkbenchState& state) {
    if (!showsIntegerTree(state)) return std::nullopt;
    return numberOf(pagesOf(state), Page{PageKind::IntegerTree});
}

void noteCurrentNode(WorkbenchState& state) {
    if (!state.Solved_Run.get<integer::IntegerRun>()) return;
    const Page page = currentPage(state);
    // A page with a negative node leaves StepNode at the node noted before; the cast keeps numbers
    // up to 32767.
    if (page.node >= 0) state.StepNode = static_cast<std::int16_t>(page.node);
}

std::string integerPageWords(const WorkbenchState& state) {
    if (!state.Solved_Run.get<integer::IntegerRun>()) return {};
    const integer::IntegerRun& run = *state.Solved_Run.get<integer::IntegerRun>();
    return orv::integerPageWords(run, currentPage(state), explain::narrate, pageSourceOf(state));
}

}  // namespace orv
