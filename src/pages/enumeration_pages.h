// The pages of implicit enumeration: the variables' order with the first feasible point, the
// table of 0-1 points a page of rows at a time, and the result.
#pragma once

#include <string>
#include <vector>

#include "integer/implicit_enumeration.h"
#include "pages/drawing_surface.h"
#include "pages/page_list.h"

namespace orv {

// Rows of the table on one page: 16, or 64 for a table of more than 2^18 rows, so that the
// viewer's page numbers (16 bits) reach every page.
int enumerationRowsPerPage(const integer::EnumerationRun& run);

// The order page, the table's pages (`tableau`: the page of the table, from 0) and the result; in
// practice (`shown`), the result once the student has worked the whole table.
std::vector<Page> enumerationPagesOf(const integer::EnumerationRun& run, const integer::TableShown* shown = nullptr);

// Draws one of those pages. The table page: a column for the point, z, the filter's value, the
// filter's mark and each constraint's mark, √ in black and × in red, blank where no check was
// made; a row that tightens the filter on a yellow band in red. State labels "变量的次序",
// "隐枚举表：k/K" and "结果". In practice (`shown`), the row being worked on stands on a blue
// band with "?" for what the student is still to find, and the rows after it show their point
// only.
void drawEnumerationPage(const integer::EnumerationRun& run, const Page& page, DrawingSurface& surface,
                         const integer::TableShown* shown = nullptr);

// What the page shows, in words, for the 说明 panel: the order and the first point; each row of
// the table page in turn (in practice, up to the row being worked on, whose words wait); the
// result.
std::string enumerationPageWords(const integer::EnumerationRun& run, const Page& page, const integer::TableShown* shown = nullptr);

// The rows (indices into the run's points) that a table page shows.
std::pair<std::size_t, std::size_t> enumerationRowsOf(const integer::EnumerationRun& run, int tablePage);

}  // namespace orv
