// orvessa-cli's output of a goal-programming model: text for people, JSON for tools, LaTeX and
// Markdown handouts.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "goal/goal_method.h"
#include "kinds/model_kinds.h"

namespace orv::cli {

struct GoalOutputOptions {
    std::string format = "text";  // text, json, latex or markdown
    bool explain = false;
    std::string title;            // the handout's title line (the file's name); may be empty
    bool graph = false;           // JSON: add the graphical method's regions, step by step
};

// Writes the goal model's run, or for a rejected model (`run` null) its one message and the
// fault's place; the exit status: 0 at a satisfying solution, 1 when the model was rejected, 3
// when the run ended otherwise.
int writeGoal(const std::string& text, const goal::GoalRun* run, const std::vector<RecordedMessage>& messages,
              const kinds::FaultPlace& fault, const GoalOutputOptions& options, std::ostream& out);

}  // namespace orv::cli
