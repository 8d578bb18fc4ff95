// The step viewer's pages of a transportation run: page -1 the cost table with the balancing, then
// one page per step — the initial plan, the check numbers (with the potentials on the margins),
// the closed loop drawn through its corners with + and − marks, and the optimal plan.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pages/drawing_surface.h"
#include "transport/transport_method.h"

namespace orv {

// Page -1 is the cost table, page k (from 0) step k of the run. Draws page `page` of the run and
// sets the state label to its title. While a student practises on a page of check numbers
// (`shown`), the potentials and check numbers not yet found are "?", the entering cell is red
// only once named, no check number is picked out, and the student's cells are framed.
void drawTransportPage(const transport::TransportRun& run, int page, DrawingSurface& surface,
                       const transport::CheckShown* shown = nullptr);

// Where the table's cells stand on a step page, as drawTransportPage lays it out: for placing a
// click on a cell.
struct TransportCells {
    double left = 0;
    double top = 0;
    double width = 0;   // of one cell
    double height = 0;
    int rows = 0;
    int cols = 0;
    std::optional<transport::Cell> cellAt(PagePoint point) const;
};

// What the 说明 panel says beside page `page`: the step's narration; the balancing and the
// methods beside the cost table.
std::string transportNarration(const transport::TransportRun& run, int page);

TransportCells transportCells(const transport::TransportRun& run, const DrawingSurface& surface);

}  // namespace orv
