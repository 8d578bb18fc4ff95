// orvessa-cli's run of a 0-1 model by implicit enumeration, written as text, JSON, LaTeX or
// Markdown.
#pragma once

#include <iosfwd>
#include <string>

#include "cli/integer_output.h"

namespace orv::cli {

// Checks the 0-1 model `text`, enumerates it and writes the table to `out`; the exit status: 0 at
// an optimum, 1 when the model was rejected, 3 otherwise (no feasible point, or a model the method
// does not take).
int runEnumeration(const IntegerCliOptions& options, const std::string& text, std::ostream& out, std::ostream& err);

}  // namespace orv::cli
