// orvessa-cli's output of an integer model (a model with an int or bin section) by branch and
// bound or Gomory's cuts, written as text, JSON, LaTeX or Markdown.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "integer/integer_run.h"

namespace orv::cli {

struct IntegerCliOptions {
    std::string format = "text";  // text, json, latex or markdown
    bool explain = false;
    std::string path;             // the model file's name, for the handout's title
};

// Writes the integer run (branch and bound or cuts; for a rejected model, the method it was asked
// for) to `out`; the exit status: 0 at an integer optimum, 1 when the model was rejected, 3
// otherwise.
int writeInteger(const IntegerCliOptions& options, const std::string& text, const integer::IntegerRun& run, bool accepted,
                 const std::vector<RecordedMessage>& messages, std::ostream& out);

}  // namespace orv::cli
