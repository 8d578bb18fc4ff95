// The step viewer's pages of a network run: page -1 the network as typed, then one page a step
// (the picture with the step marked beside the step's table: Dijkstra's labels, Floyd's D(k) and
// R(k), the edges of the tree), then the result page.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "network/network_run.h"
#include "pages/drawing_surface.h"
#include "pages/network_picture.h"

namespace orv {

// Draws page `page` of the run (-1 the network, 0 to steps − 1 the steps, steps the result) and
// sets the state label to its title. While a student practises, `shown` says what the page of
// its step shows (a tree's page -1 is then the network with the steps' empty table).
void drawNetworkPage(const network::NetworkRun& run, int page, DrawingSurface& surface,
                     const network::NetworkShown* shown = nullptr);

// The page's title as the state label shows it ("网络图", "步骤 3", "D(2)", "结果").
std::string networkPageTitle(const network::NetworkRun& run, int page);

// What the 说明 panel says beside page `page`.
std::string networkPageWords(const network::NetworkRun& run, int page);

// Where a page's picture stands and how it is laid out, for placing a click on a vertex or edge;
// and the picture a step page draws (its lines are the model's edges in order).
PagePoint networkPictureOrigin();
NetworkLayout networkLayout(const network::NetworkRun& run, const DrawingSurface& surface);

// Where the entries of Floyd's D matrix stand on a step page, as drawNetworkPage lays it out: the
// entry (i, j) under a point, for a click.
struct MatrixCells {
    std::vector<double> columns;  // the left edge of each vertex's column, then the right edge of the last
    std::vector<double> rows;     // the top edge of each vertex's row, then the bottom edge of the last
    std::optional<std::pair<int, int>> entryAt(PagePoint point) const;
};
MatrixCells floydCells(const network::NetworkRun& run, const DrawingSurface& surface);

}  // namespace orv
