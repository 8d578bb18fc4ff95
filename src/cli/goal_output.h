// orvessa-cli's run of a goal-programming model: text for people, JSON for tools, LaTeX and
// Markdown handouts.
#pragma once

#include <iosfwd>
#include <string>

namespace orv::cli {

struct GoalOutputOptions {
    std::string format = "text";  // text, json, latex or markdown
    bool explain = false;
    bool bland = false;
    std::string title;            // the handout's title line (the file's name); may be empty
    bool graph = false;           // JSON: add the graphical method's regions, step by step
};

// Reads and solves the goal model in `text` and prints it; the exit status: 0 at a satisfying
// solution, 1 when the model was rejected, 3 when the run ended otherwise.
int runGoal(const std::string& text, const GoalOutputOptions& options, std::ostream& out);

}  // namespace orv::cli
