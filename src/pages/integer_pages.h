// The step viewer's pages of an integer run: the branch-and-bound tree, each node's result, each
// Gomory cut's derivation and the run's result. A node's own standard form and tableaux are the
// exact pages of its record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "integer/integer_run.h"
#include "pages/drawing_surface.h"
#include "pages/page_list.h"
#include "pages/page_source.h"

namespace orv {

// Where each node's box stands on the tree page, in node order; with `shown` (practice), as far as
// each node is shown, an empty box for a node not yet on the tree.
std::vector<PageRect> integerTreeBoxes(const integer::IntegerRun& run, const DrawingSurface& surface,
                                       const std::vector<integer::NodeShown>* shown = nullptr);

// The tree: a box per node with its branch row, z, values and fate; the incumbent's box in red,
// the `current` node's box drawn thick. State label "分支定界树". With `shown` (practice on the
// tree), each node as far as the student has come (see integer::NodeShown); the optimum is marked
// once the whole tree is done.
void drawIntegerTreePage(const integer::IntegerRun& run, int current, DrawingSurface& surface,
                         const std::vector<integer::NodeShown>* shown = nullptr);
// What became of a node, and why. State label "结点k的结果".
void drawIntegerNodePage(const integer::IntegerRun& run, int node, DrawingSurface& surface);
// The row a node solved from its parent's tableau adds, and how it is written into that tableau.
// State label "结点k：加入的约束".
void drawNodeRowPage(const integer::IntegerRun& run, int node, DrawingSurface& surface);
// How cut k (from 0) is read off its tableau row. State label "割平面k+1".
void drawGomoryCutPage(const integer::IntegerRun& run, int cut, DrawingSurface& surface);
// The run's summary. State label "结果".
void drawIntegerResultPage(const integer::IntegerRun& run, DrawingSurface& surface);

// The 说明 of a page of an integer run, in the words of the step viewer's panel and the web page
// alike. The words of a relaxation's tableaux come from `narrate` (the narration of a run record),
// which the pages do not know themselves. While a student practises, what the practice still
// hides (`source`'s tree and table views) stays out of the words too.
using RecordNarration = std::function<std::vector<std::string>(const RunRecord&)>;
std::string integerPageWords(const integer::IntegerRun& run, const Page& page, const RecordNarration& narrate,
                             const PageSource& source);

}  // namespace orv
