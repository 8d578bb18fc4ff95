// orvessa-cli: runs a model file through the same solve pipeline as the desktop program and
// prints the result for people, for tools (JSON) or as a handout (LaTeX, Markdown).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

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

// The model text the desktop program's Open would put in the editor: a line ends at CR LF, CR or
// LF, and every line, the last one included, is followed by CR LF.
std::string modelTextFromFile(std::string_view bytes);

// Aligned plain-text table of one tableau in the layout of the step viewer's tableau page: the Cj
// row, the heading row, one row per constraint, the Cj-Zj row; `pivot` ("k,L", may be empty) is
// shown in square brackets.
std::string tableauText(const std::string& standardForm, const std::string& tableau,
                        const std::string& pivot, int rows, int columns);

// The standard form as equations, one line each, objective first.
std::string standardFormText(const std::string& standardForm, int rows, int columns);

// Writes the graphical method's picture of a two-variable model and its run into the file at
// `path`; false with the reason in `error`. The picture needs a drawing library, so the caller
// that has one hands it in; without it, --graph is refused.
using GraphWriter = std::function<bool(const std::string& modelText, const RunRecord& record, const std::string& path,
                                       std::string& error)>;

int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const GraphWriter& writeGraph = {});

}  // namespace orv::cli
