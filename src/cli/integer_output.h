// orvessa-cli's run of an integer model (a model with an int or bin section): branch and bound or
// Gomory's cuts, written as text, JSON, LaTeX or Markdown.
#pragma once

#include <iosfwd>
#include <string>

namespace orv::cli {

struct IntegerCliOptions {
    std::string format = "text";       // text, json, latex or markdown
    std::string method = "branchbound";  // branchbound or gomory
    std::string relaxation = "twophase";  // how each relaxation is solved: twophase or bigm
    bool bestBound = false;
    bool bland = false;
    bool explain = false;
    double timeLimit = 0.0;  // seconds; 0 = none
    std::string path;        // the model file's name, for the handout's title
};

// Checks and solves the integer model `text` and writes the run to `out`; the exit status: 0 at
// an integer optimum, 1 when the model was rejected, 3 otherwise.
int runInteger(const IntegerCliOptions& options, const std::string& text, std::ostream& out);

}  // namespace orv::cli
