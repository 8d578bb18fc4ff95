// orvessa-cli: runs a model file of any kind through the table of model kinds, solves it as the
// desktop program does and prints the result for people, for tools (JSON) or as a handout (LaTeX,
// Markdown).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "kinds/model_kinds.h"

namespace orv {
struct RunRecord;
}

namespace orv::cli {

enum ExitStatus : int {
    kOptimum = 0,        // the run ended at an optimum
    kRejected = 1,       // the checker rejected the model
    kUsageOrFile = 2,    // bad arguments, or the file could not be read
    kRunError = 3,       // the run ended with an error text (iteration limit, unbounded, no basis)
    kWrongPivot = 4,     // --check-pivots: a proposed pivot was not accepted
};

// Writes the graphical method's picture of a two-variable model and its run into the file at
// `path` (a linear run's record gives the tableaux' points; the table of model kinds says how the
// text's kind is drawn); false with the reason in `error`. The picture needs a drawing library, so
// the caller that has one hands it in; without it, --graph is refused.
using GraphWriter = std::function<bool(const std::string& modelText, const RunRecord& record, const std::string& path,
                                       std::string& error)>;

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const GraphWriter& writeGraph = {});

// A text that another front end has solved through the table of model kinds (by `choices`, with
// `messages` shown), written as orvessa-cli would write it in `format` (text, json, latex or
// markdown); `fileName` titles a handout as a model file's name does, empty as standard input.
// The exit status orvessa-cli would give.
int writeSolved(const std::string& text, const kinds::Solved& solved, const kinds::SolveChoices& choices,
                const std::vector<RecordedMessage>& messages, const std::string& format, const std::string& fileName,
                std::ostream& out, std::ostream& err);

// A result that did not reach its reader is no result (a full disk, a closed pipe): false, with
// the system's reason on `err`. Callers clear errno before writing, so that the reason is the
// failed write's.
bool checkedOutput(std::ostream& out, std::ostream& err);

}  // namespace orv::cli
