// orvessa-cli's --graph: the graphical method's picture written as an SVG file by the graph module
// (which the command hands in), and the geometry behind it in the JSON output.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/json_writing.h"
#include "cli/options.h"
#include "kinds/run.h"

namespace orv::cli {

// Why the solved run has no picture for --graph (a linear model of other than two variables, a
// goal model of other than two decision variables); nothing when it has one, or for a kind that
// the command refuses --graph before solving.
std::optional<std::string> graphRefusal(const kinds::Run& run, const std::string& modelText);

// The geometry behind a linear run's picture, in exact fractions, for tools that check it; nothing
// without --graph, for a rejected model or one that is not two-variable.
std::optional<Json> graphJson(const Options& options, const std::string& text, const RunRecord& record);

// --graph: writes the run's picture; a status to exit with when it cannot be written, nothing
// without --graph or for a rejected model.
std::optional<int> writeGraph(const Options& options, const GraphWriter& writer, const std::string& text,
                              const kinds::Run& run, std::ostream& err);

}  // namespace orv::cli
