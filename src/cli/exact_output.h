// orvessa-cli's output of an exact run: the record as JSON for tools and as text for people.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "simplex/run_record.h"

namespace orv::cli {

// The standard form of the run as equations, objective first; artificial columns named "A".
std::string recordStandardFormText(const RunRecord& record);

// One tableau of the run as an aligned table: the Cj row, the heading, the constraint rows with a
// θ column, the Cj-Zj row; the pivot in square brackets, and on the last tableau the reduced cost
// of the column that shows multiple optima or unboundedness.
std::string recordTableauText(const RunRecord& record, std::size_t index);
// The same from the tableau's cells, read by the caller.
std::string recordTableauText(const RunRecord& record, std::size_t index, const PackedCells& cells);

// A page's narration under its tableau: a heading line, then each sentence on its own line.
std::string explanationText(const std::string& narration);

// The standard form (unless `standardForm` is false) and every tableau of the run, each with its
// narration when `explain`, a tableau at a time; false, with the output cut short, once `stopped`
// says so before a tableau.
bool writeRunTableaux(const RunRecord& record, bool explain, std::ostream& out,
                      const std::function<bool()>& stopped = {}, bool standardForm = true);

// The sensitivity report of an exact optimum as two aligned tables, each item followed by the
// cells it comes from.
std::string sensitivityText(const RunRecord& record);

// What a tableau of the run did, as the exact runs' JSON lists it (without its cells).
nlohmann::ordered_json tableauJson(const RunTableau& t);

// One tableau of an exact run's "tableaux" list: tableauJson and, for the dual simplex method,
// its dual ratio test.
nlohmann::ordered_json runTableauJson(const RunRecord& record, const RunTableau& t);

// The JSON keys of an exact run (added to the keys the two-decimal run has). "tableaux" is left
// null for the writer to write from the record, one tableau at a time (runTableauJson).
void addExactJson(const RunRecord& record, nlohmann::ordered_json& json);

}  // namespace orv::cli
