// The graphical method of a two-variable integer model: the relaxation's picture with the
// integer points of its region, the branching lines of every node (or each cut as a line) and the
// integer optimum.
#pragma once

#include <optional>

#include "integer/integer_run.h"
#include "pages/drawing_surface.h"
#include "pages/graph_page.h"

namespace orv {

// The relaxation's scene, when the model has two variables.
std::optional<GraphScene> integerGraphScene(const integer::IntegerRun& run);

void drawIntegerGraphPage(const integer::IntegerRun& run, DrawingSurface& surface);

}  // namespace orv
