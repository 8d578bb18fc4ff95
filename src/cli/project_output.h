// orvessa-cli's output of a project network: text for people, JSON for tools, LaTeX and Markdown
// handouts (the activity table as a table), each read from the run.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "kinds/model_kinds.h"
#include "project/project_method.h"

namespace orv::cli {

struct ProjectCliOptions {
    std::string format = "text";  // text, json, latex or markdown
    bool explain = false;
    std::string title;            // the handout's title: the file's name, may be empty
};

// Writes the run, or for a rejected text (`run` null) its one message and the fault's place; the
// exit status: 0 for a solved network, 1 for a rejected text.
int writeProject(const ProjectCliOptions& options, const std::string& text, const project::ProjectRun* run,
                 const std::vector<RecordedMessage>& messages, const kinds::FaultPlace& fault, std::ostream& out);

// The activity table as the text output, the handouts and the JSON share it: a heading row, then
// one row per activity in the order written.
std::vector<std::vector<std::string>> projectActivityGrid(const project::ProjectRun& run);

}  // namespace orv::cli
