// The words and the table cells of an implicit-enumeration run, shared by the pages, the
// command line and the handouts.
#pragma once

#include <string>
#include <vector>

#include "integer/implicit_enumeration.h"

namespace orv::integer {

// "①" .. "⑳": a constraint line's mark in the table's heading ("(21)" beyond).
std::string circled(int line);
// "(x2,x1,x3)": the table's columns, in the enumeration order.
std::string orderHeading(const EnumerationRun& run);
// "(0,1,1)": a point written in the enumeration order.
std::string pointInOrder(const EnumerationRun& run, std::uint32_t mask);
// "(1,0,1)": a point in the user's order.
std::string pointInUserOrder(const EnumerationRun& run, std::uint32_t mask);

// One row of the table as cells: the point (in the enumeration order), z, the filter's value
// ("≥5", blank while there is none), then one mark per check, the filter first ("√", "×" or
// blank), and the row's note ("新的过滤值8", "可行，与过滤值相等" or blank).
std::vector<std::string> tableRow(const EnumerationRun& run, std::size_t k);
// The heading cells of the table: 点(x2,x1,x3), z值, 过滤值, 过滤条件, ①, ②, ..., 说明.
std::vector<std::string> tableHeading(const EnumerationRun& run);

// What the reordering does, in words.
std::string orderNarration(const EnumerationRun& run);
// How the first feasible point was found and which filter it gives.
std::string firstPointNarration(const EnumerationRun& run);
// What happened to the k-th point of the table.
std::string pointNarration(const EnumerationRun& run, std::size_t k);
// The end of the run: the optimum (every optimal point) or no feasible point.
std::string resultNarration(const EnumerationRun& run);

}  // namespace orv::integer
