// orvessa-cli's output of a dynamic-programming problem solved by the backward method: text for
// people, JSON for tools, LaTeX and Markdown handouts with each stage table as a table.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "dp/dp_method.h"

namespace orv::cli {

struct DpCliOptions {
    std::string format = "text";  // text, json, latex or markdown
    bool explain = false;
    std::string title;            // the handout's title: the file's name, may be empty
};

// Writes the run, or for a rejected text (`run` null) its message, which holds the fault's place;
// the exit status: 0 at an optimum, 1 for a rejected text, 3 when no policy meets the end condition.
int writeDp(const DpCliOptions& options, const std::string& text, const dp::DpRun* run,
            const std::vector<RecordedMessage>& messages, std::ostream& out);

}  // namespace orv::cli
