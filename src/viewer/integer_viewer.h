// The step viewer on an integer run: a click on a node's box of the tree page opens the node's
// pages, the tree page comes back from anywhere, and each page is told in words.
#pragma once

#include <optional>
#include <string>

#include <QPointF>

#include "pages/drawing_surface.h"
#include "workbench/workbench_state.h"

namespace orv {

bool showsIntegerTree(const WorkbenchState& state);

// The page number of the first page of the node whose box lies under the point of the current
// page, when that page is the tree page; measured on `surface`, as the page was drawn.
std::optional<int> nodePageAt(const WorkbenchState& state, const DrawingSurface& surface, QPointF point);

// The tree page's number, when the run has one.
std::optional<int> treePageNumber(const WorkbenchState& state);

// Keeps the node of the current page as the one the tree page marks.
void noteCurrentNode(WorkbenchState& state);

// The words of the current page of an integer run; empty for a run that is not one.
std::string integerPageWords(const WorkbenchState& state);

}  // namespace orv
