// orvessa-cli's output of a linear model by the two-decimal method: text for people with the
// step viewer's pages as aligned tables, JSON for tools with the pipeline's own results, and the
// LaTeX and Markdown handouts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/handout_formats.h"
#include "cli/options.h"
#include "common/message_sink.h"
#include "kinds/run.h"

namespace orv::cli {

// Aligned plain-text table of one tableau in the layout of the step viewer's tableau page: the Cj
// row, the heading row, one row per constraint, the Cj-Zj row; `pivot` ("k,L", may be empty) is
// shown in square brackets.
std::string tableauText(const std::string& standardForm, const std::string& tableau,
                        const std::string& pivot, int rows, int columns);

// The standard form as equations, one line each, objective first.
std::string standardFormText(const std::string& standardForm, int rows, int columns);

// The handout of a linear run, of either method: the model, the messages, and when the model was
// accepted the record's standard form, tableaux and summary.
Handout linearHandoutOf(RunRecord record, bool accepted, const std::vector<RecordedMessage>& messages,
                        const std::string& path, const std::string& model);

// Writes the two-decimal run (the pipeline's results, a rejected model's among them) in the format
// of the options, and its picture for --graph; the exit status: 0 at an optimum, 1 for a rejected
// model, 3 when the run ended with an error text, 2 when the output or the picture could not be
// written.
int writeHundredths(const Options& options, const std::string& text, const kinds::HundredthsRun& run,
                    const std::vector<RecordedMessage>& messages, const GraphWriter& writer, std::ostream& out,
                    std::ostream& err);

}  // namespace orv::cli
