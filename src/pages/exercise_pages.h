// The pages of an exercise sheet on paper: a variant's worksheet (its heading, its model text,
// the lines to write the standard form on, its empty tables and node-box trees) spread over as
// many pages as it needs, and the key's page of compact answers. Drawn through the surface like
// every page, so the PDF export draws them as it draws a run's pages.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "exercises/exercise.h"
#include "pages/drawing_surface.h"

namespace orv {

// What stands on one page of a worksheet: the model text, the writing lines, a table or a tree.
struct WorksheetPart {
    enum class Kind { Model, Lines, Table, Tree };
    Kind kind = Kind::Model;
    std::size_t index = 0;  // of the table or the tree
};
using WorksheetPage = std::vector<WorksheetPart>;

// The variant's worksheet cut into pages, each about a landscape sheet's height: the model and
// the lines first, then the tables and trees in order, a part never split.
std::vector<WorksheetPage> worksheetPages(const std::string& modelText, const exercises::BlankFrames& frames);

// Draws one page of the worksheet under `heading` ("第3题"), said again with （续） on the pages
// after the first.
void drawWorksheetPage(DrawingSurface& surface, const std::string& heading, const std::string& modelText,
                       const exercises::BlankFrames& frames, const WorksheetPage& page, bool first);

// The key's page of answers: its heading, then one line an answer.
void drawAnswerPage(DrawingSurface& surface, const std::string& heading, const std::vector<std::string>& lines);

}  // namespace orv
