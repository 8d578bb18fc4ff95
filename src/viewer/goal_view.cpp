/*
 * Looks the page up in the state's own page list, so the number follows whatever order that list
 * has.
 */
#include "viewer/goal_view.h"

#include <algorithm>
#include <vector>

#include "viewer/run_pages.h"

namespace orv {

std::optional<int> firstGoalGraphPage(const WorkbenchState& state) {
    if (!state.Solved_Run.get<goal::GoalRun>()) return std::nullopt;
    const std::vector<Page> pages = pagesOf(state);
    const auto graph = std::find_if(pages.begin(), pages.end(), [](const Page& p) { return p.kind == PageKind::GoalGraph; });
    if (graph == pages.end()) return std::nullopt;
    // Numbering starts at kFirstPageNumber, so index 2 gives kFirstPageNumber + 2.
    return kFirstPageNumber + static_cast<int>(graph - pages.begin());
}

}  // namespace orv
