// orvessa-cli's output of a network: text for people, JSON for tools, LaTeX and Markdown handouts,
// each read from the run's steps.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "common/message_sink.h"
#include "kinds/model_kinds.h"
#include "network/network_run.h"

namespace orv::cli {

struct NetworkCliOptions {
    std::string format = "text";  // text, json, latex or markdown
    bool explain = false;
    std::string title;  // the handout's title: the file's name, may be empty
};

// Writes the network's run, or for a rejected text (`run` null) its message and the fault's
// place; the exit status: 0 at an optimum, 1 for a rejected text, 3 for a run that found none
// (an unreachable target, a disconnected graph, a negative cycle).
int writeNetwork(const NetworkCliOptions& options, const std::string& text, const network::NetworkRun* run,
                 const std::vector<RecordedMessage>& messages, const kinds::FaultPlace& fault, std::ostream& out);

}  // namespace orv::cli
