// orvessa-cli's output of a 0-1 model by implicit enumeration, written as text, JSON, LaTeX or
// Markdown.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/integer_output.h"
#include "cli/run_limits.h"
#include "integer/implicit_enumeration.h"

namespace orv::cli {

// Writes the implicit enumeration's table of the 0-1 model `text` to `out` (an empty run for a
// rejected model), within `deadline`; the exit status: 0 at an optimum, 1 when the model was
// rejected, 3 otherwise (no feasible point, a model the method does not take, or the time limit
// while the table was written).
int writeEnumeration(const IntegerCliOptions& options, const std::string& text, const integer::EnumerationRun& run, bool accepted,
                     const std::vector<RecordedMessage>& messages, const Deadline& deadline, std::ostream& out,
                     std::ostream& err);

}  // namespace orv::cli
