// orvessa-cli's command line: the options as read, checked against each other, and the choices of
// the solve they make.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "kinds/model_kinds.h"

namespace orv::cli {

struct Options {
    std::string format = "text";  // text, json, latex or markdown; with --exercises also csv or moodle
    bool json = false;            // the older spelling of --format json
    bool verbatim = false;
    std::string method = "hundredths";
    bool bland = false;
    bool explain = false;
    double timeLimit = 0.0;  // seconds; 0 = none
    std::optional<std::string> checkPivots;  // "c,r;c,r;...": grade these pivots instead of solving
    std::string graph;       // the SVG file of the graphical method
    bool graphGiven = false; // --graph was given (an empty name is refused, not ignored)
    bool dual = false;       // print the dual model instead of solving
    std::optional<std::string> whatIf;  // a change to re-optimise after the solve
    std::string start = "vogel";       // a transportation table's initial plan
    std::string check = "potentials";  // and its check numbers
    std::string path;
    bool bestBound = false;              // integer models: best-bound instead of depth-first
    std::string relaxation = "twophase";  // integer models: how each relaxation is solved
    std::string nodeStart = "parent";     // branch and bound: a node from its parent's tableau, or fresh
    int nodeLimit = 0;                    // branch and bound: the nodes a run may solve; 0 = the default
    int cutLimit = 0;                     // cuts: the cuts a run may make; 0 = the default
    std::vector<std::string> given;       // the options on the command line, as "--method"
    // --exercises N: variants of the model written as a worksheet (or with --key its answers)
    // instead of the model's own run.
    int exercises = 0;
    bool exercisesGiven = false;
    std::uint64_t seed = 1;
    bool key = false;
    int maxDenominator = 12;
    int maxNumerator = 999;
};

// Reads the command line into `options`; a status to exit with when the run must not go on (help
// shown, or a usage error reported on `err`). Every option's help line ends with the kinds of
// model it applies to, from the table of model kinds, which refuses it for the others.
std::optional<int> parseOptions(const std::vector<std::string>& args, Options& options, std::ostream& out,
                                std::ostream& err);

// The command line's choices for the solve, by the keys of the kinds' choices.
kinds::SolveChoices choicesOf(const Options& options);

}  // namespace orv::cli
